/*
 * Appends the rows picked in a history window to the slip's grid, numbering each line and working
 * out its cost until the rows end or the grid is full.
 */
#include "platform/forms/單據帶入.h"

#include <cmath>

#include "platform/formats/輸出格式.h"
#include "platform/forms/單據表單.h"
#include "platform/grid/試算表格.h"

namespace {
// A row shorter than expected reads as empty text.
QString 欄文字(const QVector<QVariant>& 列, int i) {
    return i < 列.size() ? 列.at(i).toString().trimmed() : QString();
}
}  // namespace

int 帶入歷史明細(單據表單& 表單, const QVector<QVector<QVariant>>& 列, const 歷史帶入設定& 設定) {
    試算表格* g = 表單.明細表格();
    if (!g) return 0;
    double 最高序 = 0;
    for (int r = 1; r <= 表單.m明細筆數; ++r) 最高序 = qMax(最高序, g->數值(r, 設定.序欄));
    int 加入 = 0;
    for (const QVector<QVariant>& x : 列) {
        const bool 結束 = 設定.結束於 == 歷史帶入設定::結束::空白日期
                              ? 欄文字(x, 1).isEmpty()
                              : 欄文字(x, 0) != QStringLiteral("Ⅴ");
        if (結束) break;
        const int r = 表單.m明細筆數 + 1;
        if (r >= g->列數()) break;
        表單.m明細筆數 = r;
        // With a highest 序 of 3.5 the next lines get 4, then 5.
        最高序 = std::floor(最高序) + 1;
        g->設定文字(r, 設定.序欄, 純數字文字(最高序));
        for (int k = 0; k < 設定.目標欄.size(); ++k)
            g->設定文字(r, 設定.目標欄.at(k), 欄文字(x, k + 2));
        // Reads the cells written just above, so it must follow the loop: 3 × 12.4 = 37.2 gives
        // 37.
        g->設定文字(r, 設定.成本欄,
                    格式化輸出(g->數值(r, 設定.數量欄) * g->數值(r, 設定.成本價欄),
                               QStringLiteral("0")));
        ++加入;
    }
    return 加入;
}
