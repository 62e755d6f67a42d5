/*
 * Defines the layouts of the open-item, monthly, unbilled and ageing lists, and the factory that
 * picks one by name. The base class lays out the shared page heading and offers helpers for keys
 * and numbers; each derived constructor adds its groups, fields and totals. While a report runs,
 * the Format methods fill what no column supplies. Several layouts keep their own row index 列_
 * beside the engine's current row to look one row ahead, so their detail step must run once per
 * row, in the order of the rows. Key columns are read by position, which ties these layouts to the
 * column order of their statements.
 */
#include "openitems/未結版面.h"


#include "core/通用工具.h"
#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace {

// Four decimals at most, trailing zeros dropped, for 數字格式化.
QString 數字文字(double x) { return 資料庫::數字文字(四捨五入(x, 4)); }

const QColor 藍(0x00, 0x00, 0xFF);
const QColor 紅(0xFF, 0x00, 0x00);
const QColor 紫(0xC0, 0x00, 0xC0);
const QColor 棕(0xC0, 0x40, 0x00);
const QColor 深藍(0x00, 0x00, 0x40);
const QString 金額格式 = QStringLiteral("#,##0");

}  // namespace

// ---- The shared heading ------------------------------------------------------------------

未結版面::未結版面(const 未結列印::版面參數& 參數, const QString& 標題)
    : 參數_(參數), 標題_(標題) {
    文件標題 = 標題;
    頁面().上邊界 = 400;
    頁面().下邊界 = 1000;
    頁面().左邊界 = 400;
    頁面().右邊界 = 200;
}

// Puts slashes into a compact date or month, counted from the right so that the year may have any
// length: the month "11301" becomes "113/01", the date "1130105" becomes "113/01/05". Short input
// keeps its missing parts blank: the date "0105" gives "01/05" and "05" gives "//05". Empty input
// stays empty.
QString 未結版面::遮罩(const QString& 值, bool 日期) {
    const QString v = 值.trimmed();
    if (v.isEmpty()) return {};
    const int n = v.size();
    if (!日期) return n <= 2 ? QStringLiteral("/") + v : v.left(n - 2) + QLatin1Char('/') + v.right(2);
    if (n <= 4) return v.size() <= 2 ? QStringLiteral("//") + v : v.left(n - 2) + QLatin1Char('/') + v.right(2);
    return v.left(n - 4) + QLatin1Char('/') + v.mid(n - 4, 2) + QLatin1Char('/') + v.right(2);
}

// An empty 欄 leaves the field unbound, to be filled by a Format method. A format marks the field
// as a number and aligns it right; numbers without a format need their alignment set by the
// caller.
報表欄位* 未結版面::加欄位(報表區段* 區, const QString& 名稱, int 左, int 寬, const QString& 欄,
                           const QString& 格式, int 上, int 高) {
    auto* f = 區->新增欄位(名稱, 左, 上, 寬, 高, 欄);
    f->輸出格式 = 格式;
    f->自動換行 = false;
    if (!格式.isEmpty()) f->對齊 = 水平對齊::靠右;
    return f;
}

// The rule spans 寬_, which 建立頁首 sets, so the heading has to be built before any rule is drawn.
報表線條* 未結版面::加橫線(報表區段* 區, const QString& 名稱, int y) {
    return 區->新增線條(名稱, 0, y, 寬_, y);
}

// Builds the heading in the header of group 頁首層_, so the caller must have added that group
// already. 頁碼群組 is handed to the page number field. With 範圍 false the two range boxes are not
// created and their place is free for the caller.
void 未結版面::建立頁首(int 寬, const QString& 範圍標題, const QVector<欄頭>& 欄, int 頁碼群組,
                        bool 範圍) {
    寬_ = 寬;
    列印寬度 = 寬;
    auto* h = 群組首(頁首層_);
    // The header repeats on each page, not just where its group starts.
    h->重複 = 重複方式::每頁;
    h->高度 = 1995;
    txt公司名稱 = 加欄位(h, QStringLiteral("txt公司名稱"), 0, 寬, {}, {}, 0, 450);
    txt公司名稱->對齊 = 水平對齊::置中;
    txt公司名稱->字型.名稱 = QStringLiteral("標楷體");
    txt公司名稱->字型.大小 = 20;
    Label1 = h->新增標籤(QStringLiteral("Label1"), 標題_, 0, 480, 寬, 400);
    Label1->對齊 = 水平對齊::置中;
    Label1->字型.名稱 = QStringLiteral("標楷體");
    Label1->字型.大小 = 18;
    h->新增標籤(QStringLiteral("Label16"), QStringLiteral("頁　　次："), 寬 - 2600, 900, 1300, 300);
    txt頁次 = 加欄位(h, QStringLiteral("txt頁次"), 寬 - 1300, 1300, {}, {}, 900);
    txt頁次->特殊 = 特殊欄位::頁碼;
    txt頁次->頁碼群組 = 頁碼群組;
    h->新增標籤(QStringLiteral("Label6"), QStringLiteral("印表日期："), 寬 - 2600, 1200, 1300, 300);
    txt印表日期 = 加欄位(h, QStringLiteral("txt印表日期"), 寬 - 1300, 1300, {}, {}, 1200);
    lbl日期 = h->新增標籤(QStringLiteral("lbl日期"), 範圍標題, 0, 1200, 1300, 300);
    if (範圍) {
        txt日期_起 = 加欄位(h, QStringLiteral("txt日期_起"), 1300, 1100, {}, {}, 1200);
        h->新增標籤(QStringLiteral("Label18"), QStringLiteral("～"), 2400, 1200, 300, 300);
        txt日期_末 = 加欄位(h, QStringLiteral("txt日期_末"), 2700, 1100, {}, {}, 1200);
    }
    Line1 = 加橫線(h, QStringLiteral("Line1"), 1530);
    for (const 欄頭& c : 欄) {
        auto* l = h->新增標籤(c.名稱, c.標題, c.左, 1620, c.寬, 300);
        l->字型.底線 = true;
        l->前景色 = 深藍;
        if (c.靠右) l->對齊 = 水平對齊::靠右;
    }
}

// Fills the heading texts; the null tests cover layouts built without a range. Derived layouts
// that override this call it first and then add their own texts.
void 未結版面::GroupHeader1_Format() {
    if (txt公司名稱) txt公司名稱->設定文字(參數_.公司名稱);
    if (txt印表日期) txt印表日期->設定文字(參數_.印表日期);
    if (txt日期_起) txt日期_起->設定文字(遮罩(參數_.起, !參數_.月份));
    if (txt日期_末) txt日期_末->設定文字(遮罩(參數_.末, !參數_.月份));
}

