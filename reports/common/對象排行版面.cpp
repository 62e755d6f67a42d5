/*
 * Lays out and totals two ranking reports, one with a row per party and one broken down by
 * product, for customers and vendors alike. Each constructor binds the statement and builds
 * captions, detail fields and footers from a format record; the functions at the end supply that
 * record and the matching heading for the side asked for. In a run, the report start clears the
 * running figures, each detail row fills its fields and adds to them, and the footer of group 1
 * writes the totals. The product layout marks a party's first line by comparing neighbouring rows,
 * so its statement has to deliver a party's rows together.
 */
#include "reports/common/對象排行版面.h"

#include <array>

#include "platform/database/資料庫.h"
#include "reports/common/兩方字表.h"

對象排行版面::對象排行版面(版面表頭宣告 表頭, const 對象排行版式& v, 語法 查詢, QString 連線字串,
                           bool 顯示名次)
    : 報表頁首版面(std::move(表頭)), 顯示名次_(顯示名次) {
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右, 中 = 水平對齊::置中;
    // This only stores the connection and statement; the rows are opened when the run initializes.
    繫結陳述(std::move(連線字串), std::move(查詢));
    setObjectName(v.物件名稱);
    if (v.字型大小) 預設字型.大小 = v.字型大小;
    // Replaces the family's margins when four values are given; a list of another length leaves
    // them alone. The base constructor has already sized the heading by then, so this does not
    // resize its boxes.
    if (v.邊界.size() == 4) 頁面().設定邊界(v.邊界[0], v.邊界[1], v.邊界[2], v.邊界[3]);
    // Captions and detail fields repeat the same offsets from x, so a column has to be moved in
    // both. With x = 90 the last column ends at 90 + 9630 + 1080 = 10800, the right end of a
    // heading 10710 wide.
    const int x = v.左;
    const 排行對象名& o = v.對象;
    加入欄標題({{o.代號標籤, o.代號欄, x, 1260, 中},
                {o.簡稱標籤, o.簡稱欄, x + 1305, 1800, 中},
                {o.全銜標籤, o.全銜標題, x + 3150, 4590, 中},
                {QStringLiteral("lbl金額"), v.金額標題, x + 7785, 1800, 中},
                {QStringLiteral("lbl名次"), QStringLiteral("名　次"), x + 9630, 1080, 中}});
    // The texts take 75 to 375 and the rule sits at 405, so both fit in the 420 of the row.
    Detail->高度 = 420;
    欄位(Detail, o.代號框, x, 1260, o.代號欄, 左, {}, 75);
    欄位(Detail, o.簡稱框, x + 1305, 1800, o.簡稱欄, 左, {}, 75);
    欄位(Detail, o.全銜框, x + 3150, 4590, o.全銜欄, 左, {}, 75);
    // Amount and rank are bound to no column; Detail_Format sets their text row by row.
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), x + 7785, 1800, {}, 右, {}, 75);
    txt名次 = 欄位(Detail, QStringLiteral("txt名次"), x + 9630, 1080, {}, 中, {}, 75);
    橫線(Detail, QStringLiteral("lin明細"), 405);

    // Group 1 is the heading's own group, which has no group field, so its footer carries the
    // totals of the whole report.
    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = v.尾高;
    報表標籤* 合計 = 標籤(尾, v.合計標籤, QStringLiteral("合　　計："), x, 1260, 90);
    if (v.合計置中) 合計->對齊 = 中;
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), x + 1260, 630, {}, 中, {}, 90);
    標籤(尾, v.件標籤, QStringLiteral("件"), x + 1890, 360, 90);
    // The box is wider than the amount column but ends at the same place, 6210 + 3375 = 7785 +
    // 1800 = 9585, so the larger total lines up on the right with the amounts.
    Field1 = 欄位(尾, QStringLiteral("Field1"), x + 6210, 3375, {}, 右, {}, 90);
    Field1->字型.大小 = 14;
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 對象排行版面::ActiveReport_ReportStart() {
    // Cleared at the start and not just on construction, so a second run of the same layout does
    // not add to the first one's figures.
    名次_ = 排行名次();
    筆數_ = 0;
    合計_ = 0;
}

