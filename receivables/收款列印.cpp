/*
 * Turns the ranges of a print panel into SQL conditions, and fills and reads the check slip's work
 * rows. 加入範圍 uses the ends as they come, so its callers here run 正規化 first. The check slip takes
 * two calls in order, a fill and then a read with the same session key, while each list is one
 * statement handed back for the caller to run.
 */
#include "receivables/收款列印.h"

#include "platform/records/列印明細.h"
#include "platform/records/查詢條件.h"

namespace 收款列印 {

條件 條件::正規化() const {
    條件 c = *this;
    // The pointers reach into the copy, so the caller's texts stay as typed. Trimming comes first
    // so that an upper end of blanks alone counts as empty below.
    for (QString* s : {&c.日期起, &c.日期迄, &c.單號起, &c.單號迄, &c.客戶, &c.銀行或理由})
        *s = s->trimmed();
    if (c.日期迄.isEmpty()) c.日期迄 = QStringLiteral("9999999");
    if (c.單號迄.isEmpty()) c.單號迄 = QStringLiteral("z").repeated(10);
    return c;
}

// The inner call gives the blank rows alone: with 24 a slip, 25 lines get 23 blanks and take 48
// rows, and 0 lines take 24.
int 補足列數(int n, int 每頁) { return qMax(0, n) + 列印明細::補足列數(qMax(0, n), 每頁); }

void 加入範圍(查詢條件& w, const 條件& c, const QString& 日期欄, const QString& 單號欄) {
    if (c.依日期)
        w.介於(日期欄, c.日期起, c.日期迄);
    else
        w.介於(單號欄, c.單號起, c.單號迄);
}

// A prefix of the code, or any part of the short name.
void 代號開頭或名稱包含(查詢條件& w, const QString& 代號欄, const QString& 名稱欄, const QString& 文字) {
    // Built apart and joined in one bracket, since a bare Or would let a short-name match escape
    // the range. The values follow the placeholders' order, code first.
    查詢條件 代號;
    代號.開頭為(代號欄, 文字);
    查詢條件 名稱;
    名稱.包含(名稱欄, 文字);
    QVariantList 參數 = 代號.參數();
    參數 << 名稱.參數();
    w.加入(QStringLiteral("(") + 代號.條件() + QStringLiteral(" Or ") + 名稱.條件() + QStringLiteral(")"),
           參數);
}

int 填入側核對單(資料庫連線& cn, const QString& 工作階段, const 條件& 原, const 核對單側& 側) {
    const 條件 c = 原.正規化();
    查詢條件 w;
    加入範圍(w, c, QStringLiteral("日期"), 側.明細.單號欄);
    w.任一包含({側.代號欄, 側.簡稱欄}, c.客戶);
    return 列印明細::填入列印明細(cn, 側.明細, 工作階段, w.條件(), w.參數(), 側.行數);
}

資料集 讀取側核對單(資料庫連線& cn, const QString& 工作階段, const 核對單側& 側) {
    return cn.查詢(QStringLiteral("SELECT * FROM ") + 側.核對單表 + QStringLiteral(" WHERE 工作階段 = ? ORDER BY ") +
                       側.明細.單號欄 + QStringLiteral(", 序"),
                   {工作階段});
}

namespace {
const 核對單側 收款核對單{{"收款銷帳明細報表",
                           "銷帳單號",
                           "收款銷帳明細表",
                           "收款銷帳明細",
                           {"請款年月", "銷貨單號", "應收金額", "已收金額", "未收金額", "本次沖帳", "折讓金額",
                            "發票號碼", "備註"}},
                          "客戶代號",
                          "客戶簡稱",
                          "收款銷帳核對單",
                          核對單行數};
}  // namespace

int 填入核對單(資料庫連線& cn, const QString& 工作階段, const 條件& c) {
    return 填入側核對單(cn, 工作階段, c, 收款核對單);
}

資料集 讀取核對單(資料庫連線& cn, const QString& 工作階段) { return 讀取側核對單(cn, 工作階段, 收款核對單); }

語法 清單語法(報表 r, const 條件& 原) {
    const 條件 c = 原.正規化();
    查詢條件 w;
    加入範圍(w, c, QStringLiteral("日期"), QStringLiteral("銷帳單號"));
    QString 來源 = QStringLiteral("收款銷帳明細表");
    QString 排序 = QStringLiteral("日期, 銷帳單號");
    switch (r) {
        case 報表::明細表:
            // Looser than the lists below: "12" finds code 0123 here, but there only a code that
            // begins with 12.
            w.任一包含({QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}, c.客戶);
            if (!c.銀行或理由.isEmpty()) w.開頭為(QStringLiteral("入帳銀行"), c.銀行或理由);
            break;
        case 報表::未銷明細表:
        case 報表::扣款折讓表: {
            代號開頭或名稱包含(w, QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱"), c.客戶);
            if (r == 報表::未銷明細表) {
                // Compared as a number, so a negative rest is listed too.
                w.加入(QStringLiteral("val(收款未銷) <> 0"));
            } else {
                來源 = QStringLiteral("收款銷帳明細表_折讓查詢");
                排序 = QStringLiteral("日期, 銷帳單號, 請款年月, 序");
                // One rule for the check and the layout: the remark contains
                // the reason; no reason, no condition.
                if (!c.銀行或理由.isEmpty()) w.包含(QStringLiteral("備註"), c.銀行或理由);
                w.加入(QStringLiteral("val(折讓金額) <> 0"));
            }
            break;
        }
        case 報表::核對單:
            break;
    }
    return {QStringLiteral("SELECT * FROM ") + 來源 + w.子句() + QStringLiteral(" ORDER BY ") + 排序,
            w.參數()};
}

// 客戶 carries the vendor's text here.
語法 付款扣款折讓語法(const 條件& 原) {
    const 條件 c = 原.正規化();
    查詢條件 w;
    加入範圍(w, c, QStringLiteral("日期"), QStringLiteral("付款單號"));
    代號開頭或名稱包含(w, QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), c.客戶);
    if (!c.銀行或理由.isEmpty()) w.包含(QStringLiteral("備註"), c.銀行或理由);
    w.加入(QStringLiteral("val(折讓金額) <> 0"));
    return {QStringLiteral("SELECT * FROM 付款銷帳明細表_折讓查詢") + w.子句() +
                QStringLiteral(" ORDER BY 日期, 付款單號, 請款年月, 序"),
            w.參數()};
}

}  // namespace 收款列印
