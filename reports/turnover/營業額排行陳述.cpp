#include "reports/turnover/營業額排行陳述.h"

#include "core/工作階段.h"

營業額排行條件 讀取營業額排行(const 工作階段& s) {
    營業額排行條件 c;
    讀取列印參數(s, {{5, &c.起日}, {6, &c.末日}, {1, &c.起客戶}, {2, &c.末客戶}});
    c.排序方式 = s.g排序方式;
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    return c;
}

彙總陳述 營業額排行陳述(營業額排行表 表, const 營業額排行條件& c) {
    // 表1 over every date and customer reads the rankings' narrow lines,
    // each customer's names looked up once: its slips in customer order
    // (the customer range bounds the run), each slip's lines through
    // 銷貨明細_單號金額產品, grouped by the code (the names are the code's),
    // so the customers come summed one after another and only they are
    // sorted. Any other run reads as before.
    const 報表陳述::範圍項 期間 = 期間範圍(c.起日, c.末日);
    const 報表陳述::範圍項 客戶 = 代號範圍項(QStringLiteral("客戶代號"), c.起客戶, c.末客戶);
    const bool 全部 = 表 == 營業額排行表::客戶 && 範圍開放(期間) && 範圍開放(客戶);
    彙總陳述 s(全部 ? 排行明細 : QStringLiteral("銷貨明細表"));
    s.明細.界定範圍(期間, {客戶}, 銷貨單據, 全部 ? 0 : 報表陳述::不依序);
    if (全部) 經排行索引(s.明細);
    s.明細.非樣品();
    c.本人.套用(s.明細);
    const QString 和 = 排行數量和欄();
    保留有量或額(s);
    const bool 依金額 = c.排序方式 == 1;
    QString 群組;
    switch (表) {
        case 營業額排行表::客戶產品:
            群組 = QStringLiteral("客戶代號, 客戶簡稱, 產品代號, 產品名稱");
            s.排序 = 依金額 ? QStringLiteral("客戶代號, 金額 DESC, 產品代號")
                            : QStringLiteral("客戶代號, 產品代號");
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
    if (全部) {
        s.欄位 = QStringLiteral("客戶代號, %1 AS 客戶簡稱, %2 AS 客戶全銜, ")
                     .arg(客戶欄查詢(QStringLiteral("客戶簡稱")),
                          客戶欄查詢(QStringLiteral("客戶全銜"))) +
                 和;
        s.群組 = QStringLiteral("客戶代號");
    }
    return s;
}
