/*
 * Lays out and prints the list of renamed codes, one record per detail band. The constructor
 * places the fields, 查詢語法 supplies the columns they are bound to, and the ActiveReport_ methods
 * attach the data source and set up the page. 輸出 is the way in: it builds a report for one preview
 * or printing and hands it to 輸出版面.
 */
#include "transfer/maintenance/rpt代號改號清單.h"

#include <memory>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "data/代號改號.h"
#include "platform/forms/報表條件對話框.h"
#include "platform/reporting/報表查詢來源.h"

rpt代號改號清單::rpt代號改號清單() {
    文件標題 = QStringLiteral("代號改號清單");
    預設字型.名稱 = QStringLiteral("新細明體");
    預設字型.大小 = 10;

    // The band must hold Line1 at 1770, under the column headings. Those headings start at 0,
    // 2300, 4500 and 7800, the same positions as the fields in Detail, so a column is moved in
    // both places.
    PageHeader->高度 = 1800;
    txt公司名稱 = PageHeader->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 11100, 540);
    txt公司名稱->字型 = {QStringLiteral("標楷體"), 18};
    txt公司名稱->對齊 = 水平對齊::置中;
    lbl標題 = PageHeader->新增標籤(QStringLiteral("lbl標題"), QStringLiteral("代號改號清單"), 3600,
                                   540, 3900, 480);
    lbl標題->字型 = {QStringLiteral("標楷體"), 16};
    lbl標題->對齊 = 水平對齊::置中;
    PageHeader->新增標籤(QStringLiteral("Label1"), QStringLiteral("印表日期："), 0, 1080, 1100,
                         300);
    txt列表日期 = PageHeader->新增欄位(QStringLiteral("txt列表日期"), 1100, 1080, 1400, 300);
    PageHeader->新增標籤(QStringLiteral("Label2"), QStringLiteral("頁次："), 9600, 1080, 700, 300);
    txt頁次 = PageHeader->新增欄位(QStringLiteral("txt頁次"), 10300, 1080, 800, 300);
    txt頁次->特殊 = 特殊欄位::頁碼;
    PageHeader->新增標籤(QStringLiteral("Label3"), QStringLiteral("改號時間"), 0, 1440, 2200, 300);
    PageHeader->新增標籤(QStringLiteral("Label4"), QStringLiteral("種類"), 2300, 1440, 2100, 300);
    PageHeader->新增標籤(QStringLiteral("Label5"), QStringLiteral("原代號"), 4500, 1440, 3200, 300);
    PageHeader->新增標籤(QStringLiteral("Label6"), QStringLiteral("新代號"), 7800, 1440, 3300, 300);
    PageHeader->新增線條(QStringLiteral("Line1"), 0, 1770, 11100, 1770);

    Detail->高度 = 720;
    // The last argument names the query column shown in the field and must match an alias in 查詢語法.
    txt時間 = Detail->新增欄位(QStringLiteral("txt時間"), 0, 40, 2200, 300, QStringLiteral("時間"));
    txt種類 =
        Detail->新增欄位(QStringLiteral("txt種類"), 2300, 40, 2100, 300, QStringLiteral("種類"));
    // The code as it was, its blanks shown by the brackets.
    txt原代號 = Detail->新增欄位(QStringLiteral("txt原代號"), 4500, 40, 3200, 300,
                                 QStringLiteral("原代號"));
    txt新代號 = Detail->新增欄位(QStringLiteral("txt新代號"), 7800, 40, 3300, 300,
                                 QStringLiteral("新代號"));
    txt訊息 =
        Detail->新增欄位(QStringLiteral("txt訊息"), 300, 360, 10800, 300, QStringLiteral("訊息"));
    // A long message may grow beyond its 300 height; at its normal size it ends at 660, inside the
    // band's 720.
    txt訊息->可伸長 = true;
    PageFooter->高度 = 0;
}

QString rpt代號改號清單::查詢語法() {
    // The first four characters are the year: 2024 less 1911 gives 113, and the rest of the text
    // from the fifth character on is appended unchanged. Rows come in the order of 序, which is not
    // itself printed.
    return QStringLiteral(
               // The time as the other printed dates read, in the ROC year.
               "SELECT (CAST(substr(時間, 1, 4) AS INTEGER) - 1911) || substr(時間, 5) AS 時間, "
               "種類, '「' || 原代號 || '」' AS 原代號, "
               "'「' || 新代號 || '」' AS 新代號, 訊息 FROM %1 ORDER BY 序")
        .arg(資料模型::改號記錄表);
}

void rpt代號改號清單::ActiveReport_Initialize() {
    // The connection and the query are taken from the session when the report initializes, so g()
    // must already hold the database's connection string.
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, 查詢語法()));
}

void rpt代號改號清單::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 400, 400, 400);
}

void rpt代號改號清單::PageHeader_Format() {
    // Neither field is bound to a query column, so the header fills them itself whenever it is
    // formatted.
    txt公司名稱->設定文字(g().g公司名稱);
    txt列表日期->設定文字(今日日期斜線());
}

void rpt代號改號清單::輸出(bool 預覽, QWidget* 父) {
    rpt代號改號清單 報表;
    輸出版面(報表, 預覽, 父);
}
