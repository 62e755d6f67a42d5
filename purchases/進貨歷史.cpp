#include "purchases/進貨歷史.h"

namespace 進貨歷史 {

// The vendor's slips from the newest (the index on vendor, date and number),
// each slip's lines by its key: rows in the order asked, with no sort of the
// whole history.
QString 全部語句() {
    return QStringLiteral(
        "SELECT '' AS 選, 進貨資料.異動日期 AS 採購日期, 進貨明細.產品代號 AS 產品代號, "
        "進貨明細.產品名稱 AS 產品名稱, 進貨明細.數量 AS 數量, 進貨明細.單位 AS 單位, "
        "進貨明細.單價 AS 單價, 進貨明細.小計 AS 小計, 產品資料.成本價格 AS 成本價格 "
        "FROM 進貨資料 CROSS JOIN 進貨明細 ON 進貨資料.進貨單號 = 進貨明細.進貨單號 "
        "LEFT JOIN 產品資料 ON 進貨明細.產品代號 = 產品資料.產品代號 "
        "WHERE 進貨資料.廠商代號 = ? "
        "ORDER BY 進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC, 進貨明細.序");
}

資料集 全部(資料庫連線& cn, const QString& 廠商代號) {
    return cn.查詢(全部語句(), {廠商代號.trimmed()});
}

資料集 詢價(資料庫連線& cn, const QString& 廠商代號) {
    // round() halves away from zero, as the format "0" does.
    return cn.查詢(
        QStringLiteral(
            "SELECT '' AS 選, 廠商詢價記錄.調價日期 AS 調價日期, "
            "廠商詢價記錄.產品代號 AS 產品代號, 產品資料.產品名稱 AS 產品名稱, "
            "廠商詢價記錄.數量 AS 數量, 產品資料.單位 AS 單位, 廠商詢價記錄.單價 AS 單價, "
            "CAST(CAST(round(val(廠商詢價記錄.數量) * val(廠商詢價記錄.單價)) AS INTEGER) "
            "AS TEXT) AS 小計, 產品資料.成本價格 AS 成本價格 "
            "FROM 廠商詢價記錄 INNER JOIN 產品資料 ON 廠商詢價記錄.產品代號 = 產品資料.產品代號 "
            "WHERE 廠商詢價記錄.廠商代號 = ? ORDER BY 廠商詢價記錄.產品代號"),
        {廠商代號.trimmed()});
}

資料集 尾筆(資料庫連線& cn, const QString& 工作階段, const QString& 廠商代號,
            const 歷史資料暫存::進度回報& 進度) {
    歷史資料暫存::填入歷史資料暫存(cn, 工作階段, 歷史資料暫存::進貨最末筆來源(廠商代號), 進度);
    return cn.查詢(
        QStringLiteral("SELECT '' AS 選, 異動日期 AS 採購日期, 產品代號, 產品名稱, 數量, 單位, "
                       "單價, 小計, 成本價格 FROM 歷史資料_暫存 WHERE 工作階段 = ? "
                       "ORDER BY 異動日期 DESC, 單號 DESC, 產品代號"),
        {工作階段});
}

}  // namespace 進貨歷史
