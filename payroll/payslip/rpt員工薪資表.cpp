/*
 * Lays out a payslip once, in the constructor, as boxes on the Detail band bound to columns by
 * name, then adapts that one set of boxes to each row as it is formatted. 輸出員工薪資表 picks the layout
 * class, hands over the rows with 設定資料, loads, and then previews or prints. The constructor keeps
 * pointers to the boxes whose text, place or visibility depends on the slip; Detail_Format resets
 * them per row from the row's columns, the captions in 設定_ and an annual leave lookup. The three
 * report events set the page and, on the half-sheet form, its paper.
 */
#include "payroll/payslip/rpt員工薪資表.h"

#include "core/工作階段.h"
#include "payroll/payslip/發薪資料庫.h"
#include "platform/reporting/補頁明細版面.h"
#include "platform/reporting/頁面設定.h"

namespace {

const QString 金額格式 = QStringLiteral("#,##0");
const QString 數量格式 = QStringLiteral("#,##0.00");

// Measurements of one paper: the band height, then the first item row with its spacing, then the
// tops of the other rows, all counted from the top of the Detail band. 版位表 fills it by position,
// so a field added or moved here must be added or moved in every row of that table.
struct 版位 {
    int 明細高, 首列, 列距, 日薪列, 代號列, 線1, 組列, 天列, 休列, 備列;
    int 備註行數;
};

版位 版位表(薪資表紙張 紙) {
    switch (紙) {
        case 薪資表紙張::A4:
            return {11190, 2160, 540, 945, 1350, 1710, 1800, 9180, 9630, 10080, 3};
        // The half sheets' heading rows, between the daily rate at 360 and
        // the first item at 1170: the code and 本薪 row, the rule clear of
        // its figures' ink, the group captions clear of the rule and of
        // the first item.
        case 薪資表紙張::半張:
            return {7560, 1170, 360, 360, 600, 952, 907, 6030, 6390, 6750, 2};
        case 薪資表紙張::中一刀:
            return {7110, 1170, 360, 360, 600, 952, 907, 5985, 6345, 6750, 1};
    }
    // Reached only by a value outside the enumerators; it gives a layout of zeros.
    return {};
}

// Each half is a caption column running straight into its value column: 630 + 1260 = 1890 on the
// left, 6030 + 1260 = 7290 on the right. A change to 標寬 has to move 左值 and 右值 with it.
constexpr int 左標 = 630, 左值 = 1890, 右標 = 6030, 右值 = 7290, 值寬 = 2000, 標寬 = 1260;

// A 14 pt figure on a row of 12 pt texts: a box tall enough for its line,
// centred on the row, on one line.
void 大字(報表欄位* f, bool 粗體) {
    f->字型 = {QStringLiteral("新細明體"), 14, 粗體};
    f->自動換行 = false;
    // Relative to where the box stands, so call this once, after the box is placed. On A4 本薪 goes
    // from 1350 to 1290 and ends at 1670, short of the rule at 1710.
    f->上 -= 60;
    f->高 = 380;
}

}  // namespace

