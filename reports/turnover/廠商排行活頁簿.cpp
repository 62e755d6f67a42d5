#include "reports/turnover/廠商排行活頁簿.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/purchase/進貨報表條件.h"

namespace {

// The vendor ranking's criteria as its dialog hands them over.
進貨報表條件 廠商排行條件(const 工作階段& s, bool 依產品) {
    進貨報表條件 c;
    c.起日 = s.g列印參數5.trimmed();
    c.末日 = s.g列印參數6.trimmed();
    c.起廠商 = s.g列印參數1.trimmed();
    c.末廠商 = s.g列印參數2.trimmed();
    c.排序方式 = s.g排序方式 == 2 ? 2 : 1;
    c.列印選項 = 依產品 ? 5 : 4;
    return c;
}

分頁工作表宣告 表頭(const 進貨報表條件& c, const QString& 公司, const QString& 標題,
                    QVector<工作表欄> 欄, const QString& 頁次欄) {
    分頁工作表宣告 d = 排行表頭(c.起日, c.末日, 公司, 標題, std::move(欄), 頁次欄);
    d.日期標籤 = QStringLiteral("採購日期：");
    return d;
}

}  // namespace

排行活頁簿結果 轉出表四(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿) {
    const 進貨報表條件 c = 廠商排行條件(s, false);
    const 語法 l = 廠商排行陳述(c).查詢語法();
    逐筆查詢 q(cn, l.sql, l.參數);
    if (!q.下一筆()) return {};
    分頁工作表 表(簿.工作表(), 表頭(c, s.g公司名稱, QStringLiteral("營業額排行榜"),
                                    {{"A", 12, QStringLiteral("廠商代號")},
                                     {"B", 20, QStringLiteral("廠商簡稱")},
                                     {"C", 40, QStringLiteral("廠商全銜")},
                                     {"D", 10, QStringLiteral("採購額")},
                                     {"E", 10, QStringLiteral("名次"), true}},
                                    QStringLiteral("D")));
    return 寫入金額排行(表, q, {.文字欄 = {{"A", "廠商代號"}, {"B", "廠商簡稱"}, {"C", "廠商全銜"}},
                                  .金額欄 = "D",
                                  .名次欄 = "E",
                                  .印名次 = c.排序方式 == 1,
                                  .金額靠右 = true,
                                  .計件 = true});
}

排行活頁簿結果 轉出表五(資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿) {
    const 進貨報表條件 c = 廠商排行條件(s, true);
    const 語法 l = 廠商排行陳述(c).查詢語法();
    逐筆查詢 q(cn, l.sql, l.參數);
    if (!q.下一筆()) return {};
    分頁工作表 表(簿.工作表(), 表頭(c, s.g公司名稱, QStringLiteral("廠商產品排行榜"),
                                    {{"A", 10, QStringLiteral("廠商")},
                                     {"B", 15, QStringLiteral("產品代號")},
                                     {"C", 30, QStringLiteral("產品名稱")},
                                     {"D", 9, QStringLiteral("採購數量")},
                                     {"E", 9, QStringLiteral("退貨數量")},
                                     {"F", 9, QStringLiteral("總數量")},
                                     {"G", 9, QStringLiteral("採購額")}},
                                    QStringLiteral("F")));
    // This sheet writes its print date as "印表日期: ".
    auto 改寫 = [&](int 首) { 表.文字(首 + 3, "F", QStringLiteral("印表日期: ") + 今日日期斜線()); };
    改寫(1);
    排行活頁簿結果 r{true, 0};
    四數合計 合;
    QString 前廠商;
    bool 首 = true;
    do {
        const int 列 = 新行並改寫表頭(表, 改寫);
        const QString 廠商 = 文字值(q, QStringLiteral("廠商代號"));
        if (首 || 廠商 != 前廠商) 表.文字(列, "A", 文字值(q, QStringLiteral("廠商簡稱")));
        首 = false;
        前廠商 = 廠商;
        表.文字(列, "B", 文字值(q, QStringLiteral("產品代號")));
        表.文字(列, "C", 文字值(q, QStringLiteral("產品名稱")));
        加入四數(合, q, QStringLiteral("進貨數量"), 表, 列, 4);
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, "A", QStringLiteral("合　　計："));
    四數(表, t, 4, 合);
    表.完成();
    return r;
}
