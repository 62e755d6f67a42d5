/*
 * Lays out and fills the invoice form for two families (xp or not), each with a one-line or
 * two-line variant. The constructor places the controls for the pair of flags; 填入明細 then writes
 * the header and one item line, 填入單據值 the remarks and totals, and 套用設定 shows or hides that closing
 * block. 建立發票版面 chooses the class by the layout name in the print content. Positions, paper and
 * margins must fit the preprinted form together, so a shift in one place moves the print off its
 * boxes.
 */
#include "invoices/rpt發票列印作業.h"

#include "core/通用工具.h"
#include "invoices/發票輸入規則.h"
#include "platform/reporting/報表控制項.h"
#include "platform/reporting/報表繪製.h"

namespace {
constexpr int 一般高度 = 630;
constexpr int 統編間隔 = 60;
// An empty value stays empty and is not formatted as a number.
QString 金額文字(const QString& v) { return v.isEmpty() ? QString() : 數字格式化(v); }
}  // namespace

發票版面::發票版面(const QString& 名稱, const 發票抬頭& 抬頭, bool xp, bool 兩行)
    : 補頁明細版面(欄號碼), 抬頭_(抬頭) {
    setObjectName(名稱);
    // The paper form has no title of its own: its preview and print job go
    // by the form's caption, not by its largest label ("統編:").
    文件標題 = QStringLiteral("發票列印作業");
    預設字型.大小 = 9;
    列印寬度 = 兩行 && xp ? 3705 : 3720;
    PageHeader->高度 = 2180;
    PageFooter->高度 = 0;
    auto 欄位 = [this](const char* n, int l, int t, int w, int h) {
        return PageHeader->新增欄位(QString::fromUtf8(n), l, t, w, h);
    };
    auto 標籤 = [this](const char* n, const char* s, int l, int t, int w, int h) {
        return PageHeader->新增標籤(QString::fromUtf8(n), QString::fromUtf8(s), l, t, w, h);
    };
    // The row of the firm's number and telephone sits lower in the two-line variant, leaving room
    // for the taller company name above it.
    const int 行二 = 兩行 ? 915 : 750;
    fld公司名稱 = 欄位("fld公司名稱", 90, 兩行 ? 495 : 540, 3600, 兩行 ? 435 : 255);
    fld公司名稱->對齊 = 水平對齊::置中;
    標籤(xp ? "Label1" : "lbl公司統編", "統編:", 630, 行二, 720, 225);
    // The firm's number ends a little short of "TEL:" (a longer one prints
    // in a smaller type), so that the two never run together.
    const int 電話左 = !xp && 兩行 ? 1870 : 1875;
    // The width is what remains before "TEL:": 1875 - 1080 - 60 = 735, or 730 where the caption
    // starts at 1870.
    fld統一編號 = 欄位("fld統一編號", 1080, 行二, 電話左 - 1080 - 統編間隔, 225);
    標籤(xp ? "Label2" : "Label11", "TEL:", 電話左, 行二, 630, 225);
    fld電話 = 欄位("fld電話", 2295, 行二, 1395, 225);
    fld公司地址 = 欄位("fld公司地址", 90, 兩行 ? 1140 : 960, 3600, 255);
    fld公司地址->對齊 = 水平對齊::置中;
    fld建檔日期 = 欄位("fld建檔日期", 630, 兩行 ? 1365 : 1170, 855, 225);
    fld建檔時間 = 欄位("fld建檔時間", 兩行 && xp ? 1395 : 1440, 兩行 ? 1365 : 1170, 480, 225);
    // The two-line variant puts the buyer's number and tax kind on the date's own row at 1365; the
    // other has the date at 1170 and gives them a row of their own below.
    if (兩行) {
        標籤(xp ? "Label3" : "Label13", "統號:", 1845, 1365, 570, 225);
        fld客戶統一編號 = 欄位("fld客戶統一編號", 2295, 1365, 855, 225);
        fld課稅別 = 欄位("fld課稅別", 3070, 1365, 615, 225);
    } else {
        const int t = xp ? 1375 : 1360;
        標籤(xp ? "Label3" : "Label13", "統一編號:", 630, t, 900, 225);
        fld客戶統一編號 = 欄位("fld客戶統一編號", 1440, t, xp ? 900 : 855, 225);
        fld課稅別 = 欄位("fld課稅別", 2340, t, 870, 225);
    }
    fld客戶全銜 = 欄位("fld客戶全銜", 630, 1575, 3060, 225);

    建立高度標記(一般高度, 兩行 && xp ? 2340 : 2250);
    const double 明細點 = !xp && 兩行 ? 10 : 9, 合計點 = !xp && 兩行 ? 11 : 10;
    const int 左 = xp ? 210 : 180;
    auto 明細欄位 = [&](const char* n, int l, int t, int w, double 點) {
        auto* f = Detail->新增欄位(QString::fromUtf8(n), l, t, w, 225);
        f->字型.大小 = 點;
        return f;
    };
    auto 明細標籤 = [&](const char* n, const char* s, int l, int t, int w, double 點) {
        auto* b = Detail->新增標籤(QString::fromUtf8(n), QString::fromUtf8(s), l, t, w, 225);
        b->字型.大小 = 點;
        return b;
    };
    fld發票品名 = 明細欄位("fld發票品名", 左, 0, !xp && 兩行 ? 3330 : 3495, 明細點);
    lbl數量 = 明細標籤("lbl數量", "數量:", 左, 210, 630, 明細點);
    fld數量 = 明細欄位("fld數量", 720, 210, 900, 明細點);
    lbl單價 = 明細標籤("lbl單價", "單價:", 1710, 210, xp ? 630 : 645, 明細點);
    fld單價 = 明細欄位("fld單價", 2160, 210, xp ? 1095 : 1080, 明細點);
    // Made for the xp family alone, which is why 填入明細 tests the pointer before using it.
    if (xp) lblTXTZ = 明細標籤("lblTXTZ", "元", 3240, 210, 285, 明細點);
    lbl金額 = 明細標籤("lbl金額", "金額:", 1710, 420, xp ? 630 : 645, 明細點);
    fld金額 = 明細欄位("fld金額", 2160, 420, xp ? 1095 : 1080, 明細點);
    lbl元 = 明細標籤("lbl元", "元", 3240, 420, xp ? 285 : 270, 明細點);
    if (!xp) lbl元->對齊 = 水平對齊::置中;
    for (auto* f : {fld數量, fld單價, fld金額}) f->對齊 = 水平對齊::靠右;
    // Whatever belongs to the closing block has to be added to 頁末控制項_, or 套用設定 will not hide it
    // with the rest.
    頁末控制項_ << 明細標籤("Label8", "備註:", 左, 810, 630, 明細點);
    for (int i = 0; i < 3; ++i) {
        fld備註[i] = 明細欄位(QStringLiteral("fld備註%1").arg(i + 1).toUtf8().constData(), 720,
                              810 + 210 * i, 2790, 明細點);
        頁末控制項_ << fld備註[i];
    }
    const char* 元名[] = {xp ? "Label9" : "Label5", xp ? "Label10" : "Label6",
                          xp ? "Label11" : "Label7"};
    報表欄位** 合[] = {&fld合計, &fld稅額, &fld總計};
    const char* 合名[] = {"fld合計", "fld稅額", "fld總計"};
    // The totals stand at 1575, 1785 and 1995, below the last remark, which ends at 1230 + 225 =
    // 1455; the last total ends at 2220, within the 2250 given to 建立高度標記.
    for (int i = 0; i < 3; ++i) {
        *合[i] = 明細欄位(合名[i], 1710, 1575 + 210 * i, 1530, 合計點);
        (*合[i])->對齊 = 水平對齊::靠右;
        auto* 元 = 明細標籤(元名[i], "元", 3240, 1575 + 210 * i, xp ? 285 : 270, 合計點);
        if (!xp) 元->對齊 = 水平對齊::置中;
        頁末控制項_ << *合[i] << 元;
    }
}