rpt員工薪資表::rpt員工薪資表(const 薪資表設定& 設定, 薪資表紙張 紙張)
    : 設定_(設定), 紙張_(紙張) {
    const 版位 v = 版位表(紙張);
    const bool A4 = 紙張 == 薪資表紙張::A4;
    預設字型 = {QStringLiteral("新細明體"), 12};
    文件標題 = QStringLiteral("員工薪資表");
    // With no page header or footer height, everything printed belongs to the Detail band, so two
    // slips can share a half-A4 page, each with its own heading.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    Detail->高度 = v.明細高;
    Detail->每頁筆數 = 紙張 == 薪資表紙張::半張 ? 2 : 1;
    fld標題 = Detail->新增欄位("fld標題", 180, 0, 10530, 500);
    fld標題->字型 = {QStringLiteral("標楷體"), 20};
    fld標題->對齊 = 水平對齊::置中;
    if (A4) {
        auto* t = Detail->新增標籤("lbl員工薪資表", "員工薪資表", 180, 540, 10530, 400);
        t->字型 = {QStringLiteral("標楷體"), 18};
        t->對齊 = 水平對齊::置中;
    }
    lbl日薪 = Detail->新增標籤("lbl日薪", A4 ? "日　　薪：" : "日薪：", 右標, v.日薪列, 標寬, 300);
    fld日薪 = Detail->新增欄位("fld日薪", 右值, v.日薪列, 值寬, 300, "日薪");
    fld日薪->輸出格式 = 金額格式;
    // The code, the bracketed name and the pay date share the left half:
    // each box as wide as its text takes at 12 pt (a six-character code, a
    // four-character name, a 7-digit date), the date ending short of 本薪.
    Detail->新增標籤("lbl員工代號", "員工代號：", 左標, v.代號列, 標寬, 300);
    Detail->新增欄位("fld員工代號", 左值, v.代號列, 830, 300, "員工代號");
    Detail->新增標籤("lbl左括", "[", 2720, v.代號列, 90, 300);
    Detail->新增欄位("fld員工姓名", 2810, v.代號列, 970, 300, "員工姓名");
    Detail->新增標籤("lbl右括", "]", 3780, v.代號列, 90, 300);
    Detail->新增標籤("lbl發薪日期", "發薪日期：", 3870, v.代號列, 1210, 300);
    Detail->新增欄位("fld薪資月份", 5080, v.代號列, 940, 300, "薪資月份");
    Detail->新增標籤("lbl本薪", "本　　薪：", 右標, v.代號列, 標寬, 300);
    auto* 本薪 = Detail->新增欄位("fld本薪", 右值, v.代號列, 值寬, 300, "本薪");
    本薪->輸出格式 = 金額格式;
    // On the half sheets the heading's rows stand 360 apart above the first
    // item row at 1170, too close for a 14 pt line under the daily rate:
    // 本薪 prints bold at the body's 12 pt there.
    if (A4)
        大字(本薪, true);
    else
        本薪->字型.粗體 = true;
    Detail->新增線條("line1", 180, v.線1, 10710, v.線1);
    Detail->新增標籤("lbl加項", A4 ? "加  項：" : "加項：", 左標, v.組列, 標寬, 300);
    Detail->新增標籤("lbl減項", A4 ? "減  項：" : "減項：", 右標, v.組列, 標寬, 300);

    // Top of item row i, counted from 0: row 4 is 2160 + 4 × 540 = 4320 on A4 and 1170 + 4 × 360 =
    // 2610 on the half sheets.
    auto 列 = [&](int i) { return v.首列 + i * v.列距; };
    // An amount followed by its quantity and unit in brackets. x is the right edge of the amount
    // box, which 加入項 makes 800 narrower than 值寬: on the left half 1890 + 1200 = 3090, so the
    // brackets run from 3890 to 5090 and stay clear of the right half at 6030.
    auto 帶量 = [&](const QString& 名, const QString& 標題, int 半, int 上, const QString& 量欄,
                    const QString& 單位欄) {
        加入項(名, 標題, 半, 上, 金額格式);
        const int x = (半 == 0 ? 左值 : 右值) + 值寬 - 800;
        Detail->新增標籤("lbl" + 名 + "左", "(", x + 800, 上, 100, 300);
        auto* q = Detail->新增欄位("fld" + 量欄, x + 900, 上, 700, 300, 量欄);
        q->輸出格式 = 數量格式;
        Detail->新增欄位("fld" + 單位欄, x + 1600, 上, 300, 300, 單位欄);
        Detail->新增標籤("lbl" + 名 + "右", ")", x + 1900, 上, 100, 300);
    };
    加入項("全勤獎金", "全勤獎金：", 0, 列(0), 金額格式);
    加入項("職務加給", "職務加給：", 0, 列(1), 金額格式);
    帶量("加班費1元", "加班費１：", 0, 列(2), "加班費1時", "加班費1單");
    帶量("加班費2元", "加班費２：", 0, 列(3), "加班費2時", "加班費2單");
    // The custom captions are left blank here because they can differ from slip to slip;
    // Detail_Format writes them. The tops are kept beside the items so that it can also find a
    // free row.
    for (int i = 0; i < 8; ++i) {
        加項列_ << 列(4 + i);
        加項_ << 加入項(QStringLiteral("加項%1元").arg(i + 1), {}, 0, 列(4 + i), 金額格式);
    }
    加入項("所得稅", "所  得  稅：", 1, 列(0), 金額格式);
    加入項("勞保費", "勞  保  費：", 1, 列(1), 金額格式);
    加入項("健保費", "健  保  費：", 1, 列(2), 金額格式);
    帶量("事假2", "事　　假：", 1, 列(3), "事假1", "事假單位");
    帶量("病假2", "病　　假：", 1, 列(4), "病假1", "病假單位");
    帶量("遲到扣款2", "遲到扣款：", 1, 列(5), "遲到扣款1", "遲到扣款3");
    帶量("曠職2", "曠　　職：", 1, 列(6), "曠職1", "曠職單位");
    加入項("借支", "借　　支：", 1, 列(7), 金額格式);
    for (int i = 0; i < 4; ++i) {
        減項列_ << 列(8 + i);
        減項_ << 加入項(QStringLiteral("減項%1元").arg(i + 1), {}, 1, 列(8 + i), 金額格式);
    }
    // The row given here is provisional: Detail_Format moves the pair whenever the amount is not 0
    // and hides it otherwise.
    其他加項_ = 加入項("其他加項", "其他加項：", 0, 列(4), 金額格式);
    其他減項_ = 加入項("其他減項", "其他減項：", 1, 列(8), 金額格式);
    // Both halves fill rows 0 to 11, four fixed and eight custom on the left, eight fixed and four
    // custom on the right, so the totals share row 12. Another item in either half would run into
    // them.
    const int 合計列 = 列(12);
    auto 合計 = [&](const QString& 名, const QString& 標題, int 半) {
        項 x = 加入項(名, 標題, 半, 合計列, 金額格式);
        大字(x.值, false);
        // Room for a seven-figure total, still ending under the items' figures.
        x.值->左 -= 300;
        x.值->寬 += 300;
    };
    合計("加項合計", "加項合計：", 0);
    合計("減項合計", "減項合計：", 1);
    const int 線2 = 合計列 + (A4 ? 450 : 360);
    Detail->新增線條("line2", 180, 線2, 10710, 線2);
    天列_ = v.天列;
    休列_ = v.休列;
    備列_ = v.備列;
    lbl應到天數 = Detail->新增標籤("lbl應到天數", "應到天數：", 左標, 天列_, 標寬, 300);
    fld應到天數 = Detail->新增欄位("fld應到天數", 左值, 天列_, 800, 300, "應到天數");
    lbl實到天數 = Detail->新增標籤("lbl實到天數", "實到天數：", 2900, 天列_, 標寬, 300);
    fld實到天數 = Detail->新增欄位("fld實到天數", 4160, 天列_, 800, 300, "實到天數");
    Detail->新增標籤("lbl實領金額", "實領金額：", 右標, 天列_, 標寬, 300);
    Detail->新增標籤("lblNT", "NT$", 右值, 天列_, 500, 300);
    auto* 實發 = Detail->新增欄位("fld實發金額", 右值 + 500, 天列_, 值寬, 300, "實發金額");
    實發->輸出格式 = 金額格式;
    大字(實發, true);
    Detail->新增線條("line3", 右標, 天列_ + 400, 10710, 天列_ + 400);
    lbl已休天數 = Detail->新增標籤("lbl已休天數", "已休天數：", 左標, 休列_, 標寬, 300);
    // The two leave values are bound to no column; 顯示特休天數 writes them for each slip.
    fld已休天數 = Detail->新增欄位("fld已休天數", 左值, 休列_, 800, 300);
    lbl未休天數 = Detail->新增標籤("lbl未休天數", "未休天數：", 2900, 休列_, 標寬, 300);
    fld未休天數 = Detail->新增欄位("fld未休天數", 4160, 休列_, 800, 300);
    lbl備註 = Detail->新增標籤("lbl備註", 紙張 == 薪資表紙張::中一刀 ? "備註：" : "備　　註：", 左標,
                               備列_, 標寬, 300);
    // The columns are 備註, 備註2 and 備註3. On the half-sheet form they all start on the same row, and
    // Detail_Format separates the first two for each slip.
    for (int i = 0; i < 3; ++i) {
        const QString 欄 = i == 0 ? QStringLiteral("備註") : QStringLiteral("備註%1").arg(i + 1);
        const int 上 = 紙張 == 薪資表紙張::中一刀 ? 備列_ : 備列_ + i * 360;
        auto* f = Detail->新增欄位("fld" + 欄, 左值, 上, 8800, 300, 欄);
        f->可見 = i < v.備註行數 || (紙張 == 薪資表紙張::中一刀 && i == 1);
        fld備註 << f;
    }
    // Shortens the list only; the dropped boxes stay on the band, hidden. Detail_Format looks
    // through this list to decide on the caption, so a remark in a line this paper does not print
    // cannot bring up a caption with nothing beside it.
    if (紙張 != 薪資表紙張::中一刀) fld備註.resize(v.備註行數);
    else fld備註.resize(2);
}

