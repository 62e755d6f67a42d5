/*
 * Loads and saves the single company row and lends its heading and logo to a print. The heading
 * travels through the session state: four texts, a logo path and a flag that says whether the logo
 * counts. 列印公司抬頭 fills these when built and withdraws the logo when destroyed, so it has to
 * outlive the printing.
 */
#include "core/公司資料.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

#include "core/工作檔.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"

namespace 公司資料 {

namespace {
const QString 選取 = QStringLiteral(
    "SELECT 公司名稱, 請款名稱, 公司地址, 電話, 傳真, 統一編號, 稅藉編號, 公司簡稱, 啟用日期, "
    "系統設定, 判斷, IMAGE FROM 公司基本資料");

// Absent and zero-length logos both become a null variant that still carries the byte-array type.
QVariant 商標值(const std::optional<QByteArray>& 商標) {
    if (!商標 || 商標->isEmpty()) return QVariant(QMetaType(QMetaType::QByteArray));
    return QVariant(*商標);
}
}  // namespace

std::optional<記錄> 讀取(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(選取);
    if (rs.空的()) return std::nullopt;
    rs.MoveFirst();
    記錄 r;
    r.公司名稱 = rs.文字("公司名稱");
    r.請款名稱 = rs.文字("請款名稱");
    r.公司地址 = rs.文字("公司地址");
    r.電話 = rs.文字("電話");
    r.傳真 = rs.文字("傳真");
    r.統一編號 = rs.文字("統一編號");
    r.稅藉編號 = rs.文字("稅藉編號");
    r.公司簡稱 = rs.文字("公司簡稱");
    r.啟用日期 = rs.文字("啟用日期");
    r.系統設定 = rs.文字("系統設定");
    r.判斷 = rs.文字("判斷");
    // Null leaves 商標 as nullopt, while a stored value of no bytes gives an engaged but empty
    // array; 儲存 writes both back as Null.
    if (!rs.值("IMAGE").isNull()) r.商標 = rs.位元組("IMAGE");
    return r;
}

void 儲存(const QString& 連線字串, const 記錄& r) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // The order must match the placeholders of both statements below, where 傳真 comes before 電話,
    // unlike in 選取. Any 判斷 other than "1" is stored as "0".
    const QVariantList 值{r.公司名稱.trimmed(),
                          r.請款名稱.trimmed(),
                          r.公司地址.trimmed(),
                          r.傳真.trimmed(),
                          r.電話.trimmed(),
                          r.統一編號.trimmed(),
                          r.稅藉編號.trimmed(),
                          r.公司簡稱.trimmed(),
                          r.啟用日期.trimmed(),
                          r.系統設定.trimmed(),
                          r.判斷 == QLatin1String("1") ? "1" : "0",
                          商標值(r.商標)};
    // Counted inside the transaction that then writes, so the choice between adding and changing
    // belongs to the same unit of work.
    int 列數 = cn.單值(QStringLiteral("SELECT COUNT(*) FROM 公司基本資料")).toInt();
    if (列數 == 0) {
        cn.執行(
            QStringLiteral("INSERT INTO 公司基本資料 (公司名稱, 請款名稱, 公司地址, 傳真, 電話, "
                           "統一編號, 稅藉編號, 公司簡稱, 啟用日期, 系統設定, 判斷, IMAGE) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            值);
    } else {
        // The table holds one row by contract; the update keeps any stray
        // second row in step rather than depending on a row order.
        cn.執行(QStringLiteral("UPDATE 公司基本資料 SET 公司名稱 = ?, 請款名稱 = ?, 公司地址 = ?, "
                               "傳真 = ?, 電話 = ?, 統一編號 = ?, 稅藉編號 = ?, 公司簡稱 = ?, "
                               "啟用日期 = ?, 系統設定 = ?, 判斷 = ?, IMAGE = ?"),
                值);
    }
    t.認可();
}

std::optional<QByteArray> 儲存用商標(bool 有商標, const QString& 工作檔) {
    return 工作檔圖片(有商標, 工作檔);
}

QString 信用文字() { return QStringLiteral("軟體設計：Tallyforge 開發團隊"); }

bool 讀取公司抬頭(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(QStringLiteral("SELECT 公司名稱, 公司地址, 電話, 傳真 FROM 公司基本資料"));
    if (rs.空的()) return false;
    rs.MoveFirst();
    g().g公司名稱 = rs.文字("公司名稱").trimmed();
    g().g公司地址 = rs.文字("公司地址").trimmed();
    g().g公司電話 = rs.文字("電話").trimmed();
    g().g公司傳真 = rs.文字("傳真").trimmed();
    return true;
}

QString 無公司資料訊息() { return QStringLiteral("公司基本資料中沒有資料!"); }

void 讀取列印抬頭(const QString& 連線字串) {
    if (讀取公司抬頭(連線字串)) return;
    g().g公司名稱.clear();
    g().g公司地址.clear();
    g().g公司電話.clear();
    g().g公司傳真.clear();
    throw 資料庫錯誤(錯誤種類::其他, 0, 無公司資料訊息());
}

列印公司抬頭::列印公司抬頭(bool 含商標) {
    const QString cs = g().g連線字串;
    // An empty table does not stop the print here: the answer is ignored and the session keeps the
    // heading it had. 讀取列印抬頭 is the strict form.
    讀取公司抬頭(cs);
    // A logo from an earlier print must never be taken for this one's.
    g().g列印商標 = false;
    if (!含商標) return;
    資料庫連線 cn(cs);
    資料集 rs = cn.查詢(QStringLiteral("SELECT IMAGE FROM 公司基本資料"));
    if (rs.空的() || rs.值("IMAGE").isNull()) return;
    QByteArray 內容 = rs.位元組("IMAGE");
    QString 資料夾 = g().g程式資料夾.isEmpty() ? QDir::tempPath() : g().g程式資料夾;
    QTemporaryFile f(資料夾 + QStringLiteral("/商標XXXXXX.tmp"));
    // f is local, so with auto-removal its destructor would delete the file before the layout
    // could load it; the destructor of this class removes it instead.
    f.setAutoRemove(false);
    // When no file can be made the print goes on without a logo, as the flag is still false.
    if (!f.open()) return;
    f.write(內容);
    f.close();
    商標檔_ = f.fileName();
    g().g商標檔案 = 商標檔_;
    g().g列印商標 = !內容.isEmpty();
}

列印公司抬頭::~列印公司抬頭() {
    if (!商標檔_.isEmpty()) {
        QFile::remove(商標檔_);
        // The path is cleared only while it still names this object's file, so one set by someone
        // else since then survives.
        if (g().g商標檔案 == 商標檔_) g().g商標檔案.clear();
    }
    g().g列印商標 = false;
}

}  // namespace 公司資料
