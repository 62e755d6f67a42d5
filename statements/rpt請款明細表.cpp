/*
 * Builds one statement report from a layout declaration and fills it in while the base report
 * formats its sections. The constructor creates the controls once and files them by name in 控制項_;
 * the Format handlers find them there and change text, visibility, place and width. 取得欲列印陣列資料 has
 * to run first, since it sets the last row, the first statement's keys and the footer look-ups.
 * Detail_Format then adds each row to 累計_, GroupFooter2_Format turns that into totals and tax, and
 * GroupHeader2_Format clears it when customer or month changes. Controls keep what one statement
 * did to them, so the handlers set again whatever can differ in the next.
 */
#include "statements/rpt請款明細表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/補頁明細版面.h"

namespace {

const QString 楷體 = QStringLiteral("標楷體");

// A row's customer code as stored: a statement is one customer's, and two
// customers whose codes differ only by blanks never run together.
QString 客戶代號(const 列印陣列& a, int 列) {
    const QVariant v = a.值(4, 列);
    return v.isNull() ? QString() : v.toString();
}

}  // namespace

// The declaration is held by reference and must outlive the report; the registered ones live in a
// static map. The delivery is the report's own value, moved in.
rpt請款明細表::rpt請款明細表(const 請款版面宣告& 宣告, 請款明細交付 交付)
    : 宣告_(宣告), 交付_(std::move(交付)) {
    setObjectName(宣告_.名稱);
    文件標題 = 宣告_.名稱;
    列印寬度 = 宣告_.列印寬度;
    GroupHeader1 = 新增群組(QStringLiteral("客戶代號"));
    GroupHeader2 = 新增群組(QStringLiteral("請款年月"));
    // The repeated heading is formatted again on each page, and GroupHeader2_Format counts pages
    // by that.
    GroupHeader2->重複 = 重複方式::每頁;
    GroupFooter2 = 群組尾(2);
    GroupFooter1 = 群組尾(1);
    PageHeader->高度 = PageFooter->高度 = GroupHeader1->高度 = GroupFooter1->高度 = 0;
    // 建立欄 must come before 建立明細暫存, which skips a field name that is already filed in 控制項_. In the
    // other order the layout that prints 單別 as a column would get the field twice.
    建立表頭();
    建立欄();
    建立明細暫存();
    建立頁尾();
}

// ---- Sections --------------------------------------------------------------------------

