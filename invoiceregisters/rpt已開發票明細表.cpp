#include "invoiceregisters/rpt已開發票明細表.h"

namespace {

// A column of the two lists: its caption, print column, the left and width
// in the list with invoice and in the one without (width 0: not there), and
// how it prints.
struct 兩表欄 {
    const char* 標題;
    const char* 欄名;
    int 已開左, 已開寬, 未開左, 未開寬;
    水平對齊 對齊;
    const char* 格式;
};
constexpr auto 左 = 水平對齊::靠左;
constexpr auto 中 = 水平對齊::置中;
constexpr auto 右 = 水平對齊::靠右;
// clang-format off
const 兩表欄 兩表欄們[] = {
    {"發 票 號 碼", "發票號碼", 90, 1530, 0, 0, 左, nullptr},
    {"銷貨單號", "銷貨單號", 1665, 1170, 90, 1170, 中, nullptr},
    {"銷貨日期", "異動日期", 2880, 1080, 1305, 1080, 中, "###/##/##"},
    {"客　戶", "客戶簡稱", 4005, 1080, 2430, 1260, 左, nullptr},
    {"請款年月", "請款年月", 5130, 1080, 3735, 1080, 中, "###/##"},
    {"合　計", "應收合計", 6255, 1080, 4860, 1440, 右, "#,##0"},
    {"稅　額", "應收稅額", 7380, 990, 6345, 1350, 右, "#,##0"},
    {"總　計", "應收總計", 8415, 1080, 7740, 1440, 右, "#,##0"},
    {"下單號碼", "下單號碼", 9540, 1260, 9225, 1575, 左, nullptr},
};
// clang-format on

}  // namespace

rpt已開發票明細表::rpt已開發票明細表(bool 已開)
    : 發票清單版面(已開 ? 發票清單::已開發票 : 發票清單::未開發票),
      txt日期_起(日期起),
      txt日期_末(日期迄) {
    Detail->高度 = 420;
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 已開 ? 495 : 510;
    auto 加欄 = [&](const 清單欄& c) {
        加入清單欄(首, Detail, c, 1905, 2265);
        const QString 名 = QString::fromUtf8(c.欄名);
        if (!名.startsWith(QStringLiteral("應收"))) return;
        // The first sum reaches further left, as wide numbers need.
        const int 左 = 已開 && 名 == QStringLiteral("應收合計") ? 5400 : c.左;
        加入合計欄(尾, 名, 左, c.左 + c.寬 - 左, 360);
    };
    for (const 兩表欄& c : 兩表欄們) {
        const int x = 已開 ? c.已開左 : c.未開左, w = 已開 ? c.已開寬 : c.未開寬;
        if (w) 加欄({c.標題, c.欄名, x, w, c.對齊, c.格式});
    }
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);
    txt筆數 = 加入件數(尾, 360);
    尾->新增線條(QStringLiteral("Line3"), 90, 尾->高度 - 15, 10800, 尾->高度 - 15);
}
