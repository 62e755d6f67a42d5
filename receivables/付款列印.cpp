/*
 * Serves the payment prints through the receipts' code: 付款核對單 holds the payment's names and page
 * size, the fill and read functions only hand it on, and 清單語法 builds the list statement itself.
 */
#include "receivables/付款列印.h"

#include "platform/records/列印明細.h"
#include "platform/records/查詢條件.h"

namespace 付款列印 {

namespace {
const 收款列印::核對單側 付款核對單{{"付款銷帳明細報表",
                                     "付款單號",
                                     "付款銷帳明細表",
                                     "付款銷帳明細",
                                     {"請款年月", "進貨單號", "應付金額", "已付金額", "未付金額", "本次沖帳",
                                      "折讓金額", "備註"}},
                                    "廠商代號",
                                    "廠商簡稱",
                                    "付款銷帳核對單",
                                    核對單行數};
}  // namespace

int 填入核對單(資料庫連線& cn, const QString& 工作階段, const 收款列印::條件& c) {
    return 收款列印::填入側核對單(cn, 工作階段, c, 付款核對單);
}

資料集 讀取核對單(資料庫連線& cn, const QString& 工作階段) {
    return 收款列印::讀取側核對單(cn, 工作階段, 付款核對單);
}

語法 清單語法(報表 r, const 收款列印::條件& 原) {
    // The deduction list gets the criteria as given, before 正規化 is applied here.
    if (r == 報表::扣款折讓表) return 收款列印::付款扣款折讓語法(原);
    const 收款列印::條件 c = 原.正規化();
    查詢條件 w;
    收款列印::加入範圍(w, c, QStringLiteral("日期"), QStringLiteral("付款單號"));
    if (r != 報表::簽回條) {
        w.任一包含({QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")}, c.客戶);
        // An empty bank text adds no condition, so payments of every bank stay in.
        if (!c.銀行或理由.isEmpty()) w.包含(QStringLiteral("付款銀行"), c.銀行或理由);
    }
    return {QStringLiteral("SELECT * FROM 付款銷帳明細表") + w.子句() + QStringLiteral(" ORDER BY 日期, 付款單號"),
            w.參數()};
}

}  // namespace 付款列印
