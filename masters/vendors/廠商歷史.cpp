/*
 * Reads a vendor's purchases by two routes that share one sort clause. The full list comes
 * straight from 廠商應付明細; the recent list first fills a work table for the session, then reads it
 * back.
 */
#include "masters/vendors/廠商歷史.h"

#include "picklists/歷史資料暫存.h"
#include "platform/records/查詢條件.h"

namespace 廠商歷史 {

namespace {

// Puts the chosen key in front of newest date and slip first, so equal products, quantities or
// prices still list the latest purchase first.
QString 排序子句(排序 次序, const QString& 單號欄, bool 含序) {
    const QString 尾 = QStringLiteral("異動日期 DESC, ") + 單號欄 + QStringLiteral(" DESC") +
                       (含序 ? QStringLiteral(", 序") : QString());
    switch (次序) {
        case 排序::日期:
            return 尾;
        case 排序::品名:
            return QStringLiteral("產品代號, ") + 尾;
        case 排序::數量:
            // val sorts by numeric value: 9 comes before 10, where text order would reverse them.
            return QStringLiteral("val(數量), ") + 尾;
        case 排序::單價:
            break;
    }
    return QStringLiteral("val(單價), ") + 尾;
}

}  // namespace

資料集 全部交易(const QString& 連線字串, const QString& 廠商代號, const QString& 篩選, 排序 次序) {
    查詢條件 w;
    w.等於(QStringLiteral("廠商代號"), 廠商代號.trimmed());
    const QString f = 篩選.trimmed();
    if (!f.isEmpty()) w.任一包含({QStringLiteral("產品代號"), QStringLiteral("產品名稱")}, f);
    資料庫連線 cn(連線字串);
    return cn.查詢(QStringLiteral("SELECT 進貨單號 AS 採購單號, 異動日期 AS 採購日期, 產品代號, "
                                  "產品名稱, 數量, 單位, 單價, 小計 FROM 廠商應付明細") +
                       w.子句() + QStringLiteral(" ORDER BY ") +
                       排序子句(次序, QStringLiteral("進貨單號"), true),
                   w.參數());
}

資料集 近期交易(const QString& 連線字串, const QString& 工作階段鍵, const QString& 廠商代號,
                const QString& 篩選, 排序 次序) {
    資料庫連線 cn(連線字串);
    // Has to run before the SELECT, which sees just the rows stored under this session key.
    歷史資料暫存::填入歷史資料暫存(cn, 工作階段鍵,
                                   歷史資料暫存::進貨最末筆來源(廠商代號, 篩選.trimmed()));
    return cn.查詢(QStringLiteral("SELECT 單號 AS 進貨單號, 異動日期 AS 採購日期, 產品代號, "
                                  "產品名稱, 數量, 單位, 單價, 小計 FROM 歷史資料_暫存 "
                                  "WHERE 工作階段 = ? ORDER BY ") +
                       排序子句(次序, QStringLiteral("單號"), false),
                   {工作階段鍵});
}

}  // namespace 廠商歷史
