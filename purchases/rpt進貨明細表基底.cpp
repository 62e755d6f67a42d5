/*
 * Draws the purchase order and the two enquiry forms from one base layout, whose subclasses differ
 * only in the kind, title and foot height they pass. The constructor builds the page heading, the
 * detail row and the foot that the kind needs; the report events then set the paper and the rows
 * per page, and the fill methods write the data. The foot is part of the Detail section, not a
 * section of its own: its controls are gathered in 頁末控制項_ and shown by 套用設定 only at a page's end.
 * Fields that belong to some kinds only are tested for null before they are filled.
 */
#include "purchases/rpt進貨明細表基底.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"
#include "purchases/rpt進貨明細表1_xp.h"
#include "purchases/rpt進貨明細表2_xp.h"
#include "purchases/rpt進貨明細表_xp.h"

namespace {
// The column positions recur as plain numbers in the heading cells, the row's fields and the row's
// rules, so a moved column has to be changed in each of them.
constexpr int 左框 = 90, 右框 = 10710;
// The column rules of the heading and the rows.
constexpr int 直線位置[] = {540, 2070, 6120, 6930, 7470, 8280, 9270};
// The closing line lies 90 below an ordinary row's end, so the last row's rules are lengthened to
// meet it.
constexpr int 列高 = 360, 底線y = 450;
const QString 星號 = QStringLiteral("********");
}  // namespace

rpt進貨明細表基底::rpt進貨明細表基底(進貨列印::報表 種類, const QString& 標題, int 頁末高度)
    : 補頁明細版面(欄單號), 種類_(種類) {
    文件標題 = 標題;
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10740;
    建立頁首(標題);
    建立明細();
    // The height must take in the deepest control of the foot. The purchase order's signature row
    // starts at 1755 and ends at 2115, within its 2160; the first enquiry's ends at 1035, within
    // 1080; the second's remarks box ends at 1530, within 1620.
    lbl_PF->高 = 頁末高度;
    switch (種類_) {
        case 進貨列印::報表::採購單:
            // The remarks start at 630, so a width of 7650 ends at 8280, where the totals box
            // begins. Without that box, 10080 reaches the right frame at 10710.
            建立備註框(7650);
            建立合計框();
            建立簽名列(1755);
            break;
        case 進貨列印::報表::詢價單1:
            建立簽名列(675);
            break;
        case 進貨列印::報表::詢價單2:
            建立備註框(10080);
            break;
    }
}

void rpt進貨明細表基底::建立頁首(const QString& 標題) {
    PageHeader->高度 = 3255;
    Image1 = PageHeader->新增圖片(QStringLiteral("Image1"), 90, 0, 1365, 870);
    fld公司名稱 = PageHeader->新增欄位(QStringLiteral("fld公司名稱"), 90, 0, 10620, 540);
    fld公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    fld公司名稱->對齊 = 水平對齊::置中;
    fld公司地址 = PageHeader->新增欄位(QStringLiteral("fld公司地址"), 90, 495, 10620, 270);
    fld公司地址->字型.大小 = 10;
    fld公司地址->對齊 = 水平對齊::置中;
    lbl單別 = PageHeader->新增標籤(QStringLiteral("lbl單別"), 標題, 4410, 810, 1980, 495);
    lbl單別->字型 = {QStringLiteral("標楷體"), 18};
    lbl單別->對齊 = 水平對齊::置中;
    int 標籤號 = 0;
    // Labels are numbered in the order they are created, so one added in the middle renames those
    // after it.
    auto 標籤 = [&](const QString& 文字, int 左, int 上, int 寬 = 1170) {
        return PageHeader->新增標籤(QStringLiteral("Label%1").arg(++標籤號), 文字, 左, 上, 寬, 360);
    };
    auto 欄位 = [&](const char* 名, int 左, int 上, int 寬, double 大小 = 12) {
        報表欄位* f = PageHeader->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 360);
        f->字型.大小 = 大小;
        return f;
    };
    標籤(QStringLiteral("廠商名稱:"), 270, 1515);
    fld廠商名稱 = 欄位("fld廠商名稱", 1350, 1485, 6300, 14);
    標籤(QStringLiteral("採購單號:"), 7650, 1515);
    fld進貨單號 = 欄位("fld進貨單號", 8730, 1485, 1980, 14);
    標籤(QStringLiteral("聯絡電話:"), 270, 1980);
    fld聯絡電話 = 欄位("fld聯絡電話", 1350, 1980, 2880);
    標籤(QStringLiteral("聯  絡  人:"), 4230, 1980);
    fld聯絡人 = 欄位("fld聯絡人", 5310, 1980, 2340);
    標籤(QStringLiteral("採購日期:"), 7650, 1980);
    fld異動日期 = 欄位("fld異動日期", 8730, 1950, 1980, 14);
    標籤(QStringLiteral("傳真號碼:"), 270, 2385);
    fld傳真號碼 = 欄位("fld傳真號碼", 1350, 2385, 2880);
    標籤(QStringLiteral("發票號碼:"), 4230, 2385);
    fld發票號碼 = 欄位("fld發票號碼", 5310, 2385, 2340);
    標籤(QStringLiteral("入庫確認:"), 7650, 2385);
    fld帳款確認 = 欄位("fld帳款確認", 8730, 2355, 1980, 14);
    // Each cell ends where the next begins: 540 + 1530 = 2070, and the last, 9270 + 1440, meets
    // the right frame at 10710.
    const struct {
        const char* 文字;
        int 左, 寬;
    } 標題列[] = {{"序", 90, 450},
                  {"產品代號", 540, 1530},
                  {"產           品           名           稱", 2070, 4050},
                  {"數 量", 6120, 810},
                  {"單位", 6930, 540},
                  {"單 價", 7470, 810},
                  {"金  額", 8280, 990},
                  {"備      註", 9270, 1440}};
    for (const auto& h : 標題列)
        標籤(QString::fromUtf8(h.文字), h.左, 2880, h.寬)->對齊 = 水平對齊::置中;
    int 線號 = 0;
    auto 線 = [&](int x1, int y1, int x2, int y2) {
        PageHeader->新增線條(QStringLiteral("Line%1").arg(++線號), x1, y1, x2, y2);
    };
    線(左框, 1815, 右框, 1815);
    線(左框, 1815, 左框, 3255);
    線(右框, 1815, 右框, 3255);
    線(左框, 2790, 右框, 2790);
    線(左框, 3240, 右框, 3240);
    // These run past the heading's bottom line at 3240 to the section's end at 3255, so that they
    // join the row's rules, which start at 0.
    for (int x : 直線位置) 線(x, 2790, x, 3255);
}

