/*
 * Lays out and fills the invoice detail list in four variants, with or without an item column and
 * a remark column. The constructor builds the labels, rules, data fields and total boxes from one
 * column table, so control names derived from that table tie the parts together. During a run the
 * start event resets the counters, the page header takes its texts from the session and the
 * hand-over area, and each detail line adds to the sums that the closing footer shows. An invoice
 * may span several adjacent rows but is counted and summed once.
 */
#include "invoiceregisters/rpt依單號排發票明細.h"

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
const QString 楷體 = QStringLiteral("標楷體");

// One printed column. 欄名 is both the data field's name and the stem of the control names, so
// renaming it also affects the look-ups by name further down.
struct 欄 {
    const char* 標題;
    const char* 欄名;
    int 左, 寬;
    水平對齊 對齊;
};

constexpr auto 左 = 水平對齊::靠左;
constexpr auto 中 = 水平對齊::置中;
constexpr auto 右 = 水平對齊::靠右;

// The columns of the four layouts: [品名][備註].
const QVector<欄>& 欄表(bool 品名, bool 備註) {
    // Each column starts 45 after the end of the one before it: 90 + 1350 = 1440, so the next
    // begins at 1485. Widening one means moving all those to its right. The variants with a remark
    // leave out 統一編號.
    static const QVector<欄> 表[2][2] = {
        {{{"發 票 號 碼", "發票號碼", 90, 1350, 左}, {"建檔日期", "建檔日期", 1485, 990, 中},
          {"發票月份", "發票月份", 2520, 990, 中},   {"客　　戶", "客戶簡稱", 3555, 1260, 左},
          {"統一編號", "統一編號", 4860, 1080, 中},  {"合　計", "合計", 5985, 1170, 右},
          {"稅　額", "稅額", 7200, 1170, 右},        {"總　計", "總計", 8415, 1170, 右},
          {"課稅別", "課稅別", 9630, 720, 中},       {"作廢", "作廢", 10395, 585, 中}},
         {{"發 票 號 碼", "發票號碼", 90, 1350, 左}, {"建檔日期", "建檔日期", 1485, 990, 中},
          {"發票月份", "發票月份", 2520, 990, 中},   {"客　　戶", "客戶簡稱", 3555, 1260, 左},
          {"合　計", "合計", 4860, 1080, 右},        {"稅　額", "稅額", 5985, 990, 右},
          {"總　計", "總計", 7020, 1080, 右},        {"課稅別", "課稅別", 8145, 720, 中},
          {"作廢", "作廢", 8910, 540, 中},           {"備　　註", "備註1", 9495, 1485, 左}}},
        {{{"發 票 號 碼", "發票號碼", 90, 1350, 左},          {"建檔日期", "建檔日期", 1485, 990, 中},
          {"發票月份", "發票月份", 2520, 990, 中},            {"客　　戶", "客戶簡稱", 3555, 1260, 左},
          {"統一編號", "統一編號", 4860, 1080, 中},           {"品　　　　　　　　名", "發票品名", 5985, 3735, 左},
          {"合　計", "合計", 9765, 1170, 右},                 {"稅　額", "稅額", 10980, 1170, 右},
          {"總　計", "總計", 12195, 1170, 右},                {"課稅別", "課稅別", 13410, 720, 中},
          {"作廢", "作廢", 14175, 585, 中}},
         {{"發 票 號 碼", "發票號碼", 90, 1350, 左},          {"建檔日期", "建檔日期", 1485, 990, 中},
          {"發票月份", "發票月份", 2520, 990, 中},            {"客　　戶", "客戶簡稱", 3555, 1260, 左},
          {"品　　　　　　　　名", "發票品名", 4860, 3735, 左}, {"合　計", "合計", 8640, 1080, 右},
          {"稅　額", "稅額", 9765, 990, 右},                  {"總　計", "總計", 10800, 1080, 右},
          {"課稅別", "課稅別", 11925, 720, 中},               {"作廢", "作廢", 12690, 540, 中},
          {"備　　註", "備註1", 13275, 1485, 左}}}};
    return 表[品名 ? 1 : 0][備註 ? 1 : 0];
}
}  // namespace

