#include "picklists/歷史資料暫存.h"

#include <QVector>
#include <cmath>

#include "picklists/挑選清單查詢.h"

namespace 歷史資料暫存 {

namespace {
// Keeps the products whose code or name contains the text; then the order.
void 加篩選(最末筆來源& r, const QString& 篩選) {
    if (!篩選.isEmpty()) {
        r.產品SQL +=
            QStringLiteral(" AND (產品代號 LIKE ? ESCAPE '\\' OR 產品名稱 LIKE ? ESCAPE '\\')");
        r.產品參數 << 挑選清單::包含樣式(篩選) << 挑選清單::包含樣式(篩選);
    }
    r.產品SQL += QStringLiteral(" ORDER BY 產品代號");
}
}  // namespace

最末筆來源 銷貨最末筆來源(const QString& 客戶代號, const QString& 篩選) {
    最末筆來源 r;
    r.產品SQL = QStringLiteral("SELECT 產品代號 FROM 歷史資料查詢_A WHERE 客戶代號 = ?");
    r.產品參數 = {客戶代號};
    加篩選(r, 篩選);
    r.明細SQL = QStringLiteral(
        "SELECT 銷貨單號, 異動日期, 產品名稱, 數量, 單位, 單價, 小計, 成本價格 "
        "FROM 歷史資料查詢_B WHERE 客戶代號 = ? AND 產品代號 = ? "
        "ORDER BY 異動日期 DESC, 銷貨單號 DESC, 序 DESC");
    r.明細參數 = {客戶代號};
    return r;
}

最末筆來源 進貨最末筆來源(const QString& 廠商代號, const QString& 篩選) {
    最末筆來源 r;
    r.產品SQL = QStringLiteral("SELECT 產品代號 FROM 廠商歷史資料A WHERE 廠商代號 = ?");
    r.產品參數 = {廠商代號.trimmed()};
    加篩選(r, 篩選);
    r.明細SQL = QStringLiteral(
        "SELECT 進貨單號, 異動日期, 產品名稱, 數量, 單位, 單價, 小計, 成本價格 "
        "FROM 廠商歷史資料B WHERE trim(廠商代號) = ? AND trim(產品代號) = ? "
        "ORDER BY 異動日期 DESC, 進貨單號 DESC");
    r.明細參數 = {廠商代號.trimmed()};
    return r;
}

最末筆來源 報價最末筆來源(const QString& 客戶代號) {
    最末筆來源 r;
    r.產品SQL = QStringLiteral("SELECT 代號 FROM 歷史資料查詢1 WHERE 客戶代號 = ? ORDER BY 代號");
    r.產品參數 = {客戶代號};
    r.明細SQL = QStringLiteral(
        "SELECT 報價單號, 報價日期, 內容, 數量, 單位, 單價, 金額, 成本價格 "
        "FROM 歷史資料查詢2 WHERE 客戶代號 = ? AND 代號 = ? "
        "ORDER BY 報價日期 DESC, 報價單號 DESC, 序 DESC");
    r.明細參數 = {客戶代號};
    return r;
}

int 填入歷史資料暫存(資料庫連線& cn, const QString& 工作階段, const 最末筆來源& 來源,
                     const 進度回報& 進度) {
    // Read first, write after: the write lock is held only for the short
    // delete and insert at the end.
    資料集 產品 = cn.查詢(來源.產品SQL, 來源.產品參數);
    const int 總數 = 產品.RecordCount();
    QVector<QVariantList> 列;
    列.reserve(總數);
    for (int i = 0; i < 總數; ++i) {
        const QString 代號 = 產品.列(i).value(0).toString().trimmed();
        QVariantList 參數 = 來源.明細參數;
        參數 << 代號;
        資料集 明細 = cn.查詢(來源.明細SQL, 參數);
        QVariantList 值(10, QString());
        值[2] = 代號;
        if (!明細.空的()) {
            static const int 位置[] = {0, 1, 3, 4, 5, 6, 7, 8};  // columns of the work table
            for (int k = 0; k < 8; ++k) 值[位置[k]] = 明細.文字(k).trimmed();
        }
        值[9] = 工作階段;
        列.append(值);
        if (進度) 進度(i + 1, 總數);
    }
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 歷史資料_暫存 WHERE 工作階段 = ?"), {工作階段});
    for (const QVariantList& 值 : 列)
        cn.執行(
            QStringLiteral("INSERT INTO 歷史資料_暫存 (單號, 異動日期, 產品代號, 產品名稱, 數量, "
                           "單位, 單價, 小計, 成本價格, 工作階段) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            值);
    t.認可();
    return 總數;
}

void 清除(資料庫連線& cn, const QString& 工作階段) {
    cn.執行(QStringLiteral("DELETE FROM 歷史資料_暫存 WHERE 工作階段 = ?"), {工作階段});
}

資料集 讀取(資料庫連線& cn, const QString& 工作階段, const QString& 日期欄名) {
    // The heading is one of two fixed names, never typed text.
    const QString 日期 = 日期欄名 == QStringLiteral("銷貨日期") ? QStringLiteral("銷貨日期")
                                                                : QStringLiteral("報價日期");
    return cn.查詢(
        QStringLiteral("SELECT '' AS 選, 異動日期 AS %1, 產品代號, 產品名稱, 數量, 單位, 單價, "
                       "小計, 成本價格 FROM 歷史資料_暫存 WHERE 工作階段 = ? "
                       "ORDER BY CASE WHEN coalesce(異動日期, '') = '' THEN 1 ELSE 0 END, "
                       "異動日期 DESC, 產品代號")
            .arg(日期),
        {工作階段});
}

QString 進度文字(const QString& 訊息, int 已完成, int 總數) {
    if (總數 <= 200) return {};
    const int 百分比 = int(std::lround(double(已完成) / 總數 * 100));
    return 訊息 + QStringLiteral("     ") + QString::number(百分比) + QStringLiteral(" %");
}

}  // namespace 歷史資料暫存
