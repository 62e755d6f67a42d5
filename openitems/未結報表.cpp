#include "openitems/未結報表.h"

#include "data/銷貨單別.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "reports/common/彙總陳述.h"

namespace 未結報表 {

namespace {

const QString 十個z = QString(10, QLatin1Char('z'));
const QString 九個z = QString(9, QLatin1Char('z'));
const QString 開放日期 = QStringLiteral("9999999");

QString 或(const QString& 值, const QString& 空時) {
    const QString t = 值.trimmed();
    return t.isEmpty() ? 空時 : t;
}

語法 組合(const QString& 來源, const 查詢條件& w, const QString& 排序) {
    return {QStringLiteral("SELECT * FROM %1%2 ORDER BY %3").arg(來源, w.子句(), 排序), w.參數()};
}

}  // namespace

明細條件 補齊(明細條件 c) {
    c.起 = c.起.trimmed();
    c.末 = 或(c.末, 開放日期);
    c.單號起 = c.單號起.trimmed();
    c.單號末 = 或(c.單號末, 九個z);
    c.代號起 = c.代號起.trimmed();
    c.代號末 = 或(c.代號末, 十個z);
    return c;
}

每月條件 補齊(每月條件 c) {
    c.月起 = c.月起.trimmed();
    c.月末 = c.月末.trimmed();
    c.代號起 = c.代號起.trimmed();
    c.代號末 = 或(c.代號末, 十個z);
    return c;
}

未請款條件 補齊(未請款條件 c) {
    c.日起 = c.日起.trimmed();
    c.日末 = 或(c.日末, 開放日期);
    c.代號起 = c.代號起.trimmed();
    c.代號末 = 或(c.代號末, 十個z);
    return c;
}

語法 明細語法(const 明細條件& 原) {
    const 明細條件 c = 補齊(原);
    const bool 收 = c.帳 == 帳別::應收;
    const bool 明細 = 收 && c.印明細;
    const QString 代號 = 收 ? QStringLiteral("客戶代號") : QStringLiteral("廠商代號");
    const QString 單號 = 收 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號");
    const QString 日 = c.月份 ? QStringLiteral("請款年月") : QStringLiteral("異動日期");
    報表陳述 s(明細 ? QStringLiteral("未收款明細表_印明細")
               : 收  ? QStringLiteral("未收款明細表")
                     : QStringLiteral("未付款明細表"));
    // The months or dates bound the list unless one code or slip does. A
    // payable's month is the view's (blank while not received, and such a
    // slip is never listed), so its slips are found by their own month.
    s.界定範圍({日, c.起, c.末, 開放日期},
               {{單號, c.單號起, c.單號末, 九個z}, {代號, c.代號起, c.代號末, 十個z}},
               收 ? 銷貨單據 : 進貨單據);
    if (!c.含已結)
        s.加入(明細 ? QStringLiteral("round(應收總計 - 已收金額, 4) <> 0")
               : 收  ? QStringLiteral("round(應收金額 - 已收金額, 4) <> 0")
                     : QStringLiteral("round(應付金額 - 已付金額, 4) <> 0"));
    s.排序 = QStringLiteral("%1, %2, %3").arg(代號, 日, 單號);
    if (明細) s.排序 += QStringLiteral(", 序");
    const auto q = s.查詢語法();
    return {q.sql, q.參數};
}

// The monthly totals sum the rows of the months asked for: a billing
// month's slips through the month index (one customer's through its month
// index), a payment month's received slips through their slips' month.
// The grouped views 每月請款 and 每月付款 would sum every month first.
語法 每月語法(const 每月條件& 原) {
    const 每月條件 c = 補齊(原);
    const bool 收 = c.帳 == 帳別::應收;
    const QString 代號 = 收 ? QStringLiteral("客戶代號") : QStringLiteral("廠商代號");
    彙總陳述 s(收 ? QStringLiteral("每月請款列") : QStringLiteral("每月付款列"));
    s.明細.界定範圍({QStringLiteral("請款年月"), c.月起, c.月末, {}},
                    {{代號, c.代號起, c.代號末, 十個z}},
                    收 ? 報表陳述::單據來源{} : 進貨單據);
    s.群組 = QStringLiteral("請款年月, %1, %2, 電話1, 聯絡人")
                 .arg(代號, 收 ? QStringLiteral("客戶簡稱") : QStringLiteral("廠商簡稱"));
    // The columns in the order of the views: the layouts and the workbook
    // read them by position.
    s.欄位 = s.群組 + QStringLiteral(
                          ", round(sum(合計), 4) AS 合計, round(sum(稅額), 4) AS 稅額, "
                          "round(sum(合計) + sum(稅額), 4) AS 總計");
    if (收) {
        s.欄位 += QStringLiteral(", 稅率別");
        s.群組 += QStringLiteral(", 稅率別");
    }
    s.排序 = QStringLiteral("請款年月, ") + 代號;
    const auto q = s.查詢語法();
    return {q.sql, q.參數};
}

語法 未請款語法(const 未請款條件& 原) {
    const 未請款條件 c = 補齊(原);
    報表陳述 s(QStringLiteral("(銷貨明細 d JOIN 銷貨資料 h ON h.銷貨單號 = d.銷貨單號) "
                              "JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號"));
    s.欄位 = QStringLiteral(
        "h.銷貨單號, h.異動日期, h.客戶代號, c.客戶簡稱, d.產品代號, d.產品名稱, d.數量, d.單位, "
        "d.單價, d.小計, h.合計, h.請款, h.請款年月, h.單別, ") +
        銷貨單別::號語法(QStringLiteral("h")) + QStringLiteral(" AS 號");
    s.界定範圍({QStringLiteral("h.異動日期"), c.日起, c.日末, 開放日期},
               {{QStringLiteral("h.客戶代號"), c.代號起, c.代號末, 十個z}});
    s.加入(QStringLiteral("coalesce(h.請款, '') IN ('N', '')"));
    s.加入(QStringLiteral("val(d.小計) <> 0"));
    // A slip without a remark is no sample slip.
    s.加入(QStringLiteral("coalesce(h.備註, '') <> '樣品'"));
    s.排序 = QStringLiteral("h.銷貨單號, d.序");
    const auto q = s.查詢語法();
    return {q.sql, q.參數};
}

namespace {

// The receivables ageing: the slips of the months asked for, summed per
// customer and billing month as 收款明細表 sums them. Without settled groups
// only the groups with a slip still open are summed: the index of the open
// slips finds them, the customer's month index their other slips, and the
// history of settled months is never read.
QString 收款分組(bool 含已結) {
    const QString 列 = 含已結
        ? QStringLiteral("收款明細列 r WHERE r.請款年月 >= ? AND r.請款年月 <= ?")
        : QStringLiteral(
              "(SELECT DISTINCT 請款年月 AS 月, 客戶代號 AS 客 FROM 收款明細列 "
              "WHERE 應收總計文字 IS NOT 已收金額文字 AND 未收金額 <> 0 "
              "AND 請款年月 >= ? AND 請款年月 <= ?) o "
              "JOIN 收款明細列 r ON r.客戶代號 IS o.客 AND r.請款年月 = o.月");
    return QStringLiteral(
               "(SELECT r.請款年月 AS 請款年月, r.客戶代號 AS 客戶代號, r.客戶簡稱 AS 客戶簡稱, "
               "r.電話1 AS 電話1, round(sum(r.合計), 4) AS 合計, round(sum(r.稅額), 4) AS 稅額, "
               "round(sum(r.應收金額), 4) AS 應收金額, round(sum(r.已收金額), 4) AS 已收金額, "
               "round(sum(r.折讓金額), 4) AS 折讓金額, round(sum(r.未收金額), 4) AS 未收金額, "
               "r.業務員名稱 AS 業務員名稱, r.業務員代號 AS 業務員代號 FROM ") +
           列 +
           QStringLiteral(" GROUP BY r.請款年月, r.客戶代號, "
                          "r.客戶簡稱, r.電話1, r.業務員代號, r.業務員名稱)");
}

// The payables ageing: the received slips of the payment months asked for
// (found by their slips' month), summed per vendor and month as 付款明細表
// sums them.
語法 付款帳齡語法(const 帳齡條件& c, const QString& 排序) {
    彙總陳述 s(QStringLiteral("付款明細列"));
    s.明細.界定範圍({QStringLiteral("付款年月"), c.月起, c.月末, {}}, {},
                    {QStringLiteral("進貨單號"), QStringLiteral("進貨資料"), QStringLiteral("請款年月")});
    // An empty text restricts nothing.
    s.明細.包含({QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")}, c.對象.trimmed());
    s.群組 = QStringLiteral("付款年月, 廠商代號, 廠商簡稱, 電話1");
    s.欄位 = s.群組 + QStringLiteral(
                          ", round(sum(應付金額), 4) AS 應付金額, round(sum(已付金額), 4) AS 已付金額, "
                          "round(sum(折讓金額), 4) AS 折讓金額, round(sum(未付金額), 4) AS 未付金額");
    if (!c.含已結) s.保留(QStringLiteral("round(sum(未付金額), 4) <> 0"));
    if (c.折讓) s.保留(QStringLiteral("round(sum(折讓金額), 4) <> 0"));
    s.排序 = 排序;
    const auto q = s.查詢語法();
    return {q.sql, q.參數};
}

}  // namespace

語法 帳齡語法(const 帳齡條件& c) {
    const bool 收 = c.帳 == 帳別::應收;
    const QString 月 = 收 ? QStringLiteral("請款年月") : QStringLiteral("付款年月");
    const QString 代號 = 收 ? QStringLiteral("客戶代號") : QStringLiteral("廠商代號");
    const QString 月起 = c.月起.trimmed(), 月末 = c.月末.trimmed();
    查詢條件 w;
    // An empty text restricts nothing (a customer without a salesperson too).
    if (!c.對象.trimmed().isEmpty())
        w.任一包含({代號, 收 ? QStringLiteral("客戶簡稱") : QStringLiteral("廠商簡稱")},
                   c.對象.trimmed());
    if (收 && !c.業務.trimmed().isEmpty())
        w.任一包含({QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")}, c.業務.trimmed());
    if (!c.含已結) w.加入((收 ? QStringLiteral("未收金額") : QStringLiteral("未付金額")) + " <> 0");
    if (c.折讓) w.加入(QStringLiteral("折讓金額 <> 0"));
    const QString 業務 = 收 && c.分業務 ? QStringLiteral("業務員代號, ") : QString();
    const QString 排序 = 業務 + (c.依年月 ? 月 + QStringLiteral(", ") + 代號
                                          : 代號 + QStringLiteral(", ") + 月);
    if (!收) return 付款帳齡語法(c, 排序);
    語法 q = 組合(收款分組(c.含已結), w, 排序);
    q.參數 = QVariantList{月起, 月末} + q.參數;
    return q;
}

QString 帳齡版面(const 帳齡條件& c) {
    const QString 基 = c.帳 == 帳別::應收 ? QStringLiteral("rpt未收帳齡分析_")
                                          : QStringLiteral("rpt未付帳齡分析_");
    QString 名 = 基 + (c.依年月 ? QStringLiteral("年月")
                               : c.帳 == 帳別::應收 ? QStringLiteral("客戶")
                                                    : QStringLiteral("廠商"));
    if (c.帳 == 帳別::應收 && c.分業務) 名 += QLatin1Char('1');
    return 名;
}

}  // namespace 未結報表