rpt員工薪資表::項 rpt員工薪資表::加入項(const QString& 名稱, const QString& 標題, int 半, int 上,
                                         const QString& 格式) {
    項 x;
    x.標題 = Detail->新增標籤("lbl" + 名稱, 標題, 半 == 0 ? 左標 : 右標, 上, 標寬, 300);
    x.值 = Detail->新增欄位("fld" + 名稱, 半 == 0 ? 左值 : 右值, 上, 值寬 - 800, 300, 名稱);
    x.值->輸出格式 = 格式;
    x.值->對齊 = 水平對齊::靠右;
    return x;
}

// Feeds the rows to the report one at a time. The read position is shared by pointer, so copies of
// the reading function would go on from the same row, and each call here starts again at the
// first. An empty set ends at the first read.
void rpt員工薪資表::設定資料(const 資料集& 資料) {
    資料_ = 資料;
    auto 位置 = std::make_shared<int>(0);
    const 資料集 rs = 資料;
    設定資料來源(std::make_unique<函式資料來源>(
        rs.欄位名稱(), [rs, 位置](QVector<QVariant>* 列) {
            if (*位置 >= rs.RecordCount()) return false;
            *列 = rs.列((*位置)++);
            return true;
        }));
}

void rpt員工薪資表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().上邊界 = 400;
    頁面().左邊界 = 400;
    頁面().右邊界 = 200;
    頁面().下邊界 = 紙張_ == 薪資表紙張::A4 ? 500 : 0;
    // The half-sheet paper is handled at the start, during printing and at the end of a run, with
    // the same paper number each time; the other two papers skip all three steps.
    if (紙張_ == 薪資表紙張::中一刀) 設定半張紙(頁面(), 半張紙時機::開始, true, 設定_.半張紙);
}

