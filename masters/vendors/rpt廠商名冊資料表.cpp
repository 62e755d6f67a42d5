#include "masters/vendors/rpt廠商名冊資料表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "masters/vendors/廠商查詢.h"
#include "platform/database/資料庫.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"

namespace 廠商名冊 {

QString 卡片日期(const QString& 民國日期) {
    const QString d = 民國日期.trimmed();
    if (d.isEmpty()) return {};
    auto 數 = [&](int 起, int 長) { return 資料庫::數字文字(資料庫::val(d.mid(起, 長))); };
    return 數(0, 3) + QStringLiteral(" 年 ") + 數(3, 2) + QStringLiteral(" 月 ") + 數(5, 2) +
           QStringLiteral(" 日");
}

QString 郵遞地址(const QString& 郵遞區號, const QString& 通訊地址) {
    if (郵遞區號.trimmed().isEmpty()) return 通訊地址;
    return (郵遞區號.trimmed() + QLatin1Char(' ') + 通訊地址.trimmed()).trimmed();
}

}  // namespace 廠商名冊

namespace {

void 設定名冊來源(報表版面& 版面) {
    const 語法 s = 廠商查詢::名冊語法(g().g列印參數5, g().g列印參數6, g().g列印選項 == 1);
    版面.設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

const QString 明體 = QStringLiteral("新細明體");
const QString 楷體 = QStringLiteral("標楷體");

}  // namespace

// ---- The card -------------------------------------------------------------------

rpt廠商名冊資料表::rpt廠商名冊資料表() {
    setObjectName(QStringLiteral("rpt廠商名冊資料表"));
    文件標題 = QStringLiteral("廠商名冊資料表");
    預設字型 = {明體, 11};
    PageHeader->高度 = 1635;
    txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 11100, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = PageHeader->新增標籤(QStringLiteral("Label1"), QStringLiteral("廠商名冊資料表"),
                                      3600, 540, 3900, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    PageHeader->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, 1140, 1260,
                         360);
    txt列表日期 = PageHeader->新增欄位(QStringLiteral("txt列表日期"), 1260, 1140, 1500, 360);
    PageHeader->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 8820, 1140, 1260,
                         360);
    auto* 頁 = PageHeader->新增欄位(QStringLiteral("Field2"), 10080, 1140, 900, 360);
    頁->特殊 = 特殊欄位::頁碼;
    PageHeader->新增線條(QStringLiteral("Line1"), 0, 1600, 11100, 1600);

    Detail->高度 = 3180;
    struct 項 {
        const char* 標籤;
        const char* 欄;
        int 列, 左, 寬;
    };
    const 項 卡[] = {
        {"廠商代號：", "廠商代號", 0, 0, 2000},
        {"廠商簡稱：", "廠商簡稱", 0, 3700, 2300},
        {"建檔日期：", "", 0, 7700, 2400},
        {"廠商全銜：", "廠商全銜", 1, 0, 6000},
        {"付款方式：", "付款方式", 1, 7700, 2400},
        {"負  責  人：", "負責人", 2, 0, 2000},
        {"聯  絡  人：", "聯絡人", 2, 3700, 2300},
        {"發票稅率：", "發票稅率", 2, 7700, 600},
        {"電話 (一)：", "電話1", 3, 0, 2000},
        {"電話 (二)：", "電話2", 3, 3700, 2300},
        {"結  帳  日：", "結帳日", 3, 7700, 2400},
        {"行動電話：", "行動電話", 4, 0, 2000},
        {"傳真號碼：", "傳真號碼", 4, 3700, 2300},
        {"統一編號：", "統一編號", 4, 7700, 2400},
        {"通訊地址：", "", 5, 0, 9800},
        {"送貨地址：", "送貨地址1", 6, 0, 9800},
        {"", "送貨地址2", 7, 0, 9800},
        {"", "送貨地址3", 8, 0, 9800},
        {" E - MAIL：", "EMAIL", 9, 0, 9800},
        {"備　　註：", "備註", 10, 0, 9800},
    };
    int i = 0;
    for (const 項& x : 卡) {
        const int 上 = 60 + x.列 * 280;
        const QString 欄 = QString::fromUtf8(x.欄);
        if (*x.標籤)
            Detail->新增標籤(QStringLiteral("Label%1").arg(100 + i), QString::fromUtf8(x.標籤),
                             x.左, 上, 1300, 280);
        // The date and the address are set by Detail_Format, not bound.
        const QString 名 = 欄.isEmpty() ? QString::fromUtf8(x.標籤).chopped(1) : 欄;
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 名, x.左 + 1300, 上, x.寬, 280, 欄);
        if (名 == QStringLiteral("建檔日期")) txt建檔日期 = f;
        if (名 == QStringLiteral("通訊地址")) txt通訊地址 = f;
        if (欄 == QStringLiteral("發票稅率"))
            Detail->新增標籤(QStringLiteral("Label%1").arg(200 + i), QStringLiteral("%"),
                             x.左 + 1900, 上, 300, 280);
        ++i;
    }
    Detail->新增線條(QStringLiteral("Line2"), 0, 3150, 11100, 3150);
    PageFooter->高度 = 0;
}

