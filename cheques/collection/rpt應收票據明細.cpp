/*
 * Lays out and fills two cheque lists, one for received cheques and one for payable ones, which
 * share a page heading and a totals footer. The constructors fix the page and place the fields;
 * the format handlers then put text in them. The received list draws its rows from a query and
 * reads the current row by field name, while the payable list walks a row array with its own
 * index. In both, the detail handler adds up the running figures that the group footer prints, so
 * the footer depends on the details having been formatted first.
 */
#include "cheques/collection/rpt應收票據明細.h"

#include <memory>
#include <tuple>

#include "cheques/collection/票據清單.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表查詢來源.h"

namespace {

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期格式 = QStringLiteral("###/##/##");

// A blank date stays blank instead of printing as a formatted zero. Otherwise the digits go
// through the mask, so 1130105 prints as 113/01/05.
QString 日期(const QString& 值) {
    if (值.trimmed().isEmpty()) return {};
    return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 日期格式);
}
QString 金額(double 值, const QString& 格式 = QStringLiteral("#,##0")) {
    return 格式化輸出(QVariant(值), 格式);
}

// The range line under a title: the date kind's caption and the dates, or
// the cheque number searched.
QString 範圍文字(const 票據清單抬頭& t) {
    // A search by cheque number ignores the dates. Otherwise a date kind that is neither 銷帳日 nor
    // 付款日 takes the 到期日 caption.
    if (t.依票號) return QStringLiteral("票　號：") + t.票號;
    const QString 標 = t.日期種類 == QStringLiteral("銷帳日")   ? QStringLiteral("收款日：")
                       : t.日期種類 == QStringLiteral("付款日") ? QStringLiteral("付款日：")
                                                                : QStringLiteral("到期日：");
    return 標 + 日期(t.日期起) + QStringLiteral(" ～ ") + 日期(t.日期迄);
}

// The texts are UTF-8 bytes, turned into QString on use. 欄名 serves both as the query field to read
// and as the tail of the control's name.
struct 欄定義 {
    const char* 標題;
    const char* 欄名;
    int 寬;
};

// What the two lists share: the page, a heading group on every page numbering
// its pages (the company name, the title, the range line and, at 右欄左, the
// print date and the page), and the footer of "合　　計：", the count and the
// total ruled under.
struct 抬頭位置 {
    // 右欄左 is where the captions start. Their values start 1080 further right, so 右欄左 + 1080 + 右欄寬
    // should not pass the print width.
    int 範圍寬;
    水平對齊 範圍對齊;
    int 右欄左, 右欄寬, 頁次上;
};

struct 抬頭欄位 {
    報表區段* 首;
    報表欄位 *公司名稱, *範圍, *印表日期, *頁次;
    報表標籤* 標題;
};

// Set 文件標題 and 列印寬度 on the report before calling this: the title label and the full-width fields
// take their values here. The group added becomes group 1, which the page number and the totals
// footer refer to by number.
抬頭欄位 加入抬頭(報表版面& v, bool 直式, int 上邊界, const QString& 群組欄, int 高度,
                  const 抬頭位置& 位) {
    v.預設字型 = {明體, 11};
    v.頁面().方向 = 直式 ? 紙張方向::直式 : 紙張方向::橫式;
    v.頁面().設定邊界(400, 上邊界, 400, 200);
    v.PageHeader->高度 = 0;
    v.PageFooter->高度 = 0;
    報表區段* 首 = v.新增群組(群組欄);
    首->重複 = 重複方式::每頁;
    首->重新編頁 = true;
    首->高度 = 高度;
    auto* 公司 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, v.列印寬度, 540);
    公司->字型 = {楷體, 20};
    公司->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("lbl標題"), v.文件標題, 0, 540, v.列印寬度, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    auto* 範圍 = 首->新增欄位(QStringLiteral("txt範圍"), 0, 1050, 位.範圍寬, 270);
    範圍->對齊 = 位.範圍對齊;
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 位.右欄左, 1050, 1080,
                 270);
    auto* 日期 =
        首->新增欄位(QStringLiteral("txt印表日期"), 位.右欄左 + 1080, 1050, 位.右欄寬, 270);
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 位.右欄左, 位.頁次上,
                 1080, 270);
    auto* 頁次 =
        首->新增欄位(QStringLiteral("txt頁次"), 位.右欄左 + 1080, 位.頁次上, 位.右欄寬, 270);
    頁次->特殊 = 特殊欄位::頁碼;
    頁次->頁碼群組 = 1;
    // The order must match the struct's members, with the title label last. Four of the pointers
    // share one type, so a swap among them would still compile.
    return {首, 公司, 範圍, 日期, 頁次, 標題};
}