void 對象排行版面::Detail_Format() {
    const double 額 = 資料庫::val(欄位文字(QStringLiteral("金額")));
    txt金額->設定文字(金額文字(額));
    // The rank is asked for on every row, even when it is not shown; 顯示名次_ decides only whether it
    // is printed.
    const long long 名次 = 名次_.名次(額);
    txt名次->設定文字(顯示名次_ ? QString::number(名次) : QString());
    ++筆數_;
    // The sum takes the amount as read, not the text formatted for the row.
    合計_ += 額;
}

void 對象排行版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆數_));
    Field1->設定文字(金額文字(合計_));
}

對象產品排行版面::對象產品排行版面(版面表頭宣告 表頭, const 對象產品排行版式& v, 語法 查詢,
                                   QString 連線字串)
    : 報表頁首版面(std::move(表頭)),
      對象代號_(v.對象.代號欄),
      對象簡稱_(v.對象.簡稱欄),
      合計_(v.入欄) {
    const auto 左 = 水平對齊::靠左, 右 = 水平對齊::靠右, 中 = 水平對齊::置中;
    繫結陳述(std::move(連線字串), std::move(查詢));
    setObjectName(v.物件名稱);
    if (v.字型大小) 預設字型.大小 = v.字型大小;
    const int x = v.左;
    加入欄標題({{v.對象標籤, v.對象標題, x, 1170, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產 品 代 號"), x + 1215, 1710, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), x + 2970,
                 3780, 中},
                {v.入標籤名, v.入標題, x + 6795, 900, 中},
                {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), x + 7740, 900, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("總數量"), x + 8685, 900, 中},
                {QStringLiteral("lbl金額"), v.額標題, x + 9630, 1080, 中}});
    // A rule after each party.
    新增群組(對象代號_)->高度 = 0;
    // The heading's group is number 1, so the party group added just above is number 2. Its header
    // has no height, and its footer is just high enough for the rule.
    報表區段* 對象尾 = 報表版面::群組尾(2);
    對象尾->高度 = 15;
    橫線(對象尾, v.對象.線名);

    Detail->高度 = 360;
    // Left unbound because the name is printed on some rows only; a bound field would repeat it on
    // each one.
    txt簡稱 = 欄位(Detail, v.對象.簡稱框, x, 1170, {}, 左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品代號"), x + 1215, 1710, QStringLiteral("產品代號"), 左, {},
         75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), x + 2970, 3780, {}, 左, {}, 75);
    // A long name comes split by a blank, and the box must be able to grow for the second line.
    txt產品名稱->可伸長 = true;
    txt入數量 = 欄位(Detail, v.入框, x + 6795, 900, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), x + 7740, 900, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), x + 8685, 900, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), x + 9630, 1080, {}, 右, {}, 75);
    if (v.對象小計) {
        // The party subtotal the design keeps hidden.
        報表欄位* 小計 =
            欄位(Detail, v.對象.小計框, x + 9180, 1215, {}, 右, {}, 540);
        小計->可見 = false;
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = v.尾高;
    標籤(尾, v.合計標籤, QStringLiteral("合　　計："), x, 1260, 90);
    // Ends at 4500 + 3195 = 7695, as its column does at 6795 + 900, with extra room on the left
    // for a long total.
    txt入數量1 = 欄位(尾, v.入合計框, x + 4500, 3195, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), x + 7740, 900, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), x + 8685, 900, {}, 右, {}, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), x + 9630, 1080, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 對象產品排行版面::ActiveReport_ReportStart() {
    前對象_.clear();
    // Needed beside the cleared code: if the first party's code is blank it equals 前對象_, and
    // without this flag its name would be missing.
    首列_ = true;
    合計_.歸零();
}

