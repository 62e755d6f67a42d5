/*
 * Lays out the customers' and vendors' invoice registers on the shared list heading. The
 * constructor adds the eight columns, the rule under each row, the three sums and the row count;
 * when the heading is formatted, the date controls without a value are hidden. Both registers run
 * the same code, and the flag changes only the heading entry and the party's caption.
 */
#include "invoiceregisters/rpt客戶發票明細表.h"

#include "core/工作階段.h"

// The order must match 發票登錄::列印表列, which fills each row by position.
const QStringList& rpt客戶發票明細表::欄名() {
    static const QStringList 名 = {"發票號碼", "折讓",     "發票日期", "簡稱",
                                   "金額",     "發票稅額", "發票總額", "說明"};
    return 名;
}

rpt客戶發票明細表::rpt客戶發票明細表(bool 客戶)
    : 發票清單版面(客戶 ? 發票清單::客戶發票 : 發票清單::廠商發票),
      txt日期1(日期起),
      txt日期2(日期迄) {
    const 清單欄 欄們[] = {
        {"發 票 號 碼", "發票號碼", 90, 1530, 水平對齊::靠左, nullptr},
        {"折讓", "折讓", 1665, 540, 水平對齊::置中, nullptr},
        {"發票日期", "發票日期", 2250, 900, 水平對齊::置中, "###/##/##"},
        {客戶 ? "客　　戶" : "廠　　商", "簡稱", 3195, 1350, 水平對齊::靠左, nullptr},
        {"金　額", "金額", 4590, 1080, 水平對齊::靠右, "#,##0"},
        {"發票稅額", "發票稅額", 5715, 1080, 水平對齊::靠右, "#,##0"},
        {"發票總額", "發票總額", 6840, 1080, 水平對齊::靠右, "#,##0"},
        {"說　　　　明", "說明", 7965, 2835, 水平對齊::靠左, nullptr},
    };
    Detail->高度 = 420;
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 495;
    for (const 清單欄& c : 欄們) 加入清單欄(首, Detail, c, 1680, 2040);
    // A whole ROC date ("115/01/05") is wider than its column's 900 twips at
    // 11 points: centred from the allowance mark's gutter to the party's, it
    // shows whole and stands clear of the name beside it.
    if (auto* 日 = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt發票日期"))))
        日->設定位置(2100, 日->上, 1050, 日->高);
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);

    txt金額1 = 加入合計欄(尾, QStringLiteral("金額"), 4590, 1080, 330);
    txt發票稅額1 = 加入合計欄(尾, QStringLiteral("發票稅額"), 5715, 1080, 330);
    txt發票總額1 = 加入合計欄(尾, QStringLiteral("發票總額"), 6840, 1080, 330);
    txt筆數 = 加入件數(尾, 330);
    尾->新增線條(QStringLiteral("Line3"), 90, 480, 10800, 480);
}

void rpt客戶發票明細表::GroupHeader1_Format() {
    // The base fills the dates first; then a start of 1150105 with an empty end leaves "115/01/05"
    // alone, without "～".
    發票清單版面::GroupHeader1_Format();
    const bool 有迄 = !g().g列印參數6.isEmpty();
    日期標籤->可見 = 有迄 || !g().g列印參數5.isEmpty();
    日期至->可見 = 有迄;
    日期迄->可見 = 有迄;
}