rpt依單號排發票明細::rpt依單號排發票明細(bool 品名, bool 備註) : 品名_(品名) {
    // The suffix tells the variants apart: none for the plain list, 1 with remarks, 2 with items,
    // 3 with both.
    setObjectName(QStringLiteral("rpt依單號排發票明細") +
                  (品名 ? (備註 ? QStringLiteral("3") : QStringLiteral("2"))
                        : (備註 ? QStringLiteral("1") : QString())));
    文件標題 = QStringLiteral("發票明細");
    預設字型 = {QStringLiteral("新細明體"), 11};
    // Both item variants end at the same edge: 14175 + 585 and 13275 + 1485 are each 14760.
    const int 右緣 = 品名 ? 14760 : (備註 ? 10980 : 10890);
    列印寬度 = 右緣;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    // This group has no field to break on, so it spans the whole report: its header serves as the
    // page heading and its footer holds the grand totals.
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 品名 ? 1365 : 2175;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 右緣 - 90, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 中;
    if (!品名) {
        lbl表名 = 首->新增標籤(QStringLiteral("lbl表名"), QString(), 4230, 540, 2610, 540);
        lbl表名->字型 = {楷體, 18};
        lbl表名->對齊 = 中;
    }
    // The item variants have no separate title line, so everything below it sits 810 higher: 450
    // instead of 1260, 720 instead of 1530, and likewise the rules, the captions and the header
    // height. These values have to be moved together.
    const int 頁上 = 品名 ? 450 : 1260, 日上 = 品名 ? 720 : 1530, 右欄 = 品名 ? 12600 : 8820;
    首->新增標籤(QStringLiteral("Label頁次"), QStringLiteral("頁　　次："), 右欄, 頁上, 1260, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 右欄 + 1170, 頁上, 990, 270);
    lbl發票月份 = 首->新增標籤(QStringLiteral("lbl發票月份"), QStringLiteral("發票月份："), 90, 日上, 1260, 270);
    txt日期1 = 首->新增欄位(QStringLiteral("txt日期1"), 1260, 日上, 1080, 270);
    首->新增標籤(QStringLiteral("Label至"), QStringLiteral("～"), 2340, 日上, 360, 270)->對齊 = 中;
    txt日期2 = 首->新增欄位(QStringLiteral("txt日期2"), 2700, 日上, 1080, 270);
    for (auto* f : {txt日期1, txt日期2}) f->對齊 = 中;
    首->新增標籤(QStringLiteral("Label印表"), QStringLiteral("印表日期："), 右欄, 日上, 1260, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 右欄 + 1170, 日上, 990, 270);
    const int 線 = 品名 ? 990 : 1800, 標題上 = 品名 ? 1080 : 1890, 底線 = 品名 ? 1350 : 2160;
    首->新增線條(QStringLiteral("Line1"), 90, 線, 右緣, 線);

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 480;
    Detail->高度 = 品名 ? 360 : 420;
    for (const 欄& c : 欄表(品名, 備註)) {
        const QString 名 = QString::fromUtf8(c.欄名);
        首->新增標籤(QStringLiteral("Label") + 名, QString::fromUtf8(c.標題), c.左, 標題上, c.寬, 270)->對齊 = 中;
        首->新增線條(QStringLiteral("Line") + 名, c.左, 底線, c.左 + c.寬, 底線);
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 名, c.左, 75, c.寬, 270, 名);
        f->對齊 = c.對齊;
        f->自動換行 = false;
        // Right alignment marks the amount columns: only these get the number format and a total
        // box in the footer. Column 合計 thus yields txt合計 in the detail and txt合計1 in the footer.
        // The total box has no data field, because voided invoices and repeated rows must stay out
        // of the sum.
        if (c.對齊 == 右) {
            f->輸出格式 = QStringLiteral("#,##0");
            auto* s = 尾->新增欄位(QStringLiteral("txt") + 名 + QStringLiteral("1"), c.左, 90, c.寬, 270);
            s->對齊 = 右;
        }
    }
    if (品名) {
        // One group per invoice, closed by a rule.
        新增群組(QStringLiteral("發票號碼"))->高度 = 0;
        // The invoice group is added after the page group, hence footer 2.
        報表區段* 單尾 = 群組尾(2);
        單尾->高度 = 15;
        單尾->新增線條(QStringLiteral("Line單號"), 90, 0, 右緣, 0);
    } else {
        Detail->新增線條(QStringLiteral("Line2"), 90, 405, 右緣, 405);
    }
    // These look-ups rely on all four variants having 合計, 稅額 and 總計 as right-aligned columns; the
    // cast itself checks nothing.
    txt合計1 = static_cast<報表欄位*>(尾->控制項(QStringLiteral("txt合計1")));
    txt稅額1 = static_cast<報表欄位*>(尾->控制項(QStringLiteral("txt稅額1")));
    txt總計1 = static_cast<報表欄位*>(尾->控制項(QStringLiteral("txt總計1")));
    尾->新增標籤(QStringLiteral("Label合計"), QStringLiteral("合　　計："), 90, 90, 1260, 270);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1260, 90, 630, 270);
    txt筆數->對齊 = 中;
    尾->新增標籤(QStringLiteral("Label件"), QStringLiteral("件"), 1890, 90, 360, 270);
    尾->新增線條(QStringLiteral("Line3"), 90, 450, 右緣, 450);
}

