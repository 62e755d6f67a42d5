#include "reports/turnover/rpt營業額排行榜.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

namespace {
const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;
}  // namespace

rpt營業額排行榜::rpt營業額排行榜(const 營業額排行條件& 條件, QString 公司名稱, QString 連線字串)
    : 對象排行版面({.標題 = QStringLiteral("營業額排行榜"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)},
                   {.物件名稱 = QStringLiteral("rpt營業額排行榜"),
                    .對象 = QStringLiteral("客戶"),
                    .金額標題 = QStringLiteral("營　業　額"),
                    .左 = 90,
                    .字型大小 = 12,
                    .合計標籤 = QStringLiteral("Label22"),
                    .件標籤 = QStringLiteral("Label8")},
                   營業額排行陳述(營業額排行表::客戶, 條件).查詢語法(), std::move(連線字串),
                   條件.排序方式 == 1) {}

rpt營業額排行榜_產品::rpt營業額排行榜_產品(營業額排行條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("客戶產品排行榜"),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)}),
      條件_(std::move(條件)) {
    繫結陳述(std::move(連線字串), 營業額排行陳述(營業額排行表::客戶產品, 條件_).查詢語法());
    setObjectName(QStringLiteral("rpt營業額排行榜_產品"));
    預設字型.大小 = 11;
    加入欄標題({{QStringLiteral("lbl客戶簡稱"), QStringLiteral("客　戶"), 90, 1170, 中},
                {QStringLiteral("lbl產品代號"), QStringLiteral("產 品 代 號"), 1305, 1710, 中},
                {QStringLiteral("lbl產品名稱"), QStringLiteral("產　　品　　名　　稱"), 3060, 3780, 中},
                {QStringLiteral("lbl銷貨數量"), QStringLiteral("銷貨數量"), 6885, 900, 中},
                {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), 7830, 900, 中},
                {QStringLiteral("lbl數量"), QStringLiteral("總數量"), 8775, 900, 中},
                {QStringLiteral("lbl金額"), QStringLiteral("營 業 額"), 9720, 1080, 中}});
    // A rule after each customer.
    新增群組(QStringLiteral("客戶代號"))->高度 = 0;
    報表區段* 客戶尾 = 報表版面::群組尾(2);
    客戶尾->高度 = 15;
    橫線(客戶尾, QStringLiteral("lin客戶"));

    Detail->高度 = 360;
    txt客戶簡稱 = 欄位(Detail, QStringLiteral("txt客戶簡稱"), 90, 1170, {}, 左, {}, 75);
    欄位(Detail, QStringLiteral("txt產品代號"), 1305, 1710, QStringLiteral("產品代號"), 左, {}, 75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), 3060, 3780, {}, 左, {}, 75);
    txt產品名稱->可伸長 = true;
    txt銷貨數量 = 欄位(Detail, QStringLiteral("txt銷貨數量"), 6885, 900, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), 7830, 900, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 8775, 900, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), 9720, 1080, {}, 右, {}, 75);
    // The customer subtotal the design keeps hidden.
    txt客戶小計 = 欄位(Detail, QStringLiteral("txt客戶小計"), 9270, 1215, {}, 右, {}, 540);
    txt客戶小計->可見 = false;

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 495;
    標籤(尾, QStringLiteral("Label22"), QStringLiteral("合　　計："), 90, 1260, 90);
    txt銷貨數量1 = 欄位(尾, QStringLiteral("txt銷貨數量1"), 4590, 3195, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), 7830, 900, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), 8775, 900, {}, 右, {}, 90);
    Field1 = 欄位(尾, QStringLiteral("Field1"), 9720, 1080, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void rpt營業額排行榜_產品::ActiveReport_ReportStart() {
    前客戶_.clear();
    首列_ = true;
    合計_.歸零();
}

void rpt營業額排行榜_產品::Detail_Format() {
    const QString 客戶 = 欄位文字(QStringLiteral("客戶代號"));
    const bool 首行 = 首列_ || 客戶 != 前客戶_;
    首列_ = false;
    前客戶_ = 客戶;
    txt客戶簡稱->設定文字(首行 ? 欄位文字(QStringLiteral("客戶簡稱")) : QString());
    txt產品名稱->設定文字(分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17));
    合計_.加入列(*this, txt銷貨數量, txt退貨數量, txt數量, txt金額);
}

void rpt營業額排行榜_產品::GroupFooter1_Format() {
    合計_.寫入(txt銷貨數量1, txt退貨數量1, txt數量1, Field1);
}