// The footer's count and total fields; the total ends at 合計右, where the
// amounts it adds up end.
QPair<報表欄位*, 報表欄位*> 加入合計(報表版面& v, const QString& 件數名, int 合計右, int 合計寬) {
    // Group 1 must already exist, so this comes after the heading is built.
    報表區段* 尾 = v.群組尾(1);
    尾->高度 = 500;
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 0, 90, 1080, 300);
    auto* 件數 = 尾->新增欄位(件數名, 1100, 90, 1500, 300);
    auto* 合計 = 尾->新增欄位(QStringLiteral("txt合計"), 合計右 - 合計寬, 60, 合計寬, 360);
    合計->對齊 = 水平對齊::靠右;
    尾->新增線條(QStringLiteral("Line合計"), 0, 450, v.列印寬度, 450);
    return {件數, 合計};
}

}  // namespace

// The exact name chooses the form: rpt應收票據明細 is portrait with a group and a page run per 入帳銀行, and
// any other name gives the wider landscape list without bank groups.
應收票據明細版面::應收票據明細版面(const QString& 名稱, QString 連線字串, 語法 語法,
                                   票據清單抬頭 抬頭)
    : 分銀行_(名稱 == QStringLiteral("rpt應收票據明細")),
      連線字串_(std::move(連線字串)),
      語法_(std::move(語法)),
      抬頭_(std::move(抬頭)) {
    setObjectName(名稱);
    // Reads the member, because the parameter 抬頭 has already been moved from.
    文件標題 = 抬頭_.日期種類 == QStringLiteral("銷帳日") ? QStringLiteral("收款票據明細表")
                                                          : QStringLiteral("支票到期明細表");
    列印寬度 = 分銀行_ ? 10980 : 15600;
    // The right block ends flush with the page width: in portrait 10980 - 2400 = 8580, and 8580 +
    // 1080 + 1320 = 10980.
    const 抬頭欄位 t = 加入抬頭(*this, 分銀行_, 分銀行_ ? 1000 : 500,
                                分銀行_ ? QStringLiteral("入帳銀行") : QString(), 2200,
                                {列印寬度, 水平對齊::置中, 列印寬度 - 2400, 1320, 1350});
    報表區段* 首 = t.首;
    txt公司名稱 = t.公司名稱;
    lbl標題 = t.標題;
    txt範圍 = t.範圍;
    // The bank line replaces the range line in the form grouped by bank; both fields exist in
    // either form.
    txt範圍->可見 = !分銀行_;
    txt印表日期 = t.印表日期;
    txt頁次 = t.頁次;
    txt銀行 = 首->新增欄位(QStringLiteral("txt銀行"), 0, 1350, 7000, 300);
    txt銀行->可見 = 分銀行_;
    首->新增線條(QStringLiteral("Line1"), 0, 1700, 列印寬度, 1700);

    QVector<欄定義> 欄們{{"收款日", "日期", 1000},       {"客　戶", "客戶簡稱", 1400},
                         {"支票號碼", "支票號碼", 1500}, {"到期日", "到期日", 1000},
                         {"票面金額", "支票金額", 1300}, {"付款行庫", "票面銀行", 2000}};
    if (分銀行_)
        欄們 << 欄定義{"發票人帳號", "發票人帳號", 1500};
    else
        欄們 << 欄定義{"入帳銀行", "入帳銀行", 2000};
    // 左 moves on by each column's width plus a gap of 60. The amount column starts at 5140 and is
    // 1300 wide, so 金額右 becomes 6440 and the total is set to end there too.
    int 左 = 0, n = 0, 金額右 = 0;
    Detail->高度 = 360;
    for (const 欄定義& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), QString::fromUtf8(c.標題), 左,
                               1800, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        auto* f =
            Detail->新增欄位(QStringLiteral("txt") + QString::fromUtf8(c.欄名), 左, 45, c.寬, 270);
        f->自動換行 = false;
        // Wrapping in QByteArray compares the bytes; a bare == on two char pointers would compare
        // addresses.
        if (QByteArray(c.欄名) == "支票金額") {
            f->對齊 = 水平對齊::靠右;
            金額右 = 左 + c.寬;
        }
        // The detail handler walks these pairs, so a column added to the list above is filled
        // without further code, as plain text unless it is named there as a date or amount.
        欄們_ << qMakePair(QString::fromUtf8(c.欄名), f);
        左 += c.寬 + 60;
    }
    首->新增標籤(QStringLiteral("lbl兌現日"), QStringLiteral("兌現日"), 左, 1800, 1000, 270);
    txt兌現日期 = Detail->新增欄位(QStringLiteral("txt兌現日期"), 左, 45, 1000, 270);
    首->新增線條(QStringLiteral("Line2"), 0, 2100, 列印寬度, 2100);
    Detail->新增線條(QStringLiteral("Line明細"), 0, 350, 列印寬度, 350);

    std::tie(txt張數, txt合計) = 加入合計(*this, QStringLiteral("txt張數"), 金額右, 2000);
    txt合計->字型 = {明體, 分銀行_ ? 14.0 : 12.0};
    if (分銀行_) 群組尾(1)->換頁 = 換頁方式::之後;
}

