/*
 * Lays out the vendor statement and fills it while the report is formatted. The constructor
 * creates the nested groups, vendor, month and slip, whose creation order gives the numbers used
 * by 群組尾 and the Format methods. The month header detects a new statement and resets sums and page
 * count, the detail band prints the lines, the slip footer adds up amounts and the month footer
 * prints them. The running state lives in members, so the methods depend on being called in
 * document order.
 */
#include "statements/rpt廠商應付明細.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
constexpr int 寬 = 11100;  // the page inside its margins
}  // namespace

rpt廠商應付明細::rpt廠商應付明細(QString 公司名稱, QString 備註預設值)
    : 公司名稱_(std::move(公司名稱)), 備註_(std::move(備註預設值)) {
    setObjectName(QStringLiteral("rpt廠商應付明細"));
    文件標題 = QStringLiteral("廠商應付明細表");
    預設字型 = {明體, 11};
    頁面().設定邊界(200, 1000, 400, 400);
    列印寬度 = 寬;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    // Group 1 has no height and prints nothing itself; it makes the vendor the outer level around
    // the months.
    新增群組(QStringLiteral("廠商代號"))->高度 = 0;
    報表區段* 首 = 新增群組(QStringLiteral("請款年月"));
    // Repetition makes the header's Format method run for continuation pages too, which the page
    // count relies on.
    首->重複 = 重複方式::每頁;
    首->高度 = 2250;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("廠商應付明細表"), 0, 540,
                              寬, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label2"), QStringLiteral("廠商名稱:"), 0, 1080, 1000, 300);
    txt廠商 = 首->新增欄位(QStringLiteral("txt廠商"), 1000, 1080, 6500, 300);
    txt廠商->字型 = {明體, 12};
    首->新增標籤(QStringLiteral("Label3"), QStringLiteral("頁　　次："), 8800, 1080, 1200, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 10000, 1080, 1100, 300);
    首->新增標籤(QStringLiteral("Label4"), QStringLiteral("通訊地址:"), 0, 1380, 1000, 300);
    txt廠商地址 = 首->新增欄位(QStringLiteral("txt廠商地址"), 1000, 1380, 4900, 300);
    首->新增標籤(QStringLiteral("Label5"), QStringLiteral("統一編號:"), 6000, 1380, 1000, 300);
    txt統一編號 = 首->新增欄位(QStringLiteral("txt統一編號"), 7000, 1380, 1500, 300,
                               QStringLiteral("統一編號"));
    首->新增標籤(QStringLiteral("Label6"), QStringLiteral("印表日期："), 8800, 1380, 1200, 300);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 10000, 1380, 1100, 300);
    首->新增標籤(QStringLiteral("Label7"), QStringLiteral("聯  絡  人:"), 0, 1680, 1000, 300);
    txt聯絡人 =
        首->新增欄位(QStringLiteral("txt聯絡人"), 1000, 1680, 1700, 300, QStringLiteral("聯絡人"));
    首->新增標籤(QStringLiteral("Label8"), QStringLiteral("聯絡電話:"), 2800, 1680, 1000, 300);
    txt電話1 =
        首->新增欄位(QStringLiteral("txt電話1"), 3800, 1680, 1800, 300, QStringLiteral("電話1"));
    首->新增標籤(QStringLiteral("Label9"), QStringLiteral("傳真號碼:"), 6000, 1680, 1000, 300);
    txt傳真號碼 = 首->新增欄位(QStringLiteral("txt傳真號碼"), 7000, 1680, 1800, 300,
                               QStringLiteral("傳真號碼"));
    首->新增標籤(QStringLiteral("Label10"), QStringLiteral("付款年月："), 8800, 1680, 1200, 300);
    txt請款月 = 首->新增欄位(QStringLiteral("txt請款月"), 10000, 1680, 1100, 300);
    首->新增線條(QStringLiteral("Line1"), 0, 1995, 寬, 1995);
    // Positions use the same units as 寬. The last column starts at 9735 and is 1365 wide, ending
    // exactly at 11100; the amount column ends at 8610 + 1080 = 9690, which leaves a gutter of 45.
    struct 欄 {
        const char* 標題;
        int 左, 寬;
    };
    // Room for a line amount of seven digits and a whole invoice number (two
    // letters and eight digits) with a gutter between them, taken from the
    // date, code and name columns.
    static const 欄 欄們[] = {{"採購單號", 0, 1200},         {"日期", 1230, 600},
                              {"產 品 代 號", 1860, 1500},   {"產　　品　　名　　稱", 3390, 2700},
                              {"數  量", 6120, 900},         {"單位", 7050, 600},
                              {"單  價", 7680, 900},         {"金  額", 8610, 1080},
                              {"發票號碼", 9735, 1365}};
    int n = 0;
    for (const 欄& c : 欄們) {
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(++n), QString::fromUtf8(c.標題), c.左,
                               1980, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        h->字型.底線 = true;
    }
    新增群組(QStringLiteral("進貨單號"))->高度 = 0;

    Detail->高度 = 300;
    // Takes position and width from the heading table, so headings and values stay aligned when a
    // column is moved. A null column name leaves the field unbound, and Detail_Format sets its
    // text.
    auto 明細 = [this](const char* 名, int i, const char* 欄名) {
        return Detail->新增欄位(QString::fromUtf8(名), 欄們[i].左, 0, 欄們[i].寬, 270,
                                欄名 ? QString::fromUtf8(欄名) : QString());
    };
    txt進貨單號 = 明細("txt進貨單號", 0, "進貨單號");
    txt進貨單號->對齊 = 水平對齊::置中;
    txt異動日期 = 明細("txt異動日期", 1, nullptr);
    txt異動日期->對齊 = 水平對齊::置中;
    明細("txt產品代號", 2, "產品代號");
    明細("txt產品名稱", 3, "產品名稱");
    txt數量 = 明細("txt數量", 4, nullptr);
    txt數量->對齊 = 水平對齊::靠右;
    明細("txt單位", 5, "單位")->對齊 = 水平對齊::置中;
    txt單價 = 明細("txt單價", 6, nullptr);
    txt單價->對齊 = 水平對齊::靠右;
    auto* 小計 = 明細("txt小計", 7, "小計");
    小計->對齊 = 水平對齊::靠右;
    小計->輸出格式 = QStringLiteral("#,##0");
    txt發票號碼 = 明細("txt發票號碼", 8, "發票號碼");

    // The slip's own amounts, added once per slip; the band itself is hidden.
    群組尾(3)->高度 = 15;
    // The band stays in the report although it is invisible, because its Format method does the
    // summing.
    群組尾(3)->可見 = false;

    報表區段* 尾 = 群組尾(2);
    尾->高度 = 810;
    尾->新增標籤(QStringLiteral("Label11"), QStringLiteral("合　　計："), 0, 60, 1200, 300);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 1200, 60, 1800, 300);
    尾->新增標籤(QStringLiteral("Label12"), QStringLiteral("稅　　額："), 3700, 60, 1200, 300);
    txt稅額 = 尾->新增欄位(QStringLiteral("txt稅額"), 4900, 60, 1800, 300);
    尾->新增標籤(QStringLiteral("Label13"), QStringLiteral("總　　計："), 7400, 60, 1200, 300);
    txt總計 = 尾->新增欄位(QStringLiteral("txt總計"), 8600, 60, 1800, 300);
    txt總計->字型 = {明體, 12};
    for (報表欄位* f : {txt合計, txt稅額, txt總計}) {
        f->對齊 = 水平對齊::靠右;
        f->輸出格式 = QStringLiteral("#,##0");
    }
    尾->新增線條(QStringLiteral("Line2"), 0, 450, 寬, 450);
    txt附註 = 尾->新增欄位(QStringLiteral("txt附註"), 0, 510, 寬, 270);
    群組尾(1)->高度 = 0;
}

