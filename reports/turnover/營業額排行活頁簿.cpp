#include "reports/turnover/營業額排行活頁簿.h"

#include <QMap>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

namespace {

分頁工作表宣告 表頭(const 營業額排行條件& c, const QString& 公司, const QString& 標題,
                    QVector<工作表欄> 欄, const QString& 頁次欄) {
    return 排行表頭(c.起日, c.末日, 公司, 標題, std::move(欄), 頁次欄);
}

排行活頁簿結果 客戶(逐筆查詢& q, const 營業額排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, QStringLiteral("營業額排行榜"),
                                    {{"A", 12, QStringLiteral("客戶代號")},
                                     {"B", 20, QStringLiteral("客戶簡稱")},
                                     {"C", 40, QStringLiteral("客戶全銜")},
                                     {"D", 10, QStringLiteral("營業額")},
                                     {"E", 10, QStringLiteral("名次"), true}},
                                    QStringLiteral("D")));
    return 寫入金額排行(表, q, {.文字欄 = {{"A", "客戶代號"}, {"B", "客戶簡稱"}, {"C", "客戶全銜"}},
                                  .金額欄 = "D",
                                  .名次欄 = "E",
                                  .印名次 = c.排序方式 == 1,
                                  .金額靠右 = true,
                                  .計件 = true});
}

// Tables 2 and 3: the customer on its first line, the quantities, the
// turnover.
排行活頁簿結果 客戶明細(逐筆查詢& q, 營業額排行表 種類, const 營業額排行條件& c, const QString& 公司,
                        Excel活頁簿& 簿) {
    const bool 產品 = 種類 == 營業額排行表::客戶產品;
    const QVector<工作表欄> 欄 =
        產品 ? QVector<工作表欄>{{"A", 10, QStringLiteral("客戶")},
                                  {"B", 15, QStringLiteral("產品代號")},
                                  {"C", 30, QStringLiteral("產品名稱")},
                                  {"D", 9, QStringLiteral("銷貨數量")},
                                  {"E", 9, QStringLiteral("退貨數量")},
                                  {"F", 9, QStringLiteral("總數量")},
                                  {"G", 9, QStringLiteral("營業額")}}
             : QVector<工作表欄>{{"A", 10, QStringLiteral("客戶代號")},
                                  {"B", 20, QStringLiteral("客戶名稱")},
                                  {"C", 10, QStringLiteral("業務代號")},
                                  {"D", 10, QStringLiteral("業務姓名")},
                                  {"E", 10, QStringLiteral("銷貨數量")},
                                  {"F", 10, QStringLiteral("退貨數量")},
                                  {"G", 10, QStringLiteral("數量")},
                                  {"H", 10, QStringLiteral("營業額")}};
    const QString 頁次欄 = 產品 ? QStringLiteral("F") : QStringLiteral("G");
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, 產品 ? QStringLiteral("客戶產品排行榜")
                                                   : QStringLiteral("客戶業務排行榜"),
                                    欄, 頁次欄));
    // These sheets write their print date as "印表日期: ".
    auto 改寫 = [&](int 首) { 表.文字(首 + 3, 頁次欄, QStringLiteral("印表日期: ") + 今日日期斜線()); };
    改寫(1);
    const int 數欄 = 產品 ? 4 : 5;  // the first quantity column (D or E)
    排行活頁簿結果 r{true, 0};
    四數合計 合;
    QString 前客戶;
    bool 首 = true;
    do {
        const int 列 = 新行並改寫表頭(表, 改寫);
        const QString 客戶 = 文字值(q, QStringLiteral("客戶代號"));
        const bool 新客戶 = 首 || 客戶 != 前客戶;
        首 = false;
        前客戶 = 客戶;
        if (產品) {
            if (新客戶) 表.文字(列, "A", 文字值(q, QStringLiteral("客戶簡稱")));
            表.文字(列, "B", 文字值(q, QStringLiteral("產品代號")));
            表.文字(列, "C", 文字值(q, QStringLiteral("產品名稱")));
        } else {
            if (新客戶) {
                表.文字(列, "A", 客戶);
                表.文字(列, "B", 文字值(q, QStringLiteral("客戶簡稱")));
            }
            表.文字(列, "C", 文字值(q, QStringLiteral("業務員代號")));
            表.文字(列, "D", 文字值(q, QStringLiteral("業務員名稱")));
        }
        加入四數(合, q, QStringLiteral("銷貨數量"), 表, 列, 數欄);
        ++r.筆數;
    } while (q.下一筆());
    const int t = 表.合計列();
    表.文字(t, "A", QStringLiteral("合　　計："));
    四數(表, t, 數欄, 合);
    表.完成();
    return r;
}

QMap<int, 營業額排行活頁簿>& 表格() {
    static QMap<int, 營業額排行活頁簿> m = [] {
        QMap<int, 營業額排行活頁簿> t;
        auto 客戶表 = [](營業額排行表 種類) {
            return [種類](資料庫連線& cn, const 工作階段& s, Excel活頁簿& 簿) {
                return 填入營業額排行活頁簿(cn, 種類, 讀取營業額排行(s), s.g公司名稱, 簿);
            };
        };
        t.insert(1, {QStringLiteral("將營業額排行榜轉成Excel檔格式"), QStringLiteral("營業額排行榜"),
                     QStringLiteral("表一"), 客戶表(營業額排行表::客戶)});
        t.insert(2, {QStringLiteral("將客戶產品排行榜轉成Excel檔格式"), QStringLiteral("客戶產品排行榜"),
                     QStringLiteral("表一"), 客戶表(營業額排行表::客戶產品)});
        t.insert(3, {QStringLiteral("將客戶業務排行榜轉成Excel檔格式"), QStringLiteral("客戶業務排行榜"),
                     QStringLiteral("表一"), 客戶表(營業額排行表::客戶業務)});
        return t;
    }();
    return m;
}

}  // namespace

const 營業額排行活頁簿* 營業額排行活頁簿之(int 選項) {
    const auto it = 表格().constFind(選項);
    return it == 表格().constEnd() ? nullptr : &*it;
}

void 註冊營業額排行活頁簿(int 選項, 營業額排行活頁簿 簿) { 表格().insert(選項, std::move(簿)); }

排行活頁簿結果 填入營業額排行活頁簿(資料庫連線& cn, 營業額排行表 表, const 營業額排行條件& c,
                                   const QString& 公司名稱, Excel活頁簿& 簿) {
    const 語法 s = 營業額排行陳述(表, c).查詢語法();
    逐筆查詢 q(cn, s.sql, s.參數);
    if (!q.下一筆()) return {};
    if (表 == 營業額排行表::客戶) return 客戶(q, c, 公司名稱, 簿);
    return 客戶明細(q, 表, c, 公司名稱, 簿);
}