void rpt廠商名冊資料表::ActiveReport_Initialize() { 設定名冊來源(*this); }

void rpt廠商名冊資料表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 300, 400, 400);
}

void rpt廠商名冊資料表::PageHeader_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

void rpt廠商名冊資料表::Detail_Format() {
    txt建檔日期->設定文字(廠商名冊::卡片日期(欄位文字(QStringLiteral("建檔日期"))));
    txt通訊地址->設定文字(廠商名冊::郵遞地址(欄位值(QStringLiteral("郵遞區號")).toString(),
                                             欄位值(QStringLiteral("通訊地址")).toString()));
}

// ---- The lists --------------------------------------------------------------------

廠商名冊簡表::廠商名冊簡表(const QString& 名稱, const 樣式& 樣式, const QVector<欄>& 欄位)
    : 樣式_(樣式) {
    setObjectName(名稱);
    文件標題 = QStringLiteral("廠商名冊資料表");
    預設字型 = {明體, static_cast<double>(樣式.字級)};
    int 寬 = 0;
    for (const 欄& c : 欄位) 寬 += c.寬;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    auto* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 樣式.標題高;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬, 480);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    int y = 480;
    if (!樣式.名稱含標題) {
        auto* 標題 =
            首->新增標籤(QStringLiteral("Label1"), QStringLiteral("廠商名冊資料表"), 0, y, 寬, 420);
        標題->字型 = {楷體, 18};
        標題->對齊 = 水平對齊::置中;
        y += 420;
    }
    首->新增標籤(QStringLiteral("Label21"), QStringLiteral("印表日期："), 0, y, 1260, 300);
    txt列表日期 = 首->新增欄位(QStringLiteral("txt列表日期"), 1260, y, 1500, 300);
    首->新增標籤(QStringLiteral("Label28"), QStringLiteral("頁　　次："), 寬 - 2000, y, 1260, 300);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬 - 740, y, 740, 300);
    y += 330;
    首->新增線條(QStringLiteral("Line1"), 0, y, 寬, y);
    y += 30;
    int x = 0;
    for (int i = 0; i < 欄位.size(); ++i) {
        auto* h = 首->新增標籤(QStringLiteral("lbl標題%1").arg(i), 欄位[i].標題, x, y, 欄位[i].寬,
                               qMax(300, 樣式.標題高 - y - 30));
        h->字型.底線 = true;
        Detail->高度 = 樣式.明細高;
        auto* f = Detail->新增欄位(QStringLiteral("txt") + 欄位[i].資料欄, x, 30, 欄位[i].寬,
                                   樣式.明細高 - 60, 欄位[i].資料欄);
        明細_.append(f);
        if (欄位[i].資料欄 == QStringLiteral("通訊地址") && 樣式.郵遞區號) {
            f->資料欄位.clear();
            地址_ = f;
        }
        if (欄位[i].資料欄 == QStringLiteral("EMAIL") && 樣式.換行EMAIL) {
            f->資料欄位.clear();
            EMAIL_ = f;
        }
        x += 欄位[i].寬;
    }
    Detail->新增線條(QStringLiteral("Line2"), 0, 樣式.明細高 - 15, 寬, 樣式.明細高 - 15);
    auto* 尾 = 群組尾(1);
    尾->高度 = 樣式.合計高;
    尾->新增標籤(QStringLiteral("Label30"), QStringLiteral("合　　計："), 0, 60, 1260, 300);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 1260, 60, 900, 300);
    txt合計->對齊 = 水平對齊::靠右;
    尾->新增標籤(QStringLiteral("Label31"), QStringLiteral("件"), 2200, 60, 400, 300);
}

void 廠商名冊簡表::ActiveReport_Initialize() { 設定名冊來源(*this); }

void 廠商名冊簡表::ActiveReport_ReportStart() {
    頁面().方向 = 樣式_.橫式 ? 紙張方向::橫式 : 紙張方向::直式;
    頁面().設定邊界(400, 樣式_.下邊界, 400, 200);
    頁數_ = 0;
    筆數_ = 0;
}