void rpt廠商應付明細::GroupHeader2_Format() {
    const QString 年月 = 欄位文字(QStringLiteral("請款年月"));
    // The first three characters are the year and the next two the month; toInt drops leading
    // zeros, so "09905" prints as 99年5月.
    txt請款月->設定文字(QStringLiteral("%1年%2月")
                            .arg(年月.left(3).toInt())
                            .arg(年月.mid(3, 2).toInt()));
    txt印表日期->設定文字(今日日期斜線());
    txt公司名稱->設定文字(公司名稱_);
    const QString 廠商 = 欄位文字(QStringLiteral("廠商代號"));
    txt廠商->設定文字(廠商 + QChar(0x3000) + 欄位文字(QStringLiteral("廠商全銜")));
    // Trimming removes the joining space when the postal code or the address is empty.
    txt廠商地址->設定文字(
        (欄位文字(QStringLiteral("郵遞區號")) + u' ' + 欄位文字(QStringLiteral("通訊地址")))
            .trimmed());
    // A new vendor or month begins a statement: its sums and pages anew.
    if (!已開始_ || 廠商 != 目前廠商_ || 年月 != 目前年月_) {
        // The flag makes the very first header start a statement even if its keys equal the empty
        // initial members. A repeated header for the same vendor and month skips this block and
        // keeps its sums.
        已開始_ = true;
        目前廠商_ = 廠商;
        目前年月_ = 年月;
        月合計_ = 月稅額_ = 月總計_ = 0;
        頁次_ = 0;
    }
    // Incremented before printing, so a statement of two pages shows 1 and 2, and the next
    // statement starts at 1 again.
    txt頁次->設定文字(QString::number(++頁次_));
}