void 應收票據明細版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}

void 應收票據明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(抬頭_.公司名稱);
    txt範圍->設定文字(範圍文字(抬頭_));
    // Taken from the current row, so the heading follows the bank of its group. The account number
    // is added after a colon only when there is one.
    const QString 銀行 = 欄位文字(QStringLiteral("入帳銀行")),
                  帳號 = 欄位文字(QStringLiteral("帳號"));
    txt銀行->設定文字(QStringLiteral("入帳銀行：") +
                      (帳號.isEmpty() ? 銀行 : 銀行 + QStringLiteral("：") + 帳號));
    txt印表日期->設定文字(今日日期斜線());
}

void 應收票據明細版面::Detail_Format() {
    for (const auto& [欄, f] : 欄們_) {
        const QString v = 欄位文字(欄);
        if (欄 == QStringLiteral("日期") || 欄 == QStringLiteral("到期日"))
            f->設定文字(日期(v));
        else if (欄 == QStringLiteral("支票金額"))
            f->設定文字(金額(資料庫::val(v)));
        else
            f->設定文字(v);
    }
    txt兌現日期->設定文字(日期(票據清單::列印兌現日(欄位文字(QStringLiteral("兌現日期")),
                                                    欄位文字(QStringLiteral("兌現日期1")))));
    // Counted while formatting, so the totals hold only if each row is formatted once.
    ++張數_;
    合計_ += 資料庫::val(欄位文字(QStringLiteral("支票金額")));
}

void 應收票據明細版面::GroupFooter1_Format() {
    txt張數->設定文字(QString::number(張數_) + QStringLiteral("張"));
    txt合計->設定文字(金額(合計_));
    // Cleared after printing so that the next bank's group starts from zero.
    張數_ = 0;
    合計_ = 0;
}

// ---- Payable ----------------------------------------------------------------------------