// Reads row 列_ of the array by column number, not the engine's current row.
QString 未結版面::本列鍵(int 欄) const { return 列印資料.文字(欄, 列_).trimmed(); }

// Past the last row the answer is "*", which differs from the keys before it, so the last row
// closes its group like any other.
QString 未結版面::下一鍵(int 欄) const {
    if (列_ + 1 > 列印資料.列上限()) return QStringLiteral("*");
    return 列印資料.文字(欄, 列_ + 1).trimmed();
}

// A null or a text that is no number counts as 0, so sums go on.
double 未結版面::數(const QString& 欄) const {
    const QVariant v = 欄位值(欄);
    if (v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok ? d : 0;
}

namespace {

// ---- The open receivables (payables) list ------------------------------------------------

struct 明細差異 {
    bool 收;
    // True takes the full name column, with a wider field, in place of the short name.
    bool 全銜;
};

// The open items list, one row per slip. Group 1 has no key and spans the list, carrying the
// heading and the grand totals; group 2 breaks on the party and only draws a rule. The party's
// subtotal is no footer but a column filled on the party's last line.
class 未結明細版面 : public 未結版面 {
  public:
    未結明細版面(const 未結列印::版面參數& p, 明細差異 d)
        : 未結版面(p, d.收 ? QStringLiteral("未收款明細表") : QStringLiteral("未付款明細表")), 差_(d) {
        const bool 收 = d.收;
        代號欄_ = 收 ? QStringLiteral("客戶代號") : QStringLiteral("廠商代號");
        名稱欄_ = (收 ? QStringLiteral("客戶") : QStringLiteral("廠商")) +
                  (d.全銜 ? QStringLiteral("全銜") : QStringLiteral("簡稱"));
        單號欄_ = 收 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號");
        應欄_ = 收 ? QStringLiteral("應收金額") : QStringLiteral("應付金額");
        已欄_ = 收 ? QStringLiteral("已收金額") : QStringLiteral("已付金額");
        const QString 已 = 收 ? QStringLiteral("已收") : QStringLiteral("已付");
        const QString 未 = 收 ? QStringLiteral("未收金額") : QStringLiteral("未付金額");
        const int 名寬 = d.全銜 ? 2700 : 1260;
        const int 寬 = d.全銜 && 收 ? 10710 : 10740;
        int x = 0;
        // Hands out the next left edge and moves x on. The five amount columns share what is left:
        // with full names on the receivables side (10710 - 5800) / 5 = 982 each. The last one
        // takes the remainder, so a division that leaves a rest still ends at the right edge.
        auto 下 = [&x](int w) { const int l = x; x += w; return l; };
        const int x代號 = 下(1000), x名稱 = 下(名寬), x日 = 下(1000), x單號 = 下(1100);
        const int 金寬 = (寬 - x) / 5;
        const int x應 = 下(金寬), x已 = 下(金寬), x折 = 下(金寬), x未 = 下(金寬), x小 = 下(寬 - x);
        QString 月頭, 日頭;
        if (d.全銜) {
            月頭 = 收 ? QStringLiteral("請款年月") : QStringLiteral("付款年月");
            日頭 = 收 ? QStringLiteral("銷貨日期") : QStringLiteral("採購日期");
        } else {
            月頭 = QStringLiteral("請款月");
            日頭 = 收 ? QStringLiteral("銷貨日") : QStringLiteral("進貨日");
        }
        範圍月_ = d.全銜 && !收 ? QStringLiteral("付款年月：") : QStringLiteral("請款年月：");
        範圍日_ = 收 ? QStringLiteral("銷貨日期：")
                     : d.全銜 ? QStringLiteral("採購日期：") : QStringLiteral("進貨日期：");
        // The column heading follows the kind of range, as do the two date fields of the detail.
        欄頭_日 = p.月份 ? 月頭 : 日頭;
        新增群組();
        建立頁首(寬, p.月份 ? 範圍月_ : 範圍日_,
                 {{QStringLiteral("Label2"), 收 ? QStringLiteral("客戶代號") : QStringLiteral("廠商代號"), x代號, 1000},
                  {QStringLiteral("Label3"),
                   d.全銜 ? (收 ? QStringLiteral("客　戶　名　稱") : QStringLiteral("廠　商　名　稱"))
                          : (收 ? QStringLiteral("客戶簡稱") : QStringLiteral("廠商簡稱")),
                   x名稱, 名寬},
                  {QStringLiteral("lbl日期1"), 欄頭_日, x日, 1000},
                  {QStringLiteral("Label11"), 收 ? QStringLiteral("銷貨單號") : QStringLiteral("採購單號"), x單號, 1100},
                  {QStringLiteral("Label5"), 應欄_, x應, 金寬, true},
                  {QStringLiteral("Label12"), 已欄_, x已, 金寬, true},
                  {QStringLiteral("Label19"), QStringLiteral("折  讓"), x折, 金寬, true},
                  {QStringLiteral("Label14"), 未, x未, 金寬, true},
                  {QStringLiteral("Label20"), QStringLiteral("小　計"), x小, 寬 - x小, true}});
        if (!d.全銜) 群組首(1)->高度 = 2280;
        auto* g2 = 新增群組(代號欄_);
        g2->高度 = 0;
        Detail->高度 = 405;
        const int 高 = d.全銜 ? 270 : 315;
        txt代號 = 加欄位(Detail, QStringLiteral("txt") + 代號欄_, x代號, 1000, 代號欄_, {}, 30, 高);
        txt名稱 = 加欄位(Detail, QStringLiteral("txt") + 名稱欄_, x名稱, 名寬, 名稱欄_, {}, 30, 高);
        // Month and date lie on the same spot; Detail_Format shows the one the range was given in.
        txt請款年月 = 加欄位(Detail, QStringLiteral("txt請款年月"), x日, 1000, {}, {}, 30, 高);
        txt異動日期 = 加欄位(Detail, QStringLiteral("txt異動日期"), x日, 1000, {}, {}, 30, 高);
        加欄位(Detail, QStringLiteral("txt") + 單號欄_, x單號, 1100, 單號欄_, {}, 30, 高);
        加欄位(Detail, QStringLiteral("txt") + 應欄_, x應, 金寬, 應欄_, 金額格式, 30, 高);
        fld已 = 加欄位(Detail, QStringLiteral("fld") + 已欄_, x已, 金寬, {}, 金額格式, 30, 高);
        txt折讓 = 加欄位(Detail, QStringLiteral("txt折讓"), x折, 金寬, {}, 金額格式, 30, 高);
        txt未 = 加欄位(Detail, QStringLiteral("txt") + 未, x未, 金寬, {}, 金額格式, 30, 高);
        txt小計 = 加欄位(Detail, QStringLiteral("txt小計"), x小, 寬 - x小, {}, {}, 30, 高);
        txt小計->對齊 = 水平對齊::靠右;
        // The received amount as stored is bound but hidden. The visible column is fld已, which
        // shows it less the allowance.
        auto* 載體 = 加欄位(Detail, QStringLiteral("txt") + 已欄_, x已, 金寬, 已欄_, 金額格式, 30, 高);
        載體->可見 = false;
        auto* f2 = 群組尾(2);
        f2->高度 = 15;
        加橫線(f2, QStringLiteral("Line2"), 0);
        auto* f1 = 群組尾(1);
        f1->高度 = 495;
        f1->新增標籤(QStringLiteral("Label15"), QStringLiteral("合　　計："), 0, 60, 1500, 300);
        // The engine sums this one because it is a stored column. The other three totals are of
        // computed values and are gathered in Detail_Format.
        auto* 應合 = 加欄位(f1, QStringLiteral("txt") + 應欄_ + QStringLiteral("合計"), x應, 金寬, 應欄_, 金額格式, 60);
        應合->彙總 = 彙總類型::合計;
        應合->範圍 = 彙總範圍::群組;
        txt已合計 = 加欄位(f1, QStringLiteral("txt") + 已欄_ + QStringLiteral("合計"), x已, 金寬, {}, 金額格式, 60);
        txt折讓合計 = 加欄位(f1, QStringLiteral("txt折讓合計"), x折, 金寬, {}, 金額格式, 60);
        txt未合計 = 加欄位(f1, QStringLiteral("txt") + 未 + QStringLiteral("合計"), x未, 金寬, {}, 金額格式, 60);
        加橫線(f1, QStringLiteral("Line3"), 420);
    }

  protected:
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        列_ = 0;
        // Column 3 has to be the party code, since it is compared with 代號欄_ later. Starting with
        // the first row's code sends that row to the ++行數_ branch, which takes the count from 0 to
        // 1.
        記住_ = 列印資料.是空的() ? QString() : 本列鍵(3);
    }
    void Detail_Format() override {
        // The received amount includes the allowance. With 1000 due, 300 received and 50 of that
        // allowed, the line prints 250, 50 and 700 open, which add up to 1000 again.
        const double 應 = 數(應欄_), 已 = 數(已欄_), 折 = 數(QStringLiteral("折讓"));
        fld已->設定值(已 - 折);
        txt未->設定值(應 - 已);
        txt折讓->設定值(折);
        txt請款年月->設定文字(遮罩(欄位文字(QStringLiteral("請款年月")), false));
        txt異動日期->設定文字(遮罩(欄位文字(QStringLiteral("異動日期")), true));
        txt請款年月->可見 = 參數_.月份;
        txt異動日期->可見 = !參數_.月份;
        if (列_ <= 列印資料.列上限()) {
            const QString 本 = 欄位文字(代號欄_);
            小計_ += 應 - 已;
            // The subtotal prints only where the next row has another party. Two slips of one
            // party with 700 and 200 open print nothing on the first line and 900 on the second;
            // then the sum starts again at 0.
            if (下一鍵(3) != 本) {
                txt小計->設定文字(數字格式化(數字文字(小計_)));
                txt小計->可見 = true;
                小計_ = 0;
            } else {
                txt小計->可見 = false;
            }
            if (本 != 記住_) {
                記住_ = 本;
                行數_ = 1;
            } else {
                ++行數_;
            }
            // Code and name show on the first line of a party only; the count goes back to 1 at
            // each change.
            txt代號->可見 = txt名稱->可見 = 行數_ == 1;
            // The grand totals add the same computed values that the lines print.
            已合_ += 已 - 折;
            未合_ += 應 - 已;
            折合_ += 折;
        }
        // Has to come after the look-ahead: moved up, 下一鍵 would compare with the row after the
        // next one.
        ++列_;
    }
    // The sums are complete here because the footer of the group over all rows follows the last
    // detail.
    void GroupFooter1_Format() override {
        txt已合計->設定值(已合_);
        txt未合計->設定值(未合_);
        txt折讓合計->設定值(折合_);
    }

  private:
    明細差異 差_;
    QString 代號欄_, 名稱欄_, 單號欄_, 應欄_, 已欄_, 範圍月_, 範圍日_, 欄頭_日;
    QString 記住_;
    int 行數_ = 0;
    double 小計_ = 0, 已合_ = 0, 未合_ = 0, 折合_ = 0;
    報表欄位 *txt代號, *txt名稱, *txt請款年月, *txt異動日期, *fld已, *txt折讓, *txt未, *txt小計;
    報表欄位 *txt已合計, *txt折讓合計, *txt未合計;
};

}  // namespace

