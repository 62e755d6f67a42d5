/*
 * Holds what the delivery-note layouts have in common: paper set-up, the field values of a print
 * row, and the counts of the current slip. 單據結束 resets page number, item count and quantity total,
 * both when the report starts and between slips. In between, 計入品項 adds up rows, and the total
 * boxes switch between figures and the continuation text.
 */
#include "deliverynotes/rpt送貨明細表基底.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/輸出格式.h"

// A setting of 0 or less still gives one row a page.
int rpt送貨明細表基底::每頁列數() const { return qMax<int>(1, g().g送貨單列數); }

void rpt送貨明細表基底::單據結束() {
    m品項數 = 0;
    m數量合計 = 0;
    m頁次 = 1;
}

bool rpt送貨明細表基底::是品項(int r) const {
    return !值(欄代號, r).isEmpty() || !值(欄名稱, r).isEmpty() ||
           資料庫::val(值(欄數量, r)) != 0 || 資料庫::val(值(欄小計, r)) != 0;
}

QString rpt送貨明細表基底::遮罩日期(const QString& 日期) {
    if (日期.trimmed().isEmpty()) return {};
    // For example, 1130205 becomes 113/02/05.
    return 格式化輸出(QVariant(qlonglong(資料庫::val(日期))), QStringLiteral("###/##/##"));
}

QString rpt送貨明細表基底::千分位(const QString& 文字) {
    return 格式化輸出(資料庫::val(文字), QStringLiteral("###,###,##0"));
}

void rpt送貨明細表基底::設定合計(const QString& 合計, const QString& 稅額, const QString& 總計) {
    const QString 值們[] = {合計, 稅額, 總計};
    int i = 0;
    for (報表標籤* l : {lbl合計, lbl營業稅, lbl總計}) {
        // Set on each call because 設定續下頁 leaves the same boxes centred.
        l->對齊 = 水平對齊::靠右;
        l->設定文字(值們[i++]);
    }
}

void rpt送貨明細表基底::設定續下頁() {
    const QString 字[] = {QStringLiteral("續"), QStringLiteral("下"), QStringLiteral("頁")};
    int i = 0;
    for (報表標籤* l : {lbl合計, lbl營業稅, lbl總計}) {
        l->對齊 = 水平對齊::置中;
        l->設定文字(字[i++]);
    }
}

void rpt送貨明細表基底::零不印(std::initializer_list<報表文字*> 欄位) {
    for (報表文字* f : 欄位)
        if (f->文字() == QStringLiteral("0")) f->設定文字({});
}

void rpt送貨明細表基底::建立促銷資訊(int 左, int 上, int 寬) {
    auto 建立 = [&](const char* 名, double 大小) {
        報表欄位* f = Detail->新增欄位(QString::fromUtf8(名), 左, 上, 寬, 270);
        f->字型.大小 = 大小;
        f->可見 = false;
        f->自動換行 = false;
        return f;
    };
    // All three share one place, so only one of them may be made visible.
    fld促銷資訊大 = 建立("fld促銷資訊大", 11.5);
    fld促銷資訊中 = 建立("fld促銷資訊中", 10);
    fld促銷資訊小 = 建立("fld促銷資訊小", 9);
}

void rpt送貨明細表基底::套用促銷資訊(int 無附註時上) {
    const auto& s = g();
    const QString 文字 =
        s.g促銷資訊.isEmpty() ? QString() : QStringLiteral("促銷資訊：") + s.g促銷資訊;
    for (報表欄位* f : {fld促銷資訊大, fld促銷資訊中, fld促銷資訊小}) {
        f->設定文字(文字);
        if (s.g送貨附註說明.isEmpty()) f->上 = 無附註時上;
    }
    const QString 大小 = s.g促銷資訊字體大小;
    (大小 == QStringLiteral("1")   ? fld促銷資訊大
     : 大小 == QStringLiteral("2") ? fld促銷資訊中
                                   : fld促銷資訊小)
        ->可見 = true;
}

void rpt送貨明細表基底::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    設定半張紙(頁面(), 半張紙時機::開始, 用半張紙(), g().g半張紙);
    設定頁邊界();
    重設走訪();
    單據結束();
}

void rpt送貨明細表基底::ActiveReport_PrintProgress() {
    設定半張紙(頁面(), 半張紙時機::列印中, 用半張紙(), g().g半張紙);
}

void rpt送貨明細表基底::ActiveReport_ReportEnd() {
    設定半張紙(頁面(), 半張紙時機::結束, 用半張紙(), g().g半張紙);
}

bool rpt送貨明細表基底::用半張紙() const { return g().g點陣印表機; }

void rpt送貨明細表基底::填入共同欄位(int r) {
    auto 設 = [&](報表欄位* f, int 欄) {
        // Only fields written through this helper may be missing. Date, quantity, price and amount
        // are written directly below, so every layout that calls this must have created them.
        if (f) f->設定文字(值(欄, r));
    };
    設(fld送貨單號, 欄單號);
    fld送貨日期->設定文字(遮罩日期(列印資料.值(欄日期, r).toString()));
    設(fld客戶代號, 欄客戶代號);
    設(fld客戶名稱, 欄客戶全銜);
    設(fld統一編號, 欄統一編號);
    設(fld送貨地址, 欄送貨地址);
    設(fld聯絡電話, 欄聯絡電話);
    設(fld業務員, 欄業務員);
    設(fld聯絡人, 欄聯絡人);
    設(fld傳真號碼, 欄傳真);
    設(fld發票號碼, 欄發票);
    設(fld通訊地址, 欄通訊地址);
    設(fld產品代號, 欄代號);
    設(fld產品名稱, 欄名稱);
    fld數量->設定文字(數字格式化(值(欄數量, r)));
    設(fld單位, 欄單位);
    fld單價->設定文字(數字格式化(值(欄單價, r)));
    fld金額->設定文字(數字格式化(值(欄小計, r)));
}

bool rpt送貨明細表基底::退貨單(int r) const {
    return 銷貨單別::判斷(值(欄單別, r)) == 銷貨單別::種類::退貨;
}

void rpt送貨明細表基底::計入品項(int r) {
    // Blank filler rows are not counted. Call this once for each row, or the row counts twice.
    if (!是品項(r)) return;
    ++m品項數;
    m數量合計 += 資料庫::val(值(欄數量, r));
}

void rpt送貨明細表基底::套用列印金額() {
    if (!g().g列印金額) return;
    for (報表文字* c : std::initializer_list<報表文字*>{fld單價, fld金額, lbl合計, lbl營業稅, lbl總計})
        c->可見 = false;
}
