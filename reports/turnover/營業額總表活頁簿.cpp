#include "reports/turnover/營業額總表活頁簿.h"

#include <array>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "reports/salesrank/排行工作表.h"

namespace {

const QStringList 月標題 = {QStringLiteral("一 月"), QStringLiteral("二 月"), QStringLiteral("三 月"),
                            QStringLiteral("四 月"), QStringLiteral("五 月"), QStringLiteral("六 月"),
                            QStringLiteral("七 月"), QStringLiteral("八 月"), QStringLiteral("九 月"),
                            QStringLiteral("十 月"), QStringLiteral("十一月"), QStringLiteral("十二月")};


}  // namespace

營業額總表活頁簿結果 填入營業額總表活頁簿(資料庫連線& cn, const 營業額總表條件& c, const QString& 公司名稱,
                                         const QString& 階段, Excel活頁簿& 簿) {
    逐筆查詢 q(cn, 營業額總表查詢(), {階段});
    if (!q.下一筆()) return {};
    QVector<工作表欄> 欄 = {{"A", 6, QStringLiteral("年度"), true}};
    for (int m = 1; m <= 12; ++m) 欄.append({欄名(m + 1), 9.5, 月標題[m - 1], true});
    欄.append({"N", 11, QStringLiteral("總 計"), true});
    分頁工作表 表(簿.工作表(), {.頁列數 = 41,
                                 .表頭列數 = 4,
                                 .欄 = 欄,
                                 .公司名稱 = 公司名稱,
                                 .標題 = QStringLiteral("營業額總表"),
                                 .日期標籤 = {},
                                 .印表日期欄 = QStringLiteral("M"),
                                 .橫向 = true});
    // Heading row 3: the year basis and range, the customer when one.
    const QString 年度行 = (c.依請款年月 ? QStringLiteral("請款年度：") : QStringLiteral("銷貨年度：")) +
                           c.起年度 + QStringLiteral(" ～ ") + c.末年度;
    const QString 客戶行 = c.客戶代號.trimmed().isEmpty()
                               ? QString()
                               : QStringLiteral("客戶名稱：") + c.客戶代號.trimmed() + u' ' + c.客戶簡稱.trimmed();
    auto 改寫 = [&](int 首) {
        表.文字(首 + 2, "A", 年度行);
        if (!客戶行.isEmpty()) 表.文字(首 + 2, "F", 客戶行);
    };
    改寫(1);
    // A year's amount row has no edge of its own; its gross profit row, the
    // year's last, a thin one under it.
    auto 新行 = [&](bool 框線) {
        const int 頁 = 表.頁次();
        const int r = 表.新行(框線);
        if (表.頁次() != 頁) 改寫(41 * (表.頁次() - 1) + 1);
        return r;
    };
    std::array<double, 12> 月金額{}, 月毛利{};
    營業額總表活頁簿結果 r{true, 0};
    // One year: its amounts (P) and profits (Q) into a row each.
    auto 一列 = [&](int 列, QChar k, std::array<double, 12>& 月合計) {
        double 年計 = 0;
        for (int m = 1; m <= 12; ++m) {
            const QVariant v = q.值(QStringLiteral("%1%2").arg(k).arg(m, 2, 10, QChar(u'0')));
            const double x = 資料庫::val(v.toString());
            // An empty month stays empty.
            if (!v.toString().trimmed().isEmpty()) 金額格(表, 列, 欄名(m + 1), x);
            月合計[m - 1] += x;
            年計 += x;
        }
        金額格(表, 列, "N", 年計);
        靠右(表.表().範圍(QStringLiteral("B%1:N%1").arg(列)));
    };
    do {
        const int 列 = 新行(false);
        表.文字(列, "A", QString::number(qint64(資料庫::val(q.值(QStringLiteral("年度")).toString()))) +
                             QStringLiteral("年"));
        一列(列, u'P', 月金額);
        const int 毛 = 新行(true);
        表.文字(毛, "A", QStringLiteral("(毛利)"));
        一列(毛, u'Q', 月毛利);
        ++r.年數;
    } while (q.下一筆());
    // The two closing rows follow the last year on its page: 總計 without an
    // edge, its gross profit row with a medium one under it.
    const int t = 表.合計列(false);
    auto 總列 = [&](int 列, const QString& 標題, const std::array<double, 12>& 月合計) {
        表.文字(列, "A", 標題);
        double 總 = 0;
        for (int m = 1; m <= 12; ++m) {
            金額格(表, 列, 欄名(m + 1), 月合計[m - 1]);
            總 += 月合計[m - 1];
        }
        金額格(表, 列, "N", 總);
        置中(表.表().範圍(QStringLiteral("A%1").arg(列)));
        靠右(表.表().範圍(QStringLiteral("B%1:N%1").arg(列)));
    };
    總列(t, QStringLiteral("總計"), 月金額);
    總列(t + 1, QStringLiteral("(毛利)"), 月毛利);
    表.表().範圍(QStringLiteral("A%1:N%1").arg(t + 1)).邊框(Excel邊::下, Excel框線::中);
    表.完成();
    return r;
}
