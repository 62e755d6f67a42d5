#include "stock/rpt產品進銷分析表.h"

#include <memory>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期遮罩 = QStringLiteral("###/##/##");
}  // namespace

rpt產品進銷分析表::rpt產品進銷分析表(QString 連線字串, QString 工作階段, 進銷分析抬頭 抬頭)
    : 連線字串_(std::move(連線字串)), 工作階段_(std::move(工作階段)), 抬頭_(std::move(抬頭)) {
    setObjectName(QStringLiteral("rpt產品進銷分析表"));
    文件標題 = QStringLiteral("產品進銷分析表");
    預設字型 = {QStringLiteral("新細明體"), 12};
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10845;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2460;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), QStringLiteral("產品進銷分析表"), 3960, 540,
                              2970, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label10"), QStringLiteral("異動日期："), 90, 1260, 1260, 360);
    txt日期_起 = 首->新增欄位(QStringLiteral("txt日期_起"), 1350, 1260, 1080, 360);
    txt日期_起->對齊 = 水平對齊::置中;
    txt日期_起->輸出格式 = 日期遮罩;
    首->新增標籤(QStringLiteral("Label15"), QStringLiteral("～"), 2430, 1260, 360, 360)->對齊 =
        水平對齊::置中;
    txt日期_末 = 首->新增欄位(QStringLiteral("txt日期_末"), 2790, 1260, 1080, 360);
    txt日期_末->對齊 = 水平對齊::置中;
    txt日期_末->輸出格式 = 日期遮罩;
    首->新增標籤(QStringLiteral("Label21"), QStringLiteral("頁　　次："), 8460, 1260, 1260, 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9720, 1260, 1080, 360);
    首->新增標籤(QStringLiteral("Label29"), QStringLiteral("產品名稱："), 90, 1605, 1260, 360);
    txt產品 = 首->新增欄位(QStringLiteral("txt產品"), 1350, 1605, 7110, 360);
    首->新增標籤(QStringLiteral("Label9"), QStringLiteral("印表日期："), 8460, 1605, 1260, 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9720, 1605, 1080, 360);
    首->新增線條(QStringLiteral("Line1"), 90, 1995, 10800, 1995)->線寬 = 45;  // weight 3
    struct 欄 {
        const char* 標籤名;
        const char* 標題;
        const char* 欄名;
        int 左, 寬;
        水平對齊 對齊;
    };
    const 欄 欄們[] = {
        {"Label26", "單別", "單別", 90, 720, 水平對齊::置中},
        {"Label23", "異動日期", "日期", 900, 1080, 水平對齊::靠右},
        {"Label20", "單　號", "單號", 2070, 1350, 水平對齊::置中},
        {"Label3", "客戶廠商", "客戶廠商", 3510, 1980, 水平對齊::靠左},
        {"Label13", "進貨數量", "進貨數量", 5580, 1080, 水平對齊::靠右},
        {"Label30", "銷貨數量", "銷貨數量", 6750, 1080, 水平對齊::靠右},
        {"Label31", "單位", "單位", 7920, 540, 水平對齊::置中},
        {"Label32", "單　價", "單價", 8550, 1080, 水平對齊::靠右},
        {"Label33", "金　額", "金額", 9720, 1080, 水平對齊::靠右},
    };
    Detail->高度 = 420;
    for (const 欄& c : 欄們) {
        首->新增標籤(QString::fromUtf8(c.標籤名), QString::fromUtf8(c.標題), c.左, 2085, c.寬, 360)
            ->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line") + QString::fromUtf8(c.欄名), c.左, 2445, c.左 + c.寬,
                     2445);
        auto* f = Detail->新增欄位(QStringLiteral("txt") + QString::fromUtf8(c.欄名), c.左, 75,
                                   c.寬, 315, QString::fromUtf8(c.欄名));
        f->對齊 = c.對齊;
        f->自動換行 = false;
    }
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);
    static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt日期")))->輸出格式 = 日期遮罩;
    static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt金額")))->輸出格式 =
        QStringLiteral("#,##0");
    txt進貨數量 = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt進貨數量")));
    txt銷貨數量 = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt銷貨數量")));
    txt單價 = static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt單價")));

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 480;
    尾->新增標籤(QStringLiteral("Label22"), QStringLiteral("合　　計："), 90, 90, 1260, 360);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 90, 720, 360);
    txt筆數->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label28"), QStringLiteral("件"), 2070, 90, 270, 360)->對齊 =
        水平對齊::置中;
    auto 合計 = [&](const char* 名, const char* 欄名, int 左, int 寬) {
        auto* f = 尾->新增欄位(QString::fromUtf8(名), 左, 90, 寬, 360, QString::fromUtf8(欄名));
        f->彙總 = 彙總類型::合計;
        f->範圍 = 彙總範圍::報表;
        f->對齊 = 水平對齊::靠右;
        return f;
    };
    txt進貨數量1 = 合計("txt進貨數量1", "進貨數量", 5580, 1080);
    txt銷貨數量1 = 合計("txt銷貨數量1", "銷貨數量", 6750, 1080);
    txt金額1 = 合計("txt金額1", "金額", 7920, 2880);
    txt金額1->輸出格式 = QStringLiteral("#,##0");
    尾->新增線條(QStringLiteral("Line3"), 90, 450, 10800, 450)->線寬 = 45;
}

void rpt產品進銷分析表::ActiveReport_Initialize() {
    設定資料來源(std::make_unique<查詢資料來源>(
        連線字串_,
        QStringLiteral("SELECT 單別, 日期, 單號, 客戶廠商, 進貨數量, 銷貨數量, 單位, 單價, 金額 "
                       "FROM 產品進銷分析_暫存 WHERE 工作階段 = ? ORDER BY 日期, 單別, 單號"),
        QVariantList{工作階段_}));
}

void rpt產品進銷分析表::GroupHeader1_Format() {
    ++m頁次;
    txt公司名稱->設定文字(抬頭_.公司名稱);
    txt產品->設定文字(抬頭_.產品代號 + QStringLiteral("  ") + 抬頭_.產品名稱);
    txt日期_起->設定值(抬頭_.日期起);
    txt日期_末->設定值(抬頭_.日期末);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(m頁次));
}

void rpt產品進銷分析表::Detail_Format() {
    txt進貨數量->設定文字(數字格式化(欄位文字(QStringLiteral("進貨數量"))));
    txt銷貨數量->設定文字(數字格式化(欄位文字(QStringLiteral("銷貨數量"))));
    txt單價->設定文字(數字格式化(欄位文字(QStringLiteral("單價"))));
    ++m筆數;
}

void rpt產品進銷分析表::GroupFooter1_Format() {
    txt進貨數量1->設定文字(數字格式化(資料庫::數字文字(txt進貨數量1->數值())));
    txt銷貨數量1->設定文字(數字格式化(資料庫::數字文字(txt銷貨數量1->數值())));
    txt筆數->設定文字(QString::number(m筆數));
}
