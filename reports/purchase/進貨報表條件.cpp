/*
 * Turns what a dialog's boxes hold into trimmed criteria, copies criteria into the session and
 * builds the reports' statements from them. The 建立 functions translate option index and check
 * boxes into 排序方式 and 列印選項, and the 陳述 functions choose filters, columns, grouping and order by
 * those numbers, so both sides must agree on them. Detail reports select single lines; rankings
 * filter the lines through 明細 first and then test the sums with 保留.
 */
#include "reports/purchase/進貨報表條件.h"

#include "core/工作階段.h"

namespace {

// The period of a run, the range that bounds it unless a code does.
報表陳述::範圍項 期間(const 進貨報表條件& c) { return 期間範圍(c.起日, c.末日); }

void 日期(進貨報表條件& c, const 進貨報表輸入& in) {
    c.起日 = in.起日.trimmed();
    c.末日 = 或開放(in.末日, 開放末日);
}

// Quantities of 10, -3 and 5 give 數量 12, 進貨數量 15 and 退貨數量 -3. The returned sum keeps its sign, so
// bought and returned add up to the net quantity.
const QString 數量和 = QStringLiteral(
    "sum(val(數量)) AS 數量, sum(val(小計)) AS 金額, "
    "sum(CASE WHEN val(數量) > 0 THEN val(數量) ELSE 0 END) AS 進貨數量, "
    "sum(CASE WHEN val(數量) < 0 THEN val(數量) ELSE 0 END) AS 退貨數量");
// Either sum is enough to keep a group: 10 bought for 50 and 10 returned for 40 leave quantity 0
// but amount 10, and the product still prints.
const QString 數量或金額 = QStringLiteral("sum(val(數量)) <> 0 Or sum(val(小計)) <> 0");

}  // namespace

進貨報表條件 建立進貨明細條件(const 進貨報表輸入& in) {
    進貨報表條件 c;
    日期(c, in);
    c.起單號 = in.起單號.trimmed();
    c.末單號 = 或開放(in.末單號, 開放末代號);
    c.起廠商 = in.起廠商.trimmed();
    c.末廠商 = 或開放(in.末廠商, 開放末代號);
    c.起產品 = in.起產品.trimmed();
    c.末產品 = 末產品代號(in.末產品);
    c.產品名稱 = in.產品名稱.trimmed();
    c.列印選項 = in.勾選 ? 1 : 0;
    c.排序方式 = in.排序 == 1 ? 2 : 1;
    return c;
}

進貨報表條件 建立未到料條件(const 進貨報表輸入& in) {
    進貨報表條件 c;
    日期(c, in);
    c.廠商文字 = in.廠商文字.trimmed();
    c.列印選項 = in.勾選 ? 1 : 0;
    return c;
}

進貨報表條件 建立產品排行條件(const 進貨報表輸入& in) {
    進貨報表條件 c;
    日期(c, in);
    c.起產品 = in.起產品.trimmed();
    c.末產品 = 末產品代號(in.末產品);
    c.產品名稱 = in.產品名稱.trimmed();
    c.起廠商 = in.起廠商.trimmed();
    // Only trimmed at this point. Filling in the open end here would make the test below see a
    // vendor even when both boxes are empty.
    c.末廠商 = in.末廠商.trimmed();
    c.排序方式 = in.排序 == 1 ? 2 : 1;
    // Must be set before 第二報表() is asked below, since that reads 列印選項.
    c.列印選項 = in.明細排行 ? 5 : 4;
    // Only the product-vendor query bounds an open last vendor code.
    if (c.第二報表() && (!c.起廠商.isEmpty() || !c.末廠商.isEmpty()))
        c.末廠商 = 或開放(c.末廠商, 開放末代號);
    return c;
}

進貨報表條件 建立廠商排行條件(const 進貨報表輸入& in) {
    進貨報表條件 c;
    日期(c, in);
    c.起廠商 = in.起廠商.trimmed();
    c.末廠商 = 或開放(in.末廠商, 開放末代號);
    c.排序方式 = in.排序 == 1 ? 2 : 1;
    c.列印選項 = in.明細排行 ? 5 : 4;
    return c;
}

void 寫入進貨明細(const 進貨報表條件& c, 工作階段& s) {
    // The values carry no numbers here, so their sequence alone tells them apart. It differs
    // between reports: vendors lead in this one, products in 寫入產品排行.
    依序寫入列印參數(s,
                     {c.起廠商, c.末廠商, c.起單號, c.末單號, c.起日, c.末日, c.起產品, c.末產品});
    s.g列印選項 = c.列印選項;
    s.g排序方式 = c.排序方式;
}

void 寫入未到料(const 進貨報表條件& c, 工作階段& s) {
    寫入列印參數(s, {{5, c.起日}, {6, c.末日}, {1, c.廠商文字}});
    s.g列印選項 = c.列印選項;
}

void 寫入產品排行(const 進貨報表條件& c, 工作階段& s) {
    依序寫入列印參數(s, {c.起產品, c.末產品, c.起廠商, c.末廠商, c.起日, c.末日});
    s.g排序方式 = c.排序方式;
    s.g列印選項 = c.列印選項;
}

