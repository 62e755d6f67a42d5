/*
 * Prints the receipt and payment lists through one layout class driven by a style table of
 * columns. The constructor turns the style into captions, detail fields and footer sums, and the
 * events then fill them: the header numbers the pages and shows the range, the detail prints and
 * adds up a row, the footer writes the count and sums. The fields are held in lists matched to the
 * style's columns by position, so their order must not change after construction. The builders at
 * the end pair a style with the query that supplies its columns.
 */
#include "receivables/rpt收款清單.h"

#include <memory>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/輸出格式.h"
#include "platform/reporting/報表查詢來源.h"
#include "receivables/付款列印.h"

namespace {

// A program-numbered slip (ten digits, 1151219001) and a date (115/12/19)
// print whole in the lists' first two columns: the number's column and the
// date's are widened by the least that holds them, taken from the name
// column after them.
constexpr int 單號寬 = 1140, 日期左 = 1260, 日期寬 = 945, 名稱左 = 2250, 讓出 = 名稱左 - 2160;

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");

// Without a format the text passes through untouched, which names and slip numbers rely on.
// Otherwise blank stays blank, and a slash format works on a whole number: 1151219 becomes
// 115/12/19.
QString 遮罩(const QString& 值, const QString& 格式) {
    if (格式.isEmpty()) return 值;
    if (值.trimmed().isEmpty()) return {};
    if (格式.contains(QLatin1Char('/'))) return 格式化輸出(QVariant(qlonglong(資料庫::val(值))), 格式);
    return 格式化輸出(QVariant(資料庫::val(值)), 格式);
}

}  // namespace

// The condition parameter is moved from in the initializer list, so the body has to read 條件_ and
// not 條件.
收款清單版面::收款清單版面(const 清單樣式& 樣式, QString 連線字串, 語法 語法, 收款列印::條件 條件,
                           QString 公司名稱)
    : 樣式_(樣式),
      連線字串_(std::move(連線字串)),
      語法_(std::move(語法)),
      條件_(std::move(條件)),
      公司名稱_(std::move(公司名稱)) {
    setObjectName(樣式.物件名稱);
    文件標題 = 樣式.標題;
    預設字型 = {明體, 樣式.字大小};
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10800;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    // Repeating the group header on every page is what puts the heading there, since the page
    // header has no height; it also lets GroupHeader1_Format count pages.
    首->重複 = 重複方式::每頁;
    首->高度 = 樣式.首高;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl標題 = 首->新增標籤(QStringLiteral("lbl標題"), 樣式.標題, 3960, 540, 2970, 540);
    lbl標題->字型 = {楷體, 18};
    lbl標題->對齊 = 水平對齊::置中;
    首->新增方框(QStringLiteral("shp標題"), 3960, 540, 2970, 540);
    // The lower heading is placed upward from the header's bottom. For a height of 2280 the range
    // line stands at 1455, the rule at 1770, the captions at 1860 and their underlines at 2190,
    // which leaves 90 free.
    const int 列 = 樣式.首高 - 825;
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 8640, 列 - 270, 1260, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9900, 列 - 270, 900, 270);
    首->新增標籤(QStringLiteral("lbl範圍"), 條件_.依日期 ? 樣式.日期標題 : 樣式.單號標題, 90, 列, 1260, 270);
    txt範圍起 = 首->新增欄位(QStringLiteral("txt範圍起"), 1350, 列, 1170, 270);
    首->新增標籤(QStringLiteral("lbl至"), QStringLiteral("～"), 2520, 列, 270, 270);
    txt範圍迄 = 首->新增欄位(QStringLiteral("txt範圍迄"), 2790, 列, 1170, 270);
    首->新增標籤(QStringLiteral("lbl印表日期"), QStringLiteral("印表日期："), 8640, 列, 1260, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9900, 列, 900, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 列 + 315, 10800, 列 + 315);
    const int 欄頭 = 列 + 405;
    int n = 0;
    for (const 清單欄& c : 樣式.欄們) {
        ++n;
        // An untitled column gets no caption or underline but still has its detail field, and n
        // still advances, so label numbers follow column positions.
        if (!c.標題.isEmpty()) {
            auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), c.標題, c.左, 欄頭, c.寬, 300);
            h->對齊 = 水平對齊::置中;
            首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 欄頭 + 330, c.左 + c.寬, 欄頭 + 330);
        }
        auto* f = Detail->新增欄位(QStringLiteral("fld%1").arg(c.欄名), c.左, 60, c.寬, 300);
        f->對齊 = c.對齊;
        // The row has a fixed height with a rule at 405, so long text is kept on one line rather
        // than wrapped.
        f->自動換行 = false;
        // Appended for every column, titled or not, so that 欄位_[i] belongs to 欄們[i].
        欄位_ << f;
    }
    Detail->高度 = 420;
    Detail->新增線條(QStringLiteral("Line明細"), 90, 405, 10800, 405);
    // The remittance mark shares the left end of the cash column, so the field is made only when
    // the style asks for it and has a column named 現金. The query of such a style must also supply
    // 匯款.
    if (樣式.匯款標記) {
        for (int i = 0; i < 樣式.欄們.size(); ++i)
            if (樣式.欄們[i].欄名 == QStringLiteral("現金")) {
                匯款旁欄_ = 欄位_[i];
                匯款旁左_ = 樣式.欄們[i].左;
                txt匯款 = Detail->新增欄位(QStringLiteral("txt匯款"), 匯款旁左_, 60, 225, 300);
            }
    }

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 樣式.尾高;
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 90, 1260, 300);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 90, 630, 300);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("lbl件"), 樣式.計數字, 1980, 90, 360, 300);
    for (const 清單欄& c : 樣式.欄們) {
        if (!c.合計) continue;
        // The sum starts 500 further left than its column because totals run longer than single
        // amounts. The right edge is unchanged: a column at 4680 of width 990 and its sum at 4180
        // of width 1490 both end at 5670.
        auto* f = 尾->新增欄位(QStringLiteral("txt合計%1").arg(c.欄名), c.左 - 500, 90, c.寬 + 500, 300);
        f->對齊 = 水平對齊::靠右;
        合計欄位_ << f;
        // Sum and field are appended together, so the same index serves both in the footer.
        合計_ << 0;
    }
}

