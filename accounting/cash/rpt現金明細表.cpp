/*
 * Lays out and fills the cash voucher list for either kind. The constructor places the fields,
 * then the initialise step binds the list query and turns the range codes into heading text, the
 * start step resets the counters, and the format steps fill each heading and detail line. 參數1_ and
 * 參數2_ change meaning on the way: they are query arguments first and heading values afterwards.
 * 目前單號_ and 行數_ carry the voucher in progress from one detail line to the next.
 */
#include "accounting/cash/rpt現金明細表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
// Puts the slashes into a stored date: 1130517 prints as 113/05/17.
const QString 日期遮罩 = QStringLiteral("###/##/##");
}  // namespace

rpt現金明細表::rpt現金明細表(現金傳票種類 種類, bool 依單號, QString 參數1, QString 參數2)
    : 種類_(種類), 依單號_(依單號), 參數1_(std::move(參數1)), 參數2_(std::move(參數2)) {
    const auto& 規則 = 現金傳票規則of(種類);
    setObjectName(規則.收入 ? QStringLiteral("rpt現金收入明細表") : QStringLiteral("rpt現金支出明細表"));
    文件標題 = 規則.清單標題;
    預設字型 = {QStringLiteral("新細明體"), 10};
    列印寬度 = 10800;
    // Page header and footer take no room, because the group header below repeats on every page
    // and does their work.
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10620, 450);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 16};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 題 = 首->新增標籤(QStringLiteral("lbl標題"), 規則.清單標題, 3600, 495, 3600, 400);
    題->字型 = {QStringLiteral("標楷體"), 14};
    題->對齊 = 水平對齊::置中;
    lbl起迄 =
        首->新增標籤(QStringLiteral("lbl起迄"), QStringLiteral("單號起迄："), 90, 1350, 1080, 300);
    txt代號1 = 首->新增欄位(QStringLiteral("txt代號1"), 1170, 1350, 1350, 300);
    auto* 至 = 首->新增標籤(QStringLiteral("lbl至"), QStringLiteral("～"), 2520, 1350, 300, 300);
    至->對齊 = 水平對齊::置中;
    txt代號2 = 首->新增欄位(QStringLiteral("txt代號2"), 2820, 1350, 1350, 300);
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁       次："), 8640, 1035, 1080, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9720, 1035, 990, 300);
    首->新增標籤(QStringLiteral("lbl列表日期"), QStringLiteral("印表日期："), 8640, 1350, 1080,
                 300);
    txt列表日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 9720, 1350, 990, 300);
    for (報表欄位* f : {txt代號1, txt代號2, txt頁次, txt列表日期}) f->自動換行 = false;

    // One row sets both the heading label and the detail field, so a column's caption and data
    // share left edge and width. Each column starts 45 after the one before ends (90 + 1260 =
    // 1350, next 1395), and the last ends at 10710, where the rules end.
    struct 欄 {
        const char *名, *題, *資料;
        int 左, 寬;
    };
    const 欄 欄們[] = {{"txt傳票單號", "傳票單號", "傳票單號", 90, 1260},
                       {"txt異動日期", "日    期", "異動日期", 1395, 900},
                       {"txt會計科目", "代　號", "會計科目", 2340, 1080},
                       {"txt科目名稱", "科　　　　　目", "科目名稱", 3465, 2880},
                       {"txt說明", "說　　　　　明", "說明", 6390, 3195},
                       {"txt金額", "金    額", "金額", 9630, 1080}};
    首->新增線條(QStringLiteral("Line1"), 90, 1710, 10710, 1710);
    Detail->高度 = 420;
    for (const 欄& c : 欄們) {
        const QString 資料 = QString::fromUtf8(c.資料);
        auto* l = 首->新增標籤(QStringLiteral("lbl") + 資料, QString::fromUtf8(c.題), c.左, 1800,
                               c.寬, 300);
        l->對齊 = 水平對齊::置中;
        auto* f = Detail->新增欄位(QString::fromUtf8(c.名), c.左, 60, c.寬, 300, 資料);
        if (資料 == QStringLiteral("金額")) {
            f->對齊 = 水平對齊::靠右;
            f->輸出格式 = QStringLiteral("#,##0");
        }
        // These two are kept because Detail_Format hides them on a voucher's later lines; the mask
        // below needs the date row to be in the table.
        if (資料 == QStringLiteral("異動日期")) txt異動日期 = f;
        if (資料 == QStringLiteral("傳票單號")) txt傳票單號 = f;
    }
    txt異動日期->輸出格式 = 日期遮罩;
    首->新增線條(QStringLiteral("Line2"), 90, 2160, 10710, 2160);
    Detail->新增線條(QStringLiteral("Line3"), 90, 405, 10710, 405);

    // The footer once at the end: the lines listed and their amounts.
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 495;
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 6390, 90, 1080, 300);
    txt筆數 =
        尾->新增欄位(QStringLiteral("txt筆數"), 7470, 90, 810, 300, QStringLiteral("傳票單號"));
    // Counts detail lines, not vouchers: a voucher of three lines adds 3.
    txt筆數->彙總 = 彙總類型::筆數;
    txt筆數->範圍 = 彙總範圍::報表;
    txt筆數->對齊 = 水平對齊::靠右;
    尾->新增標籤(QStringLiteral("lbl件"), QStringLiteral("件"), 8325, 90, 300, 300);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 9630, 90, 1080, 300, QStringLiteral("金額"));
    txt合計->彙總 = 彙總類型::合計;
    txt合計->範圍 = 彙總範圍::報表;
    txt合計->輸出格式 = QStringLiteral("#,##0");
    txt合計->對齊 = 水平對齊::靠右;
}