void rpt請款明細表::建立表頭() {
    const 請款表頭宣告& h = 宣告_.表頭;
    報表區段* s = GroupHeader2;
    s->高度 = h.高;
    // Controls right of the customer column move by m while the wide boxes grow by w, so the edges
    // keep meeting. With both at 90, txt客戶 runs from 1080 to 8820, where Label41 now starts, and
    // txt頁次 ends at 9810 + 1080 = 10890, the right edge.
    const int m = h.位移, w = h.加寬;
    auto 欄位 = [&](const QString& 名稱, int 左, int 上, int 寬, int 高, double 大小,
                    const QString& 資料欄 = {}) {
        // The size goes on the report's shared default font just before the control is created, so
        // each creation has to set it anew or it would take the size of the control before.
        預設字型.大小 = 大小;
        報表欄位* f = s->新增欄位(名稱, 左, 上, 寬, 高, 資料欄);
        控制項_.insert(名稱, f);
        return f;
    };
    auto 標籤 = [&](const QString& 名稱, const QString& 標題, int 左, int 上, int 寬, int 高,
                    double 大小 = 11) {
        預設字型.大小 = 大小;
        報表標籤* l = s->新增標籤(名稱, 標題, 左, 上, 寬, 高);
        控制項_.insert(名稱, l);
        return l;
    };
    報表欄位* 公司 = 欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710 + w, 567, 18);
    公司->字型.名稱 = 楷體;
    公司->對齊 = 水平對齊::置中;
    欄位(QStringLiteral("txt地址"), 90, 495, 10710 + w, 270, 10)->對齊 = 水平對齊::置中;
    報表標籤* 標題 =
        標籤(QStringLiteral("lbl單別"), QStringLiteral("請款明細表"), 4230 + h.標題位移, 810, 2430, 495, 18);
    標題->字型.名稱 = 楷體;
    標題->對齊 = 水平對齊::置中;
    // Bound fields that stay invisible: they carry the row's values so that GroupHeader2_Format
    // can compose the visible customer, address and month texts from them. txt請款年月 is read by the
    // footer as well.
    const struct {
        const char* 名稱;
        int 左, 上, 寬, 高;
    } 隱藏[] = {{"客戶代號", 142, 850, 992, 284}, {"客戶全銜", 1134, 850, 992, 284},
                {"請款年月", 2126, 850, 992, 284}, {"郵遞區號", 142, 1134, 992, 283},
                {"通訊地址", 1140, 1140, 990, 285}};
    for (const auto& c : 隱藏) {
        const QString 欄 = QString::fromUtf8(c.名稱);
        欄位(QStringLiteral("txt") + 欄, c.左, c.上, c.寬, c.高, 10, 欄)->可見 = false;
    }
    欄位(QStringLiteral("txt客戶"), 1080, 1650, 7650 + w, 360, 14);
    標籤(QStringLiteral("Label8"), QStringLiteral("客戶名稱:"), 90, 1710, 1080, 270);
    標籤(QStringLiteral("Label41"), QStringLiteral("頁　　次:"), 8730 + m, 1710, 1170, 270);
    欄位(QStringLiteral("txt頁次"), 9720 + m, 1710, 1080, 270, 11);
    標籤(QStringLiteral("Label9"), QStringLiteral("送貨地址:"), 90, 2025, 1080, 270);
    欄位(QStringLiteral("txt客戶地址"), 1080, 2025, 4950 + h.地址加寬, 270, 11);
    標籤(QStringLiteral("lbl統一編號"), QStringLiteral("統一編號:"), 6030 + m, 2025, 1080, 270);
    欄位(QStringLiteral("txt統一編號"), 7020 + m, 2025, 1710, 283, 11, QStringLiteral("統一編號"));
    標籤(QStringLiteral("Label12"), QStringLiteral("印表日期:"), 8730 + m, 2025, 1170, 270);
    欄位(QStringLiteral("txt印表日期"), 9720 + m, 2025, 1080, 270, 11);
    標籤(QStringLiteral("Label34"), QStringLiteral("聯  絡  人:"), 90, 2340, 1080, 270);
    欄位(QStringLiteral("txt聯絡人"), 1080, 2340, 1800 + w, 270, 11, QStringLiteral("聯絡人"));
    標籤(QStringLiteral("Label40"), QStringLiteral("聯絡電話:"), 2880 + m, 2340, 1080, 270);
    欄位(QStringLiteral("txt電話1"), 3870 + m, 2340, 2160, 270, 11, QStringLiteral("電話1"));
    標籤(QStringLiteral("Label35"), QStringLiteral("傳真號碼:"), 6030 + m, 2340, 1080, 270);
    欄位(QStringLiteral("txt傳真號碼"), 7020 + m, 2340, 1710, 270, 11, QStringLiteral("傳真號碼"));
    標籤(QStringLiteral("Label13"), QStringLiteral("請款年月:"), 8730 + m, 2340, 1170, 270);
    欄位(QStringLiteral("txt請款月"), 9720 + m, 2340, 1080, 270, 11);
    if (h.有欄標題) s->新增線條(QStringLiteral("Line4"), 90, 2640, 10800 + w, 2640);
}

