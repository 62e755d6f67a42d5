#include "reports/productrank/rpt產品排行榜.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"

namespace {

const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

struct 欄位置 {
    int 左, 寬;
};

// Where the columns of each layout stand.
struct 版式 {
    QString 物件名稱, 標題;
    欄位置 代, 名, 成員, 銷, 退, 總, 額;
    QString 成員欄, 成員標題;  // the breakdown's name column and caption
};

版式 版式之(產品排行表 表) {
    switch (表) {
        case 產品排行表::產品客戶:
            return {QStringLiteral("rpt產品排行榜_客戶"), QStringLiteral("產品客戶排行榜"),
                    {90, 1620}, {1755, 3870}, {5670, 1170}, {6885, 900}, {7830, 900}, {8775, 900},
                    {9720, 1080}, QStringLiteral("客戶簡稱"), QStringLiteral("客　戶")};
        case 產品排行表::產品業務:
            return {QStringLiteral("rpt產品排行榜_業務"), QStringLiteral("產品業務排行榜"),
                    {90, 1620}, {1755, 4050}, {5850, 990}, {6885, 900}, {7830, 900}, {8775, 900},
                    {9720, 1080}, QStringLiteral("業務員名稱"), QStringLiteral("業務員")};
        default:
            return {QStringLiteral("rpt產品排行榜"), QStringLiteral("產品排行榜"),
                    {90, 1710}, {1845, 4050}, {0, 0}, {5940, 990}, {6975, 990}, {8010, 990},
                    {9045, 1080}, {}, {}};
    }
}

}  // namespace

產品銷售排行版面::產品銷售排行版面(產品排行表 表, 產品排行條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = 版式之(表).標題,
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)}),
      表_(表),
      條件_(std::move(條件)),
      連線字串_(std::move(連線字串)) {
    const 版式 v = 版式之(表);
    const bool 分組 = 表 != 產品排行表::產品;
    setObjectName(v.物件名稱);
    預設字型.大小 = 11;
    QVector<版面欄標題> 標題 = {
        {QStringLiteral("lbl產品代號"), 分組 ? QStringLiteral("產 品 代 號") : QStringLiteral("產  品  代  號"),
         v.代.左, v.代.寬, 中},
        {QStringLiteral("lbl產品名稱"),
         分組 ? QStringLiteral("產　　品　　名　　稱") : QStringLiteral("產　　　品　　　名　　　稱"),
         v.名.左, v.名.寬, 中},
        {QStringLiteral("lbl銷貨數量"), QStringLiteral("銷貨數量"), v.銷.左, v.銷.寬, 中},
        {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), v.退.左, v.退.寬, 中},
        {QStringLiteral("lbl數量"), QStringLiteral("總數量"), v.總.左, v.總.寬, 中},
        {QStringLiteral("lbl金額"), 分組 ? QStringLiteral("營 業 額") : QStringLiteral("營  業  額"), v.額.左,
         v.額.寬, 中}};
    if (分組) 標題.insert(2, {QStringLiteral("lbl成員"), v.成員標題, v.成員.左, v.成員.寬, 中});
    else 標題.append({QStringLiteral("lbl名次"), QStringLiteral("名次"), 10170, 630, 中});
    加入欄標題(標題);

    if (分組) {
        // One group per product (code and name), a rule after it.
        新增群組(QStringLiteral("PKEY"))->高度 = 0;
        報表區段* 產品尾 = 報表版面::群組尾(2);
        產品尾->高度 = 15;
        橫線(產品尾, QStringLiteral("lin產品"));
    }

    Detail->高度 = 分組 ? 360 : 420;
    txt產品代號 = 欄位(Detail, QStringLiteral("txt產品代號"), v.代.左, v.代.寬, {}, 左, {}, 75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), v.名.左, v.名.寬, {}, 左, {}, 75);
    txt產品名稱->可伸長 = true;
    if (分組) {
        欄位(Detail, QStringLiteral("txt") + v.成員欄, v.成員.左, v.成員.寬, v.成員欄, 左, {}, 75);
        // The product subtotal the design keeps hidden.
        txt產品小計 = 欄位(Detail, QStringLiteral("txt產品小計"), 9270, 1215, {}, 右, {}, 540);
        txt產品小計->可見 = false;
    }
    txt銷貨數量 = 欄位(Detail, QStringLiteral("txt銷貨數量"), v.銷.左, v.銷.寬, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), v.退.左, v.退.寬, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), v.總.左, v.總.寬, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), v.額.左, v.額.寬, {}, 右, {}, 75);
    if (!分組) {
        txt名次 = 欄位(Detail, QStringLiteral("txt名次"), 10170, 630, {}, 中, {}, 75);
        橫線(Detail, QStringLiteral("lin明細"), 405);
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 分組 ? 480 : 495;
    標籤(尾, QStringLiteral("Label22"), QStringLiteral("合　　計："), 90, 1260, 90);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1170, 630, {}, 中, {}, 90);
    標籤(尾, QStringLiteral("Label8"), QStringLiteral("件"), 1800, 360, 90);
    // Right-aligned, each ending at its column's right edge.
    const int 銷左 = 3780;
    txt銷貨數量1 = 欄位(尾, QStringLiteral("txt銷貨數量1"), 銷左, v.銷.左 + v.銷.寬 - 銷左, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), v.退.左, v.退.寬, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), v.總.左, v.總.寬, {}, 右, {}, 90);
    txt金額合計 = 欄位(尾, 分組 ? QStringLiteral("Field1") : QStringLiteral("txt金額1"), v.額.左, v.額.寬,
                       {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 產品銷售排行版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<逐筆資料來源>(連線字串_, 產品排行陳述(表_, 條件_).查詢語法()));
}

void 產品銷售排行版面::ActiveReport_ReportStart() {
    名次_ = 排行名次();
    前鍵_.clear();
    首列_ = true;
    筆數_ = 0;
    合計_.歸零();
}

void 產品銷售排行版面::Detail_Format() {
    // Broken down, the code and name on a product's first line only, also
    // over a page break.
    bool 首行 = true;
    if (表_ != 產品排行表::產品) {
        const QString 鍵 = 欄位文字(QStringLiteral("PKEY"));
        首行 = 首列_ || 鍵 != 前鍵_;
        前鍵_ = 鍵;
    }
    if (首行) ++筆數_;
    首列_ = false;
    const QString 名稱 = 表_ == 產品排行表::產品 ? 分行品名(欄位文字(QStringLiteral("產品名稱")), 36, 18)
                                                 : 分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17);
    txt產品代號->設定文字(首行 ? 欄位文字(QStringLiteral("產品代號")) : QString());
    txt產品名稱->設定文字(首行 ? 名稱 : QString());

    const double 額 = 合計_.加入列(*this, txt銷貨數量, txt退貨數量, txt數量, txt金額);
    if (txt名次) {
        const long long 名次 = 名次_.名次(額);
        txt名次->設定文字(條件_.排序方式 == 2 ? QString() : QString::number(名次));
    }
}

void 產品銷售排行版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆數_));
    合計_.寫入(txt銷貨數量1, txt退貨數量1, txt數量1, txt金額合計);
}