namespace {

// ---- The open receivables with the slips' lines --------------------------------------------

class 未收明細版面 : public 未結版面 {
  public:
    // The wide list with one detail per slip line. Slip amounts stand in the footer of group 2,
    // keyed by the slip number, and the grand totals in the footer of group 1.
    explicit 未收明細版面(const 未結列印::版面參數& p) : 未結版面(p, QStringLiteral("未收款明細表")) {
        新增群組();
        建立頁首(14880, p.月份 ? QStringLiteral("請款年月：") : QStringLiteral("銷貨日期："),
                 {{"Label2", "客戶簡稱", 0, 1300},
                  {"Label3", "銷貨單號", 1300, 1100},
                  {"Label4", "單別", 2400, 600},
                  {"Label5", "產 品 代 號", 3000, 1500},
                  {"Label7", "產　　　品　　　名　　　稱", 4500, 3000},
                  {"Label8", "數  量", 7500, 900, true},
                  {"Label9", "單  價", 8400, 1000, true},
                  {"Label11", "稅   額", 9400, 1000, true},
                  {"Label12", "小    計", 10400, 1100, true},
                  {"Label13", "已沖金額", 11500, 1100, true},
                  {"Label14", "未收金額", 12600, 1100, true},
                  {"Label17", "總　計", 13700, 1180, true}});
        // The title follows the company name on one line.
        Label1->可見 = false;
        群組首(1)->高度 = 1365;
        txt頁次->上 = txt公司名稱->上 + 450;
        // Breaks on the slip, so its footer prints the tax, total, received and open amounts once
        // per slip.
        auto* g2 = 新增群組(QStringLiteral("銷貨單號"));
        g2->高度 = 0;
        Detail->高度 = 360;
        txt客戶簡稱 = 加欄位(Detail, "txt客戶簡稱", 0, 1300, "客戶簡稱");
        txt銷貨單號 = 加欄位(Detail, "txt銷貨單號", 1300, 1100, "銷貨單號");
        txt單別 = 加欄位(Detail, "txt單別", 2400, 600, "單別");
        加欄位(Detail, "txt產品代號", 3000, 1500, "產品代號");
        加欄位(Detail, "txt產品名稱", 4500, 3000, "產品名稱");
        // Quantity and price have no fixed format, so they are aligned by hand and set as text in
        // Detail_Format.
        txt數量 = 加欄位(Detail, "txt數量", 7500, 900);
        txt數量->對齊 = 水平對齊::靠右;
        txt單價 = 加欄位(Detail, "txt單價", 8400, 1000);
        txt單價->對齊 = 水平對齊::靠右;
        加欄位(Detail, "txt小計", 10400, 1100, "應收小計", 金額格式);
        auto* f2 = 群組尾(2);
        f2->高度 = 465;
        加橫線(f2, "Line4", 0);
        f2->新增標籤("Label24", "銷貨單小計：", 0, 60, 1300, 300);
        f2->新增標籤("Label25", "下單號碼：", 1300, 60, 1000, 300);
        加欄位(f2, "txt下單號碼", 2300, 1500, "下單號碼", {}, 60);
        f2->新增標籤("Label26", "發票號碼：", 3800, 60, 1000, 300);
        加欄位(f2, "txt發票號碼", 4800, 1500, "發票號碼", {}, 60);
        加欄位(f2, "txt應收稅額", 9400, 1000, "應收稅額", 金額格式, 60);
        加欄位(f2, "txt應收總計", 10400, 1100, "應收總計", 金額格式, 60);
        加欄位(f2, "txt已收金額", 11500, 1100, "已收金額", 金額格式, 60);
        加欄位(f2, "txt未收金額", 12600, 1100, "未收金額", 金額格式, 60);
        // Unbound: it gets the customer's open sum on the footer of the customer's last slip.
        txt客戶總計 = 加欄位(f2, "txt客戶總計", 13700, 1180, {}, 金額格式, 60);
        加橫線(f2, "Line5", 450);
        auto* f1 = 群組尾(1);
        f1->高度 = 510;
        f1->新增標籤("Label15", "總　　計：", 0, 60, 1500, 300);
        合計_[0] = 加欄位(f1, "txt應收稅額合計", 9400, 1000, {}, 金額格式, 60);
        合計_[1] = 加欄位(f1, "txt應收總計合計", 10400, 1100, {}, 金額格式, 60);
        合計_[2] = 加欄位(f1, "txt已收金額合計", 11500, 1100, {}, 金額格式, 60);
        合計_[3] = 加欄位(f1, "txt未收金額合計", 12600, 1100, {}, 金額格式, 60);
        加橫線(f1, "Line6", 480);
    }