void rpt請款明細表::建立欄() {
    const 請款表頭宣告& h = 宣告_.表頭;
    const 請款明細區宣告& d = 宣告_.明細區;
    Detail->高度 = d.高;
    Detail->可見 = d.可見;
    for (const 請款欄宣告& c : 宣告_.欄) {
        // A column without 標題名 adds only its detail field, no caption and no underline, so two
        // fields can stand under one caption.
        if (h.有欄標題 && !c.標題名.isEmpty()) {
            預設字型.大小 = h.欄標題字型;
            const int 高 = c.標題名 == u"lbl備註" ? qMax(283, h.欄標題高) : h.欄標題高;
            報表標籤* l = GroupHeader2->新增標籤(c.標題名, c.標題, c.標題左, h.欄標題上, c.標題寬, 高);
            l->對齊 = 水平對齊::置中;
            // Captions are filed too because GroupHeader2_Format rewrites lbl備註 when the column
            // can hold either remark or invoice number.
            控制項_.insert(c.標題名, l);
            GroupHeader2->新增線條(c.線名, c.線起, h.標題線上, c.線迄, h.標題線上);
        }
        預設字型.大小 = d.字型;
        報表欄位* f = Detail->新增欄位(c.欄位名, c.欄位左, d.欄上, c.欄位寬, d.欄高, c.資料欄);
        f->對齊 = c.對齊;
        f->輸出格式 = c.格式;
        控制項_.insert(c.欄位名, f);
    }
    if (d.線上 >= 0)
        Detail->新增線條(QStringLiteral("Line35"), 90, d.線上, 10800 + h.加寬, d.線上);
    // One extra column: the remark and the invoice number share its place and the
    // option shows one of them.
    if (宣告_.額外 == 請款額外欄::擇一) {
        // Both start hidden; 逐行明細 decides again on every line which of the two appears.
        顯示(QStringLiteral("txt備註"), false);
        顯示(QStringLiteral("txt發票號碼"), false);
    }
}

// Hidden detail fields bound to the slip kind and the slip's own totals. 逐行明細 and 逐單明細 read them
// without a null check, so they have to exist in each layout, printed or not.
void rpt請款明細表::建立明細暫存() {
    預設字型.大小 = 11;
    const struct {
        const char* 名稱;
        const char* 欄;
        int 左, 寬;
    } 暫存[] = {{"txt單別", "單別", 850, 709},
                {"txt單號合計", "合計", 1559, 1134},
                {"txt單號稅額", "稅額", 2700, 1140},
                {"txt單號總計", "總計", 3827, 1134}};
    for (const auto& c : 暫存) {
        const QString 名稱 = QString::fromUtf8(c.名稱);
        if (控制項_.contains(名稱)) continue;  // 表2 prints the slip kind
        報表欄位* f = Detail->新增欄位(名稱, c.左, 567, c.寬, 283, QString::fromUtf8(c.欄));
        f->可見 = false;
        if (名稱 != u"txt單別") f->輸出格式 = QStringLiteral("#,##0");
        控制項_.insert(名稱, f);
    }
}

