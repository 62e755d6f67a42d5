/*
 * Translates a print request into a row selection, a page size and a layout name, and fills and
 * reads the rows to print. 填入列印明細 has to run before the readers, which fetch the rows of the same
 * 工作階段 from 報價單查詢; both sides build their condition from a 選擇.
 */
#include "quotationprint/報價單列印.h"

#include "platform/database/資料庫.h"

namespace 報價單列印 {

namespace {

const 列印明細::定義& 報價明細定義() {
    static const 列印明細::定義 d{
        QStringLiteral("報價單"), QStringLiteral("報價單號"), QStringLiteral("報價作業"),
        QStringLiteral("報價明細"),
        {QStringLiteral("代號"), QStringLiteral("內容"), QStringLiteral("規格"),
         QStringLiteral("數量"), QStringLiteral("單位"), QStringLiteral("單價"),
         QStringLiteral("金額"), QStringLiteral("備註")}};
    return d;
}

}  // namespace

bool 轉Excel(const 報價列印要求& r) { return !r.種類.isEmpty(); }

// 10 only for a printed request with 報表 1; an Excel request gets 13 whatever its 報表. For printing,
// the result must match the row count of the layout 版面名稱 picks.
int 每頁列數(const 報價列印要求& r) { return !轉Excel(r) && r.報表 == 1 ? 10 : 13; }

列印明細::選擇 選擇(const 報價列印要求& r) {
    // A number given directly wins over the range option.
    if (!r.單號.isEmpty()) return 列印明細::選擇::單筆(r.單號);
    switch (r.範圍選項) {
        case 1:
            return 列印明細::選擇::全部();
        case 2:
            return 列印明細::選擇::範圍內(r.起始單號, r.結束單號);
        default:
            return 列印明細::選擇::單筆(r.單筆單號);
    }
}

int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s, int n) {
    QVariantList 參數;
    const QString w = 列印明細::條件(s, QStringLiteral("報價單號"), &參數);
    return 列印明細::填入列印明細(cn, 報價明細定義(), 工作階段, w, 參數, n);
}

namespace {
資料集 讀取(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s, const QString& 排序) {
    // The session goes in first because its placeholder comes first in the SQL; 條件 receives the
    // same list for its own values.
    QVariantList 參數{工作階段};
    const QString w = 列印明細::條件(s, QStringLiteral("報價單號"), &參數);
    // An empty condition must also drop the AND, or the statement would not parse.
    return cn.查詢(QStringLiteral("SELECT * FROM 報價單查詢 WHERE 工作階段 = ?") +
                       (w.isEmpty() ? QString() : QStringLiteral(" AND ") + w) +
                       QStringLiteral(" ORDER BY ") + 排序,
                   參數);
}
}  // namespace

資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s) {
    // With a single quotation the number is constant, so the sequence alone orders the rows.
    return 讀取(cn, 工作階段, s,
                s.種類 == 列印明細::範圍::單筆 ? QStringLiteral("序") : QStringLiteral("報價單號, 序"));
}

資料集 讀取匯出資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s) {
    return 讀取(cn, 工作階段, s, QStringLiteral("報價單號, 序"));
}

QString 版面名稱(const 報價列印要求& r) {
    const QString 基 = r.報表 == 1 ? QStringLiteral("rpt報價單1") : QStringLiteral("rpt報價單");
    return r.不印備註 ? 基 : 基 + QStringLiteral("_備註");
}

促銷資訊 讀取促銷資訊(資料庫連線& cn) {
    促銷資訊 p;
    const 資料集 rs = cn.查詢(QStringLiteral("SELECT 促銷資訊, 促銷資訊字體大小 FROM 促銷資訊"));
    // Without a row the defaults of 促銷資訊 are returned; a blank size further down keeps its default
    // too.
    if (rs.空的()) return p;
    p.文字 = rs.文字(QStringLiteral("促銷資訊")).trimmed();
    const QString 大小 = rs.文字(QStringLiteral("促銷資訊字體大小")).trimmed();
    if (!大小.isEmpty()) p.字體大小 = 大小;
    return p;
}

}  // namespace 報價單列印