void 收款清單版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, 語法_.sql, 語法_.參數));
}

void 收款清單版面::GroupHeader1_Format() {
    ++m頁次;
    txt公司名稱->設定文字(公司名稱_);
    // The printed range comes from the normalised conditions, not from the text as it was passed
    // in.
    const 收款列印::條件 c = 條件_.正規化();
    if (c.依日期) {
        txt範圍起->設定文字(遮罩(c.日期起, QStringLiteral("###/##/##")));
        txt範圍迄->設定文字(遮罩(c.日期迄, QStringLiteral("###/##/##")));
    } else {
        txt範圍起->設定文字(c.單號起);
        txt範圍迄->設定文字(c.單號迄);
    }
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(m頁次));
}

void 收款清單版面::Detail_Format() {
    // Counts and sums build up as rows are formatted, so they are right only if a row is formatted
    // once.
    ++m筆數;
    int k = 0;
    for (int i = 0; i < 樣式_.欄們.size(); ++i) {
        const 清單欄& c = 樣式_.欄們[i];
        const QString 值 = 欄位文字(c.欄名);
        欄位_[i]->設定文字(遮罩(值, c.格式));
        // k advances on summed columns only, matching the order in which the constructor appended
        // the sums. In the detail list, columns 5, 6 and 9 go to sums 0, 1 and 2. The raw text is
        // added, before the format puts in thousands commas.
        if (c.合計) 合計_[k++] += 資料庫::val(值);
    }
    // The "V" of a remittance at the left end of the cash: the cash keeps
    // right of it.
    if (txt匯款)
        設定左端標記(txt匯款, QStringLiteral("V"), 欄位文字(QStringLiteral("匯款")) == QStringLiteral("1"),
                     匯款旁欄_, 匯款旁左_);
}

// Relies on all the detail rows having been formatted already, since it only writes out what they
// accumulated.
void 收款清單版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(m筆數));
    for (int i = 0; i < 合計欄位_.size(); ++i)
        合計欄位_[i]->設定文字(格式化輸出(QVariant(合計_[i]), QStringLiteral("#,##0")));
}