  protected:
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::橫式;
        // Replaces the margins the base constructor set.
        頁面().上邊界 = 400;
        頁面().下邊界 = 500;
        頁面().左邊界 = 300;
        頁面().右邊界 = 200;
        列_ = 0;
        // Seeds both keys from the first row, customer in column 3 and slip number in column 0, so
        // its line counters go from 0 to 1. With no rows there is no key to read.
        if (!列印資料.是空的()) {
            記客戶_ = 本列鍵(3);
            記單號_ = 本列鍵(0);
        }
    }
    void GroupHeader1_Format() override {
        未結版面::GroupHeader1_Format();
        txt公司名稱->設定文字(參數_.公司名稱 + QStringLiteral("　未收款明細表"));
    }
    void Detail_Format() override {
        if (列_ <= 列印資料.列上限()) {
            const QString 客 = 欄位文字("客戶代號"), 單 = 欄位文字("銷貨單號");
            // Kept for the slip footer, which comes after the slip's last line. By then it tells
            // whether the next row, and with it the next slip, belongs to another customer.
            末客戶_ = 下一鍵(3) != 客;
            // Customer and slip are counted apart: a customer's second slip prints its number but
            // not the customer's name again.
            if (客 != 記客戶_) { 記客戶_ = 客; 客行_ = 1; } else ++客行_;
            txt客戶簡稱->可見 = 客行_ == 1;
            if (單 != 記單號_) { 記單號_ = 單; 單行_ = 1; } else ++單行_;
            txt銷貨單號->可見 = txt單別->可見 = 單行_ == 1;
        }
        ++列_;
        // Quantities and prices with their own decimals.
        txt數量->設定文字(數字格式化(數字文字(數("應收數量"))));
        txt單價->設定文字(數字格式化(數字文字(數("單價"))));
    }
    // Adds the slip amounts once per slip. They belong to the slip and not to the line, so adding
    // them in Detail_Format would count a slip of three lines three times.
    void GroupFooter2_Format() override {
        // The order must match 合計_, whose fields are filled by the same index.
        const char* 欄[] = {"應收稅額", "應收總計", "已收金額", "未收金額"};
        for (int i = 0; i < 4; ++i) 和_[i] += 數(QString::fromUtf8(欄[i]));
        客計_ += 數("未收金額");
        txt客戶總計->可見 = 末客戶_;
        // A customer with slips of 500 and 300 open gets 800 beside the second slip, and the sum
        // is cleared for the next customer.
        if (末客戶_) {
            txt客戶總計->設定值(客計_);
            客計_ = 0;
        }
    }
    void GroupFooter1_Format() override {
        for (int i = 0; i < 4; ++i) 合計_[i]->設定值(和_[i]);
    }

  private:
    報表欄位 *txt客戶簡稱, *txt銷貨單號, *txt單別, *txt數量, *txt單價, *txt客戶總計;
    報表欄位* 合計_[4];
    double 和_[4] = {0, 0, 0, 0};
    double 客計_ = 0;
    bool 末客戶_ = false;
    QString 記客戶_, 記單號_;
    int 客行_ = 0, 單行_ = 0;
};

