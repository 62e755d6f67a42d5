/*
 * Turns an engine code and an errno into a case, then the case into a Chinese sentence placed
 * before the engine's own text. The functions share no state, and an unlisted code ends as the
 * engine's text alone. File operations outside the engine take a separate path that words the
 * errno directly.
 */
#include "platform/database/錯誤說明.h"

#include <sqlcipher/sqlite3.h>

#include <cerrno>
#include <cstring>

namespace 錯誤說明 {

namespace {
bool 無權限(int e) { return e == EACCES || e == EPERM || e == EROFS; }
bool 空間不足(int e) { return e == ENOSPC || e == EDQUOT; }
}  // namespace

錯誤情形 判斷(int 引擎錯誤碼, int 系統錯誤碼) {
    // Extended codes keep their primary code in the low byte: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (引擎錯誤碼 & 0xff) {
        case SQLITE_CORRUPT:
            return 錯誤情形::檔案損壞;
        case SQLITE_NOTADB:
            return 錯誤情形::金鑰不符;
        case SQLITE_READONLY:
            return 錯誤情形::唯讀;
        case SQLITE_FULL:
            return 錯誤情形::磁碟已滿;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return 錯誤情形::忙碌;
        case SQLITE_CANTOPEN:
            // The engine code alone can't tell a refused open from a missing file, so errno
            // decides first: with EACCES the case is 唯讀, with 0 it stays 無法開啟.
            if (無權限(系統錯誤碼)) return 錯誤情形::唯讀;
            if (空間不足(系統錯誤碼)) return 錯誤情形::磁碟已滿;
            return 錯誤情形::無法開啟;
        case SQLITE_IOERR:
            if (無權限(系統錯誤碼)) return 錯誤情形::唯讀;
            if (空間不足(系統錯誤碼)) return 錯誤情形::磁碟已滿;
            return 錯誤情形::讀寫錯誤;
        default:
            return 錯誤情形::無;
    }
}

QString 說明(錯誤情形 情形) {
    switch (情形) {
        case 錯誤情形::無:
            return {};
        case 錯誤情形::檔案損壞:
            return QStringLiteral(
                "資料庫檔案已損壞 (部分內容無法讀取)。請所有工作站結束程式後重新登入, "
                "系統會修復資料庫, 救回能讀取的資料, 並保留原檔。");
        case 錯誤情形::金鑰不符:
            return QStringLiteral(
                "無法開啟資料庫檔案: 安裝設定檔 Tallyforge.ini 中的資料庫密碼打不開這個檔案, "
                "或是檔案的第一頁已損壞 (兩者無法分辨)。修復資料庫也無法開啟它。"
                "請確認 Tallyforge.ini 是這個資料庫原來的設定檔, 否則請由備份還原資料庫。");
        case 錯誤情形::唯讀:
            return QStringLiteral(
                "資料庫檔案或它所在的資料夾是唯讀的, 或這個帳號沒有寫入權限, 資料無法寫入。"
                "請確認這個帳號對程式資料夾及其中的資料庫檔案都有讀寫權限。");
        case 錯誤情形::磁碟已滿:
            return QStringLiteral("磁碟空間已滿, 資料無法寫入。請清出磁碟空間後再試一次。");
        case 錯誤情形::忙碌:
            return QStringLiteral("資料庫正由其他工作站使用中, 請稍後再試!");
        case 錯誤情形::無法開啟:
            return QStringLiteral("無法開啟資料庫檔案: 檔案不存在, 或網路磁碟機無法連線。");
        case 錯誤情形::讀寫錯誤:
            return QStringLiteral(
                "讀寫資料庫檔案時發生錯誤, 可能是磁碟或網路磁碟機的問題。請檢查連線後再試一次。");
    }
    // Reached only by a value outside the enumerators; 加上說明 treats the empty result as no
    // explanation.
    return {};
}

QString 加上說明(const QString& 引擎文字, int 引擎錯誤碼, int 系統錯誤碼) {
    const QString 中文 = 說明(判斷(引擎錯誤碼, 系統錯誤碼));
    if (中文.isEmpty()) return 引擎文字;
    // Avoids the same sentence twice when the engine's text already is the explanation, and empty
    // parentheses when there is no text.
    if (引擎文字.isEmpty() || 引擎文字 == 中文) return 中文;
    return 中文 + QStringLiteral("\n(") + 引擎文字 + QLatin1Char(')');
}

QString 檔案錯誤(const QString& 動作, const QString& 檔案, int 系統錯誤碼) {
    QString 原因;
    // Tested apart from 無權限, because EROFS has its own wording here.
    if (系統錯誤碼 == EACCES || 系統錯誤碼 == EPERM)
        原因 = QStringLiteral("這個帳號沒有存取權限");
    else if (系統錯誤碼 == EROFS)
        原因 = QStringLiteral("檔案所在的磁碟是唯讀的");
    else if (空間不足(系統錯誤碼))
        原因 = QStringLiteral("磁碟空間已滿");
    else if (系統錯誤碼 == ENOENT || 系統錯誤碼 == ENOTDIR)
        原因 = QStringLiteral("檔案或資料夾不存在");
    else if (系統錯誤碼 == EEXIST)
        原因 = QStringLiteral("檔案已存在");
    QString r = 動作 + QLatin1Char(' ') + 檔案;
    if (!原因.isEmpty()) r += QStringLiteral(": ") + 原因;
    if (系統錯誤碼 != 0)
        r += QStringLiteral(" (") + QString::fromLocal8Bit(std::strerror(系統錯誤碼)) +
             QLatin1Char(')');
    return r;
}

}  // namespace 錯誤說明