namespace {

const QString 日 = QStringLiteral("###/##/##");
const QString 金 = QStringLiteral("#,##0");
constexpr auto 左 = 水平對齊::靠左;
constexpr auto 中 = 水平對齊::置中;
constexpr auto 右 = 水平對齊::靠右;

// Both sides share one set of columns and differ in captions and query column names. A given
// reason becomes the title, so 運費 prints as 運費明細表, while a blank one falls back to the general
// title.
清單樣式 扣款樣式(bool 付款, const QString& 理由) {
    清單樣式 s;
    s.物件名稱 = 付款 ? QStringLiteral("rpt扣款折讓明細表_付款") : QStringLiteral("rpt扣款折讓明細表");
    s.標題 = 理由.trimmed().isEmpty() ? QStringLiteral("扣款折讓明細表") : 理由.trimmed() + QStringLiteral("明細表");
    s.日期標題 = 付款 ? QStringLiteral("付款日期：") : QStringLiteral("收款日期：");
    s.單號標題 = 付款 ? QStringLiteral("付款單號：") : QStringLiteral("銷帳單號：");
    // The values are positional: caption, query column, left, width, format, alignment, sum.
    // Columns stand 45 apart and the last ends at 8505 + 2295 = 10800, the print width, so
    // widening one means narrowing another. Only the deduction amount is summed.
    s.欄們 = {{付款 ? QStringLiteral("付款單號") : QStringLiteral("銷帳單號"),
               付款 ? QStringLiteral("付款單號") : QStringLiteral("銷帳單號"), 90, 1350, {}, 中},
              {QStringLiteral("日    期"), QStringLiteral("日期"), 1485, 1080, 日, 中},
              {付款 ? QStringLiteral("廠　商") : QStringLiteral("客　戶"),
               付款 ? QStringLiteral("廠商簡稱") : QStringLiteral("客戶簡稱"), 2610, 1350, {}, 左},
              {付款 ? QStringLiteral("付款月") : QStringLiteral("請款月"), QStringLiteral("請款年月"), 4005,
               810, QStringLiteral("###/##"), 中},
              {付款 ? QStringLiteral("採購單號") : QStringLiteral("銷貨單號"),
               付款 ? QStringLiteral("進貨單號") : QStringLiteral("銷貨單號"), 4860, 1170, {}, 中},
              {付款 ? QStringLiteral("應付金額") : QStringLiteral("應收金額"),
               付款 ? QStringLiteral("應付金額") : QStringLiteral("應收金額"), 6075, 1170, 金, 右},
              {QStringLiteral("扣款金額"), QStringLiteral("折讓金額"), 7290, 1170, 金, 右, true},
              {QStringLiteral("備              註"), QStringLiteral("備註"), 8505, 2295, {}, 左}};
    s.計數字 = QStringLiteral("筆");
    s.首高 = 2280;
    s.尾高 = 付款 ? 510 : 480;
    s.字大小 = 12;
    return s;
}

// A column of the detail list: where it stands and what it prints, with
// the receipt's caption and column and the payment's (none: the receipt's).
struct 明細清單格 {
    int 左, 寬;
    const char* 格式;
    水平對齊 對齊;
    bool 合計;
    // The query column names must match the result of the side's query; a null payment caption
    // marks a column that both sides share.
    const char *收標題, *收欄, *付標題 = nullptr, *付欄 = nullptr;
};

// clang-format off
const 明細清單格 明細清單格們[] = {
    {90, 單號寬, "", 中, false, "銷帳單號", "銷帳單號", "付款單號", "付款單號"},
    {日期左, 日期寬, "###/##/##", 中, false, "日　期", "日期"},
    {名稱左, 1170 - 讓出, "", 左, false, "客　戶", "客戶簡稱", "廠   商", "廠商簡稱"},
    {3375, 1260, "", 左, false, "支 票 號 碼", "支票號碼"},
    {4680, 990, "#,##0", 右, true, "支票金額", "支票金額"},
    {5715, 990, "#,##0", 右, true, "現    金", "現金"},
    {6750, 900, "###/##/##", 中, false, "到期日", "到期日"},
    {7695, 2070, "", 左, false, "入   帳   銀   行", "入帳銀行", "付   款   銀   行", "付款銀行"},
    {9810, 990, "#,##0", 右, true, "合    計", "合計"},
};
// clang-format on

// The detail list of receipts or payments: one line a write-off, the count
// "件" and the sums of cheque, cash and total, the "V" of a remittance.
清單樣式 明細清單樣式(bool 付款) {
    清單樣式 s;
    s.物件名稱 = 付款 ? QStringLiteral("rpt付款銷帳明細表") : QStringLiteral("rpt收款銷帳明細表");
    s.標題 = 付款 ? QStringLiteral("付款銷帳明細表") : QStringLiteral("收款銷帳明細表");
    s.日期標題 = 付款 ? QStringLiteral("付款日期：") : QStringLiteral("收款日期：");
    s.單號標題 = 付款 ? QStringLiteral("付款單號：") : QStringLiteral("銷帳單號：");
    for (const 明細清單格& c : 明細清單格們) {
        // The caption alone decides whether the payment's texts are used, so an entry with 付標題
        // needs 付欄 too, or its column name would come out empty.
        const bool 付 = 付款 && c.付標題;
        s.欄們.append({QString::fromUtf8(付 ? c.付標題 : c.收標題), QString::fromUtf8(付 ? c.付欄 : c.收欄),
                       c.左, c.寬, QString::fromUtf8(c.格式), c.對齊, c.合計});
    }
    s.計數字 = QStringLiteral("件");
    s.匯款標記 = true;
    // Header height, footer height and font size are not set here and keep the values 清單樣式 starts
    // with.
    return s;
}

}  // namespace