void 對象產品排行版面::Detail_Format() {
    // The short name on a party's first line only, also over a page break.
    const QString 對象 = 欄位文字(對象代號_);
    // Codes A, A, B print name, blank, name. If A came back after B, its name would be printed
    // again.
    txt簡稱->設定文字(首列_ || 對象 != 前對象_ ? 欄位文字(對象簡稱_) : QString());
    首列_ = false;
    前對象_ = 對象;
    txt產品名稱->設定文字(分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17));
    // The fields go in the order incoming, returned, total quantity, amount; 寫入 in the footer
    // takes its four totals in the same order.
    合計_.加入列(*this, txt入數量, txt退貨數量, txt數量, txt金額);
}

void 對象產品排行版面::GroupFooter1_Format() {
    合計_.寫入(txt入數量1, txt退貨數量1, txt數量1, Field1);
}

namespace {

// The two parties' names and captions, the customer's then the vendor's.
const std::array<排行對象名, 2>& 排行對象們() {
    // clang-format off
    static const 兩方字<排行對象名> 字[] = {
        {&排行對象名::代號欄, "客戶代號", "廠商代號"},
        {&排行對象名::簡稱欄, "客戶簡稱", "廠商簡稱"},
        {&排行對象名::全銜欄, "客戶全銜", "廠商全銜"},
        {&排行對象名::代號框, "txt客戶代號", "txt廠商代號"},
        {&排行對象名::簡稱框, "txt客戶簡稱", "txt廠商簡稱"},
        {&排行對象名::全銜框, "txt客戶全銜", "txt廠商全銜"},
        {&排行對象名::代號標籤, "lbl客戶代號", "lbl廠商代號"},
        {&排行對象名::簡稱標籤, "lbl客戶簡稱", "lbl廠商簡稱"},
        {&排行對象名::全銜標籤, "lbl客戶全銜", "lbl廠商全銜"},
        {&排行對象名::全銜標題, "客　　　戶　　　全　　　銜", "廠　　　商　　　全　　　銜"},
        {&排行對象名::線名, "lin客戶", "lin廠商"},
        {&排行對象名::小計框, "txt客戶小計", "txt廠商小計"},
    };
    // clang-format on
    static const std::array<排行對象名, 2> 兩方 = 兩方字表(字);
    // Built on the first call and kept for the rest of the program, so the references handed out
    // below stay valid. Position 0 is the customer and 1 the vendor, following the table's
    // columns.
    return 兩方;
}

}  // namespace

const 排行對象名& 客戶排行對象() { return 排行對象們()[0]; }

const 排行對象名& 廠商排行對象() { return 排行對象們()[1]; }

// ---- The family's rankings: each field's two values side by side -------------------

namespace {

// The two headings of the family, the parties' alike: the ranking in 12 pt
// with the captions at 1905 under a rule at 1815; broken down by product in
// 11 pt with the captions at 1770 under a rule at 1710. Each caption is
// underlined, the dates centred.
const 表頭配置 排行表頭{.高度 = 2280,
                        .內容寬 = 10710,
                        .字級 = 12,
                        .標題左 = 4140,
                        .標題寬 = 2610,
                        .頁次上 = 1080,
                        .頁次左 = 8460,
                        .頁次值左 = 9720,
                        .日期上 = 1425,
                        .日期標籤寬 = 1260,
                        .起日左 = 1350,
                        .至左 = 2340,
                        .末日左 = 2700,
                        .日期寬 = 990,
                        .印表上 = 1425,
                        .印表左 = 8460,
                        .印表值左 = 9720,
                        .日期置中 = true,
                        .橫線 = {1815},
                        .欄標題上 = 1905,
                        .欄底線 = 2265};

}  // namespace

表頭配置 產品排行表頭(bool 單品) {
    表頭配置 c{.高度 = 2085,
               .內容寬 = 10710,
               .字級 = 11,
               .標題左 = 3960,
               .標題寬 = 2970,
               .頁次上 = 1125,
               .頁次左 = 8730,
               .頁次值左 = 9810,
               .日期上 = 1395,
               .日期標籤寬 = 1080,
               .起日左 = 1170,
               .至左 = 2070,
               .末日左 = 2340,
               .日期寬 = 900,
               .印表上 = 1395,
               .印表左 = 8730,
               .印表值左 = 9810,
               .日期置中 = true,
               .橫線 = {1710},
               .欄標題上 = 1770,
               .欄底線 = 2070};
    // The narrower title keeps its centre: 3960 + 2970 / 2 and 4230 + 2430 / 2 are both 5445, the
    // middle of the content (90 + 10710 / 2).
    if (單品) c.標題左 = 4230, c.標題寬 = 2430;
    return c;
}

