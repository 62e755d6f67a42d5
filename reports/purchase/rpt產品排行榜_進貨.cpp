#include "reports/purchase/rpt產品排行榜_進貨.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "reports/common/逐筆資料來源.h"
#include "reports/purchase/rpt營業額排行榜_進貨.h"

namespace {

const auto 左 = 水平對齊::靠左;
const auto 右 = 水平對齊::靠右;
const auto 中 = 水平對齊::置中;

進貨報表條件 第幾報表(進貨報表條件 c, bool 依廠商) {
    c.列印選項 = 依廠商 ? 5 : 4;
    return c;
}

struct 欄位置 {
    int 左, 寬;
};

}  // namespace

產品排行版面::產品排行版面(bool 依廠商, 進貨報表條件 條件, QString 公司名稱, QString 連線字串)
    : 報表頁首版面({.標題 = 依廠商 ? QStringLiteral("產品廠商排行榜") : QStringLiteral("產品排行榜"),
                    .日期標籤 = QStringLiteral("採購日期："),
                    .起日 = 條件.起日,
                    .末日 = 條件.末日,
                    .公司名稱 = std::move(公司名稱)}),
      依廠商_(依廠商),
      條件_(第幾報表(std::move(條件), 依廠商)),
      連線字串_(std::move(連線字串)) {
    setObjectName(依廠商 ? QStringLiteral("rpt產品排行榜_進貨廠商") : QStringLiteral("rpt產品排行榜_進貨"));
    // Columns: code, name, (vendor), bought, returned, net, amount, (rank).
    const 欄位置 代 = 依廠商 ? 欄位置{0, 1620} : 欄位置{0, 1710};
    const 欄位置 名 = 依廠商 ? 欄位置{1665, 3870} : 欄位置{1755, 4050};
    const 欄位置 進 = 依廠商 ? 欄位置{6795, 900} : 欄位置{5850, 990};
    const 欄位置 退 = 依廠商 ? 欄位置{7740, 900} : 欄位置{6885, 990};
    const 欄位置 總 = 依廠商 ? 欄位置{8685, 900} : 欄位置{7920, 990};
    const 欄位置 額 = 依廠商 ? 欄位置{9630, 1080} : 欄位置{8955, 1080};
    QVector<版面欄標題> 標題 = {
        {QStringLiteral("lbl產品代號"), 依廠商 ? QStringLiteral("產 品 代 號") : QStringLiteral("產  品  代  號"), 代.左, 代.寬, 中},
        {QStringLiteral("lbl產品名稱"),
         依廠商 ? QStringLiteral("產　　品　　名　　稱") : QStringLiteral("產　　　品　　　名　　　稱"), 名.左, 名.寬, 中},
        {QStringLiteral("lbl進貨數量"), QStringLiteral("採購數量"), 進.左, 進.寬, 中},
        {QStringLiteral("lbl退貨數量"), QStringLiteral("退貨數量"), 退.左, 退.寬, 中},
        {QStringLiteral("lbl數量"), QStringLiteral("總數量"), 總.左, 總.寬, 中},
        {QStringLiteral("lbl金額"), 依廠商 ? QStringLiteral("採 購 額") : QStringLiteral("採 購  額"), 額.左, 額.寬, 中}};
    if (依廠商) 標題.insert(2, {QStringLiteral("lbl廠商簡稱"), QStringLiteral("廠　商"), 5580, 1170, 中});
    else 標題.append({QStringLiteral("lbl名次"), QStringLiteral("名次"), 10080, 630, 中});
    加入欄標題(標題);

    if (依廠商) {
        // One group per product (code and name), a rule after it.
        新增群組(QStringLiteral("PKEY"))->高度 = 0;
        報表區段* 產品尾 = 報表版面::群組尾(2);
        產品尾->高度 = 15;
        橫線(產品尾, QStringLiteral("lin產品"));
    }

    Detail->高度 = 依廠商 ? 360 : 420;
    txt產品代號 = 欄位(Detail, QStringLiteral("txt產品代號"), 代.左, 代.寬, {}, 左, {}, 75);
    txt產品名稱 = 欄位(Detail, QStringLiteral("txt產品名稱"), 名.左, 名.寬, {}, 左, {}, 75);
    txt產品名稱->可伸長 = true;
    if (依廠商)
        欄位(Detail, QStringLiteral("txt廠商簡稱"), 5580, 1170, QStringLiteral("廠商簡稱"), 左, {}, 75);
    txt進貨數量 = 欄位(Detail, QStringLiteral("txt進貨數量"), 進.左, 進.寬, {}, 右, {}, 75);
    txt退貨數量 = 欄位(Detail, QStringLiteral("txt退貨數量"), 退.左, 退.寬, {}, 右, {}, 75);
    txt數量 = 欄位(Detail, QStringLiteral("txt數量"), 總.左, 總.寬, {}, 右, {}, 75);
    txt金額 = 欄位(Detail, QStringLiteral("txt金額"), 額.左, 額.寬, {}, 右, {}, 75);
    if (!依廠商) {
        txt名次 = 欄位(Detail, QStringLiteral("txt名次"), 10080, 630, {}, 中, {}, 75);
        橫線(Detail, QStringLiteral("lin明細"), 405);
    }

    報表區段* 尾 = 報表版面::群組尾(1);
    尾->高度 = 依廠商 ? 480 : 495;
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 0, 1260, 90);
    txt筆數 = 欄位(尾, QStringLiteral("txt筆數"), 1080, 630, {}, 中, {}, 90);
    標籤(尾, QStringLiteral("lbl件"), QStringLiteral("件"), 1710, 360, 90);
    // Right-aligned, each ending at its column's right edge.
    txt進貨數量1 = 欄位(尾, QStringLiteral("txt進貨數量1"), 進.左 - 900, 進.寬 + 900, {}, 右, {}, 90);
    txt退貨數量1 = 欄位(尾, QStringLiteral("txt退貨數量1"), 退.左, 退.寬, {}, 右, {}, 90);
    txt數量1 = 欄位(尾, QStringLiteral("txt數量1"), 總.左, 總.寬, {}, 右, {}, 90);
    txt金額合計 = 欄位(尾, 依廠商 ? QStringLiteral("Field1") : QStringLiteral("txt金額1"), 額.左 - 450,
                       額.寬 + 450, {}, 右, {}, 90);
    橫線(尾, QStringLiteral("lin合計"), 450);
}