void rpt進貨明細表基底::建立明細() {
    Detail->高度 = 列高;
    建立高度標記(列高, 列高);
    auto 欄位 = [&](const char* 名, int 左, int 寬, 水平對齊 對齊 = 水平對齊::靠左) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名), 左, 45, 寬, 270);
        f->字型.大小 = 10;
        f->對齊 = 對齊;
        // The row has a fixed height of 360, so a long text must not wrap onto a second line.
        f->自動換行 = false;
        return f;
    };
    fld序號 = 欄位("fld序號", 90, 450, 水平對齊::置中);
    fld產品代號 = 欄位("fld產品代號", 585, 1485);
    fld產品名稱 = 欄位("fld產品名稱", 2115, 4005);
    fld數量 = 欄位("fld數量", 6120, 765, 水平對齊::靠右);
    fld單位 = 欄位("fld單位", 6930, 540, 水平對齊::置中);
    fld單價 = 欄位("fld單價", 7470, 765, 水平對齊::靠右);
    fld金額 = 欄位("fld金額", 8280, 945, 水平對齊::靠右);
    fld明細備註 = 欄位("fld明細備註", 9315, 1395);
    int 線號 = 0;
    // The rules are kept in 直線_ because 套用設定 changes their length from row to row.
    for (int x : {左框, 540, 2070, 6120, 6930, 7470, 8280, 9270, 右框})
        直線_ << Detail->新增線條(QStringLiteral("DLine%1").arg(++線號), x, 0, x, 列高);
    底線_ = Detail->新增線條(QStringLiteral("lne底線"), 左框, 底線y, 右框, 底線y);
    頁末控制項_ << 底線_;
}

void rpt進貨明細表基底::建立備註框(int 備註寬) {
    auto 線 = [&](const char* 名, int x1, int y1, int x2, int y2) {
        頁末控制項_ << Detail->新增線條(QString::fromUtf8(名), x1, y1, x2, y2);
    };
    線("lne備註左", 左框, 底線y, 左框, 1530);
    線("lne備註右", 右框, 底線y, 右框, 1530);
    線("lne備註隔", 540, 底線y, 540, 1530);
    線("lne備註底", 左框, 1530, 右框, 1530);
    for (auto [名, 字, 上] : {std::tuple{"lbl備", "備", 585}, std::tuple{"lbl註", "註", 1080}}) {
        報表標籤* l =
            Detail->新增標籤(QString::fromUtf8(名), QString::fromUtf8(字), 90, 上, 450, 360);
        l->對齊 = 水平對齊::置中;
        頁末控制項_ << l;
    }
    fld備註 = Detail->新增欄位(QStringLiteral("fld備註"), 630, 540, 備註寬, 990);
    fld備註->字型.大小 = 10;
    頁末控制項_ << fld備註;
}

