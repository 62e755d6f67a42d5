// The fifteen customer statement layouts as declarations of one family
// (rpt請款明細表): columns, heading and detail geometry, footer positions.
#include <QMap>
#include <memory>

#include "statements/rpt請款明細表.h"

namespace {

using 對齊 = 水平對齊;

請款欄宣告 欄(const char* 標題名, const char* 標題, int 標題左, int 標題寬, const char* 線名, int 線起,
              int 線迄, const char* 欄位名, const char* 資料欄, int 欄位左, int 欄位寬,
              對齊 a = 對齊::靠左, const char* 格式 = "") {
    return {QString::fromUtf8(標題名), QString::fromUtf8(標題), 標題左,  標題寬,
            QString::fromUtf8(線名),   線起,                    線迄,    QString::fromUtf8(欄位名),
            QString::fromUtf8(資料欄), 欄位左,                  欄位寬,  a,
            QString::fromUtf8(格式)};
}
// A second field under the heading before it.
請款欄宣告 同欄(const char* 欄位名, const char* 資料欄, int 左, int 寬) {
    return 欄("", "", 0, 0, "", 0, 0, 欄位名, 資料欄, 左, 寬);
}

const char* const 日期格式 = "###/##/##";
const char* const 金額格式 = "#,##0";

請款欄宣告 日期欄(const char* 標題, int 左, int 寬) {
    return 欄("Label14", 標題, 左, 寬, "Line26", 左, 左 + 寬, "txt異動日期", "異動日期", 左, 寬,
              對齊::置中, 日期格式);
}
請款欄宣告 單號欄(int 左, int 寬, int 欄位寬) {
    return 欄("Label19", "銷貨單號", 左, 寬, "Line27", 左, 左 + 寬, "txt銷貨單號", "銷貨單號", 左,
              欄位寬);
}
請款欄宣告 代號欄(const char* 標題, int 左, int 寬) {
    return 欄("Label42", 標題, 左, 寬, "Line28", 左, 左 + 寬, "txt產品代號", "產品代號", 左, 寬);
}
請款欄宣告 品名欄(const char* 標題, int 左, int 寬) {
    return 欄("Label43", 標題, 左, 寬, "Line29", 左, 左 + 寬, "txt產品名稱", "產品名稱", 左, 寬);
}
請款欄宣告 數量欄(const char* 標題, int 左, int 寬) {
    return 欄("Label20", 標題, 左, 寬, "Line31", 左, 左 + 寬, "txt數量", "數量", 左, 寬, 對齊::靠右);
}
請款欄宣告 單位欄(int 左, int 寬) {
    return 欄("Label21", "單位", 左, 寬, "Line30", 左, 左 + 寬, "txt單位", "單位", 左, 寬, 對齊::置中);
}
請款欄宣告 單價欄(const char* 標題, int 左, int 寬) {
    return 欄("Label22", 標題, 左, 寬, "Line32", 左, 左 + 寬, "txt單價", "單價", 左, 寬, 對齊::靠右);
}
請款欄宣告 金額欄(int 左, int 寬, int 欄位左, int 欄位寬) {
    return 欄("Label23", "金   額", 左, 寬, "Line33", 左, 左 + 寬, "txt金額", "金額", 欄位左, 欄位寬,
              對齊::靠右, 金額格式);
}
// The one extra column: the remark and the invoice number in one place.
QVector<請款欄宣告> 擇一欄(int 寬, int 欄位寬, int 發票位移) {
    return {欄("lbl備註", "備      註", 0, 寬, "Line34", 0, 寬, "txt備註", "明細備註", 0, 欄位寬),
            同欄("txt發票號碼", "發票號碼", 發票位移, 欄位寬)};
}

// Columns left to right from 左, 45 twips apart: each column made at its
// offset from its place (0: the place itself); a field without a caption
// stays under the column before it.
QVector<請款欄宣告> 依序(int 左, QVector<請款欄宣告> 欄們) {
    int x = 左, 前 = 左;
    for (請款欄宣告& c : 欄們) {
        const bool 同 = c.標題名.isEmpty() && c.線名.isEmpty();
        const int d = 同 ? 前 : x;
        c.標題左 += d;
        c.線起 += d;
        c.線迄 += d;
        c.欄位左 += d;
        if (同) continue;
        前 = x;
        x = c.線迄 + 45;
    }
    return 欄們;
}

// Row spacing: compact rows, or normal rows with a rule under every line and
// the column headings lower.
void 間距(請款版面宣告& v, bool 縮小, int 右緣 = 10800) {
    v.表頭.高 = 縮小 ? 2985 : 3030;
    v.表頭.欄標題上 = 縮小 ? 2685 : 2735;
    v.表頭.標題線上 = 縮小 ? 2970 : 3015;
    v.明細區.高 = 縮小 ? 270 : 375;
    // Normal rows: the boxes start at 60, not 90, so that the strokes under
    // the line of type stay above the rule at 360.
    v.明細區.欄上 = 縮小 ? 0 : 60;
    v.明細區.線上 = 縮小 ? -1 : 360;
    v.頁尾.右緣 = 右緣;
    // Normal rows end with their own rule: the footer starts without one (but
    // in the one-extra-column twin without product code, which keeps it).
    if (!縮小) v.頁尾.頂線名.clear();
}

// The heading and footer reaching the right edge 10890 or 11070.
void 右緣(請款版面宣告& v, int 緣) {
    const int d = 緣 - 10800;
    v.表頭.位移 = d;
    v.表頭.加寬 = d;
    v.表頭.標題位移 = d == 90 ? 45 : d == 270 ? 180 : 0;
    v.表頭.地址加寬 = d == 90 ? 90 : 0;
    v.頁尾.右緣 = 緣;
}

// The family's name of a layout (請款明細::版面名稱 holds them).
QString 名稱(請款明細::報表種類 種類, 請款明細::列印欄位 欄位 = 請款明細::列印欄位::備註,
             bool 縮小 = false, bool 代號 = true) {
    請款明細::選項 o;
    o.種類 = 種類;
    o.欄位 = 欄位;
    o.間距縮小 = 縮小;
    o.不印產品代號 = !代號;
    return 請款明細::版面名稱(o);
}
QString 表1名稱(bool 縮小, 請款明細::列印欄位 欄位, bool 代號) {
    return 名稱(請款明細::報表種類::表1, 欄位, 縮小, 代號);
}

請款版面宣告 表1單欄(bool 縮小, bool 代號) {
    請款版面宣告 v;
    v.名稱 = 表1名稱(縮小, 請款明細::列印欄位::備註, 代號);
    v.額外 = 請款額外欄::擇一;
    // The normal-row member with the product code reaches 10890.
    const bool 寬版 = 代號 && !縮小;
    const QVector<請款欄宣告> 擇一 =
        擇一欄(寬版 ? 1395 : 1305, 寬版 ? 1395 : 1350, 代號 && 縮小 ? 1 : 0);
    if (代號)
        v.欄 =
            依序(90, {日期欄("日期", 0, 540), 單號欄(0, 1350, 1350), 代號欄("產 品 代 號", 0, 1350),
                      品名欄("產　 品　 名　 稱", 0, 2655), 數量欄("數 量", 0, 765), 單位欄(0, 495),
                      單價欄("單   價", 0, 855), 金額欄(0, 1035, 0, 1035), 擇一[0], 擇一[1]});
    else
        v.欄 = 依序(90, {日期欄("日期", 0, 540), 單號欄(0, 1350, 1350),
                         品名欄("產　　　品　　　名　　　稱", 0, 3960), 數量欄("數 量", 0, 765),
                         單位欄(0, 495), 單價欄("單   價", 0, 945), 金額欄(0, 1035, 0, 1035),
                         擇一[0], 擇一[1]});
    間距(v, 縮小);
    if (!代號) v.頁尾.頂線名 = QStringLiteral("Line37");
    if (寬版) {
        右緣(v, 10890);
        v.列印寬度 = 10935;
    }
    return v;
}

請款版面宣告 表1無欄(bool 縮小, bool 代號) {
    請款版面宣告 v;
    v.名稱 = 表1名稱(縮小, 請款明細::列印欄位::皆不印, 代號);
    if (代號) {
        v.欄 =
            依序(90, {日期欄("日期", 0, 540), 單號欄(0, 1350, 1350), 代號欄("產 品 代 號", 0, 1575),
                      品名欄("產　　品　　名　　稱", 0, 3690), 數量欄("數 量", 0, 765),
                      單位欄(0, 495), 單價欄("單   價", 0, 945), 金額欄(0, 1035, 0, 1035)});
    } else {
        // Without the product code the date prints whole.
        v.日期截短 = false;
        v.欄 = 依序(90, {日期欄("銷貨日期", 0, 990), 單號欄(0, 1350, 1350),
                         品名欄("產　　　品　　　名　　　稱", 0, 4635), 數量欄("數  量", 0, 900),
                         單位欄(0, 495), 單價欄("單   價", 0, 990), 金額欄(0, 1080, 0, 1080)});
    }
    v.頁尾.頂線名 = QStringLiteral("Line35");
    間距(v, 縮小);
    return v;
}

請款版面宣告 表1皆印(bool 縮小, bool 代號) {
    請款版面宣告 v;
    v.名稱 = 表1名稱(縮小, 請款明細::列印欄位::皆印, 代號);
    v.額外 = 請款額外欄::皆印;
    if (代號) {
        v.表頭.欄標題字型 = 10;
        v.明細區.字型 = 10;
        v.欄 =
            依序(90, {日期欄("日期", 0, 495), 單號欄(0, 1260, 1260), 代號欄("產 品 代 號", 0, 1260),
                      品名欄("產　 品　 名　 稱", 0, 2295), 數量欄("數  量", 0, 720),
                      單位欄(0, 450), 單價欄("單  價", 0, 720), 金額欄(0, 945, 0, 945),
                      欄("lbl備註", "發票號碼", 0, 1260, "Line34", 0, 1260, "txt發票號碼",
                         "發票號碼", 0, 1260),
                      欄("Label48", "備　　註", 0, 1170, "Line37", 0, 1170, "txt備註", "明細備註",
                         0, 1170)});
    } else {
        // The amount's caption stands 45 right of its field.
        v.欄 = 依序(90, {日期欄("日期", 0, 540), 單號欄(0, 1350, 1350),
                         品名欄("產　 品　 名　 稱", 0, 2655), 數量欄("數  量", 0, 765),
                         單位欄(0, 495), 單價欄("單  價", 0, 855), 金額欄(45, 990, 0, 1035),
                         欄("Label42", "發票號碼", 0, 1350, "Line28", 0, 1350, "txt發票號碼",
                            "發票號碼", 0, 1350),
                         欄("lbl備註", "備      註", 0, 1305, "Line34", 0, 1305, "txt備註",
                            "明細備註", 0, 1305)});
    }
    v.頁尾.頂線名 = QStringLiteral("Line35");
    間距(v, 縮小);
    if (代號) {
        右緣(v, 11070);
        v.列印寬度 = 11085;
        v.頁尾.總計寬 = 1980;
        v.頁尾.發票寬 = 7920;
        v.頁尾.系統設定左 = 8010;
        v.頁尾.加寬 = 10980;
    }
    return v;
}

// 表2: one line per slip.
請款版面宣告 表2() {
    請款版面宣告 v;
    v.名稱 = 名稱(請款明細::報表種類::表2);
    v.明細 = 請款明細種類::逐單;
    v.日期截短 = false;
    間距(v, false);
    v.頁尾.頂線名 = QStringLiteral("Line37");
    v.表頭.欄標題字型 = 10;
    v.明細區.字型 = 10;
    // clang-format off
    v.欄 = 依序(90, {日期欄("銷貨日期", 0, 900),
                     欄("Label19", "銷貨單號", 0, 990, "Line27", 0, 990, "txt銷貨單號", "銷貨單號", 0, 990),
                     欄("Label42", "單別", 0, 450, "Line28", 0, 450, "txt單別", "單別", 0, 450),
                     欄("Label23", "金   額", 0, 990, "Line33", 0, 990, "txt金額", "合計", 0, 990, 對齊::靠右, 金額格式),
                     欄("Label21", "發票號碼", 0, 1260, "Line29", 0, 1260, "txt發票號碼", "發票號碼", 0, 1260, 對齊::置中),
                     欄("Label43", "下單號碼", 0, 1170, "Line30", 0, 1170, "txt下單號碼", "下單號碼", 0, 1170),
                     欄("Label20", "送　　貨　　地　　址", 0, 3330, "Line31", 0, 3330, "txt送貨地址", "送貨地址", 0, 3330),
                     欄("Label22", "備　　註", 0, 1305, "Line32", 0, 1305, "txt備註", "備註", 0, 1305)});
    // clang-format on
    return v;
}

// 月結總表: the month's totals only.
請款版面宣告 月結總表() {
    請款版面宣告 v;
    v.名稱 = 名稱(請款明細::報表種類::月結總表);
    v.表頭.高 = 2655;
    v.表頭.有欄標題 = false;
    v.明細區 = {.高 = 0, .欄上 = 90, .欄高 = 270, .線上 = -1, .字型 = 11.5, .可見 = false};
    v.欄 = {日期欄("", 90, 540),    單號欄(675, 1305, 1305),     代號欄("", 1935, 1350),
            品名欄("", 3330, 2880), 數量欄("", 6255, 765),       單位欄(7065, 495),
            單價欄("", 7605, 855),  金額欄(8460, 990, 8460, 990)};
    for (請款欄宣告& c : v.欄) c.標題名.clear();
    v.頁尾.高 = 3150;
    v.頁尾.附單據 = true;
    v.頁尾.合計標題 = QStringLiteral("本月銷貨金額：");
    v.頁尾.合計標題寬 = 1620;
    v.頁尾.合計左 = 1710;  // right of its caption's box (at 1620 the amount ran into it)
    v.頁尾.發票上 = 2610;
    v.頁尾.備註上 = 2880;
    v.頁尾.備註上移 = 2610;
    return v;
}

// 表3: six columns in larger type.
請款版面宣告 表3() {
    請款版面宣告 v;
    v.名稱 = 名稱(請款明細::報表種類::表3);
    v.日期截短 = false;
    右緣(v, 10890);
    v.列印寬度 = 10935;
    v.表頭.高 = 3030;
    // 13 pt captions need 300 twips: they start 60 higher, so that their ink
    // stays above the rules at 3015.
    v.表頭.欄標題上 = 2670;
    v.表頭.欄標題高 = 300;
    v.表頭.標題線上 = 3015;
    v.表頭.欄標題字型 = 13;
    // The boxes start at 45, not 90: 13 pt strokes stay above the rule at 405.
    v.明細區 = {.高 = 420, .欄上 = 45, .欄高 = 315, .線上 = 405, .字型 = 13, .可見 = true};
    v.欄 = 依序(90, {日期欄("銷貨日期", 0, 1170), 品名欄("產　 品　 名　 稱", 0, 5850),
                     數量欄("數  量", 0, 900), 單位欄(0, 540), 單價欄("單  價", 0, 900),
                     金額欄(0, 1215, 0, 1215)});
    v.頁尾.頂線名.clear();
    v.頁尾.金額上 = 75;
    v.頁尾.金額高 = 315;
    v.頁尾.金額字型 = 13;
    v.頁尾.總計寬 = 1980;
    v.頁尾.總計字型 = 14.5;
    v.頁尾.總計高 = 360;  // 14.5 pt does not fit 315
    v.頁尾.餘額值上 = 420;
    v.頁尾.餘額值高 = 315;
    v.頁尾.餘額字型 = 13;
    return v;
}

const QMap<QString, 請款版面宣告>& 宣告表() {
    static const QMap<QString, 請款版面宣告> 表 = [] {
        QMap<QString, 請款版面宣告> m;
        auto 加 = [&](請款版面宣告 v) { m.insert(v.名稱, std::move(v)); };
        for (bool 縮小 : {true, false})
            for (bool 代號 : {true, false}) {
                加(表1單欄(縮小, 代號));
                加(表1無欄(縮小, 代號));
                加(表1皆印(縮小, 代號));
            }
        加(表2());
        加(月結總表());
        加(表3());
        return m;
    }();
    return 表;
}

}  // namespace

const 請款版面宣告* 請款版面宣告表(const QString& 名稱) {
    const auto& m = 宣告表();
    const auto it = m.constFind(名稱);
    return it == m.cend() ? nullptr : &it.value();
}

QStringList 請款版面名稱() { return 宣告表().keys(); }

bool 註冊請款明細表版面() {
    for (const QString& 名稱 : 宣告表().keys()) {
        const 請款版面宣告* v = 請款版面宣告表(名稱);
        註冊請款版面(名稱, [v](const 請款明細交付& x) -> std::unique_ptr<報表版面> {
            return std::make_unique<rpt請款明細表>(*v, x);
        });
    }
    return true;
}

namespace {
[[maybe_unused]] const bool 已註冊 = 註冊請款明細表版面();
}