void rpt請款明細表::建立頁尾() {
    const 請款頁尾宣告& p = 宣告_.頁尾;
    報表區段* s = GroupFooter2;
    s->高度 = p.高;
    const QString 千分位 = QStringLiteral("#,##0");
    auto 欄位 = [&](const QString& 名稱, int 左, int 上, int 寬, int 高, double 大小,
                    const QString& 資料欄 = {}, bool 可見 = true) {
        預設字型.大小 = 大小;
        報表欄位* f = s->新增欄位(名稱, 左, 上, 寬, 高, 資料欄);
        f->可見 = 可見;
        // An unbound box is taken for an amount and gets the thousands format; a bound one is left
        // as text, except the tax rate. The two unbound text lines have this undone at the end of
        // the method.
        if (資料欄.isEmpty() || 資料欄 == u"發票稅率") f->輸出格式 = 千分位;
        控制項_.insert(名稱, f);
        return f;
    };
    auto 標籤 = [&](const QString& 名稱, const QString& 標題, int 左, int 上, int 寬,
                    bool 可見 = true) {
        預設字型.大小 = 11;
        報表標籤* l = s->新增標籤(名稱, 標題, 左, 上, 寬, 270);
        l->可見 = 可見;
        控制項_.insert(名稱, l);
        return l;
    };
    // The rule at the footer's top stands 30 below the last line: the strokes
    // under a compact line of type reach into the footer's first twips.
    if (!p.頂線名.isEmpty()) s->新增線條(p.頂線名, 90, 30, p.右緣, 30);
    欄位(QStringLiteral("txt總計"), 8910, 75, p.總計寬, p.總計高, p.總計字型)->對齊 = 水平對齊::靠右;
    標籤(QStringLiteral("Label44"), p.合計標題, 90, 105, p.合計標題寬);
    欄位(QStringLiteral("txt合計"), p.合計左, p.金額上, 1620, p.金額高, p.金額字型);
    標籤(QStringLiteral("Label46"), QStringLiteral("稅　　額:"), 3960, 105, 1080);
    欄位(QStringLiteral("txt稅額"), 5040, p.金額上, 1620, p.金額高, p.金額字型);
    // Hidden, like txt稅率別 below: both only feed the tax calculation in GroupFooter2_Format.
    欄位(QStringLiteral("txt發票稅率"), 6660, 105, 1170, 270, 11, QStringLiteral("發票稅率"), false);
    標籤(QStringLiteral("Label47"), QStringLiteral("總　　計:"), 7830, 105, 1080);
    欄位(QStringLiteral("txt本期總計"), 8910, 420, p.總計寬, p.總計高, p.總計字型, {}, false)->對齊 =
        水平對齊::靠右;
    標籤(QStringLiteral("lbl收款方式"), QStringLiteral("收款方式:"), 90, 450, 1080);
    欄位(QStringLiteral("txt收款方式"), 1170, 450, 2790, 270, 11, QStringLiteral("收款方式"));
    // Three captions, and their three values, share the place at 3960 and 5040.
    // GroupFooter2_Format shows one pair there, or moves the 前期未收 pair to the left when both
    // balances print.
    標籤(QStringLiteral("lbl前期未收"), QStringLiteral("前期未收:"), 3960, 450, 1080, false);
    標籤(QStringLiteral("lbl統編"), QStringLiteral("統一編號:"), 3960, 450, 1080, false);
    標籤(QStringLiteral("lbl本期已收"), QStringLiteral("本期已收:"), 3960, 450, 1080, false);
    欄位(QStringLiteral("txt前期未收"), 5040, p.餘額值上, 1620, p.餘額值高, p.餘額字型, {}, false);
    欄位(QStringLiteral("txt本期已收"), 5040, p.餘額值上, 1620, p.餘額值高, p.餘額字型, {}, false);
    欄位(QStringLiteral("txt統編"), 5040, 450, 2790, 270, 11, QStringLiteral("統一編號"), false);
    欄位(QStringLiteral("txt稅率別"), 6660, 450, 1170, 270, 11, QStringLiteral("稅率別"), false);
    標籤(QStringLiteral("lbl本期總計"), QStringLiteral("本期總計:"), 7830, 450, 1080, false);
    s->新增線條(QStringLiteral("Line36"), 90, 810, p.右緣, 810);
    if (p.附單據) {
        標籤(QStringLiteral("lbl備註1"), QStringLiteral("備　　註:"), 90, 900, 1080);
        標籤(QStringLiteral("lbl備註2"), QStringLiteral("內附單據"), 1170, 900, 1170);
        標籤(QStringLiteral("lbl備註3"), QStringLiteral("張"), 3060, 900, 1080);
        s->新增線條(QStringLiteral("Line38"), 90, 2520, p.右緣, 2520);
    }
    欄位(QStringLiteral("txt發票明細"), 90, p.發票上, p.發票寬, 270, 11);
    報表標籤* 附註 = 標籤(QStringLiteral("lbl系統設定"), {}, p.系統設定左, p.發票上, 3060);
    附註->字型.大小 = 10;
    附註->對齊 = 水平對齊::靠右;
    欄位(QStringLiteral("txt請款備註"), 90, p.備註上, p.發票寬, 270, 11);
    // Unbound boxes print their values; the invoice and remark lines are text.
    for (const char* n : {"txt發票明細", "txt請款備註"})
        static_cast<報表欄位*>(控制項_.value(QString::fromUtf8(n)))->輸出格式.clear();
}

// Null when no control has the name or the control carries no text. Names that only some layouts
// have are tested by the callers; txt金額 is not, so a declaration must include it.
報表文字* rpt請款明細表::文字控制項(const QString& 名稱) const {
    return dynamic_cast<報表文字*>(控制項_.value(名稱));
}

// An unknown name is ignored, which lets the line code toggle columns that a layout doesn't have.
void rpt請款明細表::顯示(const QString& 名稱, bool 可見) {
    if (報表控制項* c = 控制項_.value(名稱)) c->可見 = 可見;
}

// ---- Rows and paper ------------------------------------------------------------------