void 發票版面::ActiveReport_ReportStart() {
    重設走訪();
    頁面().方向 = 紙張方向::直式;
    頁面().設定自訂紙張(半張紙寬, 半張紙高);
    // The top margin goes first and the left third; the other two are zero.
    頁面().設定邊界(抬頭_.上邊界, 0, 抬頭_.左邊界, 0);
}

void 發票版面::套用設定(bool 頁末) {
    for (報表控制項* c : 頁末控制項_) c->可見 = 頁末;
}

void 發票版面::填入明細(int r) {
    fld公司名稱->設定文字(抬頭_.公司名稱);
    fld統一編號->設定文字(抬頭_.公司統一編號);
    // Fitted after the text is set, starting from the default size, because the fit depends on the
    // number's length.
    容納文字(fld統一編號, 預設字型.大小);
    fld電話->設定文字(抬頭_.公司電話);
    fld公司地址->設定文字(抬頭_.公司地址);
    fld建檔日期->設定文字(值(欄日期, r));
    fld建檔時間->設定文字(值(欄時間, r));
    fld客戶統一編號->設定文字(值(欄統編, r));
    fld課稅別->設定文字(值(欄課稅別, r));
    fld客戶全銜->設定文字(值(欄全銜, r));
    // A row without an item name is blank: no captions, no "元", no "$ "
    // amount.
    const bool 空列 = 值(欄品名, r).trimmed().isEmpty();
    // Quantity and unit price need no hiding, as 金額文字 leaves them empty for an empty value. The
    // casts give the list one element type, which a mix of labels and fields lacks.
    for (報表控制項* c : {static_cast<報表控制項*>(lbl數量), static_cast<報表控制項*>(lbl單價),
                          static_cast<報表控制項*>(lbl金額), static_cast<報表控制項*>(lbl元),
                          static_cast<報表控制項*>(fld金額)})
        c->可見 = !空列;
    if (lblTXTZ) lblTXTZ->可見 = !空列;
    fld發票品名->設定文字(值(欄品名, r));
    fld數量->設定文字(金額文字(值(欄數量, r)));
    fld單價->設定文字(金額文字(值(欄單價, r)));
    // On a blank row this still writes "$ ", which stays unseen because the field was hidden
    // above.
    fld金額->設定文字(QStringLiteral("$ ") + 金額文字(值(欄金額, r)));
}