應付票據明細版面::應付票據明細版面(票據清單抬頭 抬頭) : 抬頭_(std::move(抬頭)) {
    setObjectName(QStringLiteral("rpt應付票據明細"));
    文件標題 = QStringLiteral("應付票據明細表");
    列印寬度 = 10980;
    const 抬頭欄位 t =
        加入抬頭(*this, true, 1000, {}, 1950, {6000, 水平對齊::靠左, 8400, 1500, 1320});
    報表區段* 首 = t.首;
    txt公司名稱 = t.公司名稱;
    txt範圍 = t.範圍;
    txt印表日期 = t.印表日期;
    txt頁次 = t.頁次;
    // These positions are repeated by hand for the detail fields below; change both together to
    // keep captions over their columns.
    const struct {
        const char *名稱, *標題;
        int 左, 寬;
    } 欄們[] = {{"付款銀行", "付　　款　　銀　　行", 0, 2200}, {"支票號碼", "支 票 號 碼", 2260, 1500},
                {"到期日", "到期日", 3820, 1000},               {"支票金額", "金　額", 4880, 1300},
                {"廠商簡稱", "廠　商", 6240, 1500},             {"兌現日期", "兌現日", 7800, 1000},
                {"小計", "小　計", 8860, 2100}};
    for (const auto& c : 欄們) {
        auto* h = 首->新增標籤(QStringLiteral("lbl") + QString::fromUtf8(c.名稱),
                               QString::fromUtf8(c.標題), c.左, 1650, c.寬, 270);
        h->對齊 = 水平對齊::置中;
    }
    首->新增線條(QStringLiteral("Line1"), 0, 1930, 列印寬度, 1930);
    // A group per paying bank: nothing over it, a rule under it.
    新增群組(QStringLiteral("付款銀行"))->高度 = 0;
    // The shared heading made group 1, so the bank group is number 2.
    報表區段* 銀行尾 = 群組尾(2);
    銀行尾->高度 = 15;
    銀行尾->新增線條(QStringLiteral("lin銀行"), 0, 0, 列印寬度, 0);
    Detail->高度 = 360;
    auto 欄 = [&](const char* 名, int 左, int 寬, 水平對齊 對齊 = 水平對齊::靠左) {
        auto* f = Detail->新增欄位(QString::fromUtf8(名), 左, 45, 寬, 270);
        f->對齊 = 對齊;
        f->自動換行 = false;
        return f;
    };
    txt付款銀行 = 欄("txt付款銀行", 0, 2200);
    txt支票號碼 = 欄("txt支票號碼", 2260, 1500);
    txt到期日 = 欄("txt到期日", 3820, 1000, 水平對齊::置中);
    txt支票金額 = 欄("txt支票金額", 4880, 1300, 水平對齊::靠右);
    txt廠商簡稱 = 欄("txt廠商簡稱", 6240, 1500);
    txt兌現日期 = 欄("txt兌現日期", 7800, 1000, 水平對齊::置中);
    txt小計 = 欄("txt小計", 8860, 2100, 水平對齊::靠右);
    // Needs txt支票金額 in place, as its right edge (4880 + 1300 = 6180) sets where the total ends.
    std::tie(txt件數, txt合計) = 加入合計(*this, QStringLiteral("txt件數"), txt支票金額->右(), 2180);
}

void 應付票據明細版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(抬頭_.公司名稱);
    txt範圍->設定文字(範圍文字(抬頭_));
    txt印表日期->設定文字(今日日期斜線());
}

// One row of the handed-over rows per detail: 付款銀行 is column 7, read
// ahead on the next row to close a bank's run.
void 應付票據明細版面::Detail_Format() {
    const 列印陣列& a = 列印資料;
    // 列上限() is the last row's index, not the count. Returning here leaves the index and sums
    // untouched once the rows are used up.
    if (列_ > a.列上限()) return;
    auto 文字 = [&](const char* 名) {
        return a.文字(a.欄名().indexOf(QString::fromUtf8(名)), 列_);
    };
    const QString 銀行 = a.文字(7, 列_);
    // The end tests come first so that no row before the first or after the last is read. Rows
    // must arrive sorted by bank, or a bank that returns later gets a second name and subtotal.
    // For banks A, A, B with 1000, 500 and 700, the name shows on rows 0 and 2, and the subtotals
    // 1,500 and 700 on rows 1 and 2.
    const bool 首列 = 列_ == 0 || a.文字(7, 列_ - 1) != 銀行;
    const bool 末列 = 列_ == a.列上限() || a.文字(7, 列_ + 1) != 銀行;
    txt付款銀行->設定文字(首列 ? 銀行 : QString());
    txt支票號碼->設定文字(文字("支票號碼"));
    txt到期日->設定文字(日期(文字("到期日")));
    const double 額 = 資料庫::val(文字("支票金額"));
    txt支票金額->設定文字(金額(額));
    txt廠商簡稱->設定文字(文字("廠商簡稱"));
    txt兌現日期->設定文字(日期(票據清單::列印兌現日(文字("兌現日期"), 文字("兌現日期1"))));
    小計_ += 額;
    合計_ += 額;
    txt小計->設定文字(末列 ? 金額(小計_, QStringLiteral("###,###,##0")) : QString());
    txt小計->可見 = 末列;
    if (末列) 小計_ = 0;
    ++列_;
}

void 應付票據明細版面::GroupFooter1_Format() {
    // The index has moved one past the last printed row, so it equals the count: rows 0 to 2 leave
    // it at 3.
    txt件數->設定文字(QString::number(列_) + QStringLiteral("件"));
    txt合計->設定文字(金額(合計_));
}