void 廠商名冊簡表::GroupHeader1_Format() {
    ++頁數_;
    txt頁次->設定文字(QString::number(頁數_));
    txt公司名稱->設定文字(樣式_.名稱含標題 ? g().g公司名稱 + QStringLiteral(" 廠商名冊資料表")
                                           : g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

void 廠商名冊簡表::Detail_Format() {
    ++筆數_;
    if (地址_)
        地址_->設定文字(廠商名冊::郵遞地址(欄位值(QStringLiteral("郵遞區號")).toString(),
                                           欄位值(QStringLiteral("通訊地址")).toString()));
    if (EMAIL_) EMAIL_->設定文字(字串換行(欄位值(QStringLiteral("EMAIL")).toString(), 11));
}

void 廠商名冊簡表::GroupFooter1_Format() { txt合計->設定文字(QString::number(筆數_)); }

namespace {
廠商名冊簡表::樣式 一行式() {
    廠商名冊簡表::樣式 s;
    s.橫式 = true;
    s.名稱含標題 = true;
    s.郵遞區號 = true;
    return s;
}
廠商名冊簡表::樣式 直式(int 字級, int 標題高, int 明細高, int 合計高) {
    廠商名冊簡表::樣式 s;
    s.字級 = 字級;
    s.標題高 = 標題高;
    s.明細高 = 明細高;
    s.合計高 = 合計高;
    s.下邊界 = 1000;
    return s;
}
}  // namespace

rpt廠商名冊資料表_簡表1::rpt廠商名冊資料表_簡表1()
    : 廠商名冊簡表(QStringLiteral("rpt廠商名冊資料表_簡表1"), 一行式(),
                   {{"廠商代號", "廠商代號", 990},
                    {"廠　　商　　名　　稱", "廠商全銜", 3780},
                    {"聯  絡  電  話", "電話1", 1440},
                    {"傳  真  號  碼", "傳真號碼", 1440},
                    {"統一編號", "統一編號", 900},
                    {"聯 絡 人", "聯絡人", 1035},
                    {"通　　　　訊　　　　地　　　　址", "通訊地址", 4860}}) {}

rpt廠商名冊資料表_簡表4::rpt廠商名冊資料表_簡表4()
    : 廠商名冊簡表(QStringLiteral("rpt廠商名冊資料表_簡表4"), 一行式(),
                   {{"廠商代號", "廠商代號", 990},
                    {"廠  商  簡  稱", "廠商簡稱", 1890},
                    {"聯  絡  電  話", "電話1", 1890},
                    {"傳  真  號  碼", "傳真號碼", 1890},
                    {"統一編號", "統一編號", 945},
                    {"聯   絡   人", "聯絡人", 1530},
                    {"通　　　　訊　　　　地　　　　址", "通訊地址", 5310}}) {}

rpt廠商名冊資料表_簡表5::rpt廠商名冊資料表_簡表5()
    : 廠商名冊簡表(QStringLiteral("rpt廠商名冊資料表_簡表5"), 一行式(),
                   {{"廠商代號", "廠商代號", 990},
                    {"廠商簡稱", "廠商簡稱", 1350},
                    {"廠　商　全　銜", "廠商全銜", 2925},
                    {"聯  絡  電  話", "電話1", 1440},
                    {"傳  真  號  碼", "傳真號碼", 1440},
                    {"統一編號", "統一編號", 900},
                    {"聯 絡 人", "聯絡人", 1035},
                    {"通　　　　訊　　　　地　　　　址", "通訊地址", 4320}}) {}

rpt廠商名冊資料表_簡表2::rpt廠商名冊資料表_簡表2()
    : 廠商名冊簡表(QStringLiteral("rpt廠商名冊資料表_簡表2"), 直式(14, 2280, 510, 600),
                   {{"代    號", "廠商代號", 1260},
                    {"廠  商   簡   稱", "廠商簡稱", 2430},
                    {"聯   絡   電   話", "電話1", 2880},
                    {"傳   真   號   碼", "傳真號碼", 2790},
                    {"統一編號", "統一編號", 1170}}) {}

rpt廠商名冊資料表_簡表3::rpt廠商名冊資料表_簡表3()
    : 廠商名冊簡表(QStringLiteral("rpt廠商名冊資料表_簡表3"),
                   [] {
                       auto s = 直式(10, 2175, 375, 495);
                       s.換行EMAIL = true;
                       return s;
                   }(),
                   {{"代    號", "廠商代號", 900},
                    {"廠  商  簡  稱", "廠商簡稱", 1710},
                    {"聯絡電話", "電話1", 1710},
                    {"傳真號碼", "傳真號碼", 1350},
                    {"聯絡人", "聯絡人", 1260},
                    {"行動電話", "行動電話", 1170},
                    {"E-MAIL", "EMAIL", 2340}}) {}

namespace 廠商名冊 {

std::unique_ptr<報表版面> 建立(const QString& 報表, const QString& 名稱) {
    if (報表 == QStringLiteral("簡易報表1")) {
        if (名稱 == QStringLiteral("廠商簡稱")) return std::make_unique<rpt廠商名冊資料表_簡表4>();
        if (名稱 == QStringLiteral("全部")) return std::make_unique<rpt廠商名冊資料表_簡表5>();
        return std::make_unique<rpt廠商名冊資料表_簡表1>();
    }
    if (報表 == QStringLiteral("簡易報表2")) return std::make_unique<rpt廠商名冊資料表_簡表2>();
    if (報表 == QStringLiteral("簡易報表3")) return std::make_unique<rpt廠商名冊資料表_簡表3>();
    return std::make_unique<rpt廠商名冊資料表>();
}

void 輸出(const QString& 報表, const QString& 名稱, bool 預覽, QWidget* 父) {
    auto 版面 = 建立(報表, 名稱);
    版面->載入();
    if (預覽)
        版面->預覽(父);
    else
        版面->列印(true, 父);
    if (版面->文件() && !版面->文件()->錯誤().isEmpty())
        錯誤訊息(版面->文件()->錯誤(), QStringLiteral("印表錯誤"), 父);
}

}  // namespace 廠商名冊
