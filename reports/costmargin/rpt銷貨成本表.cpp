/*
 * Lays out the sales cost list in two forms, by slip or by salesperson, from one class and a flag.
 * Group 1 is the heading, broken by salesperson in the second form, and group 2 is the slip. Each
 * detail line adds its figures to a slip sum and an overall sum; each footer prints its own sum
 * and clears it for the next group. All of this needs rows sorted by the group columns, so the
 * layout fixes the sort order itself.
 */
#include "reports/costmargin/rpt銷貨成本表.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "reports/common/分頁工作表.h"
#include "reports/costmargin/毛利率.h"

namespace {

const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

// Overrides whatever order the criteria carried, because groups break where a value changes: rows
// in the wrong order would split a slip or a salesperson into several groups.
銷貨成本條件 依序(銷貨成本條件 c, bool 依業務) {
    c.排序方式 = 依業務 ? 2 : 1;
    return c;
}

// The heading: by slip the dates under the company on the left; by
// salesperson the salesperson there and the dates in the middle, the whole
// block 90 twips lower.
表頭配置 表頭之(bool 依業務) {
    表頭配置 c{.標題左 = 4320,
               .標題寬 = 2520,
               .頁次左 = 9180,
               .頁次值左 = 10170,
               .起日左 = 1080,
               .至左 = 1890,
               .末日左 = 2160,
               .日期寬 = 810,
               .印表左 = 9180,
               .印表值左 = 10170,
               .日期置中 = true};
    // Only what differs is overwritten. The three date positions move together by 3510 twips (1080
    // to 4590, 1890 to 5400, 2160 to 5670), so their spacing stays as above.
    if (依業務) {
        c.高度 = 2085;
        c.頁次上 = 1125;
        c.日期上 = c.印表上 = 1395;
        c.日期標籤左 = 3600;
        c.起日左 = 4590;
        c.至左 = 5400;
        c.末日左 = 5670;
        c.橫線 = {1710};
        c.欄標題上 = 1770;
        c.欄底線 = 2070;
    }
    return c;
}

}  // namespace

QString 成本毛利率文字(double 毛利, double 金額) {
    return 格式化輸出(QVariant(成本毛利率(毛利, 金額)), QStringLiteral("#,##0.00"));
}