void rpt請款明細表::取得欲列印陣列資料(const 列印陣列& 陣列) {
    報表版面::取得欲列印陣列資料(陣列);
    // An index, not a count: below zero there are no rows, and neither the first-row keys nor the
    // loop below touch the array.
    最後列_ = 陣列.列上限();
    if (最後列_ >= 0) {
        上次單號_ = 陣列.文字(0, 0);
        上次年月_ = 陣列.文字(3, 0);
        上次客戶_ = 客戶代號(陣列, 0);
    }
    頁數_ = 0;
    帳單結束_ = false;
    累計_ = {};
    查詢_.clear();
    const bool 餘額 = 列印(交付_.開關.列印前期未收) || 列印(交付_.開關.列印本期已收);
    // The footers' look-ups of every statement at once, before the first page.
    QVector<請款合計::帳單> 帳單們;
    for (int r = 0; r <= 最後列_; ++r) {
        const QString 客戶 = 客戶代號(陣列, r), 年月 = 陣列.文字(3, r);
        // A statement starts where customer or month differs from the row before. Rows A/11301,
        // A/11301, A/11302, B/11302 give three statements. This relies on the rows arriving
        // grouped; a pair that came back later would be listed again.
        if (r > 0 && 客戶 == 客戶代號(陣列, r - 1) && 年月 == 陣列.文字(3, r - 1)) continue;
        帳單們.append({客戶, 年月});
    }
    資料庫連線 cn(交付_.連線字串);
    查詢_ = 請款合計::讀取帳單查詢(cn, 帳單們, 餘額);
}

void rpt請款明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    // Any value other than exactly A4 takes the half-sheet path; the progress and end handlers
    // make the same test and must stay in step with it.
    if (交付_.紙張 == u"A4") {
        頁面().設定邊界(400, 1000, 400, 200);
    } else {
        設定半張紙(頁面(), 半張紙時機::開始, true, {});
        頁面().設定邊界(400, 500, 400, 200);
    }
    列_ = 0;
}

void rpt請款明細表::ActiveReport_PrintProgress() {
    設定半張紙(頁面(), 半張紙時機::列印中, 交付_.紙張 != u"A4", {});
}

void rpt請款明細表::ActiveReport_ReportEnd() {
    設定半張紙(頁面(), 半張紙時機::結束, 交付_.紙張 != u"A4", g().g半張紙);
}

bool rpt請款明細表::統編下移() const {
    return 交付_.選項.統編 && !請款明細::隱藏統編(交付_.開關);
}

// ---- Heading ---------------------------------------------------------------------------

void rpt請款明細表::GroupHeader2_Format() {
    // The month is three digits of year and two of month, and toInt drops leading zeros: 11305
    // prints as 113年5月.
    const QString 年月 = 文字控制項(QStringLiteral("txt請款年月"))->文字().trimmed();
    文字控制項(QStringLiteral("txt請款月"))
        ->設定文字(QStringLiteral("%1年%2月").arg(年月.left(3).toInt()).arg(年月.mid(3, 2).toInt()));
    文字控制項(QStringLiteral("txt印表日期"))->設定文字(今日日期斜線());
    文字控制項(QStringLiteral("txt公司名稱"))->設定文字(交付_.公司名稱);
    文字控制項(QStringLiteral("txt地址"))
        ->設定文字(交付_.公司地址 + QStringLiteral("  TEL：") + 交付_.公司電話 +
                   QStringLiteral("  FAX：") + 交付_.公司傳真);
    // The raw value, not the box's text, because 上次客戶_ holds the code untrimmed as 客戶代號() returns
    // it.
    const QString 客戶 = 欄位值(QStringLiteral("客戶代號")).toString();
    文字控制項(QStringLiteral("txt客戶"))
        ->設定文字(文字控制項(QStringLiteral("txt客戶代號"))->文字() + QStringLiteral("　") +
                   文字控制項(QStringLiteral("txt客戶全銜"))->文字());
    // The outer trim removes the joining blank when the postal code or the address is empty.
    文字控制項(QStringLiteral("txt客戶地址"))
        ->設定文字((文字控制項(QStringLiteral("txt郵遞區號"))->文字().trimmed() + QLatin1Char(' ') +
                    文字控制項(QStringLiteral("txt通訊地址"))->文字().trimmed())
                       .trimmed());
    // The customer's number moves to the footer: the address takes its room up to
    // the print-date label.
    const bool 下移 = 統編下移();
    顯示(QStringLiteral("lbl統一編號"), !下移);
    顯示(QStringLiteral("txt統一編號"), !下移);
    報表控制項* 地址 = 控制項_.value(QStringLiteral("txt客戶地址"));
    // Set on both branches. With no shift the wide form is 8730 - 1080 = 7650.
    地址->寬 = 下移 ? 控制項_.value(QStringLiteral("Label12"))->左 - 地址->左
                    : 4950 + 宣告_.表頭.地址加寬;
    if (宣告_.額外 == 請款額外欄::擇一) {
        if (auto* l = 文字控制項(QStringLiteral("lbl備註")))
            l->設定文字(交付_.選項.欄位 == 請款明細::列印欄位::備註 ? QStringLiteral("備      註")
                                                                    : QStringLiteral("發票號碼"));
    }
    // A heading repeated on a further page of the same statement skips this, so totals and page
    // number run on: pages 1 and 2 for one customer, then 1 again for the next.
    if (客戶 != 上次客戶_ || 年月 != 上次年月_) {
        上次客戶_ = 客戶;
        上次年月_ = 年月;
        累計_ = {};
        頁數_ = 0;
    }
    ++頁數_;
    文字控制項(QStringLiteral("txt頁次"))->設定文字(QString::number(頁數_));
}