void rpt員工薪資表::ActiveReport_PrintProgress() {
    if (紙張_ == 薪資表紙張::中一刀) 設定半張紙(頁面(), 半張紙時機::列印中, true, 設定_.半張紙);
}

void rpt員工薪資表::ActiveReport_ReportEnd() {
    if (紙張_ == 薪資表紙張::中一刀) 設定半張紙(頁面(), 半張紙時機::結束, true, 設定_.半張紙);
}

// Runs for each slip on the same boxes, so whatever one slip hides, shows or moves must be set
// again for the next. A condition that sets only one of its two outcomes would carry the last
// slip's state over.
void rpt員工薪資表::Detail_Format() {
    const QString 種類 = 欄位文字("日月薪");
    const bool 日薪 = 種類 == QStringLiteral("日薪") || 種類 == QStringLiteral("2");
    for (報表控制項* c : {static_cast<報表控制項*>(lbl日薪), static_cast<報表控制項*>(fld日薪),
                          static_cast<報表控制項*>(lbl應到天數), static_cast<報表控制項*>(fld應到天數),
                          static_cast<報表控制項*>(lbl實到天數), static_cast<報表控制項*>(fld實到天數)})
        c->可見 = 日薪;
    // Custom items: the caption in force; an amount left under a cleared
    // caption prints under the slip's own caption. A free row takes the
    // other amount of its half.
    auto 套用 = [this](QVector<項>& 項們, const QStringList& 名稱, const QString& 前綴, 項& 其他,
                       const QString& 其他欄, const QVector<int>& 列們) {
        int 空列 = -1;
        for (int i = 0; i < 項們.size(); ++i) {
            const QString 欄 = QStringLiteral("%1%2").arg(前綴).arg(i + 1);
            // value(i) gives an empty string past the end of the list, so a short caption list
            // counts as cleared captions. With caption 2 cleared and 加項2元 at 500, the row is
            // headed by the slip's own 加項2 text, or by the literal 加項2 if that is empty too; at 0
            // the row is hidden.
            QString 標題 = 名稱.value(i).trimmed();
            if (標題.isEmpty() && 資料庫::val(欄位文字(欄 + QStringLiteral("元"))) != 0) {
                標題 = 欄位文字(欄);
                if (標題.isEmpty()) 標題 = 欄;
            }
            const bool 用 = !標題.isEmpty();
            項們[i].標題->可見 = 用;
            項們[i].值->可見 = 用;
            項們[i].標題->設定文字(用 ? 標題 + QStringLiteral("：") : QString());
            // Keeps the first unused row. If items 3 and 5 of the additions are unused on A4, the
            // other addition goes to item 3's row, 2160 + 6 × 540 = 5400.
            if (!用 && 空列 < 0) 空列 = 列們[i];
        }
        const bool 有其他 = 資料庫::val(欄位文字(其他欄)) != 0;
        其他.標題->可見 = 有其他;
        其他.值->可見 = 有其他;
        if (有其他) {
            // No free row: over the half's group caption row.
            const int 上 = 空列 >= 0 ? 空列 : 列們.first() - (列們.size() > 1 ? 列們[1] - 列們[0] : 0);
            其他.標題->上 = 上;
            其他.值->上 = 上;
        }
    };
    套用(加項_, 設定_.名稱.加項, QStringLiteral("加項"), 其他加項_, QStringLiteral("其他加項"), 加項列_);
    套用(減項_, 設定_.名稱.減項, QStringLiteral("減項"), 其他減項_, QStringLiteral("其他減項"), 減項列_);
    // A4 has a separate label for the form's title, so the company name stands alone there; the
    // half sheets put both on one line.
    fld標題->設定文字(紙張_ == 薪資表紙張::A4 ? 設定_.公司名稱
                                              : 設定_.公司名稱 + QStringLiteral("－員工薪資表"));
    // Must come before the half-sheet placement below, which reads the visibility it sets on
    // lbl已休天數. It queries the database once for each slip formatted.
    顯示特休天數(欄位文字("員工代號"), 欄位文字("薪資月份"));
    if (紙張_ != 薪資表紙張::中一刀) {
        bool 有備註 = false;
        for (報表欄位* f : fld備註) 有備註 = 有備註 || !欄位文字(f->資料欄位).isEmpty();
        lbl備註->可見 = 有備註;
        return;
    }
    // The half sheet: the lower rows move up when a row above is hidden.
    const bool 天 = 日薪, 休 = lbl已休天數->可見;
    const QString 備1 = 欄位文字("備註"), 備2 = 欄位文字("備註2");
    // With both the day row (5985) and the leave row (6345) in use, only the line at 6750 is left,
    // so the first remark takes it and the second is not printed. Otherwise one row is free and
    // the remarks take 6390 and 6750.
    if (天 && 休) {
        fld備註[1]->可見 = false;
        lbl備註->上 = fld備註[0]->上 = 備列_;
        lbl備註->可見 = !備1.isEmpty();
    } else {
        fld備註[1]->可見 = true;
        fld備註[1]->上 = 備列_;
        lbl備註->上 = fld備註[0]->上 = 6390;
        lbl備註->可見 = !備1.isEmpty() || !備2.isEmpty();
    }
    // A monthly-paid slip with leave recorded has no day row, so the leave row moves up from 6345
    // to 5985, clearing the space for the first remark at 6390.
    const int 休上 = 休 && !天 ? 天列_ : 休列_;
    for (報表控制項* c : {static_cast<報表控制項*>(lbl已休天數), static_cast<報表控制項*>(fld已休天數),
                          static_cast<報表控制項*>(lbl未休天數), static_cast<報表控制項*>(fld未休天數)})
        c->上 = 休上;
}