// Returns a newly allocated layout that nothing here deletes, so the caller must take charge of
// it.
收款清單版面* 建立收款清單(收款列印::報表 r, const QString& 連線字串, const 收款列印::條件& c,
                          const QString& 公司名稱) {
    using R = 收款列印::報表;
    清單樣式 s;
    if (r == R::明細表) {
        s = 明細清單樣式(false);
    } else if (r == R::未銷明細表) {
        s.物件名稱 = QStringLiteral("rpt收款未銷明細表");
        s.標題 = QStringLiteral("收款未銷明細表");
        s.日期標題 = QStringLiteral("銷帳日期：");
        s.單號標題 = QStringLiteral("銷帳單號：");
        // No column is marked for summing, so the footer shows just the count. The name column
        // gives up 90 for the wider number and date: 2250 + 1260 ends at 3510, clear of the cheque
        // amount at 3555.
        s.欄們 = {{QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號"), 90, 單號寬, {}, 中},
                  {QStringLiteral("收款日期"), QStringLiteral("日期"), 日期左, 日期寬, 日, 中},
                  {QStringLiteral("客　　戶"), QStringLiteral("客戶簡稱"), 名稱左, 1350 - 讓出, {}, 左},
                  {QStringLiteral("支票金額"), QStringLiteral("支票金額"), 3555, 990, 金, 右},
                  {QStringLiteral("現   金"), QStringLiteral("現金"), 4590, 990, 金, 右},
                  {QStringLiteral("收款未銷"), QStringLiteral("收款未銷"), 5625, 990, 金, 右},
                  {QStringLiteral("備　　　　　　註"), QStringLiteral("備註"), 6660, 4140, {}, 左}};
        s.計數字 = QStringLiteral("件");
        s.尾高 = 495;
    } else {
        // Any report other than the two above lands here. 銀行或理由 holds either a bank or a reason
        // depending on the report, and this branch reads it as the reason for the title.
        s = 扣款樣式(false, c.銀行或理由);
    }
    return new 收款清單版面(s, 連線字串, 收款列印::清單語法(r, c), c, 公司名稱);
}

// The style and the query must both be the payment's, because the style asks for columns such as
// 付款單號 and 廠商簡稱. The query comes from 收款列印, unlike the payment detail list's below.
收款清單版面* 建立付款扣款折讓清單(const QString& 連線字串, const 收款列印::條件& c,
                                  const QString& 公司名稱) {
    return new 收款清單版面(扣款樣式(true, c.銀行或理由), 連線字串, 收款列印::付款扣款折讓語法(c), c,
                            公司名稱);
}

// Uses the receipt's column table with the payment's names swapped in, and takes its query from
// 付款列印.
收款清單版面* 建立付款明細清單(const QString& 連線字串, const 收款列印::條件& c, const QString& 公司名稱) {
    return new 收款清單版面(明細清單樣式(true), 連線字串, 付款列印::清單語法(付款列印::報表::明細表, c), c,
                            公司名稱);
}