// ---- Lines -----------------------------------------------------------------------------

void rpt請款明細表::Detail_Format() {
    // 列_ must advance once per formatted row, in step with the record that 欄位文字 reads; otherwise
    // the look-ahead below compares the wrong rows. Calls past the last row do nothing.
    if (列_ > 最後列_) return;
    const QString 單號 = 欄位文字(QStringLiteral("銷貨單號"));
    const QString 年月 = 欄位文字(QStringLiteral("請款年月"));
    const QString 客戶 = 客戶代號(列印資料, 列_);
    const bool 末列 = 列_ + 1 > 最後列_;
    // After the last row an asterisk stands for the next keys, so the comparisons differ and the
    // last slip and statement close like any other.
    const QString 下單號 = 末列 ? QStringLiteral("*") : 列印資料.文字(0, 列_ + 1);
    const QString 下年月 = 末列 ? QStringLiteral("*") : 列印資料.文字(3, 列_ + 1);
    const QString 下客戶 = 末列 ? QStringLiteral("*") : 客戶代號(列印資料, 列_ + 1);
    if (下年月 != 年月 || 下客戶 != 客戶) 帳單結束_ = true;
    if (宣告_.明細 == 請款明細種類::逐單)
        逐單明細(單號);
    else
        逐行明細(單號, 下單號 != 單號);
    ++列_;
}

void rpt請款明細表::逐單明細(const QString& 單號) {
    // Every field prints as read; the slip's signed 合計 is its amount.
    const double 合計 = 文字控制項(QStringLiteral("txt金額"))->數值();
    累計_.小計 += 合計;
    累計_.加入單據(單號, 文字控制項(QStringLiteral("txt單號合計"))->數值(),
                   文字控制項(QStringLiteral("txt單號稅額"))->數值(),
                   文字控制項(QStringLiteral("txt單號總計"))->數值());
}