// ---- Monthly totals ---------------------------------------------------------------------

enum class 每月種類 { 請款表1, 請款表2, 付款 };

// Monthly totals in three forms: billing with code and contact, billing with line numbers and a
// remarks column, and payments. Each month is a group with its own pages, count and totals.
class 每月總表版面 : public 未結版面 {
  public:
    每月總表版面(const 未結列印::版面參數& p, 每月種類 k)
        : 未結版面(p, k == 每月種類::付款 ? QStringLiteral("每月付款總表") : QStringLiteral("每月請款總表")),
          種_(k) {
        const bool 收 = k != 每月種類::付款;
        const bool 表2 = k == 每月種類::請款表2;
        const QString 對 = 收 ? QStringLiteral("客戶") : QStringLiteral("廠商");
        預設字型.大小 = 12;
        // The key is 請款年月 for payments too, because 每月語法 selects the month under that name on both
        // sides.
        auto* g = 新增群組(QStringLiteral("請款年月"));
        // Page numbers start again with each month; the page break after the group's footer puts
        // the next month on a new page.
        g->重新編頁 = true;
        // Table 2 drops the code and contact for a line number and a blank
        // remarks column to write in.
        QVector<欄頭> 欄;
        if (表2)
            欄 = {{"Label2", "客　　戶", 0, 2250},
                  {"Label4", "聯   絡   電   話", 2295, 2250},
                  {"Label7", "合　　計", 4590, 1620, true},
                  {"Label8", "稅　額", 6255, 1350, true},
                  {"Label9", "總　　計", 7650, 1620, true},
                  {"Label10", "備　　註", 9315, 1395}};
        else
            欄 = {{"Label2", 收 ? "客　　戶" : "廠　　商", 0, 2790},
                  {"Label4", "聯   絡   電   話", 2835, 1890},
                  {"Label5", "聯  絡  人", 4770, 1620},
                  {"Label7", "合　　計", 6435, 1440, true},
                  {"Label8", "稅　額", 7920, 1260, true},
                  {"Label9", "總　　計", 9225, 1485, true}};
        // The heading names the month of its page, not the range asked for.
        建立頁首(10710, 收 ? QStringLiteral("請款年月：") : QStringLiteral("付款年月："), 欄, 1, false);
        auto* h = 群組首(1);
        // Takes the place of the range that the heading was built without. The month is written
        // into it as text by GroupHeader1_Format, while the field bound to the raw column stays
        // hidden.
        fld請款年月 = 加欄位(h, "fld請款年月", 1260, 2400, {}, {}, 1200);
        加欄位(h, "txt請款年月", 1260, 1440, "請款年月", {}, 1200)->可見 = false;
        Detail->高度 = 345;
        if (表2) {
            // Exists in table 2 only; the other forms leave the pointer null.
            txt項次 = 加欄位(Detail, "txt項次", 0, 540);
            txt項次->對齊 = 水平對齊::靠右;
            加欄位(Detail, "txt客戶簡稱", 720, 1530, "客戶簡稱");
            加欄位(Detail, "txt電話1", 2295, 2250, "電話1");
            加欄位(Detail, "txt合計", 4590, 1620, "合計", 金額格式);
            加欄位(Detail, "txt稅額", 6255, 1350, "稅額", 金額格式);
            加欄位(Detail, "txt總計", 7650, 1620, "總計", 金額格式);
            加欄位(Detail, "txt備註", 9315, 1395);
        } else {
            加欄位(Detail, "txt" + 對 + "代號", 0, 1080, 對 + "代號");
            加欄位(Detail, "txt" + 對 + "簡稱", 1080, 1710, 對 + "簡稱");
            加欄位(Detail, "txt電話1", 2835, 1890, "電話1");
            加欄位(Detail, "txt聯絡人", 4770, 1620, "聯絡人");
            加欄位(Detail, "txt合計", 6435, 1440, "合計", 金額格式);
            加欄位(Detail, "txt稅額", 7920, 1260, "稅額", 金額格式);
            加欄位(Detail, "txt總計", 9225, 1485, "總計", 金額格式);
        }
        加橫線(Detail, "Line3", 330);
        auto* f = 群組尾(1);
        f->高度 = 495;
        f->換頁 = 換頁方式::之後;
        f->新增標籤("Label15", "合　　計：", 0, 60, 1260, 300);
        // Table 2 numbers its lines and gets no count in the footer, so txt筆數 stays null there.
        if (!表2) {
            txt筆數 = 加欄位(f, "txt筆數", 1260, 810, {}, {}, 60);
            txt筆數->對齊 = 水平對齊::置中;
            f->新增標籤("Label16", "件", 2070, 60, 400, 300);
        }
        const QString 大格式 = QStringLiteral("###,###,##0");
        // The totals use a larger type, so the first one starts left of its column but ends at the
        // same right edge: in table 2 3330 + 2880 = 4590 + 1620 = 6210, otherwise 4680 + 3195 =
        // 6435 + 1440 = 7875. Moving a column means moving both.
        for (auto [名, 欄, x, w, 格式] :
             {std::tuple{"Field2", "合計", 表2 ? 3330 : 4680, 表2 ? 2880 : 3195, 大格式},
              std::tuple{"Field1", "稅額", 表2 ? 6255 : 7920, 表2 ? 1350 : 1260, 大格式},
              std::tuple{"txt總金額", "總計", 表2 ? 7650 : 9225, 表2 ? 1620 : 1485, 金額格式}}) {
            auto* s = 加欄位(f, 名, x, w, 欄, 格式, 60, 360);
            s->彙總 = 彙總類型::合計;
            s->範圍 = 彙總範圍::群組;
            s->字型.大小 = 14;
        }
        加橫線(f, "Line2", 480);
    }

  protected:
    void ActiveReport_ReportStart() override { 頁面().方向 = 紙張方向::直式; }
    void GroupHeader1_Format() override {
        未結版面::GroupHeader1_Format();
        // "113 年 1 月": year and month without their leading zeros.
        const QString 月 = 欄位文字("請款年月");
        fld請款年月->設定文字(QString::number(月.left(3).toInt()) + QStringLiteral(" 年 ") +
                              QString::number(月.mid(3, 2).toInt()) + QStringLiteral(" 月"));
    }
    // One counter serves as line number and as the month's count. Three parties are numbered 1 to
    // 3 and the footer prints 3.
    void Detail_Format() override {
        ++筆數_;
        if (txt項次) txt項次->設定文字(QString::number(筆數_));
    }
    void GroupFooter1_Format() override {
        if (txt筆數) txt筆數->設定文字(QString::number(筆數_));
        // Cleared after it is printed, so the next month starts at 1.
        筆數_ = 0;
    }

