// The access of the database file and of every copy the program makes of it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

#include "platform/database/資料庫內部.h"
#include "platform/database/錯誤說明.h"

namespace 資料庫 {

bool 群組共用資料夾(const QString& 資料夾) {
    struct stat st {};
    return ::stat(QFile::encodeName(資料夾).constData(), &st) == 0 && S_ISDIR(st.st_mode) &&
           (st.st_mode & S_ISGID) != 0;
}

unsigned 檔案權限(const QString& 資料夾) { return 群組共用資料夾(資料夾) ? 0660u : 0600u; }

namespace {
QString 所在資料夾(const QString& 檔案) { return QFileInfo(檔案).absolutePath(); }
}  // namespace

void 建立資料庫檔(const QString& 檔案) {
    const mode_t 權限 = 檔案權限(所在資料夾(檔案));
    const QByteArray p = QFile::encodeName(檔案);
    // O_EXCL: a file that exists (perhaps the only good copy) is never taken over.
    const int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 權限);
    if (fd < 0) {
        const int e = errno;
        資料庫內部::拋出其他(e == EEXIST
                                 ? QStringLiteral("目標檔案已存在: ") + 檔案
                                 : 錯誤說明::檔案錯誤(QStringLiteral("無法建立檔案"), 檔案, e));
    }
    // The process's mask may have taken the group's rights away.
    const int rc = ::fchmod(fd, 權限);
    const int e = errno;
    ::close(fd);
    if (rc != 0) {
        ::unlink(p.constData());
        資料庫內部::拋出其他(錯誤說明::檔案錯誤(QStringLiteral("無法設定存取權限:"), 檔案, e));
    }
}

bool 設定檔案權限(const QString& 檔案, unsigned 保留群組權限) {
    const QByteArray p = QFile::encodeName(檔案);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0 || st.st_uid != ::geteuid()) return false;
    const mode_t 權限 = 檔案權限(所在資料夾(檔案)) | (保留群組權限 & 0060u);
    return (st.st_mode & 07777) == 權限 || ::chmod(p.constData(), 權限) == 0;
}

}  // namespace 資料庫
