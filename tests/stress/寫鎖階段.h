#pragma once
// Where a process stands with the database file's write lock, read from the
// outside: SQLite's unix locking puts POSIX locks on fixed bytes of the
// file. A write transaction holds the reserved byte; a commit takes the
// pending byte and then the exclusive lock (a write lock over the shared
// range) while it writes its pages into the file. F_GETLK names the process
// holding a lock that conflicts with the one asked about, so a stopped
// process's phase is read without any help from it (and no change to the
// program). The process asking must hold no lock on the file itself.
//
//   const int fd = ::open(檔案, O_RDWR);
//   ::kill(pid, SIGSTOP); waitpid(pid, &st, WUNTRACED);
//   const 寫鎖::階段 p = 寫鎖::階段於(fd, pid);

#include <fcntl.h>
#include <unistd.h>

namespace 寫鎖 {

constexpr off_t 待定位元組 = 0x40000000;
constexpr off_t 保留位元組 = 待定位元組 + 1;
constexpr off_t 共用起 = 待定位元組 + 2;
constexpr off_t 共用長 = 510;

enum class 階段 { 閒置, 交易中, 認可中 };

inline const char* 名稱(階段 p) {
    switch (p) {
        case 階段::交易中:
            return "in a write transaction";
        case 階段::認可中:
            return "committing";
        default:
            return "outside a write transaction";
    }
}

// The process holding a lock that conflicts with 型 over 起..起+長; 0 none.
inline pid_t 持有者(int fd, short 型, off_t 起, off_t 長) {
    struct flock fl {};
    fl.l_type = 型;
    fl.l_whence = SEEK_SET;
    fl.l_start = 起;
    fl.l_len = 長;
    if (::fcntl(fd, F_GETLK, &fl) != 0 || fl.l_type == F_UNLCK) return 0;
    return fl.l_pid;
}

inline 階段 階段於(int fd, pid_t pid) {
    if (持有者(fd, F_RDLCK, 待定位元組, 1) == pid || 持有者(fd, F_RDLCK, 共用起, 共用長) == pid)
        return 階段::認可中;
    if (持有者(fd, F_WRLCK, 保留位元組, 1) == pid) return 階段::交易中;
    return 階段::閒置;
}

}  // namespace 寫鎖