  private:
    每月種類 種_;
    報表欄位* fld請款年月 = nullptr;
    報表欄位* txt項次 = nullptr;
    報表欄位* txt筆數 = nullptr;
    int 筆數_ = 0;
};

// ---- The unbilled sales slip lines --------------------------------------------------------

class 未請款版面 : public 未結版面 {
  public:
    // Lists the slip lines not yet billed. Group 1 spans the list and holds the heading and the
    // total; the slip group only draws a rule after a slip's last line.
    explicit 未請款版面(const 未結列印::版面參數& p) : 未結版面(p, QStringLiteral("未請款明細表")) {
        新增群組();
        建立頁首(10710, QStringLiteral("銷貨日期："),
                 {{"Label2", "銷貨單號", 0, 1400},
                  {"Label3", "銷貨日期", 1400, 1100},
                  {"Label4", "客戶簡稱", 2500, 1500},
                  {"Label5", "請款月", 4000, 800},
                  {"Label7", "產 品 代 號", 4800, 1500},
                  {"Label8", "產　　品　　名　　稱", 6300, 2800},
                  {"Label9", "小　計", 9100, 1610, true}});
        群組首(1)->高度 = 2280;
        新增群組(QStringLiteral("銷貨單號"))->高度 = 0;
        Detail->高度 = 405;
        txt銷貨單號 = 加欄位(Detail, "txt銷貨單號", 0, 1400);
        txt異動日期 = 加欄位(Detail, "txt異動日期", 1400, 1100);
        txt客戶簡稱 = 加欄位(Detail, "txt客戶簡稱", 2500, 1500, "客戶簡稱");
        txt請款年月 = 加欄位(Detail, "txt請款年月", 4000, 800, "請款年月");
        加欄位(Detail, "txt產品代號", 4800, 1500, "產品代號");
        加欄位(Detail, "txt產品名稱", 6300, 2800, "產品名稱");
        // Unbound, because the amount is multiplied by a factor before it prints.
        txt小計 = 加欄位(Detail, "txt小計", 9100, 1610, {}, 金額格式);
        群組尾(2)->高度 = 15;
        加橫線(群組尾(2), "Line2", 0);
        auto* f = 群組尾(1);
        f->高度 = 495;
        加橫線(f, "Line3", 0);
        f->新增標籤("Label24", "合　　計：", 0, 60, 1500, 300);
        txt合計 = 加欄位(f, "txt合計", 9100, 1610, {}, 金額格式, 60);
        txt合計->字型.大小 = 14;
        加橫線(f, "Line4", 480);
    }

  protected:
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        記單號_ = 列印資料.是空的() ? QString() : 列印資料.文字(0, 0).trimmed();
    }
    void Detail_Format() override {
        const QString 單 = 欄位文字("銷貨單號");
        if (單 != 記單號_) { 記單號_ = 單; 行_ = 1; } else ++行_;
        // What belongs to the slip as a whole shows on its first line only.
        txt銷貨單號->可見 = txt異動日期->可見 = txt客戶簡稱->可見 = txt請款年月->可見 = 行_ == 1;
        const QString 別 = 欄位文字("單別");
        txt銷貨單號->設定文字(單 + QLatin1Char(' ') + 別.left(1));
        txt異動日期->設定文字(遮罩(欄位文字("異動日期"), true));
        // The factor from 銷貨單別::號 depends on the slip's kind. The total adds the product and not
        // the stored amount, so the printed column adds up to the footer.
        const double v = 數("小計") * 銷貨單別::號(別, 欄位值(QStringLiteral("號")));
        txt小計->設定值(v);
        合計_ += v;
    }
    void GroupFooter1_Format() override { txt合計->設定值(合計_); }

  private:
    報表欄位 *txt銷貨單號, *txt異動日期, *txt客戶簡稱, *txt請款年月, *txt小計, *txt合計;
    QString 記單號_;
    int 行_ = 0;
    double 合計_ = 0;
};

// ---- Ageing -------------------------------------------------------------------------------

struct 帳齡差異 {
    // The flags are given by position in 建立未結版面: side, order by month, split by salesperson.
    bool 收;
    bool 依年月;
    bool 分業務;
};