void rpt現金明細表::ActiveReport_Initialize() {
    // The query is built before the parameters are rewritten for the heading. Done the other way
    // round, "-9" would already be a range from nothing to "zzzzzzzzzzz", and "-8" would have lost
    // its meaning.
    const auto q = 現金傳票::清單(種類_, 依單號_ ? QStringLiteral("1") : QStringLiteral("2"), 參數1_, 參數2_);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, q.sql, q.參數));
    // The range the heading shows: one voucher (or date) on both sides, or
    // all from nothing to "zzzzzzzzzzz".
    if (參數1_ == QStringLiteral("-8")) {
        參數1_ = 參數2_;
    } else if (參數1_ == QStringLiteral("-9")) {
        參數1_.clear();
        參數2_ = QString(11, QLatin1Char('z'));
    }
    // Starting from the first row's number makes that row take the "same voucher" branch in
    // Detail_Format, where 行數_ goes from 0 to 1 and so still counts as a first line.
    目前單號_ = 移至第一筆() ? 欄位文字(QStringLiteral("傳票單號")) : QString();
}

void rpt現金明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    行數_ = 0;
    頁_ = 0;
}

void rpt現金明細表::GroupHeader1_Format() {
    // The heading is formatted once a page, so counting its calls gives the page number.
    ++頁_;
    txt公司名稱->設定文字(g().g公司名稱);
    if (依單號_) {
        lbl起迄->設定標題(QStringLiteral("單號起迄："));
        // A number must not run through the date mask, so the format is cleared here.
        txt代號1->輸出格式.clear();
        txt代號2->輸出格式.clear();
    } else {
        lbl起迄->設定標題(QStringLiteral("日期起迄："));
        txt代號1->輸出格式 = 日期遮罩;
        txt代號2->輸出格式 = 日期遮罩;
    }
    txt代號1->設定值(參數1_);
    txt代號2->設定值(參數2_);
    txt列表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁_));
}

void rpt現金明細表::Detail_Format() {
    // A voucher's number and date on its first line only.
    const QString 號 = 欄位文字(QStringLiteral("傳票單號"));
    // For rows A, A, B the count runs 1, 2, 1, so number and date show on the first and third. A
    // page break does not reset it.
    if (號 != 目前單號_) {
        目前單號_ = 號;
        行數_ = 1;
    } else {
        ++行數_;
    }
    const bool 首行 = 行數_ <= 1;
    txt傳票單號->可見 = 首行;
    txt異動日期->可見 = 首行;
}
