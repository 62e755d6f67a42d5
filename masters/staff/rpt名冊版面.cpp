#include "masters/staff/rpt名冊版面.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/訊息.h"
#include "platform/reporting/報表查詢來源.h"

名冊版面::名冊版面(const QString& 標題, const QString& 日期標籤, const QVector<欄>& 欄們,
                   int 寬度) {
    文件標題 = 標題;
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 12;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;

    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2100;
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 寬度, 500);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 20};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl標題 = 首->新增標籤(QStringLiteral("lbl標題"), 標題, 0, 540, 寬度, 450);
    lbl標題->字型 = {QStringLiteral("標楷體"), 18};
    lbl標題->對齊 = 水平對齊::置中;
    lbl日期 = 首->新增標籤(QStringLiteral("lbl日期"), 日期標籤, 0, 1110, 1260, 330);
    txt印表日期 = 首->新增欄位(QStringLiteral("txt印表日期"), 1260, 1110, 1500, 330);
    lbl頁次 = 首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 寬度 - 2100,
                           1110, 1260, 330);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 寬度 - 840, 1110, 840, 330);
    txt頁次->特殊 = 特殊欄位::頁碼;
    首->新增線條(QStringLiteral("Line1"), 0, 1470, 寬度, 1470);
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 510;
    lbl合計 =
        尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 0, 90, 1260, 330);
    txt筆數 = 尾->新增欄位(QStringLiteral("txt筆數"), 1260, 90, 900, 330);
    txt筆數->彙總 = 彙總類型::筆數;
    txt筆數->範圍 = 彙總範圍::報表;
    txt筆數->對齊 = 水平對齊::靠右;
    txt筆數->輸出格式 = QStringLiteral("0");
    lbl件 = 尾->新增標籤(QStringLiteral("lbl件"), QStringLiteral("件"), 2250, 90, 450, 330);
    尾->新增線條(QStringLiteral("Line3"), 0, 480, 寬度, 480);

    // 22 lines to a page of the usual set-up.
    Detail->高度 = 600;
    for (const 欄& c : 欄們) {
        auto* h = 首->新增標籤(QStringLiteral("lbl") + c.欄位, c.標題, c.左, 1560, c.寬, 330);
        h->字型.底線 = true;
        auto* f = Detail->新增欄位(QStringLiteral("txt") + c.欄位, c.左, 135, c.寬, 330, c.欄位);
        f->自動換行 = false;
    }
    if (!欄們.isEmpty()) txt筆數->資料欄位 = 欄們.first().欄位;
    首->新增線條(QStringLiteral("Line2"), 0, 2010, 寬度, 2010);
    Line4 = Detail->新增線條(QStringLiteral("Line4"), 0, 585, 寬度, 585);
}

void 名冊版面::ActiveReport_Initialize() {
    const auto s = 選取語法();
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void 名冊版面::GroupHeader1_Format() {
    txt公司名稱->設定文字(g().g公司名稱);
    txt印表日期->設定文字(今日日期斜線());
}

void 名冊版面::輸出(報表版面& 報表, bool 預覽, QWidget* 父) {
    報表.載入();
    if (預覽)
        報表.預覽(父);
    else
        報表.列印(true, 父);
    if (報表.文件() && !報表.文件()->錯誤().isEmpty())
        錯誤訊息(報表.文件()->錯誤(), QStringLiteral("印表錯誤"), 父);
}