// Relies on 建立備註框 for the outer frame and the bottom line at 1530. The lines at 810 and 1170
// divide the space from 450 to 1530 into three rows of 360.
void rpt進貨明細表基底::建立合計框() {
    for (auto [名, x1, y1, x2, y2] : {std::tuple{"lne合計隔1", 8280, 底線y, 8280, 1530},
                                      {"lne合計隔2", 9270, 底線y, 9270, 1530},
                                      {"lne合計線1", 8280, 810, 右框, 810},
                                      {"lne合計線2", 8280, 1170, 右框, 1170}})
        頁末控制項_ << Detail->新增線條(QString::fromUtf8(名), x1, y1, x2, y2);
    int i = 0;
    for (const QString& 字 :
         {QStringLiteral("合　計"), QStringLiteral("營業稅"), QStringLiteral("總　計")}) {
        報表標籤* l = Detail->新增標籤(QStringLiteral("lbl合計%1").arg(i + 1), 字, 8280,
                                       515 + 360 * i, 990, 360);
        l->對齊 = 水平對齊::置中;
        頁末控制項_ << l;
        ++i;
    }
    auto 金額 = [&](const char* 名, int 上) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名), 9270, 上, 1350, 360);
        f->字型.大小 = 14;
        f->對齊 = 水平對齊::靠右;
        頁末控制項_ << f;
        return f;
    };
    fld合計 = 金額("fld合計", 495);
    fld稅額 = 金額("fld稅額", 855);
    fld總計 = 金額("fld總計", 1215);
}

// The requester and the buyer have their names printed; 主管 gets only a caption above the double
// underline. The lower line, at y + 360, is the row's deepest point.
void rpt進貨明細表基底::建立簽名列(int y) {
    auto 標籤 = [&](const char* 名, const char* 字, int 左) {
        頁末控制項_ << Detail->新增標籤(QString::fromUtf8(名), QString::fromUtf8(字), 左, y, 900,
                                        360);
    };
    auto 人員 = [&](const char* 名, int 左) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名), 左, y, 1440, 360);
        f->對齊 = 水平對齊::置中;
        頁末控制項_ << f;
        return f;
    };
    標籤("lbl主管", "主管：", 540);
    標籤("lbl申購", "申購：", 4050);
    fld申購人員 = 人員("fld申購人員", 4770);
    標籤("lbl採購", "採購：", 7560);
    fld採購人員 = 人員("fld採購人員", 8280);
    int 線號 = 0;
    for (int 線y : {y + 315, y + 360})
        for (auto [x1, x2] : {std::pair{540, 3150}, {4050, 6660}, {7560, 10170}})
            頁末控制項_ << Detail->新增線條(QStringLiteral("lne簽名%1").arg(++線號), x1, 線y, x2,
                                            線y);
}

void rpt進貨明細表基底::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    const bool 點陣 = g().g點陣印表機;
    設定半張紙(頁面(), 半張紙時機::開始, 點陣, g().g半張紙);
    // 列印進貨單 passes the same kind and printer choice to 每頁列數 when it prepares the lines, so both
    // sides count the same rows to a page. A difference would put the foot on the wrong row.
    m每頁列數 = 進貨列印::每頁列數(種類_, 點陣);
    頁面().設定邊界(400, 0, 400, 200);
    重設走訪();
}

// The start, printing and end stages each read the printer and half-sheet settings from g(), so
// these must not change during a run.
void rpt進貨明細表基底::ActiveReport_PrintProgress() {
    設定半張紙(頁面(), 半張紙時機::列印中, g().g點陣印表機, g().g半張紙);
}

void rpt進貨明細表基底::ActiveReport_ReportEnd() {
    設定半張紙(頁面(), 半張紙時機::結束, g().g點陣印表機, g().g半張紙);
}

// An empty date is kept empty, since its value of 0 would otherwise go through the mask. 1130105
// prints as 113/01/05.
void rpt進貨明細表基底::設定日期(報表欄位* f, const QString& 日期) {
    // The mask takes the date as a number: 0991231 prints as 99/12/31.
    f->設定文字(日期.isEmpty() ? QString()
                               : 格式化輸出(QVariant(qlonglong(資料庫::val(日期))),
                                            QStringLiteral("###/##/##")));
}