// Dates are taken from the parameter by the base, which is initialised first; only then is it
// moved through 依序 into 條件_.
銷貨成本版面::銷貨成本版面(bool 依業務, 銷貨成本條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("銷貨成本表"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱),
                    .配置 = 表頭之(依業務)}),
      依業務_(依業務),
      條件_(依序(std::move(條件), 依業務)) {
    繫結陳述(std::move(連線字串), 銷貨成本陳述(條件_).查詢語法());
    setObjectName(依業務 ? QStringLiteral("rpt銷貨成本表_業務") : QStringLiteral("rpt銷貨成本表"));
    頁面().紙張 = 紙張代碼::Letter;
    預設字型.大小 = 10;
    if (依業務) {
        // One salesperson a run of pages, numbered from 1, named in the
        // heading with the dates moved to the middle.
        表頭->群組欄位 = QStringLiteral("業務員代號");
        表頭->重新編頁 = true;
        txt頁次->頁碼群組 = 1;
        標籤(表頭, QStringLiteral("lbl業務員"), QStringLiteral("業務員："), 90, 990, 1395);
        // Created in this form only; by slip the pointer stays null, which GroupHeader1_Format
        // tests.
        Field1 = 欄位(表頭, QStringLiteral("Field1"), 900, 2340, {}, 左, {}, 1350);
        Field1->高 = 315;
        Field1->字型.大小 = 12;
    }
    // Second column: the salesperson by slip, the date by salesperson.
    const int 客左 = 依業務 ? 1575 : 1935, 代左 = 依業務 ? 2520 : 2880, 名左 = 依業務 ? 4005 : 4365;
    const int 名寬 = 依業務 ? 3330 : 2970, 二寬 = 依業務 ? 495 : 855;
    加入欄標題({{QStringLiteral("lbl銷貨單號"), QStringLiteral("銷貨單號"), 90, 900, 中},
                {依業務 ? QStringLiteral("lbl異動日期") : QStringLiteral("lbl業務員名稱"),
                 依業務 ? QStringLiteral("日期") : QStringLiteral("業務員"), 1035, 二寬, 中},
                {QStringLiteral("lbl客戶簡稱"), QStringLiteral("客    戶"), 客左, 900, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產  品  代  號"), 代左, 1440, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), 名左, 名寬, 中},
                {QStringLiteral("lbl應收小計"), QStringLiteral("銷貨金額"), 7380, 900, 中},
                {QStringLiteral("lbl成本"), QStringLiteral("銷貨成本"), 8325, 900, 中},
                {QStringLiteral("lbl銷貨毛利"), QStringLiteral("銷貨毛利"), 9270, 900, 中},
                {QStringLiteral("lbl毛利率"), QStringLiteral("毛利率%"), 10215, 855, 中}});
    // The slip group has no visible header, since number and customer print on its first detail
    // line; it exists for its footer, 群組尾(2).
    新增群組(QStringLiteral("銷貨單號"))->高度 = 0;

    Detail->高度 = 420;
    txt銷貨單號 = 欄位(Detail, QStringLiteral("txt銷貨單號"), 90, 900, {}, 中, {}, 75);
    txt第二欄 = 欄位(Detail, 依業務 ? QStringLiteral("txt異動日期") : QStringLiteral("txt業務員名稱"), 1035,
                     二寬, {}, 左, {}, 75);
    txt客戶簡稱 = 欄位(Detail, QStringLiteral("txt客戶簡稱"), 客左, 900, {}, 左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品代號"), 代左, 1440, QStringLiteral("產品代號"), 左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品名稱"), 名左, 名寬, QStringLiteral("產品名稱"), 左, {}, 75);
    txt應收小計 = 欄位(Detail, QStringLiteral("txt應收小計"), 7380, 900, {}, 右, {}, 75);
    txt成本 = 欄位(Detail, QStringLiteral("txt成本"), 8325, 900, {}, 右, {}, 75);
    txt銷貨毛利 = 欄位(Detail, QStringLiteral("txt銷貨毛利"), 9270, 900, {}, 右, {}, 75);
    txt毛利率 = 欄位(Detail, QStringLiteral("txt毛利率"), 10170, 900, {}, 右, {}, 75);
    // Starts at the product code, leaving the slip's own columns unruled between its lines.
    Detail->新增線條(QStringLiteral("lin明細"), 代左, 405, 內容右端(), 405);

    // The four figures of a totals line, bold and right-aligned.
    auto 合計欄 = [this](報表區段* 區, const QString& 尾, int 上) {
        // Wider than the detail's amount field but with the same right edge, 5625 + 2655 = 7380 +
        // 900 = 8280, so large sums grow to the left and still line up.
        QVector<報表欄位*> f = {
            欄位(區, QStringLiteral("txt應收小計") + 尾, 5625, 2655, {}, 右, {}, 上),
            欄位(區, QStringLiteral("txt成本") + 尾, 8325, 900, {}, 右, {}, 上),
            欄位(區, QStringLiteral("txt銷貨毛利") + 尾, 9270, 900, {}, 右, {}, 上),
            欄位(區, QStringLiteral("txt毛利率") + 尾, 10170, 900, {}, 右, {}, 上)};
        for (報表欄位* x : f) x->字型.粗體 = true;
        return f;
    };
    報表區段* 單尾 = 報表版面::群組尾(2);
    單尾->高度 = 420;
    auto 單 = 合計欄(單尾, QStringLiteral("2"), 45);
    // Relies on the order in which 合計欄 returns the fields: amount, cost, margin, rate.
    txt應收小計2 = 單[0], txt成本2 = 單[1], txt銷貨毛利2 = 單[2], txt毛利率2 = 單[3];
    橫線(單尾, QStringLiteral("lin單"), 405);

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 525;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合        計："), 90, 1275, 90);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1080, 720, {}, 中, {}, 90);
    標籤(尾, QStringLiteral("lbl件"), QStringLiteral("件"), 1800, 360, 90);
    auto 全 = 合計欄(尾, QStringLiteral("1"), 90);
    txt應收小計1 = 全[0], txt成本1 = 全[1], txt銷貨毛利1 = 全[2], txt毛利率1 = 全[3];
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 銷貨成本版面::ActiveReport_ReportStart() {
    前單號_.clear();
    // An empty previous number is not enough to mark the start: a first row whose slip number is
    // itself empty would compare equal and be neither counted nor treated as a first line.
    首列_ = true;
    單數_ = 0;
    單_ = {};
    全部_ = {};
}

void 銷貨成本版面::GroupHeader1_Format() {
    if (Field1) Field1->設定文字(欄位文字(QStringLiteral("業務員名稱")));
}

void 銷貨成本版面::Detail_Format() {
    const QString 單號 = 欄位文字(QStringLiteral("銷貨單號"));
    // Number, salesperson (date) and customer on a slip's first line only,
    // also over a page break.
    const bool 首行 = 首列_ || 單號 != 前單號_;
    // Counts slips, not lines: rows of slips A, A, B give 2. The comparison above must come before
    // 前單號_ is overwritten below.
    if (首行) ++單數_;
    前單號_ = 單號;
    首列_ = false;
    // Keeps the last five characters of the masked date, as the column is only 495 twips wide in
    // this form.
    const QString 第二 = 依業務_ ? 民國日期遮罩(欄位文字(QStringLiteral("異動日期"))).right(5)
                                 : 欄位文字(QStringLiteral("業務員名稱"));
    txt銷貨單號->設定文字(首行 ? 單號 : QString());
    txt第二欄->設定文字(首行 ? 第二 : QString());
    txt客戶簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("客戶簡稱")) : QString());

    const double 金額 = 欄位數值(QStringLiteral("應收未稅"));
    const double 成本 = 欄位數值(QStringLiteral("應收成本"));
    txt應收小計->設定文字(金額文字(金額));
    txt成本->設定文字(金額文字(成本));
    txt銷貨毛利->設定文字(金額文字(金額 - 成本));
    txt毛利率->設定文字(成本毛利率文字(金額 - 成本, 金額));
    // Both sums take the numbers as read, not their printed texts, so formatting does not add up
    // into the totals.
    單_.加(金額, 成本);
    全部_.加(金額, 成本);
}

// A slip with 200 at cost 150 and 100 at cost 90 has a margin of 60 on 300 and prints 20.00, not
// the mean of 25.00 and 10.00. Clearing 單_ at the end starts the next slip at zero; 全部_ already
// holds these lines and is left alone.
void 銷貨成本版面::GroupFooter2_Format() {
    txt應收小計2->設定文字(金額文字(單_.金額));
    txt成本2->設定文字(金額文字(單_.成本));
    txt銷貨毛利2->設定文字(金額文字(單_.毛利));
    txt毛利率2->設定文字(成本毛利率文字(單_.毛利, 單_.金額));
    單_ = {};
}

// By slip this closes the whole list once. By salesperson it runs at each change of salesperson,
// so the count and sums printed are that person's alone, and no grand total over all of them is
// kept.
void 銷貨成本版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(單數_));
    txt應收小計1->設定文字(金額文字(全部_.金額));
    txt成本1->設定文字(金額文字(全部_.成本));
    txt銷貨毛利1->設定文字(金額文字(全部_.毛利));
    txt毛利率1->設定文字(成本毛利率文字(全部_.毛利, 全部_.金額));
    // By salesperson the footer ends one salesperson's pages.
    單數_ = 0;
    全部_ = {};
}