void 寫入廠商排行(const 進貨報表條件& c, 工作階段& s) {
    寫入列印參數(s, {{5, c.起日}, {6, c.末日}, {1, c.起廠商}, {2, c.末廠商}});
    s.g排序方式 = c.排序方式;
    s.g列印選項 = c.列印選項;
}

報表陳述 進貨明細陳述(const 進貨報表條件& c) {
    報表陳述 s(QStringLiteral("廠商應付明細"));
    s.界定範圍(期間(c),
               {代號範圍項(QStringLiteral("進貨單號"), c.起單號, c.末單號),
                代號範圍項(QStringLiteral("廠商代號"), c.起廠商, c.末廠商),
                產品範圍項(c.起產品, c.末產品)},
               進貨單據,
               // read in the printed order: through the slips' date index, or by
               // vendor through 進貨資料_廠商日期單號
               c.排序方式 == 2 ? 1 : 報表陳述::依期間);
    s.包含({QStringLiteral("產品名稱")}, c.產品名稱.trimmed());
    if (c.列印選項 == 1) s.非零(QStringLiteral("小計"));
    s.排序 = c.排序方式 == 2 ? QStringLiteral("廠商代號, 異動日期, 進貨單號, 序")
                             : QStringLiteral("異動日期, 進貨單號, 序");
    return s;
}

報表陳述 未到料陳述(const 進貨報表條件& c) {
    報表陳述 s(QStringLiteral("廠商應付明細"));
    s.界定範圍(期間(c), {}, 進貨單據);
    s.包含({QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")}, c.廠商文字.trimmed());
    s.加入(QStringLiteral("(請款年月 = '' Or 請款年月 Is Null)"));
    if (c.列印選項 == 1) s.非零(QStringLiteral("數量"));
    s.排序 = QStringLiteral("異動日期, 進貨單號, 序");
    return s;
}

彙總陳述 產品排行陳述(const 進貨報表條件& c) {
    彙總陳述 s(QStringLiteral("廠商應付明細"));
    QList<報表陳述::範圍項> 代號 = {產品範圍項(c.起產品, c.末產品)};
    if (c.第二報表() && (!c.起廠商.isEmpty() || !c.末廠商.isEmpty()))
        代號.append(代號範圍項(QStringLiteral("廠商代號"), c.起廠商, c.末廠商));
    s.明細.界定範圍(期間(c), 代號, 進貨單據);
    s.明細.包含({QStringLiteral("產品名稱")}, c.產品名稱.trimmed(), 報表陳述::空字串::配非空);
    s.保留(數量或金額);
    const bool 依名 = c.排序方式 == 2;
    if (c.第二報表()) {
        // In SQL, || with a Null operand gives Null, so without coalesce a missing name would wipe
        // out the whole PKEY.
        s.欄位 = QStringLiteral(
                     "coalesce(產品代號, '') || coalesce(產品名稱, '') AS PKEY, 產品代號, 產品名稱, "
                     "廠商代號, 廠商簡稱, ") +
                 數量和;
        s.群組 = QStringLiteral("產品代號, 產品名稱, 廠商代號, 廠商簡稱");
        // The amount ranks vendors within a product; placed first, it would scatter a product's
        // rows and break up its group. The plain ranking below has one row per product and can
        // lead with the amount.
        s.排序 = 依名 ? QStringLiteral("產品代號, 產品名稱, 廠商代號")
                      : QStringLiteral("產品代號, 產品名稱, 金額 DESC, 廠商代號");
    } else {
        s.欄位 = QStringLiteral("產品代號, 產品名稱, ") + 數量和;
        s.群組 = QStringLiteral("產品代號, 產品名稱");
        s.排序 = 依名 ? QStringLiteral("產品代號, 產品名稱")
                      : QStringLiteral("金額 DESC, 產品代號, 產品名稱");
    }
    return s;
}

彙總陳述 廠商排行陳述(const 進貨報表條件& c) {
    彙總陳述 s(QStringLiteral("廠商應付明細"));
    s.明細.界定範圍(期間(c), {代號範圍項(QStringLiteral("廠商代號"), c.起廠商, c.末廠商)},
                    進貨單據);
    const bool 依代號 = c.排序方式 == 2;
    if (c.第二報表()) {
        s.欄位 = QStringLiteral("廠商代號, 廠商簡稱, 產品代號, 產品名稱, ") + 數量和;
        s.群組 = QStringLiteral("廠商代號, 廠商簡稱, 產品代號, 產品名稱");
        s.保留(數量或金額);
        s.排序 = 依代號 ? QStringLiteral("廠商代號, 產品代號, 產品名稱")
                        : QStringLiteral("廠商代號, 金額 DESC, 產品代號, 產品名稱");
    } else {
        s.欄位 = QStringLiteral("廠商代號, 廠商簡稱, 廠商全銜, sum(val(小計)) AS 金額");
        s.群組 = QStringLiteral("廠商代號, 廠商簡稱, 廠商全銜");
        // This report selects no quantities, so the amount alone decides: a vendor whose purchases
        // and returns cancel out in money is dropped, whatever the quantities.
        s.保留(QStringLiteral("sum(val(小計)) <> 0"));
        s.排序 = 依代號 ? QStringLiteral("廠商代號") : QStringLiteral("金額 DESC, 廠商代號");
    }
    return s;
}
