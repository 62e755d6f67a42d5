/*
 * Keeps one open descriptor per lock file in a static table and applies flock to it without
 * waiting. The descriptor stays open between calls because closing it gives up the lock, which is
 * how 釋放 works.
 */
#include "core/資料庫使用鎖.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <QHash>
#include <cerrno>

namespace {

QHash<QString, int>& 鎖檔() {
    static QHash<QString, int> h;
    return h;
}

int 開啟(const QString& 資料庫檔案) {
    const QString 路徑 = 資料庫使用鎖::鎖檔路徑(資料庫檔案);
    auto it = 鎖檔().find(路徑);
    // Reuse is needed: flock treats a second open of the file as another holder, so the program's
    // own shared lock would refuse its exclusive request.
    if (it != 鎖檔().end()) return it.value();
    // Readable by all: the workstations of other accounts lock the same file.
    const QByteArray p = QFile::encodeName(路徑);
    // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock.
    int fd = ::open(p.constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) 鎖檔().insert(路徑, fd);
    return fd;
}

int 鎖上(int fd, int 方式) {
    int rc;
    do {
        // Repeated only when a signal interrupts it; a lock held elsewhere returns at once through
        // LOCK_NB.
        rc = ::flock(fd, 方式);
    } while (rc != 0 && errno == EINTR);
    return rc;
}

}  // namespace

QString 資料庫使用鎖::鎖檔路徑(const QString& 資料庫檔案) {
    return 資料庫檔案 + QStringLiteral(".lock");
}

bool 資料庫使用鎖::登記(const QString& 資料庫檔案) {
    int fd = 開啟(資料庫檔案);
    if (fd < 0) return false;
    return 鎖上(fd, LOCK_SH | LOCK_NB) == 0;
}

bool 資料庫使用鎖::取得獨佔(const QString& 資料庫檔案) {
    int fd = 開啟(資料庫檔案);
    if (fd < 0) return false;
    return 鎖上(fd, LOCK_EX | LOCK_NB) == 0;
}

void 資料庫使用鎖::恢復共用(const QString& 資料庫檔案) {
    int fd = 開啟(資料庫檔案);
    if (fd >= 0) 鎖上(fd, LOCK_SH | LOCK_NB);
}

void 資料庫使用鎖::釋放(const QString& 資料庫檔案) {
    const QString 路徑 = 鎖檔路徑(資料庫檔案);
    auto it = 鎖檔().find(路徑);
    if (it == 鎖檔().end()) return;
    ::close(it.value());
    // The entry must go too, or 開啟 would hand out a closed descriptor.
    鎖檔().erase(it);
}

bool 資料庫使用鎖::已登記(const QString& 資料庫檔案) {
    return 鎖檔().contains(鎖檔路徑(資料庫檔案));
}
