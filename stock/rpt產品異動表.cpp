#include "stock/rpt產品異動表.h"

#include <memory>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"

namespace {
const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期遮罩 = QStringLiteral("###/##/##");
}  // namespace

rpt產品異動表::rpt產品異動表(QString 連線字串, 庫存報表::列印參數 參數, QString 公司名稱)
    : 連線字串_(std::move(連線字串)), 參數_(std::move(參數)), 公司名稱_(std::move(公司名稱)) {
    setObjectName(QStringLiteral("rpt產品異動表"));
    文件標題 = QStringLiteral("產品異動表");
    預設字型 = {明體, 11};
    頁面().設定邊界(400, 1000, 400, 200);
    列印寬度 = 10995;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 1995;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10890, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 =
        首->新增標籤(QStringLiteral("Label1"), QStringLiteral("產品異動表"), 4320, 540, 2430, 540);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    // A whole ROC date ("115/12/30") takes more than 900 twips at 11 points:
    // the heading's dates get 990, the start date after the whole caption
    // "日　　期：" and "～" with the end date after it; the page number and
    // the print date with their captions stand 120 twips further left, so
    // that the print date ends where the rules do.
    const int 右標籤 = 8880, 右欄 = 9990, 日寬 = 990;
    首->新增標籤(QStringLiteral("Label2"), QStringLiteral("頁　　次："), 右標籤, 1035, 1170, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 右欄, 1035, 日寬, 270);
    首->新增標籤(QStringLiteral("Label3"), QStringLiteral("日　　期："), 90, 1305, 1170, 270);
    txt日期1 = 首->新增欄位(QStringLiteral("txt日期1"), 1190, 1305, 日寬, 270);
    txt日期1->對齊 = 水平對齊::置中;
    auto* 至 =
        首->新增標籤(QStringLiteral("Label4"), QStringLiteral("～"), 1190 + 日寬, 1305, 270, 270);
    至->對齊 = 水平對齊::置中;
    txt日期2 = 首->新增欄位(QStringLiteral("txt日期2"), 1460 + 日寬, 1305, 日寬, 270);
    首->新增標籤(QStringLiteral("Label5"), QStringLiteral("印表日期："), 右標籤, 1305, 1170, 270);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 右欄, 1305, 日寬, 270);
    首->新增線條(QStringLiteral("Line1"), 90, 1620, 10980, 1620);
    struct 欄 {
        const char* 標題;
        int 左, 寬;
    };
    const 欄 欄們[] = {{"產  品  代  號", 90, 1620}, {"產　　品　　名　　稱", 1755, 3510},
                       {"目前庫存", 5310, 900},      {"單別", 6255, 630},
                       {"單　號", 6930, 1170},       {"單據日期", 8145, 900},
                       {"異動數量", 9090, 900},      {"結餘數量", 10035, 945}};
    int n = 0;
    for (const 欄& c : 欄們) {
        ++n;
        auto* h = 首->新增標籤(QStringLiteral("lbl欄%1").arg(n), QString::fromUtf8(c.標題), c.左,
                               1680, c.寬, 270);
        h->對齊 = 水平對齊::置中;
        首->新增線條(QStringLiteral("Line欄%1").arg(n), c.左, 1980, c.左 + c.寬, 1980);
    }

    報表區段* 品 = 新增群組(QStringLiteral("產品代號"));
    品->高度 = 360;
    txt產品代號 =
        品->新增欄位(QStringLiteral("txt產品代號"), 90, 45, 1620, 270, QStringLiteral("產品代號"));
    txt產品名稱 = 品->新增欄位(QStringLiteral("txt產品名稱"), 1755, 45, 3510, 270,
                               QStringLiteral("產品名稱"));
    txt庫存數量 =
        品->新增欄位(QStringLiteral("txt庫存數量"), 5310, 45, 900, 270, QStringLiteral("庫存數量"));
    txt庫存數量->對齊 = 水平對齊::靠右;
    品->新增標籤(QStringLiteral("Label6"), QStringLiteral("期初庫存："), 8910, 45, 1260, 270);
    txt期初庫存 = 品->新增欄位(QStringLiteral("txt期初庫存"), 10035, 45, 945, 270);
    txt期初庫存->對齊 = 水平對齊::靠右;

    Detail->高度 = 360;
    txt單別 =
        Detail->新增欄位(QStringLiteral("txt單別"), 6255, 45, 630, 270, QStringLiteral("單別"));
    txt單別->對齊 = 水平對齊::置中;
    txt單號 =
        Detail->新增欄位(QStringLiteral("txt單號"), 6930, 45, 1170, 270, QStringLiteral("單號"));
    txt單號->對齊 = 水平對齊::置中;
    // Centred under its heading over the gutters beside the column.
    txt日期 =
        Detail->新增欄位(QStringLiteral("txt日期"), 8070, 45, 1050, 270, QStringLiteral("日期"));
    txt日期->對齊 = 水平對齊::置中;
    txt日期->輸出格式 = 日期遮罩;
    txt數量 =
        Detail->新增欄位(QStringLiteral("txt數量"), 9090, 45, 900, 270, QStringLiteral("數量"));
    txt數量->對齊 = 水平對齊::靠右;
    txt結餘數量 = Detail->新增欄位(QStringLiteral("txt結餘數量"), 10035, 45, 945, 270);
    txt結餘數量->對齊 = 水平對齊::靠右;

    群組尾(2)->高度 = 15;
    群組尾(2)->新增線條(QStringLiteral("Line2"), 90, 0, 10980, 0);
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 525;
    尾->新增標籤(QStringLiteral("Label7"), QStringLiteral("合　　計："), 90, 90, 1170, 270);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1170, 90, 630, 270);
    txt筆數->對齊 = 水平對齊::置中;
    auto* 件 = 尾->新增標籤(QStringLiteral("Label8"), QStringLiteral("件"), 1800, 90, 360, 270);
    件->對齊 = 水平對齊::置中;
    尾->新增線條(QStringLiteral("Line3"), 90, 450, 10980, 450);
}

