/*
 * Builds the list statement of a customer's history in one of three modes; 讀取 also runs it. 全部 and
 * 報價 select straight from their line tables, while 末筆 first refills the session's rows in a work
 * table and selects from those. In that mode 清單 thus writes to the database, and its statement
 * must run before the same session's rows are filled again.
 */
#include "masters/customers/客戶歷史.h"

#include "picklists/歷史資料暫存.h"
#include "platform/records/查詢條件.h"

namespace 客戶歷史 {

namespace {

QString 排序子句(排序 次序, const QString& 日期, const QString& 單號, const QString& 代號,
                 bool 含序, const QString& 數量 = QStringLiteral("數量")) {
    // The common tail puts the newest first and breaks ties within each chosen order. For sales
    // lines by 品名 the result is "產品代號, 異動日期 DESC, 銷貨單號 DESC, 序".
    const QString 尾 = 日期 + QStringLiteral(" DESC, ") + 單號 + QStringLiteral(" DESC") +
                       (含序 ? QStringLiteral(", 序") : QString());
    switch (次序) {
        case 排序::日期:
            return 尾;
        case 排序::品名:
            return 代號 + QStringLiteral(", ") + 尾;
        case 排序::數量:
            // val() compares by number, so 9 comes before 10 where text order would reverse them.
            return QStringLiteral("val(") + 數量 + QStringLiteral("), ") + 尾;
        case 排序::單價:
            break;
    }
    return QStringLiteral("val(單價), ") + 尾;
}

}  // namespace

模式 模式自文字(const QString& 文字) {
    if (文字 == QStringLiteral("全部")) return 模式::全部;
    if (文字 == QStringLiteral("報價")) return 模式::報價;
    // An empty or unknown text also ends up here.
    return 模式::末筆;
}

語法 清單(資料庫連線& cn, 模式 m, const QString& 工作階段, const QString& 客戶代號,
          const QString& 篩選, 排序 次序) {
    const QString 客戶 = 客戶代號.trimmed(), f = 篩選.trimmed();
    查詢條件 w;
    if (m == 模式::末筆) {
        // Customer and filter are applied while filling, so the SELECT below needs only the
        // session's condition.
        歷史資料暫存::填入歷史資料暫存(cn, 工作階段, 歷史資料暫存::銷貨最末筆來源(客戶, f));
        w.等於(QStringLiteral("工作階段"), 工作階段);
        return {QStringLiteral("SELECT 單號 AS 銷貨單號, 異動日期 AS 銷貨日期, 產品代號, "
                               "產品名稱, 數量, 單位, 單價, 小計 FROM 歷史資料_暫存") +
                    w.子句() + QStringLiteral(" ORDER BY ") +
                    排序子句(次序, QStringLiteral("異動日期"), QStringLiteral("單號"),
                             QStringLiteral("產品代號"), false),
                w.參數()};
    }
    // From here on the mode is 報價 or 全部. Both rename their columns so that product code and name
    // carry the same headings in either list.
    const bool 報價 = m == 模式::報價;
    w.等於(QStringLiteral("客戶代號"), 客戶);
    if (!f.isEmpty())
        w.任一包含(報價 ? QStringList{QStringLiteral("代號"), QStringLiteral("內容")}
                        : QStringList{QStringLiteral("產品代號"), QStringLiteral("產品名稱")},
                   f);
    const QString 選取 =
        報價 ? QStringLiteral("SELECT 報價單號, 報價日期, 代號 AS 產品代號, 內容 AS 產品名稱, "
                              "數量, 單位, 單價, 金額 FROM 報價明細表")
             : QStringLiteral("SELECT 銷貨單號, 異動日期 AS 銷貨日期, 產品代號, 產品名稱, "
                              "應收數量 AS 數量, 單位, 單價, 應收小計 AS 小計 FROM 銷貨明細表");
    const QString 次序子句 =
        報價 ? 排序子句(次序, QStringLiteral("報價日期"), QStringLiteral("報價單號"),
                        QStringLiteral("代號"), true)
             : 排序子句(次序, QStringLiteral("異動日期"), QStringLiteral("銷貨單號"),
                        QStringLiteral("產品代號"), true,
                        // the line's own quantity, not the shown receivable one
                        QStringLiteral("銷貨明細表.數量"));
    return {選取 + w.子句() + QStringLiteral(" ORDER BY ") + 次序子句, w.參數()};
}

資料集 讀取(const QString& 連線字串, 模式 m, const QString& 工作階段, const QString& 客戶代號,
            const QString& 篩選, 排序 次序) {
    資料庫連線 cn(連線字串);
    const 語法 s = 清單(cn, m, 工作階段, 客戶代號, 篩選, 次序);
    return cn.查詢(s.sql, s.參數);
}

}  // namespace 客戶歷史
