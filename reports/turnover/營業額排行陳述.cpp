#include "reports/turnover/營業額排行陳述.h"

#include "core/工作階段.h"
#include "reports/common/排行月計.h"

營業額排行條件 讀取營業額排行(const 工作階段& s) {
    營業額排行條件 c;
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起客戶}, {2, &c.末客戶}});
    c.排序方式 = s.g排序方式;
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    return c;
}

namespace {

// The run's statement; with 一客戶 the part of that one customer (its code
// as stored): its slips of the period through 銷貨資料_客戶日期單號.
彙總陳述 建立陳述(營業額排行表 表, const 營業額排行條件& c, bool 依明細, const QVariant* 一客戶) {
    const 報表陳述::範圍項 期間 = 期間範圍(c.起日, c.末日);
    const 報表陳述::範圍項 客戶 = 代號範圍項(QStringLiteral("客戶代號"), c.起客戶, c.末客戶);
    // 表1 and 表3 without the own-salesperson restriction (which the kept
    // sums do not answer) read the sums of their whole months and the lines
    // of their partial ones, grouped by the codes (the names are the
    // codes'); by product a customer has nearly a row per line, and 表2
    // reads the lines.
    const bool 月計 = !依明細 && 表 != 營業額排行表::客戶產品 && !c.本人.限制 && !一客戶;
    // 表1 over every date and customer reads the rankings' narrow lines,
    // each customer's names looked up once: its slips in customer order
    // (the customer range bounds the run), each slip's lines through
    // 銷貨明細_單號金額產品, grouped by the code (the names are the code's),
    // so the customers come summed one after another and only they are
    // sorted. Any other run reads as before.
    const bool 全部 = !月計 && 表 == 營業額排行表::客戶 && 範圍開放(期間) && 範圍開放(客戶);
    彙總陳述 s(全部 ? 排行明細 : QStringLiteral("銷貨明細表"));
    if (一客戶) {
        s.明細.範圍(期間.欄, 期間.起, 期間.末);
        s.明細.等於(客戶.欄, *一客戶);
        s.明細.非樣品();
        c.本人.套用(s.明細);
    } else if (月計) {
        排行月計::套用(s.明細, 排行月計::維度::客戶業務, c.起日, c.末日);
        排行月計::代號範圍(s.明細, 客戶.欄, 客戶.起, 客戶.末);
    } else {
        s.明細.界定範圍(期間, {客戶}, 銷貨單據, 全部 ? 0 : 報表陳述::不依序);
        if (全部) 經排行索引(s.明細);
        s.明細.非樣品();
        c.本人.套用(s.明細);
    }
    const 排行金額& 額 = 月計 ? 排行月計金額 : 排行明細金額;
    const QString 和 = 排行數量和欄(額);
    保留有量或額(s, 額);
    const bool 依金額 = c.排序方式 == 1;
    QString 群組;
    switch (表) {
        case 營業額排行表::客戶產品:
            群組 = QStringLiteral("客戶代號, 客戶簡稱, 產品代號, 產品名稱");
            s.排序 = 依金額 ? QStringLiteral("客戶代號, 金額 DESC, 產品代號, 產品名稱")
                            : QStringLiteral("客戶代號, 產品代號, 產品名稱");
            break;
        case 營業額排行表::客戶業務:
            群組 = QStringLiteral("客戶代號, 客戶簡稱, 業務員代號, 業務員名稱");
            s.排序 = 依金額 ? QStringLiteral("客戶代號, 金額 DESC, 業務員代號")
                            : QStringLiteral("客戶代號, 業務員代號");
            break;
        default:
            群組 = QStringLiteral("客戶代號, 客戶簡稱, 客戶全銜");
            s.排序 = 依金額 ? QStringLiteral("金額 DESC, 客戶代號") : QStringLiteral("客戶代號");
            break;
    }
    s.欄位 = 群組 + QStringLiteral(", ") + 和;
    s.群組 = 群組;
    if (全部 || 月計) {
        // The names looked up once per group of codes.
        const QString 名來源 = 月計 ? 排行月計::別名 : 排行明細;
        const QString 客戶名 = QStringLiteral("客戶代號, %1 AS 客戶簡稱")
                                   .arg(客戶欄查詢(QStringLiteral("客戶簡稱"), 名來源));
        switch (表) {
            case 營業額排行表::客戶產品:
                s.欄位 = 客戶名 + QStringLiteral(", 產品代號, 產品名稱, ") + 和;
                s.群組 = QStringLiteral("客戶代號, 產品代號, 產品名稱");
                break;
            case 營業額排行表::客戶業務:
                s.欄位 =
                    客戶名 +
                    QStringLiteral(", 業務員代號, %1 AS 業務員名稱, ").arg(業務員名稱查詢(名來源)) +
                    和;
                s.群組 = QStringLiteral("客戶代號, 業務員代號");
                break;
            default:
                s.欄位 = 客戶名 +
                         QStringLiteral(", %1 AS 客戶全銜, ")
                             .arg(客戶欄查詢(QStringLiteral("客戶全銜"), 名來源)) +
                         和;
                s.群組 = QStringLiteral("客戶代號");
                break;
        }
    }
    return s;
}

}  // namespace

彙總陳述 營業額排行陳述(營業額排行表 表, const 營業額排行條件& c, bool 依明細) {
    彙總陳述 s = 建立陳述(表, c, 依明細, nullptr);
    // By product a customer has nearly a group per line: over the whole
    // range every line of the period would be summed and sorted at once
    // (hundreds of megabytes over years, held by SQLite's sorter). The
    // groups come customer by customer, so the run is read a customer at a
    // time instead: the customers the slips name in the range, in code
    // order (銷貨資料_客戶代號), each one's part summed and ordered alone.
    // A range of one code is one part already.
    const QString 起 = c.起客戶.trimmed(), 末 = c.末客戶.trimmed();
    if (表 == 營業額排行表::客戶產品 && (起.isEmpty() || 起 != 末)) {
        s.分段 = 彙總陳述::分段讀取{
            {QStringLiteral("SELECT 客戶代號 FROM 銷貨資料 WHERE 客戶代號 >= ? AND 客戶代號 <= ? "
                            "GROUP BY 客戶代號 ORDER BY 客戶代號"),
             {起, 末}},
            [表, c, 依明細](const QVector<QVariant>& 鍵列) {
                const QVariant k = 鍵列.value(0);
                return 建立陳述(表, c, 依明細, &k).查詢語法();
            }};
    }
    return s;
}
