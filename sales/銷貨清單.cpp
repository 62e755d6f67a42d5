/*
 * Declares the searchable list of sales slip lines as data and turns a user's choices into one
 * statement. 定義 builds the definition on its first call and hands the same object to 有區間 and 組合
 * from then on. 組合 passes it on with the chosen kind and the box texts, 加入篩選 as a callback for the
 * form's own conditions, and the text of 排序. Date defaults go in as functions rather than values,
 * since a date worked out once would stay at the month of the first call.
 */
#include "sales/銷貨清單.h"

#include "data/銷貨單別.h"
#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"
#include "slips/單據編號.h"

namespace 銷貨清單 {

namespace {

// Stepping back to the first of the month makes the reach 60 to 90 days: 15 March 2024 gives 15
// January, then 1 January.
QString 月初六十天前() {
    const QDate d = 系統時鐘::今天().addDays(-60);
    return 單據編號::民國日期(QDate(d.year(), d.month(), 1));
}
QString 本月最後一天() {
    const QDate d = 系統時鐘::今天();
    return 單據編號::民國日期(QDate(d.year(), d.month(), d.daysInMonth()));
}
// Five characters match the 區間長度 of the billing month kind, which uses this for both ends.
QString 本月() { return 單據編號::民國日期(系統時鐘::今天()).left(5); }

單據查詢定義 建立定義() {
    單據查詢定義 q;
    // The inner join leaves out slips whose customer code is not on record; the left joins keep
    // slips without lines, and lines whose product is not on record.
    q.來源 = QStringLiteral(
        "客戶資料 INNER JOIN 銷貨資料 ON 客戶資料.客戶代號 = 銷貨資料.客戶代號 "
        "LEFT JOIN 銷貨明細 ON 銷貨資料.銷貨單號 = 銷貨明細.銷貨單號 "
        "LEFT JOIN 產品資料 ON 銷貨明細.產品代號 = 產品資料.產品代號 "
        "LEFT JOIN 業務資料 ON 銷貨資料.業務員代號 = 業務資料.業務員代號");
    q.欄 = {
        {QStringLiteral("銷貨資料.銷貨單號"), QStringLiteral("銷貨單號"), 1100},
        {QStringLiteral("銷貨資料.單別"), QStringLiteral("單別"), 700},
        {QStringLiteral("銷貨資料.異動日期"), QStringLiteral("日期"), 0},
        {QStringLiteral("客戶資料.客戶簡稱"), QStringLiteral("客戶"), 1100},
        {QStringLiteral("銷貨明細.產品代號"), QStringLiteral("產品代號"), 1600},
        {QStringLiteral("銷貨明細.產品名稱"), QStringLiteral("產品名稱"), 3000},
        {QStringLiteral("銷貨明細.數量"), QStringLiteral("數量"), 800},
        {QStringLiteral("銷貨明細.單價"), QStringLiteral("單價"), 800},
        {QStringLiteral("銷貨明細.小計"), QStringLiteral("小計"), 800},
        {QStringLiteral("銷貨資料.發票號碼"), QStringLiteral("發票號碼"), 1400},
        {QStringLiteral("銷貨資料.備註"), QStringLiteral("備註"), 1850},
        {QStringLiteral("銷貨資料.銷貨單號"), QStringLiteral("H銷貨單號"), 0},
    };
    // Zero-based positions in 欄 (數量, 單價, 小計), to be moved along when a column is inserted before
    // them.
    q.靠右欄 = {6, 7, 8};
    q.單號欄 = QStringLiteral("銷貨資料.銷貨單號");
    // The condition boxes take every key and stay as typed.
    q.區間任意鍵 = true;
    // Each kind names its own range (none for two of them).
    q.區間欄 = {};
    q.起預設 = 月初六十天前;
    q.迄預設 = 本月最後一天;
    const QString 日期 = QStringLiteral("銷貨資料.異動日期");
    const QVector<查詢比對> 客戶 = {{QStringLiteral("銷貨資料.客戶代號"), 比對::包含},
                                    {QStringLiteral("客戶資料.客戶簡稱"), 比對::包含}};
    const QVector<查詢比對> 產品 = {{QStringLiteral("銷貨明細.產品代號"), 比對::包含},
                                    {QStringLiteral("銷貨明細.產品名稱"), 比對::包含}};
    auto 選 = [&](const char* 標題, const char* 標籤, int 長度, QVector<查詢比對> 比,
                  QString 區間) {
        單據查詢選項 o;
        o.標題 = QString::fromUtf8(標題);
        o.標籤 = QString::fromUtf8(標籤);
        o.長度 = 長度;
        o.比對 = std::move(比);
        // The invoice and quotation numbers are found whatever their date:
        // their kinds hide the range boxes.
        o.無區間 = 區間.isEmpty();
        // Moved only after 無區間 has been read from it, as a moved-from string may be empty.
        o.區間欄 = std::move(區間);
        return o;
    };
    auto 加產品列 = [&](單據查詢選項 o) {
        o.標籤1 = QStringLiteral("產品名稱:");
        o.長度1 = 50;
        o.比對1 = 產品;
        o.挑選 = true;
        return o;
    };
    // A code matching few lines is read through the lines' product index.
    auto 依明細代號 = [](單據查詢選項 o) {
        o.依明細代號 = true;
        return o;
    };
    // Built apart because it replaces the labels, width and defaults of the range: both ends start
    // at the current month.
    單據查詢選項 請款 =
        加產品列(選("請款年月", "客戶名稱:", 20, 客戶, QStringLiteral("銷貨資料.請款年月")));
    請款.起標籤 = QStringLiteral("請款月起:");
    請款.迄標籤 = QStringLiteral("請款月迄:");
    請款.區間長度 = 5;
    請款.起預設 = 本月;
    請款.迄預設 = 本月;
    // A kind is found by its position here, so the order must stay that of the enum 選項.
    q.選項 = {
        選("銷貨單號", "銷貨單號:", 9, {{QStringLiteral("銷貨資料.銷貨單號"), 比對::包含}}, 日期),
        加產品列(選("客戶名稱", "客戶名稱:", 20, 客戶, 日期)),
        加產品列(選("業  務  員", "業  務  員:", 20,
                    {{QStringLiteral("銷貨資料.業務員代號"), 比對::包含},
                     {QStringLiteral("業務資料.業務員名稱"), 比對::包含}},
                    日期)),
        選("發票號碼", "發票號碼:", 14, {{QStringLiteral("銷貨資料.發票號碼"), 比對::包含}}, {}),
        依明細代號(選("產品代號", "產品代號:", 15, {{QStringLiteral("銷貨明細.產品代號"), 比對::包含}},
                      日期)),
        選("產品名稱", "產品名稱:", 50, {{QStringLiteral("銷貨明細.產品名稱"), 比對::包含}}, 日期),
        請款,
        選("報價單號", "報價單號:", 10, {{QStringLiteral("銷貨資料.報價單號"), 比對::包含}}, {}),
        選("備　　註", "備　　註:", 100,
           {{QStringLiteral("銷貨資料.備註"), 比對::包含},
            {QStringLiteral("銷貨明細.備註"), 比對::包含}},
           日期),
    };
    return q;
}

}  // namespace

const 單據查詢定義& 定義() {
    static const 單據查詢定義 q = 建立定義();
    return q;
}

bool 有區間(int 選項) {
    // The bounds are tested first, so -1 or 9 gives false instead of indexing outside the list.
    return 選項 >= 0 && 選項 < 定義().選項.size() && !定義().選項[選項].區間欄.isEmpty();
}

QString 排序(int 索引) {
    // Each order ends with number, then 序, which keeps a slip's lines together; an unknown index
    // sorts by number.
    switch (索引) {
        case 1:
            return QStringLiteral("銷貨資料.異動日期 DESC, 銷貨資料.銷貨單號 DESC, 銷貨明細.序");
        case 2:
            return QStringLiteral(
                "銷貨資料.客戶代號, 銷貨資料.異動日期 DESC, 銷貨資料.銷貨單號 DESC, 銷貨明細.序");
        default:
            return QStringLiteral("銷貨資料.銷貨單號 DESC, 銷貨明細.序");
    }
}

void 加入篩選(查詢條件& w, const 篩選& f, const std::optional<QString>& 業務員) {
    if (業務員) w.等於(QStringLiteral("銷貨資料.業務員代號"), *業務員);
    // A return as the slip's kind reads (one that tells neither by its
    // stored signs).
    if (f.退貨) w.加入(銷貨單別::號語法(QStringLiteral("銷貨資料")) + QStringLiteral(" = -1"));
    // A slip with a total of 0 is listed even when it has a billing month.
    if (f.未請款)
        w.加入(
            QStringLiteral("(銷貨資料.請款年月 = '' OR 銷貨資料.請款年月 IS NULL "
                           "OR val(銷貨資料.合計) = 0)"));
    // Equal counts too (100 against 100), and the cost is the product record's, not the one stored
    // on the line.
    if (f.成本異常) w.加入(QStringLiteral("val(銷貨明細.單價) <= val(產品資料.成本價格)"));
    // A mark other than blank or V falls under neither this filter nor the next.
    if (f.未審單) w.加入(QStringLiteral("(銷貨資料.審單 = '' OR 銷貨資料.審單 IS NULL)"));
    if (f.已審單) w.加入(QStringLiteral("銷貨資料.審單 = 'V'"));
    if (f.未回簽)
        w.加入(
            QStringLiteral("(銷貨資料.回簽 = '0' OR 銷貨資料.回簽 = '' "
                           "OR 銷貨資料.回簽 IS NULL)"));
}

語法 組合(int 選項, const QStringList& 文字, const 篩選& f, const std::optional<QString>& 業務員,
          int 排序索引) {
    return 組合單據查詢(
        定義(), 選項, 文字, [&](查詢條件& w) { 加入篩選(w, f, 業務員); }, 排序(排序索引));
}

}  // namespace 銷貨清單
