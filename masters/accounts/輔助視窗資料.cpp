#include "masters/accounts/輔助視窗資料.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"

namespace 輔助視窗資料 {

namespace {
// The filtered rows, or every row when the filter leaves none.
資料集 篩選或全部(const QString& 連線字串, const QString& 選取, const QString& 排序,
                  const 查詢條件& w) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(選取 + w.子句() + 排序, w.參數());
    if (rs.空的() && !w.空的()) rs = cn.查詢(選取 + 排序);
    return rs;
}
}  // namespace

資料集 取得所有會計目科資料(const QString& 連線字串, const QString& 鍵) {
    查詢條件 w;
    if (!鍵.isEmpty()) w.包含(QStringLiteral("會計科目"), 鍵);
    return 篩選或全部(
        連線字串,
        QStringLiteral("SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 FROM 會計科目資料"),
        QStringLiteral(" ORDER BY 會計科目"), w);
}

QVector<int> 會計科目欄寬() { return {1500, 3500, 0, 0, 0}; }

資料集 取得所有摘要資料(const QString& 連線字串, const QString& 鍵) {
    查詢條件 w;
    if (!鍵.isEmpty()) w.開頭為(QStringLiteral("摘要說明"), 鍵);
    return 篩選或全部(連線字串, QStringLiteral("SELECT 代號, 摘要說明, 備註 FROM 摘要資料"),
                      QStringLiteral(" ORDER BY 摘要說明"), w);
}

QVector<int> 摘要欄寬() { return {1200, 3800, 0}; }

資料集 取得所有科目分類(const QString& 連線字串, const QString& 鍵) {
    查詢條件 w;
    if (!鍵.isEmpty()) w.開頭為(QStringLiteral("分類代號"), 鍵);
    return 篩選或全部(連線字串, QStringLiteral("SELECT 分類代號 AS 分類, 分類說明 FROM 科目分類資料"),
                      QStringLiteral(" ORDER BY 分類代號"), w);
}

QVector<int> 科目分類欄寬() { return {1200, 3000}; }

}  // namespace 輔助視窗資料
