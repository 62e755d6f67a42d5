/*
 * Forks a child that runs the work and writes its pieces to a pipe, each as an 8-byte length and
 * then the data. The parent polls the pipe, cuts the bytes back into pieces and passes each to the
 * callback. Success needs both a stream that ends on a piece boundary and exit code 0; the
 * one-piece call is built on the streaming one.
 */
#include "platform/system/子程序.h"

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

// 2 GiB: the child's address space limit and also the longest piece length the parent accepts.
constexpr rlim_t 子程序記憶上限 = rlim_t(2) << 30;

bool 全部寫出(int fd, const char* p, qint64 n) {
    while (n > 0) {
        const ssize_t k = ::write(fd, p, size_t(n));
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= k;
    }
    return true;
}

// The child's process, killed (when still running) and reaped however the
// parent leaves it.
struct 子程序把手 {
    pid_t pid;
    int 讀端;
    bool 已收 = false;
    int 收回() {
        ::close(讀端);
        int 狀態 = 0;
        while (::waitpid(pid, &狀態, 0) < 0 && errno == EINTR) {
        }
        已收 = true;
        return 狀態;
    }
    ~子程序把手() {
        if (已收) return;
        ::kill(pid, SIGKILL);
        收回();
    }
};

}  // namespace

子程序結果 在子程序串流(const std::function<bool(const 送出函式&)>& 工作,
                        const std::function<bool(const QByteArray&)>& 收到, int 逾時毫秒) {
    int 管[2];
    if (::pipe(管) != 0) return 子程序結果::失敗;
    // Emptied before the fork, or the child would inherit buffered text that could be printed
    // twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(管[0]);
        ::close(管[1]);
        return 子程序結果::失敗;
    }
    if (pid == 0) {
        ::close(管[0]);
        const rlimit 記憶{子程序記憶上限, 子程序記憶上限};
        ::setrlimit(RLIMIT_AS, &記憶);
        int 結束 = 1;
        try {
            const 送出函式 送出 = [&](const QByteArray& 塊) {
                const qint64 n = 塊.size();
                return 全部寫出(管[1], reinterpret_cast<const char*>(&n), sizeof n) &&
                       全部寫出(管[1], 塊.constData(), n);
            };
            if (工作(送出)) 結束 = 0;
        } catch (...) {
        }
        ::_exit(結束);
    }
    ::close(管[1]);
    // From here a return or exception kills and reaps the child through the destructor, unless 收回
    // has run.
    子程序把手 子{pid, 管[0]};
    // Pieces as they come: a length, then that many bytes.
    QByteArray 收;
    for (;;) {
        pollfd p{子.讀端, POLLIN, 0};
        // Each poll starts the full wait anew, so 逾時毫秒 limits silence, not the total run.
        const int k = ::poll(&p, 1, 逾時毫秒);
        if (k == 0) return 子程序結果::失敗;  // silent too long: killed
        if (k < 0) {
            if (errno == EINTR) continue;
            break;
        }
        char 讀[65536];
        const ssize_t m = ::read(子.讀端, 讀, sizeof 讀);
        if (m < 0 && errno == EINTR) continue;
        if (m <= 0) break;
        收.append(讀, m);
        qsizetype 位 = 0;
        for (;;) {
            qint64 n = -1;
            if (收.size() - 位 < qsizetype(sizeof n)) break;
            std::memcpy(&n, 收.constData() + 位, sizeof n);
            if (n < 0 || n > qint64(子程序記憶上限)) return 子程序結果::失敗;
            // A 5-byte piece takes 13 bytes: with 10 received, the loop stops here and keeps all
            // 10 until more arrive.
            if (收.size() - 位 - qsizetype(sizeof n) < n) break;
            const QByteArray 塊 = 收.mid(位 + qsizetype(sizeof n), qsizetype(n));
            位 += qsizetype(sizeof n) + qsizetype(n);
            if (!收到(塊)) return 子程序結果::停止;
        }
        收.remove(0, 位);
    }
    const bool 完整 = 收.isEmpty();
    const int 狀態 = 子.收回();
    if (!完整 || !WIFEXITED(狀態) || WEXITSTATUS(狀態) != 0) return 子程序結果::失敗;
    return 子程序結果::完成;
}

std::optional<QByteArray> 在子程序執行(const std::function<QByteArray()>& 工作, int 逾時毫秒) {
    std::optional<QByteArray> 答;
    int 塊數 = 0;
    const 子程序結果 r = 在子程序串流([&](const 送出函式& 送出) { return 送出(工作()); },
                                      [&](const QByteArray& 塊) {
                                          // An empty answer still comes as a piece of length 0, so
                                          // it is returned as an empty array, not as nothing.
                                          答 = 塊;
                                          return ++塊數 == 1;
                                      },
                                      逾時毫秒);
    if (r != 子程序結果::完成 || 塊數 != 1) return {};
    return 答;
}