void rpt進貨明細表基底::套用設定(bool 頁末) {
    for (報表控制項* c : 頁末控制項_) c->可見 = 頁末;
    // An ordinary row's rules stop at 360, where the next row's take over; at the page's end they
    // go on to 450.
    for (報表線條* l : 直線_) l->設定端點(l->X1, 0, l->X2, 頁末 ? 底線y : 列高);
    if (g().g列印商標)
        Image1->載入圖片(g().g商標檔案);
    else
        Image1->清除圖片();
    // When this flag is true the amounts are hidden: 列印進貨單 sets it from 不印金額. The test must follow
    // the loop over 頁末控制項_, which would make the totals visible again.
    if (g().g列印金額) {
        fld單價->可見 = false;
        fld金額->可見 = false;
        for (報表欄位* f : {fld合計, fld稅額, fld總計})
            if (f) f->可見 = false;
    }
}

void rpt進貨明細表基底::填入明細(int r) {
    fld公司名稱->設定文字(g().g公司名稱);
    fld公司地址->設定文字(g().g公司地址.trimmed() + QStringLiteral("  TEL：") +
                          g().g公司電話.trimmed() + QStringLiteral("  FAX：") +
                          g().g公司傳真.trimmed());
    fld進貨單號->設定文字(值(欄單號, r));
    設定日期(fld異動日期, 值(欄日期, r));
    fld廠商名稱->設定文字(值(欄廠商名稱, r));
    fld聯絡電話->設定文字(值(欄電話, r));
    fld聯絡人->設定文字(值(欄聯絡人, r));
    fld傳真號碼->設定文字(值(欄傳真, r));
    fld發票號碼->設定文字(值(欄發票, r));
    設定日期(fld帳款確認, 值(欄入庫, r));
    // A row with nothing from 欄代號 to 欄明細備註 only fills up the page, so its line number is left
    // blank. The loop needs those column constants to stay consecutive.
    bool 空列 = true;
    for (int k = 欄代號; k <= 欄明細備註; ++k) 空列 = 空列 && 值(k, r).isEmpty();
    fld序號->設定文字(空列 ? QString() : 值(欄序, r));
    fld產品代號->設定文字(值(欄代號, r));
    fld產品名稱->設定文字(值(欄名稱, r));
    fld數量->設定文字(數字格式化(值(欄數量, r)));
    fld單位->設定文字(值(欄單位, r));
    fld單價->設定文字(數字格式化(值(欄單價, r)));
    fld金額->設定文字(數字格式化(值(欄小計, r)));
    fld明細備註->設定文字(值(欄明細備註, r));
    if (fld備註) fld備註->設定文字(值(欄備註, r));
    if (fld申購人員) fld申購人員->設定文字(值(欄申購, r));
    if (fld採購人員) fld採購人員->設定文字(值(欄採購, r));
    // A zero quantity, price or amount prints as blank, which also keeps the filling rows empty.
    for (報表欄位* f : {fld數量, fld單價, fld金額})
        if (f->文字() == QStringLiteral("0")) f->設定文字({});
}

// The enquiries have no totals box and return at once. Unlike the row's amounts, a zero total is
// printed as 0.
void rpt進貨明細表基底::填入單據值(int r) {
    if (!fld合計) return;
    const QString 格式 = QStringLiteral("###,###,##0");
    fld合計->設定文字(格式化輸出(資料庫::val(值(欄合計, r)), 格式));
    fld稅額->設定文字(格式化輸出(資料庫::val(值(欄稅額, r)), 格式));
    fld總計->設定文字(格式化輸出(資料庫::val(值(欄總計, r)), 格式));
}

// Overwrites all three totals, so that no amounts from an earlier slip remain on a page that
// continues.
void rpt進貨明細表基底::填入續頁(int) {
    if (!fld合計) return;
    fld合計->設定文字(星號);
    fld稅額->設定文字(星號);
    fld總計->設定文字(QStringLiteral("接 下 頁"));
}

// The caller owns the layout. 列印進貨單 casts the kind from an option's number, so a value outside the
// enumeration also ends at the last return and gives the purchase order.
std::unique_ptr<rpt進貨明細表基底> 進貨列印版面(進貨列印::報表 種類) {
    switch (種類) {
        case 進貨列印::報表::詢價單1:
            return std::make_unique<rpt進貨明細表1_xp>();
        case 進貨列印::報表::詢價單2:
            return std::make_unique<rpt進貨明細表2_xp>();
        case 進貨列印::報表::採購單:
            break;
    }
    return std::make_unique<rpt進貨明細表_xp>();
}