// Clears what a previous run accumulated, so that running the same object again does not carry on
// its page number and sums.
void rpt依單號排發票明細::ActiveReport_ReportStart() {
    頁面().方向 = 品名_ ? 紙張方向::橫式 : 紙張方向::直式;
    頁面().設定邊界(400, 品名_ ? 500 : 1000, 400, 200);
    m頁次 = 0;
    m筆數 = 0;
    m合計 = m稅額 = m總計 = 0;
    m前號.clear();
    m有前號 = false;
}

void rpt依單號排發票明細::GroupHeader1_Format() {
    // The page number is the count of header formats, which works because the header repeats on
    // every page.
    ++m頁次;
    // The caller has to leave the title in the hand-over area before the run. Without a title
    // label it is appended to the company name.
    const QString 標題 = 交接區().g傳遞參數;
    if (lbl表名) {
        lbl表名->設定標題(標題);
        txt公司名稱->設定文字(g().g公司名稱);
    } else {
        txt公司名稱->設定文字(g().g公司名稱 + QLatin1Char(' ') + 標題);
    }
    if (標題 == QStringLiteral("發票日報明細")) lbl發票月份->設定標題(QStringLiteral("建檔日期："));
    txt日期1->設定文字(g().g列印參數5);
    txt日期2->設定文字(g().g列印參數6);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(m頁次));
}

void rpt依單號排發票明細::Detail_Format() {
    const QString 號 = 欄位文字(QStringLiteral("發票號碼"));
    // Compares with the preceding row only, so the rows of one invoice must be adjacent. The
    // separate flag lets a first row with an empty number still count as a new invoice, although
    // m前號 is empty too.
    const bool 首行 = !m有前號 || 號 != m前號;
    m前號 = 號;
    m有前號 = true;
    auto 欄位 = [this](const char* 名) {
        return static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt") + QString::fromUtf8(名)));
    };
    if (!首行) {
        // A further item line of the same invoice: only its item name.
        for (auto* c : Detail->控制項())
            if (auto* f = dynamic_cast<報表欄位*>(c); f && f->objectName() != QStringLiteral("txt發票品名"))
                f->設定文字(QString());
        // Leaves before the sums: three item rows of an invoice with total 105 add 105, not 315.
        return;
    }
    // Voided invoices are counted here but not summed below. With one valid invoice of 100 + 5 and
    // one voided, the footer shows 2 invoices and a total of 105.
    ++m筆數;
    if (欄位文字(QStringLiteral("作廢")).trimmed() != QStringLiteral("Y")) {
        m合計 += 資料庫::val(欄位文字(QStringLiteral("合計")));
        m稅額 += 資料庫::val(欄位文字(QStringLiteral("稅額")));
        m總計 += 資料庫::val(欄位文字(QStringLiteral("總計")));
        // Only the mark Y is printed; other values of the field are blanked.
        欄位("作廢")->設定文字(QString());
    }
}

void rpt依單號排發票明細::GroupFooter1_Format() {
    // Formatted as the lines are: the format first, then the value.
    for (auto* f : {txt合計1, txt稅額1, txt總計1}) f->輸出格式 = QStringLiteral("#,##0");
    txt合計1->設定值(m合計);
    txt稅額1->設定值(m稅額);
    txt總計1->設定值(m總計);
    txt筆數->設定文字(QString::number(m筆數));
}