版面表頭宣告 對象排行表頭(排行方 方, bool 產品, QString 起日, QString 末日, QString 公司名稱) {
    const bool 廠 = 方 == 排行方::廠商;
    const QString 產品標題 = 廠 ? QStringLiteral("廠商產品排行榜") : QStringLiteral("客戶產品排行榜");
    // The plain ranking has the same title for both sides, so there the date label is what tells
    // customer from vendor in this heading.
    return {.標題 = 產品 ? 產品標題 : QStringLiteral("營業額排行榜"),
            .日期標籤 = 廠 ? QStringLiteral("採購日期：") : QStringLiteral("銷貨日期："),
            .起日 = std::move(起日),
            .末日 = std::move(末日),
            .公司名稱 = std::move(公司名稱),
            .配置 = 產品 ? 產品排行表頭() : 排行表頭};
}

對象排行版式 對象排行版式之(排行方 方) {
    const bool 廠 = 方 == 排行方::廠商;
    // The left edge of 90 and the size of 12 match 排行表頭, so rows stand under their captions in the
    // same size. The footer's texts end at 390 and its rule is at 450, both within the height of
    // 495.
    return {.物件名稱 = 廠 ? QStringLiteral("rpt營業額排行榜_進貨") : QStringLiteral("rpt營業額排行榜"),
            .對象 = 廠 ? 廠商排行對象() : 客戶排行對象(),
            .金額標題 = 廠 ? QStringLiteral("採　購　額") : QStringLiteral("營　業　額"),
            .左 = 90,
            .字型大小 = 12,
            .邊界 = QVector<int>{400, 1000, 300, 200},
            .尾高 = 495,
            .合計標籤 = 廠 ? QStringLiteral("lbl合計") : QStringLiteral("Label22"),
            .件標籤 = 廠 ? QStringLiteral("lbl件") : QStringLiteral("Label8"),
            .合計置中 = 廠};
}

對象產品排行版式 對象產品排行版式之(排行方 方) {
    const bool 廠 = 方 == 排行方::廠商;
    // No margins are given, so this layout keeps the family's; the size of 11 matches 產品排行表頭. 入欄
    // is the column name handed to the running sums, while 入框, 入合計框 and 入標籤名 merely name controls.
    return {.物件名稱 = 廠 ? QStringLiteral("rpt營業額排行榜_進貨產品") : QStringLiteral("rpt營業額排行榜_產品"),
            .對象 = 廠 ? 廠商排行對象() : 客戶排行對象(),
            .對象標籤 = 廠 ? QStringLiteral("lbl廠商") : QStringLiteral("lbl客戶簡稱"),
            .對象標題 = 廠 ? QStringLiteral("廠　商") : QStringLiteral("客　戶"),
            .入欄 = 廠 ? QStringLiteral("進貨數量") : QStringLiteral("銷貨數量"),
            .入標題 = 廠 ? QStringLiteral("採購數量") : QStringLiteral("銷貨數量"),
            .入標籤名 = 廠 ? QStringLiteral("lbl進貨數量") : QStringLiteral("lbl銷貨數量"),
            .入框 = 廠 ? QStringLiteral("txt進貨數量") : QStringLiteral("txt銷貨數量"),
            .入合計框 = 廠 ? QStringLiteral("txt進貨數量1") : QStringLiteral("txt銷貨數量1"),
            .額標題 = 廠 ? QStringLiteral("採 購 額") : QStringLiteral("營 業 額"),
            .左 = 90,
            .字型大小 = 11,
            .對象小計 = !廠,
            .尾高 = 495,
            .合計標籤 = 廠 ? QStringLiteral("lbl合計") : QStringLiteral("Label22")};
}