// The ageing list in all its forms. Without a split, group 1 carries heading and totals and group
// 2 is the month or party key. With a split, group 1 is the salesperson, group 2 carries heading
// and totals, and group 3 is the key. 層 is the level of the heading group, and the key group is
// the one below it.
class 帳齡分析版面 : public 未結版面 {
  public:
    帳齡分析版面(const 未結列印::版面參數& p, 帳齡差異 d)
        : 未結版面(p, d.收 ? QStringLiteral("未收帳齡分析") : QStringLiteral("未付帳齡分析")), 差_(d) {
        const bool 收 = d.收;
        const QString 對 = 收 ? QStringLiteral("客戶") : QStringLiteral("廠商");
        月欄_ = 收 ? QStringLiteral("請款年月") : QStringLiteral("付款年月");
        未欄_ = 收 ? QStringLiteral("未收金額") : QStringLiteral("未付金額");
        if (d.分業務) {
            // Added first so that it becomes the outermost group; it relies on rows sorted by
            // salesperson, as 帳齡語法 does when the split is asked for.
            auto* s = 新增群組(QStringLiteral("業務員代號"));
            s->重新編頁 = true;
        }
        新增群組();
        const int 層 = d.分業務 ? 2 : 1;
        // The heading group is the inner one in the salesperson layouts.
        建立頁首於(層, 對);
        // The group whose open total the lines carry (the month or the
        // party), a thin rule after its last line.
        新增群組(d.依年月 ? 月欄_ : 對 + QStringLiteral("代號"))->高度 = 0;
        // The key group was added last, so it lies one level inside the heading group.
        auto* 鍵尾 = 群組尾(層 + 1);
        鍵尾->高度 = 15;
        加橫線(鍵尾, "Line4", 0);
        Detail->高度 = 405;
        txt月 = 加欄位(Detail, "txt" + 月欄_, 0, 800);
        txt月->前景色 = 藍;
        txt代號 = 加欄位(Detail, "txt" + 對 + "代號", 800, 1000, 對 + "代號");
        txt簡稱 = 加欄位(Detail, "txt" + 對 + "簡稱", 1800, 1300, 對 + "簡稱");
        txt簡稱->前景色 = 紅;
        txt電話 = 加欄位(Detail, "txt電話1", 3100, 1300, "電話1");
        int x = 4400;
        if (收) {
            txt合計 = 加欄位(Detail, "txt合計", x, 1000);
            txt合計->對齊 = 水平對齊::靠右;
            txt稅額 = 加欄位(Detail, "txt稅額", x + 1000, 900);
            txt稅額->對齊 = 水平對齊::靠右;
            x += 1900;
        }
        // Five equal columns fill the rest of the width: (10710 - 6300) / 5 = 882 for receivables
        // and (10710 - 4400) / 5 = 1262 for payables. 建立頁首於 repeats this sum for the headings, so
        // a change here must be made there too.
        const int w = (10710 - x) / 5;
        const QString 應 = 收 ? QStringLiteral("應收金額") : QStringLiteral("應付金額");
        const QString 已 = 收 ? QStringLiteral("已收金額") : QStringLiteral("已付金額");
        加欄位(Detail, "txt" + 應, x, w, 應, 金額格式);
        txt已 = 加欄位(Detail, "txt" + 已, x + w, w, 已, 金額格式);
        txt折 = 加欄位(Detail, "txt折讓金額", x + 2 * w, w, "折讓金額", 金額格式);
        auto* 未 = 加欄位(Detail, "txt" + 未欄_, x + 3 * w, w, 未欄_, 金額格式);
        未->前景色 = 紫;
        // Unbound: it carries the running open amount and shows only on the last line of a month
        // or party.
        txt未合計 = 加欄位(Detail, "txt" + 未欄_.left(2) + "合計", x + 4 * w, 10710 - x - 4 * w, {}, 金額格式);
        txt未合計->前景色 = 棕;
        auto* f = 群組尾(層);
        f->高度 = 495;
        加橫線(f, "Line2", 0);
        f->新增標籤("Label15", "合　　計：", 0, 60, 1500, 300);
        // A total over the group whose footer holds it: the whole list, or one salesperson's
        // section when split.
        auto 和 = [&](const QString& 名, const QString& 欄, int l, int ww, const QString& 格式) {
            auto* s = 加欄位(f, 名, l, ww, 欄, 格式, 60);
            s->彙總 = 彙總類型::合計;
            s->範圍 = 彙總範圍::群組;
            return s;
        };
        if (收) {
            // Has no format, so 合計列 writes the finished sum as text with its own decimals.
            txt合計1 = 和("txt合計1", "合計", 4400, 1000, {});
            txt合計1->對齊 = 水平對齊::靠右;
            txt稅額1 = 和("txt稅額1", "稅額", 5400, 900, {});
            txt稅額1->對齊 = 水平對齊::靠右;
        }
        和("txt" + 應 + "1", 應, x, w, 金額格式);
        和("txt" + 已 + "1", 已, x + w, w, 金額格式);
        和("txt折讓金額1", "折讓金額", x + 2 * w, w, 金額格式);
        // Spans the last two columns, so the open total ends at the right edge under the running
        // amounts.
        和("txt" + 未欄_ + "1", 未欄_, x + 3 * w, 10710 - x - 3 * w, 金額格式)->前景色 = 棕;
        f->新增線條("Line3", 0, 470, 10710, 470)->線寬 = 45;
        // Each salesperson's section ends its page.
        if (d.分業務) 群組尾(1)->換頁 = 換頁方式::之後;
    }