void rpt請款明細表::逐行明細(const QString& 單號, bool 單據末行) {
    報表文字* 單別 = 文字控制項(QStringLiteral("txt單別"));
    報表文字* 數量 = 文字控制項(QStringLiteral("txt數量"));
    報表文字* 金額 = 文字控制項(QStringLiteral("txt金額"));
    // Zero counts as a return too: only a number above zero keeps the amount's sign.
    const bool 銷貨 = 銷貨單別::號(單別->文字(), 欄位值(QStringLiteral("號"))) > 0;
    const double 小計 = 欄位值(QStringLiteral("小計")).toDouble();
    if (數量) {
        const QString 原 = 數量->文字().trimmed();
        // A return's quantity with its sign turned on the text, every digit kept.
        const QString 負 = 原.startsWith(u'-')   ? 原.mid(1)
                          : 原.startsWith(u'+') ? QStringLiteral("-") + 原.mid(1)
                                                : QStringLiteral("-") + 原;
        // 3.50 on a return becomes -3.50, and -2 becomes 2. An empty quantity stays empty instead
        // of turning into a lone minus.
        數量->設定文字(數字格式化(銷貨 || 原.isEmpty() ? 原 : 負));
    }
    // A return with 小計 1200 shows -1,200. The sum below reads the box back, so the sign must be
    // set first.
    金額->設定值(銷貨 ? 小計 : -小計);
    累計_.小計 += 金額->數值();
    // The slip's own totals, repeated on its lines, count once: on its last line.
    if (單據末行)
        累計_.加入單據(單號, 文字控制項(QStringLiteral("txt單號合計"))->數值(),
                       文字控制項(QStringLiteral("txt單號稅額"))->數值(),
                       文字控制項(QStringLiteral("txt單號總計"))->數值());

    // What a slip prints on its first line only; the remark, when printed, on
    // every line.
    bool 首行 = true;
    // The first row's slip number is already in 上次單號_ while 單據行數_ is 0, so that row counts up to 1
    // and is still a first line. A slip that runs onto a new page does not print its number again
    // there.
    if (單號 == 上次單號_) {
        ++單據行數_;
        首行 = 單據行數_ <= 1;
    } else {
        上次單號_ = 單號;
        單據行數_ = 1;
    }
    顯示(QStringLiteral("txt異動日期"), 首行);
    顯示(QStringLiteral("txt銷貨單號"), 首行);
    switch (宣告_.額外) {
        case 請款額外欄::無: break;
        case 請款額外欄::擇一: {
            const bool 備註 = 交付_.選項.欄位 == 請款明細::列印欄位::備註;
            顯示(QStringLiteral("txt備註"), 備註);
            顯示(QStringLiteral("txt發票號碼"), !備註 && 首行);
            break;
        }
        case 請款額外欄::皆印:
            顯示(QStringLiteral("txt備註"), true);
            顯示(QStringLiteral("txt發票號碼"), 首行);
            break;
    }

    // Slips are told apart by 單號, taken from the record, so the kind's first character added to
    // the box here does not disturb the comparison.
    if (auto* n = 文字控制項(QStringLiteral("txt銷貨單號")))
        n->設定文字(n->文字().trimmed() + QLatin1Char(' ') + 單別->文字().left(1));
    // 113/05/20 is cut to 05/20.
    if (auto* d = 文字控制項(QStringLiteral("txt異動日期")); d && 宣告_.日期截短)
        d->設定文字(d->文字().right(5));
    if (auto* p = 文字控制項(QStringLiteral("txt單價"))) p->設定文字(數字格式化(p->文字().trimmed()));
}

// ---- Footer ----------------------------------------------------------------------------

