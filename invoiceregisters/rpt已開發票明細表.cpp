#include "invoiceregisters/rpt已開發票明細表.h"

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "invoiceregisters/rpt清單欄位.h"

namespace {
const QString 楷體 = QStringLiteral("標楷體");
const QString 日期遮罩 = QStringLiteral("###/##/##");
}  // namespace

rpt已開發票明細表::rpt已開發票明細表(bool 已開) {
    const QString 標題文字 =
        已開 ? QStringLiteral("已開發票明細表") : QStringLiteral("未開發票明細表");
    setObjectName(已開 ? QStringLiteral("rpt已開發票明細表") : QStringLiteral("rpt未開發票明細表"));
    文件標題 = 標題文字;
    預設字型 = {QStringLiteral("新細明體"), 12};
    列印寬度 = 10800;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2280;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 90, 0, 10710, 540);
    txt公司名稱->字型 = {楷體, 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    auto* 標題 = 首->新增標籤(QStringLiteral("Label1"), 標題文字, 3960, 540, 2970, 480);
    標題->字型 = {楷體, 18};
    標題->對齊 = 水平對齊::置中;
    首->新增標籤(QStringLiteral("Label頁次"), QStringLiteral("頁　　次："), 8460, 1080, 1260, 360);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9720, 1080, 1080, 360);
    首->新增標籤(QStringLiteral("Label印表"), QStringLiteral("印表日期："), 8460, 1425, 1260, 360);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 9720, 1425, 1080, 360);
    首->新增標籤(QStringLiteral("Label日期"), QStringLiteral("銷貨日期："), 90, 1425, 1260, 360);
    txt日期_起 = 首->新增欄位(QStringLiteral("txt日期_起"), 1350, 1425, 1080, 360);
    首->新增標籤(QStringLiteral("Label至"), QStringLiteral("～"), 2430, 1425, 360, 360)->對齊 =
        水平對齊::置中;
    txt日期_末 = 首->新增欄位(QStringLiteral("txt日期_末"), 2790, 1425, 1080, 360);
    for (auto* f : {txt日期_起, txt日期_末}) f->輸出格式 = 日期遮罩;
    首->新增線條(QStringLiteral("Line1"), 90, 1815, 10800, 1815);

    const 清單欄 已開欄[] = {
        {"發 票 號 碼", "發票號碼", 90, 1530, 水平對齊::靠左, nullptr},
        {"銷貨單號", "銷貨單號", 1665, 1170, 水平對齊::置中, nullptr},
        {"銷貨日期", "異動日期", 2880, 1080, 水平對齊::置中, "###/##/##"},
        {"客　戶", "客戶簡稱", 4005, 1080, 水平對齊::靠左, nullptr},
        {"請款年月", "請款年月", 5130, 1080, 水平對齊::置中, "###/##"},
        {"合　計", "應收合計", 6255, 1080, 水平對齊::靠右, "#,##0"},
        {"稅　額", "應收稅額", 7380, 990, 水平對齊::靠右, "#,##0"},
        {"總　計", "應收總計", 8415, 1080, 水平對齊::靠右, "#,##0"},
        {"下單號碼", "下單號碼", 9540, 1260, 水平對齊::靠左, nullptr},
    };
    const 清單欄 未開欄[] = {
        {"銷貨單號", "銷貨單號", 90, 1170, 水平對齊::置中, nullptr},
        {"銷貨日期", "異動日期", 1305, 1080, 水平對齊::置中, "###/##/##"},
        {"客　戶", "客戶簡稱", 2430, 1260, 水平對齊::靠左, nullptr},
        {"請款年月", "請款年月", 3735, 1080, 水平對齊::置中, "###/##"},
        {"合　計", "應收合計", 4860, 1440, 水平對齊::靠右, "#,##0"},
        {"稅　額", "應收稅額", 6345, 1350, 水平對齊::靠右, "#,##0"},
        {"總　計", "應收總計", 7740, 1440, 水平對齊::靠右, "#,##0"},
        {"下單號碼", "下單號碼", 9225, 1575, 水平對齊::靠左, nullptr},
    };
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
    if (已開)
        for (const 清單欄& c : 已開欄) 加欄(c);
    else
        for (const 清單欄& c : 未開欄) 加欄(c);
    Detail->新增線條(QStringLiteral("Line2"), 90, 405, 10800, 405);
    txt筆數 = 加入件數(尾, 360);
    尾->新增線條(QStringLiteral("Line3"), 90, 尾->高度 - 15, 10800, 尾->高度 - 15);
}

void rpt已開發票明細表::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    m頁次 = 0;
    m筆數 = 0;
}

void rpt已開發票明細表::GroupHeader1_Format() {
    ++m頁次;
    txt公司名稱->設定文字(g().g公司名稱);
    txt日期_起->設定值(g().g列印參數5);
    txt日期_末->設定值(g().g列印參數6);
    txt印表日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(m頁次));
}

void rpt已開發票明細表::Detail_Format() { ++m筆數; }

void rpt已開發票明細表::GroupFooter1_Format() { txt筆數->設定文字(QString::number(m筆數)); }