  protected:
    // Sets the heading's level before 建立頁首 runs, because that call builds into the header of 頁首層_.
    // Called from the constructor once the heading group exists.
    void 建立頁首於(int 層, const QString& 對) {
        // The heading repeats in the group of that level.
        const QString 未 = 差_.收 ? QStringLiteral("未收") : QStringLiteral("未付");
        QVector<欄頭> 欄{{"Label17", "年月", 0, 800},
                         {"Label20", "代  號", 800, 1000},
                         {"Label3", 對 + "簡稱", 1800, 1300},
                         {"Label11", 差_.收 ? "聯絡電話" : "聯 絡 電 話", 3100, 1300}};
        int x = 4400;
        if (差_.收) {
            欄 << 欄頭{"Label21", "稅前金額", x, 1000, true}
               << 欄頭{"Label22", "稅  額", x + 1000, 900, true};
            x += 1900;
        }
        const int w = (10710 - x) / 5;
        欄 << 欄頭{"Label5", 差_.收 ? "應收金額" : "應付金額", x, w, true}
           << 欄頭{"Label12", 差_.收 ? "已收金額" : "已付金額", x + w, w, true}
           << 欄頭{"Label2", 差_.收 ? "折  讓" : "折讓金額", x + 2 * w, w, true}
           << 欄頭{"Label14", 未 + "金額", x + 3 * w, w, true}
           << 欄頭{"Label19", 未 + "合計", x + 4 * w, 10710 - x - 4 * w, true};
        // Salesperson layouts: group 1 is the salesperson's section, the heading
        // its inner group, the page numbers the section's.
        頁首層_ = 層;
        建立頁首(10710, 差_.收 ? "請款年月：" : "付款年月：", 欄, 層 == 1 ? 0 : 1);
        Line1->線寬 = 45;
        // The salesperson's header prints nothing; it is there for the group and its page numbers.
        if (層 == 2) 群組首(1)->高度 = 0;
        // Whose list it is: the section's salesperson, or the filter typed.
        auto* h = 群組首(層);
        if (差_.分業務) {
            h->新增標籤("Label48", "業  務  員：", 0, 900, 1300, 300);
            加欄位(h, "txt業務員名稱", 1300, 3000, "業務員名稱", {}, 900);
        } else if (差_.收) {
            // Only undivided receivables show the salesperson filter as typed. The pair starts
            // hidden, and the pointers stay null in the other forms.
            lbl業務員 = h->新增標籤("lbl業務員", "業  務  員：", 0, 900, 1300, 300);
            txt業務員 = 加欄位(h, "txt業務員", 1300, 3000, {}, {}, 900);
            lbl業務員->可見 = txt業務員->可見 = false;
        }
    }
    void GroupHeader1_Format() override {
        未結版面::GroupHeader1_Format();
        if (txt業務員) {
            const QString 業 = 參數_.業務.trimmed();
            // Label and text appear only when a filter was typed.
            lbl業務員->可見 = txt業務員->可見 = !業.isEmpty();
            txt業務員->設定文字(業);
        }
    }
    void GroupHeader2_Format() override {
        // Group 2 holds the heading only in the split layouts; otherwise it is the key group and
        // has no heading texts.
        if (差_.分業務) 未結版面::GroupHeader1_Format();
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        列_ = 0;
    }
    QString 鍵(bool 下) const {
        // Column 0 is the month and column 1 the party code, on both sides. Column 11, used for
        // the split, is the salesperson's code in the select list of 收款分組, so its columns must
        // keep their order.
        const int 欄 = 差_.依年月 ? 0 : 1;
        // "*" is left without a salesperson, since there is no further row to read one from. The
        // separator keeps the two parts apart, so that "A1" with "2" is not taken for "A" with
        // "12".
        QString k = 下 ? 下一鍵(欄) : 本列鍵(欄);
        // A group ends with its salesperson's section too: one customer's
        // slips may name two salespeople, each with a section on pages of
        // its own, and a look-ahead by the customer alone would carry the
        // first section's open amount over and print it, added to the
        // second's, on the other salesperson's pages.
        if (差_.分業務 && k != QStringLiteral("*")) k += QLatin1Char('\x1f') + (下 ? 下一鍵(11) : 本列鍵(11));
        return k;
    }
    void Detail_Format() override {
        if (列_ <= 列印資料.列上限()) {
            const QString 本 = 鍵(false);
            // Adds up the open amounts of one key. Months with 100, 200 and 300 open for a
            // customer print 600 on the third line, and the sum returns to 0.
            未計_ += 數(未欄_);
            txt未合計->可見 = 鍵(true) != 本;
            if (txt未合計->可見) {
                txt未合計->設定值(未計_);
                未計_ = 0;
            }
            // 記住_ starts empty. A first row with a key takes the branch that sets 1, and one with
            // an empty key counts from 0 to 1, so both print as first lines.
            if (本 != 記住_) { 記住_ = 本; 行_ = 1; } else ++行_;
            const bool 首 = 行_ == 1;
            // By month only the month is left out on repeated lines; by party its code, name and
            // telephone are left out and each line shows its month.
            if (差_.依年月) {
                txt月->可見 = 首;
            } else {
                txt代號->可見 = txt簡稱->可見 = txt電話->可見 = 首;
            }
        }
        ++列_;
        txt月->設定文字(遮罩(欄位文字(月欄_), false));
        // Null for payables, which have neither of these two columns.
        if (txt合計) txt合計->設定文字(數字格式化(數字文字(數("合計"))));
        if (txt稅額) txt稅額->設定文字(數字格式化(數字文字(數("稅額"))));
        // Receivables print "0" for an empty received amount or allowance;
        // payables print empties empty.
        if (差_.收) {
            txt已->設定值(數("已收金額"));
            txt折->設定值(數("折讓金額"));
        }
    }
    void GroupFooter1_Format() override {
        // The totals stand in the footer of the heading group: group 1 here, group 2 in the split
        // layouts.
        if (!差_.分業務) 合計列();
    }
    void GroupFooter2_Format() override {
        if (差_.分業務) 合計列();
    }
    void 合計列() {
        // Reads the engine's finished sum and writes it back as formatted text, so it must run in
        // the footer of the group that is summed.
        if (txt合計1) txt合計1->設定文字(數字格式化(數字文字(txt合計1->數值())));
        if (txt稅額1) txt稅額1->設定文字(數字格式化(數字文字(txt稅額1->數值())));
    }

  private:
    帳齡差異 差_;
    QString 月欄_, 未欄_, 記住_;
    int 行_ = 0;
    double 未計_ = 0;
    報表欄位 *txt月, *txt代號, *txt簡稱, *txt電話, *txt已, *txt折, *txt未合計;
    報表欄位 *txt合計 = nullptr, *txt稅額 = nullptr, *txt合計1 = nullptr, *txt稅額1 = nullptr;
    報表標籤* lbl業務員 = nullptr;
    報表欄位* txt業務員 = nullptr;
};

}  // namespace

// Names are compared exactly and must agree with those the dialogs and 帳齡版面 build: receivables by
// month with the split give "rpt未收帳齡分析_" + "年月" + "1". Payables have no split form, as 帳齡版面 adds
// the "1" for receivables only. An unknown name gives null, on which 未結列印::列印 returns without
// output.
std::unique_ptr<報表版面> 建立未結版面(const QString& 名稱, const 未結列印::版面參數& p) {
    const QString n = 名稱;
    if (n == "rpt未收款明細表_全銜") return std::make_unique<未結明細版面>(p, 明細差異{true, true});
    if (n == "rpt未付款明細表_全銜") return std::make_unique<未結明細版面>(p, 明細差異{false, true});
    if (n == "rpt未收款明細表") return std::make_unique<未結明細版面>(p, 明細差異{true, false});
    if (n == "rpt未付款明細表") return std::make_unique<未結明細版面>(p, 明細差異{false, false});
    if (n == "rpt未收款明細表_印明細") return std::make_unique<未收明細版面>(p);
    if (n == "rpt每月請款總表") return std::make_unique<每月總表版面>(p, 每月種類::請款表1);
    // The name ending in 1 is the second table, with line numbers and remarks; the plain name is
    // 請款表1.
    if (n == "rpt每月請款總表1") return std::make_unique<每月總表版面>(p, 每月種類::請款表2);
    if (n == "rpt每月付款總表") return std::make_unique<每月總表版面>(p, 每月種類::付款);
    if (n == "rpt未請款明細表") return std::make_unique<未請款版面>(p);
    if (n == "rpt未收帳齡分析_客戶") return std::make_unique<帳齡分析版面>(p, 帳齡差異{true, false, false});
    if (n == "rpt未收帳齡分析_客戶1") return std::make_unique<帳齡分析版面>(p, 帳齡差異{true, false, true});
    if (n == "rpt未收帳齡分析_年月") return std::make_unique<帳齡分析版面>(p, 帳齡差異{true, true, false});
    if (n == "rpt未收帳齡分析_年月1") return std::make_unique<帳齡分析版面>(p, 帳齡差異{true, true, true});
    if (n == "rpt未付帳齡分析_廠商") return std::make_unique<帳齡分析版面>(p, 帳齡差異{false, false, false});
    if (n == "rpt未付帳齡分析_年月") return std::make_unique<帳齡分析版面>(p, 帳齡差異{false, true, false});
    return nullptr;
}
