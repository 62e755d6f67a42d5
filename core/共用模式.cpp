#include "core/共用模式.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

#include "platform/database/資料庫.h"

namespace 共用模式 {

bool 是共用資料夾(const QString& 程式資料夾) { return 資料庫::群組共用資料夾(程式資料夾); }

bool 套用(const QString& 程式資料夾) {
    if (!是共用資料夾(程式資料夾)) return false;
    ::umask(007);
    return true;
}

void 開放群組讀寫(const QString& 程式資料夾, const QString& 檔案) {
    if (!是共用資料夾(程式資料夾)) return;
    const QByteArray p = QFile::encodeName(檔案);
    struct stat st {};
    if (::stat(p.constData(), &st) != 0 || st.st_uid != ::geteuid()) return;
    if ((st.st_mode & 0777) != 0660 && ::chmod(p.constData(), 0660) != 0) {
        // Left as it is: the other accounts then see the reason when they open it.
    }
}

}  // namespace 共用模式