void rpt產品異動表::ActiveReport_Initialize() {
    const auto s = 庫存報表::異動表語法(參數_);
    設定資料來源(std::make_unique<查詢資料來源>(連線字串_, s.sql, s.參數));
}

void rpt產品異動表::GroupHeader1_Format() {
    ++頁次_;
    txt公司名稱->設定文字(公司名稱_);
    txt印表日期->設定文字(今日日期斜線());
    txt日期1->輸出格式 = 日期遮罩;
    txt日期1->設定值(參數_.參數5);
    txt日期2->輸出格式 = 日期遮罩;
    txt日期2->設定值(參數_.參數6);
    txt頁次->設定文字(QString::number(頁次_));
}

void rpt產品異動表::GroupHeader2_Format() {
    txt庫存數量->設定文字(數字格式化(欄位文字(QStringLiteral("庫存數量"))));
    取得期初庫存數量(欄位文字(QStringLiteral("產品代號")));
    結餘_ = 資料庫::val(txt期初庫存->文字());
    ++產品數_;
}

void rpt產品異動表::取得期初庫存數量(const QString& 產品代號) {
    txt期初庫存->設定文字(QStringLiteral("0"));
    try {
        資料庫連線 cn(連線字串_);
        txt期初庫存->設定文字(資料庫::數字文字(庫存報表::期初庫存(cn, 產品代號, 參數_.參數5)));
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得期初庫存數量錯誤"));
    }
}

void rpt產品異動表::Detail_Format() {
    txt單別->設定文字(庫存報表::單別字(欄位文字(QStringLiteral("單別"))));
    const QString 數量 = 欄位文字(QStringLiteral("數量"));
    結餘_ += 資料庫::val(數量);
    txt結餘數量->設定文字(數字格式化(資料庫::數字文字(結餘_)));
    txt數量->設定文字(數字格式化(資料庫::數字文字(資料庫::val(數量))));
}

void rpt產品異動表::GroupFooter1_Format() { txt筆數->設定文字(QString::number(產品數_)); }
