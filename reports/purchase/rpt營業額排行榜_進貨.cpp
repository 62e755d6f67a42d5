#include "reports/purchase/rpt營業額排行榜_進貨.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {

const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

進貨報表條件 第幾報表(進貨報表條件 c, qint16 選項) {
    c.列印選項 = 選項;
    return c;
}

}  // namespace

// ---- Vendors ranked by amount ---------------------------------------------------

rpt營業額排行榜_進貨::rpt營業額排行榜_進貨(const 進貨報表條件& 條件, QString 公司名稱,
                                           QString 連線字串)
    : 對象排行版面({.標題 = QStringLiteral("營業額排行榜"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)},
                   {.物件名稱 = QStringLiteral("rpt營業額排行榜_進貨"),
                    .對象 = QStringLiteral("廠商"),
                    .金額標題 = QStringLiteral("採　購　額"),
                    .明細字型大小 = 12,
                    .邊界 = {400, 1000, 300, 200},
                    .尾高 = 480,
                    .合計標籤 = QStringLiteral("lbl合計"),
                    .件標籤 = QStringLiteral("lbl件"),
                    .合計置中 = true},
                   廠商排行陳述(第幾報表(條件, 4)).查詢語法(), std::move(連線字串),
                   條件.排序方式 != 2) {}

// ---- Vendors with their products ------------------------------------------------

rpt營業額排行榜_進貨產品::rpt營業額排行榜_進貨產品(進貨報表條件 條件, QString 公司名稱,
                                                   QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("廠商產品排行榜"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)}),
      條件_(第幾報表(std::move(條件), 5)) {
    繫結陳述(std::move(連線字串), 廠商排行陳述(條件_).查詢語法());
    setObjectName(QStringLiteral("rpt營業額排行榜_進貨產品"));
    加入欄標題({{QStringLiteral("lbl廠商"), QStringLiteral("廠　商"), 0, 1170, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產 品 代 號"), 1215, 1710, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), 2970, 3780, 中},
                {QStringLiteral("lbl進貨數量"), QStringLiteral("採購數量"), 6795, 900, 中},
                {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), 7740, 900, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("總數量"), 8685, 900, 中},
                {QStringLiteral("lbl金額"), QStringLiteral("採 購 額"), 9630, 1080, 中}});
    // A rule between vendors: the vendor group's header.
    報表區段* 廠商 = 新增群組(QStringLiteral("廠商代號"));
    廠商->高度 = 30;
    橫線(廠商, QStringLiteral("lin廠商"));
    報表版面::群組尾(2)->高度 = 0;
    報表版面::群組尾(2)->可見 = false;

    Detail->高度 = 360;
    txt廠商簡稱 = 欄位(Detail, QStringLiteral("txt廠商簡稱"), 0, 1170, {}, 水平對齊::靠左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品代號"), 1215, 1710, QStringLiteral("產品代號"), 水平對齊::靠左, {}, 75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), 2970, 3780, {}, 水平對齊::靠左, {}, 75);
    txt產品名稱->可伸長 = true;
    txt進貨數量 = 欄位(Detail, QStringLiteral("txt進貨數量"), 6795, 900, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), 7740, 900, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 8685, 900, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), 9630, 1080, {}, 右, {}, 75);

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 480;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 0, 1260, 90);
    txt進貨數量1 = 欄位(尾, QStringLiteral("txt進貨數量1"), 4500, 3195, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), 7740, 900, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), 8685, 900, {}, 右, {}, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), 9630, 1080, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void rpt營業額排行榜_進貨產品::ActiveReport_ReportStart() {
    前廠商_.clear();
    首列_ = true;
    合計_.歸零();
}

void rpt營業額排行榜_進貨產品::Detail_Format() {
    // The short name on a vendor's first line only, also over a page break.
    const QString 廠商 = 欄位文字(QStringLiteral("廠商代號"));
    txt廠商簡稱->設定文字(首列_ || 廠商 != 前廠商_ ? 欄位文字(QStringLiteral("廠商簡稱")) : QString());
    首列_ = false;
    前廠商_ = 廠商;
    txt產品名稱->設定文字(分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17));
    合計_.加入列(*this, txt進貨數量, txt退貨數量, txt數量, txt金額);
}

void rpt營業額排行榜_進貨產品::GroupFooter1_Format() {
    合計_.寫入(txt進貨數量1, txt退貨數量1, txt數量1, Field1);
}
