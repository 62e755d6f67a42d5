/*
 * Builds the two pick-list queries and leaves running them to 挑選清單::執行, with the key's condition
 * kept apart from the select.
 */
#include "masters/accounts/輔助視窗資料.h"

#include "picklists/挑選清單查詢.h"

namespace 輔助視窗資料 {

資料集 取得所有會計目科資料(資料庫連線& cn, const QString& 鍵) {
    挑選清單::清單查詢 q;
    q.選取 =
        QStringLiteral("SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 FROM 會計科目資料");
    // An empty key sets neither condition nor value.
    if (!鍵.isEmpty()) {
        q.鍵條件 = QStringLiteral("會計科目 LIKE ? ESCAPE '\\'");
        q.鍵參數 = {挑選清單::包含樣式(鍵)};
    }
    q.排序 = QStringLiteral("ORDER BY 會計科目");
    return 挑選清單::執行(cn, q);
}

// One width for each selected column, in the same order.
QVector<int> 會計科目欄寬() { return {1500, 3500, 0, 0, 0}; }

資料集 取得所有摘要資料(資料庫連線& cn, const QString& 鍵) {
    挑選清單::清單查詢 q;
    q.選取 = QStringLiteral("SELECT 代號, 摘要說明, 備註 FROM 摘要資料");
    if (!鍵.isEmpty()) {
        q.鍵條件 = QStringLiteral("摘要說明 LIKE ? ESCAPE '\\'");
        q.鍵參數 = {挑選清單::開頭樣式(鍵)};
    }
    q.排序 = QStringLiteral("ORDER BY 摘要說明");
    return 挑選清單::執行(cn, q);
}

QVector<int> 摘要欄寬() { return {1200, 3800, 0}; }

}  // namespace 輔助視窗資料
