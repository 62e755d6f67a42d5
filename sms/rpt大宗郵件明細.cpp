/*
 * Prints the rows of one session from 大宗郵件 as a numbered posting list. The constructor lays out
 * the bands, ActiveReport_Initialize picks the query and its order, and the format methods fill in
 * what does not come straight from a column. 列數_ links them: it is reset at the start, raised for
 * each row, used for the running and registered numbers, and printed as the total in the group
 * footer.
 */
#include "sms/rpt大宗郵件明細.h"

#include "core/通用工具.h"
#include "platform/reporting/報表查詢來源.h"

rpt大宗郵件明細::rpt大宗郵件明細(大宗郵件資料::列印值 值) : 值_(std::move(值)) {
    文件標題 = QStringLiteral("大宗郵件明細表");
    預設字型.大小 = 11;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // The group has no key column, so all rows fall into one group. Its header repeats on each
    // page and its footer carries the total.
    報表區段* 首 = 新增群組();
    首->重複 = 重複方式::每頁;
    首->高度 = 2175;
    auto* 標題 = 首->新增標籤(QStringLiteral("lbl標題"), QStringLiteral("大宗郵件明細表"), 3960, 90,
                              2970, 540);
    標題->字型 = {.名稱 = QStringLiteral("標楷體"), .大小 = 18};
    首->新增標籤(QStringLiteral("lbl種類"), QStringLiteral("種　　類："), 90, 900, 1170, 270);
    首->新增標籤(QStringLiteral("lbl頁次"), QStringLiteral("頁　　次："), 7830, 900, 1170, 270);
    txt頁次 = 首->新增欄位(QStringLiteral("txt頁次"), 9000, 900, 1080, 270);
    首->新增標籤(QStringLiteral("lbl寄件人"), QStringLiteral("寄  件  人："), 90, 1170, 1170, 270);
    txt公司名稱 = 首->新增欄位(QStringLiteral("txt公司名稱"), 1260, 1170, 6570, 270);
    首->新增標籤(QStringLiteral("lbl寄件日期"), QStringLiteral("寄件日期："), 7830, 1170, 1170, 270);
    txt列印日期 = 首->新增欄位(QStringLiteral("txt列印日期"), 9000, 1170, 1080, 270);
    首->新增標籤(QStringLiteral("lbl詳細地址"), QStringLiteral("詳細地址："), 90, 1440, 1170, 270);
    txt公司地址 = 首->新增欄位(QStringLiteral("txt公司地址"), 1260, 1440, 6570, 270);
    首->新增標籤(QStringLiteral("lbl電話號碼"), QStringLiteral("電話號碼："), 7830, 1440, 1170, 270);
    txt公司電話 = 首->新增欄位(QStringLiteral("txt公司電話"), 9000, 1440, 1800, 270);
    首->新增線條(QStringLiteral("lin標題"), 90, 1800, 10800, 1800);
    // Each entry holds a name, a caption, a left edge and a width. The underline spans the same
    // width: 序號 runs from 90 to 90 + 495 = 585.
    const std::tuple<const char*, const char*, int, int> 欄[] = {
        {"lbl序號", "序號", 90, 495},
        {"lbl掛號號碼", "掛  號  號  碼", 630, 1710},
        {"lbl收件人姓名", "收件人姓名", 2385, 1170},
        {"lbl寄達地址", "寄　達　地　址", 3600, 4275},
        {"lbl回執", "回執", 7920, 495},
        {"lbl航空", "航空", 8460, 495},
        {"lbl印刷物", "印刷物", 9000, 720},
        {"lbl重量", "重量", 9765, 495},
        {"lbl郵資", "郵資", 10305, 495}};
    for (const auto& [名稱, 標題文字, 左, 寬] : 欄) {
        const QString n = QString::fromUtf8(名稱);
        首->新增標籤(n, QString::fromUtf8(標題文字), 左, 1860, 寬, 270);
        首->新增線條(n + QStringLiteral("_線"), 左, 2160, 左 + 寬, 2160);
    }

    Detail->高度 = 420;
    txt序號 = Detail->新增欄位(QStringLiteral("txt序號"), 90, 75, 495, 270);
    txt掛號號碼 = Detail->新增欄位(QStringLiteral("txt掛號號碼"), 630, 75, 1710, 270);
    txt客戶簡稱 = Detail->新增欄位(QStringLiteral("txt客戶簡稱"), 2385, 75, 1170, 270,
                                   QStringLiteral("客戶簡稱"));
    // Runs from 3600 to 10800, the right end of the rules, and so across the columns from 回執 to
    // 郵資, which have no fields in this band.
    txt通訊地址 = Detail->新增欄位(QStringLiteral("txt通訊地址"), 3600, 75, 7200, 270,
                                   QStringLiteral("通訊地址"));
    Detail->新增線條(QStringLiteral("lin明細"), 90, 405, 10800, 405);

    報表區段* 尾 = 群組尾(1);
    尾->高度 = 510;
    尾->新增標籤(QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 90, 90, 1170, 270);
    txt合計 = 尾->新增欄位(QStringLiteral("txt合計"), 1260, 90, 630, 270);
    尾->新增標籤(QStringLiteral("lbl件"), QStringLiteral("件"), 1890, 90, 300, 270);
    尾->新增線條(QStringLiteral("lin合計"), 90, 450, 10800, 450);
}

// Choice 1 keeps the saved order; others sort by address, then customer code, with 序 settling
// ties. The running and registered numbers follow this order, so changing it gives rows other
// numbers.
void rpt大宗郵件明細::ActiveReport_Initialize() {
    const QString 排序 = 值_.報表選擇 == 1 ? QStringLiteral(" ORDER BY 序")
                                           : QStringLiteral(" ORDER BY 通訊地址, 客戶代號, 序");
    設定資料來源(std::make_unique<查詢資料來源>(
        值_.連線字串, QStringLiteral("SELECT * FROM 大宗郵件 WHERE 工作階段 = ?") + 排序,
        QVariantList{值_.工作階段}));
}

void rpt大宗郵件明細::ActiveReport_ReportStart() {
    頁面().方向 = 紙張方向::直式;
    頁面().設定邊界(400, 1000, 400, 200);
    // Starts the count again for each run, otherwise a second run would continue from the last
    // number.
    列數_ = 0;
}

void rpt大宗郵件明細::GroupHeader1_Format() {
    txt公司名稱->設定文字(值_.公司名稱);
    txt公司地址->設定文字(值_.公司地址);
    txt公司電話->設定文字(值_.公司電話);
    txt列印日期->設定文字(今日日期斜線());
    txt頁次->設定文字(QString::number(頁碼()));
}

void rpt大宗郵件明細::Detail_Format() {
    ++列數_;
    txt序號->設定文字(QString::number(列數_));
    // Receives the raised count: 1 for the first row, 2 for the second.
    txt掛號號碼->設定文字(大宗郵件資料::掛號號碼(值_.起始掛號號碼, int(列數_)));
    // Only the visibility changes here; the text itself comes from the bound column.
    txt通訊地址->可見 = !值_.不印地址;
}

void rpt大宗郵件明細::GroupFooter1_Format() { txt合計->設定文字(QString::number(列數_)); }