void 發票版面::填入單據值(int r) {
    // Relies on the three remark columns following one another from 欄備註1.
    for (int i = 0; i < 3; ++i) fld備註[i]->設定文字(值(欄備註1 + i, r));
    fld合計->設定文字(QStringLiteral("$ ") + 數字格式化(值(欄合計, r)));
    fld稅額->設定文字(QStringLiteral("$ ") + 數字格式化(值(欄稅額, r)));
    fld總計->設定文字(QStringLiteral("$ ") + 數字格式化(值(欄總計, r)));
}

std::unique_ptr<發票版面> 建立發票版面(const 發票資料::列印內容& 內容) {
    // Filled by position, so the order must match the members of 發票抬頭.
    const 發票抬頭 抬頭{內容.公司名稱, 內容.公司地址, 內容.公司電話, 內容.公司統一編號, 內容.上邊界,
                        內容.左邊界};
    const QString& 名 = 內容.版面;
    if (名 == QStringLiteral("rpt發票列印作業1_xp")) return std::make_unique<rpt發票列印作業1_xp>(抬頭);
    if (名 == QStringLiteral("rpt發票列印作業_xp")) return std::make_unique<rpt發票列印作業_xp>(抬頭);
    if (名 == QStringLiteral("rpt發票列印作業1")) return std::make_unique<rpt發票列印作業1>(抬頭);
    // A name that matches none of the three above, an empty one included, gets this layout, so the
    // result is never null.
    return std::make_unique<rpt發票列印作業>(抬頭);
}