void rpt廠商應付明細::Detail_Format() {
    // Number, date and invoice on a slip's first line only.
    const QString 單號 = 欄位文字(QStringLiteral("進貨單號"));
    // Compares with the slip number of the previous detail line, so rows of one slip must be
    // adjacent; a slip split by another would show its number twice.
    const bool 首行 = 單號 != 前單號_;
    前單號_ = 單號;
    for (報表欄位* f : {txt進貨單號, txt異動日期, txt發票號碼}) f->可見 = 首行;
    // The last five characters drop the year to fit the narrow column: 113/05/08 prints as 05/08.
    txt異動日期->設定文字(
        格式化輸出(欄位文字(QStringLiteral("異動日期")), QStringLiteral("###/##/##")).right(5));
    txt數量->設定文字(數字格式化(欄位文字(QStringLiteral("數量"))));
    txt單價->設定文字(數字格式化(欄位文字(QStringLiteral("單價"))));
}

void rpt廠商應付明細::GroupFooter3_Format() {
    // The amounts belong to the whole slip, so they are added here and not per line: a slip of
    // three lines with 合計 1000 adds 1000, where the detail band would add 3000.
    月合計_ += 資料庫::val(欄位文字(QStringLiteral("合計")));
    月稅額_ += 資料庫::val(欄位文字(QStringLiteral("稅額")));
    月總計_ += 資料庫::val(欄位文字(QStringLiteral("總計")));
}

void rpt廠商應付明細::GroupFooter2_Format() {
    // Passed as numbers so that the fields' "#,##0" format applies: 12500 prints as 12,500.
    txt合計->設定值(月合計_);
    txt稅額->設定值(月稅額_);
    txt總計->設定值(月總計_);
    txt附註->設定文字(備註_);
    // The remark occupies 510 to 780. Without one, the band shrinks to 540, still enough for the
    // totals and the line at 450.
    群組尾(2)->高度 = 備註_.trimmed().isEmpty() ? 540 : 810;
    // Each statement after this one starts on a new page.
    群組尾(2)->換頁 = 資料結束() ? 換頁方式::無 : 換頁方式::之後;
    // Cleared once printed, so nothing carries over into the next statement's sums.
    月合計_ = 月稅額_ = 月總計_ = 0;
}
