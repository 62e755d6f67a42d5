/*
 * Keeps a table of ranking exports keyed by option number and runs the three customer ones. An
 * entry's callback reads the criteria from the session when called and passes them to 填入營業額排行活頁簿,
 * which opens the statement, moves to the first row and picks the writer. The writers therefore
 * start on a row already read. Other rankings can join the same table at run time.
 */
#include "reports/turnover/營業額排行活頁簿.h"

#include <QMap>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "reports/common/彙總陳述.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"

namespace {

分頁工作表宣告 表頭(const 營業額排行條件& c, const QString& 公司, const QString& 標題,
                    QVector<工作表欄> 欄, const QString& 頁次欄) {
    return 排行表頭(c.起日, c.末日, 公司, 標題, std::move(欄), 頁次欄);
}

// Table 3: the customer on its first line, its salespeople, the
// quantities, the turnover.
排行活頁簿結果 客戶業務(彙總游標& q, const 營業額排行條件& c, const QString& 公司, Excel活頁簿& 簿) {
    // One variable feeds both the heading and the writer below, so the two agree on the page
    // number column.
    const QString 頁次欄 = QStringLiteral("G");
    分頁工作表 表(簿.工作表(), 表頭(c, 公司, QStringLiteral("客戶業務排行榜"),
                                    {{"A", 10, QStringLiteral("客戶代號")},
                                     {"B", 20, QStringLiteral("客戶名稱")},
                                     {"C", 10, QStringLiteral("業務代號")},
                                     {"D", 10, QStringLiteral("業務姓名")},
                                     {"E", 10, QStringLiteral("銷貨數量")},
                                     {"F", 10, QStringLiteral("退貨數量")},
                                     {"G", 10, QStringLiteral("數量")},
                                     {"H", 10, QStringLiteral("營業額")}},
                                    頁次欄));
    return 寫入明細排行(表, q,
                        {.代號欄 = QStringLiteral("客戶代號"),
                         .首行欄 = {{"A", QStringLiteral("客戶代號")}, {"B", QStringLiteral("客戶簡稱")}},
                         .行欄 = {{"C", QStringLiteral("業務員代號")}, {"D", QStringLiteral("業務員名稱")}},
                         .入欄 = QStringLiteral("銷貨數量"),
                         .數欄 = 5,
                         .頁次欄 = 頁次欄});
}

QMap<int, 營業額排行活頁簿>& 表格() {
    // Built on first use, so a ranking registered during program start finds the table ready
    // whatever order the source files are initialised in.
    static QMap<int, 營業額排行活頁簿> m = [] {
        QMap<int, 營業額排行活頁簿> t;
        auto 客戶表 = [](營業額排行表 種類) {
            // The table kind is captured by value because the callback outlives this function.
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
    // Points into the shared map, which keeps ownership; the caller must not delete it.
    return it == 表格().constEnd() ? nullptr : &*it;
}

// Registering an option again replaces its entry, including the built-in 1 to 3.
void 註冊營業額排行活頁簿(int 選項, 營業額排行活頁簿 簿) { 表格().insert(選項, std::move(簿)); }

排行活頁簿結果 填入營業額排行活頁簿(資料庫連線& cn, 營業額排行表 表, const 營業額排行條件& c,
                                   const QString& 公司名稱, Excel活頁簿& 簿) {
    彙總游標 q(cn, 營業額排行陳述(表, c));
    if (!q.下一筆()) return {};
    // Only this table is told whether to rank; in the others the sort mode just changes the order
    // within a customer.
    if (表 == 營業額排行表::客戶)
        return 寫入對象金額排行(簿.工作表(), q, 客戶排行工作表(), c.起日, c.末日, 公司名稱,
                                c.排序方式 == 1);
    if (表 == 營業額排行表::客戶產品)
        return 寫入對象產品排行(簿.工作表(), q, 客戶排行工作表(), c.起日, c.末日, 公司名稱);
    return 客戶業務(q, c, 公司名稱, 簿);
}