void rpt請款明細表::GroupFooter2_Format() {
    const 請款頁尾宣告& p = 宣告_.頁尾;
    auto 值 = [&](const char* n) { return 文字控制項(QString::fromUtf8(n)); };
    // The tax kind and rate come from the hidden footer fields, the sums from 累計_ as the detail
    // lines left it.
    const 請款合計::稅額結果 t =
        請款合計::計算稅額(累計_, 值("txt稅率別")->文字(), 值("txt發票稅率")->數值(),
                           列印(交付_.開關.稅額分開計算));
    值("txt合計")->設定值(t.未稅);
    值("txt稅額")->設定值(t.稅額);
    值("txt總計")->設定值(t.總計);
    // A company note longer than its box (an account number after the bank)
    // goes on on the lines below, the footer growing with it: never cut. One
    // that fits keeps its box and the footer its height.
    報表文字* 附註 = 值("lbl系統設定");
    附註->設定文字(交付_.系統設定文字);
    附註->可伸長 = 量測文字高度(附註->文字(), 附註->字型, 附註->寬, true, false) >
                   量測文字高度(附註->文字(), 附註->字型, 附註->寬, false, false);
    值("txt請款備註")->設定文字(交付_.備註預設值);

    const QString 客戶 = 欄位值(QStringLiteral("客戶代號")).toString();
    const QString 年月 = 值("txt請款年月")->文字().trimmed();
    // A statement missing from the look-up yields a default-constructed record rather than an
    // error.
    const 請款合計::帳單查詢 q = 查詢_.value(請款合計::帳單鍵(客戶, 年月));
    值("txt發票明細")->設定文字(q.發票明細);
    const bool 有發票 = !q.發票明細.trimmed().isEmpty();
    const bool 有備註 = !交付_.備註預設值.trimmed().isEmpty();
    報表控制項* 發票 = 控制項_.value(QStringLiteral("txt發票明細"));
    報表控制項* 備註 = 控制項_.value(QStringLiteral("txt請款備註"));
    // With a remark but no invoices, the remark takes the invoice line's place: by default it
    // moves from 1170 to 900 and the footer shrinks from 1440 to 1170. The other branch restores
    // both, since an earlier statement may have moved them.
    if (!有發票 && 有備註) {
        備註->上 = p.備註上移;
        if (!p.附單據) GroupFooter2->高度 = 1170;
    } else {
        備註->上 = p.備註上;
        if (!p.附單據) GroupFooter2->高度 = p.高;
    }
    顯示(QStringLiteral("lbl統編"), false);
    顯示(QStringLiteral("txt統編"), false);

    const bool P = 列印(交付_.開關.列印前期未收), R = 列印(交付_.開關.列印本期已收);
    值("txt前期未收")->設定值(q.餘額.前期未收);
    值("txt本期已收")->設定值(q.餘額.本期已收);
    const 請款合計::總計列 總計 = 請款合計::本期總計(t, q.餘額, P, R);
    if (P || R) {
        顯示(QStringLiteral("lbl前期未收"), P);
        顯示(QStringLiteral("txt前期未收"), P);
        顯示(QStringLiteral("lbl本期已收"), R);
        顯示(QStringLiteral("txt本期已收"), R);
        顯示(QStringLiteral("lbl本期總計"), true);
        顯示(QStringLiteral("txt本期總計"), true);
        值("txt本期總計")->設定值(總計.金額);
    }
    if (P && R) {
        // Both balances need room: 前期未收 takes the place of 收款方式, which drops to a row of its own
        // at 900. The lines below follow at steps of 270, giving a height of 1710 with invoices
        // and remark, 1440 with one of them and 1170 with neither. This has to come after the
        // placing above, which it overrides.
        控制項_.value(QStringLiteral("lbl前期未收"))->左 = 90;
        控制項_.value(QStringLiteral("txt前期未收"))->左 = 1170;
        控制項_.value(QStringLiteral("lbl收款方式"))->上 = 900;
        控制項_.value(QStringLiteral("txt收款方式"))->上 = 900;
        if (p.附單據) {
            for (const char* n : {"lbl備註1", "lbl備註2", "lbl備註3"})
                控制項_.value(QString::fromUtf8(n))->上 = 1260;
        } else if (有發票 && 有備註) {
            發票->上 = 1170;
            備註->上 = 1440;
            GroupFooter2->高度 = 1710;
        } else if (有發票 || 有備註) {
            (有發票 ? 發票 : 備註)->上 = 1170;
            GroupFooter2->高度 = 1440;
        } else {
            GroupFooter2->高度 = 1170;
        }
    } else if (!P && !R && 交付_.選項.統編) {
        // The customer's number uses the middle place only when neither balance prints there.
        顯示(QStringLiteral("lbl統編"), true);
        顯示(QStringLiteral("txt統編"), true);
    }
    if (列印(交付_.開關.不印系統設定)) {
        顯示(QStringLiteral("lbl系統設定"), false);
        // With the note hidden, both text lines widen into its room, by default from 7650 to
        // 10710.
        發票->寬 = 備註->寬 = p.加寬;
    }
    // 帳單結束_ stays set once the first statement has ended, so each later statement's heading starts
    // a new page.
    GroupHeader2->換頁 = 帳單結束_ ? 換頁方式::之前 : 換頁方式::無;
    // Only 小計 is cleared here; the slip totals stay until GroupHeader2_Format meets a new customer
    // or month.
    累計_.小計 = 0;
}