void 產品排行版面::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<逐筆資料來源>(連線字串_, 產品排行陳述(條件_).查詢語法()));
}

void 產品排行版面::ActiveReport_ReportStart() {
    名次_ = 排行名次();
    前鍵_.clear();
    首列_ = true;
    筆數_ = 0;
    合計_.歸零();
}

void 產品排行版面::Detail_Format() {
    // By vendor the code and name on a product's first line only, also over
    // a page break.
    bool 首行 = true;
    if (依廠商_) {
        const QString 鍵 = 欄位文字(QStringLiteral("PKEY"));
        首行 = 首列_ || 鍵 != 前鍵_;
        前鍵_ = 鍵;
    }
    if (首行) ++筆數_;
    首列_ = false;
    const QString 名稱 = 依廠商_ ? 分行品名(欄位文字(QStringLiteral("產品名稱")), 34, 17)
                                 : 分行品名(欄位文字(QStringLiteral("產品名稱")), 36, 18);
    txt產品代號->設定文字(首行 ? 欄位文字(QStringLiteral("產品代號")) : QString());
    txt產品名稱->設定文字(首行 ? 名稱 : QString());

    const double 金額 = 合計_.加入列(*this, txt進貨數量, txt退貨數量, txt數量, txt金額);
    if (txt名次) {
        const long long 名次 = 名次_.名次(金額);
        txt名次->設定文字(條件_.排序方式 == 2 ? QString() : QString::number(名次));
    }
}

void 產品排行版面::GroupFooter1_Format() {
    txt筆數->設定文字(QString::number(筆數_));
    合計_.寫入(txt進貨數量1, txt退貨數量1, txt數量1, txt金額合計);
}