void rpt員工薪資表::顯示特休天數(const QString& 代號, const QString& 薪資月份) {
    fld已休天數->設定文字(QStringLiteral("0"));
    fld未休天數->設定文字(QStringLiteral("0"));
    std::optional<發薪資料庫::特休餘額> r;
    try {
        // The leave year is the first three digits of the pay date: 1130805 looks up year 113.
        r = 發薪資料庫::讀取特休(設定_.連線字串, 代號, 薪資月份.left(3));
    } catch (const 資料庫錯誤&) {
        // Not reported: the slip prints on with the leave values at 0.
        return;
    }
    const bool 有 = r.has_value();
    for (報表控制項* c : {static_cast<報表控制項*>(lbl已休天數), static_cast<報表控制項*>(fld已休天數),
                          static_cast<報表控制項*>(lbl未休天數), static_cast<報表控制項*>(fld未休天數)})
        c->可見 = 有;
    // No leave record hides the four boxes, which on the half-sheet form also frees their row for
    // a remark.
    if (!有) return;
    fld已休天數->設定文字(發薪計算::數字(r->已休天數));
    fld未休天數->設定文字(發薪計算::數字(r->剩餘天數));
}

// A layout name other than the two half-sheet ones falls back to A4. The rows must be set before
// 載入, and the report object lives only until this function returns.
void 輸出員工薪資表(const QString& 版面, const 資料集& 資料, const 發薪計算::加減項名稱& 名稱,
                    const QString& 連線字串, bool 預覽, QWidget* 父) {
    const 薪資表設定 s{連線字串, g().g公司名稱, g().g半張紙, 名稱};
    std::unique_ptr<rpt員工薪資表> r;
    if (版面 == QStringLiteral("rpt員工薪資表_半張"))
        r = std::make_unique<rpt員工薪資表_半張>(s);
    else if (版面 == QStringLiteral("rpt員工薪資表_xp"))
        r = std::make_unique<rpt員工薪資表_xp>(s);
    else
        r = std::make_unique<rpt員工薪資表>(s);
    r->設定資料(資料);
    r->載入();
    if (預覽)
        r->預覽(父);
    else
        r->列印(true, 父);
}
