/*
 * Supplies a grouped sample report and the helper that builds its rows, for tests of grouping,
 * repeated headings, sums and event order. The constructor lays out the sections and binds fields
 * by column name, so the names the helper gives must match. During a run the handlers append short
 * tags to one event list and raise two counters, which a test reads afterwards. Nothing here
 * clears them, so a second run of the same object adds to what the first one recorded.
 */
#pragma once
// Small layouts the reporting tests run.

#include <QStringList>

#include "platform/reporting/報表版面.h"

// Rows of (類別, 代號, 金額) in group order.
inline 列印陣列 分組資料(const QVector<std::tuple<QString, QString, int>>& 列) {
    QVector<QVector<QVariant>> 資料;
    // Amounts go in as text, so 1234 is stored as "1234" and the sums and number formats work from
    // strings.
    for (const auto& [類別, 代號, 金額] : 列) 資料.push_back({類別, 代號, QString::number(金額)});
    return 列印陣列::由列建立(
        資料, {QStringLiteral("類別"), QStringLiteral("代號"), QStringLiteral("金額")});
}

// A list grouped on 類別 on half sheets: a heading with the page number and page
// count, a group heading repeated on every page, one line per row, group sums, a
// page sum and a grand total. Records every event it gets.
class 分組測試報表 : public 報表版面 {
  public:
    分組測試報表() {
        頁面().設定自訂紙張(半張紙寬, 半張紙高);
        頁面().設定邊界(300, 300, 400, 200);
        PageHeader->高度 = 600;
        txt標題 = PageHeader->新增欄位(QStringLiteral("txt標題"), 0, 0, 6000, 300);
        fld頁碼 = PageHeader->新增欄位(QStringLiteral("fld頁碼"), 8000, 0, 800, 300);
        fld頁碼->特殊 = 特殊欄位::頁碼;
        fld總頁數 = PageHeader->新增欄位(QStringLiteral("fld總頁數"), 9000, 0, 800, 300);
        fld總頁數->特殊 = 特殊欄位::總頁數;

        GroupHeader1 = 新增群組(QStringLiteral("類別"));
        GroupHeader1->高度 = 400;
        GroupHeader1->重複 = 重複方式::每頁;
        txt類別 = GroupHeader1->新增欄位(QStringLiteral("txt類別"), 0, 0, 3000, 300,
                                         QStringLiteral("類別"));

        Detail->高度 = 300;
        txt代號 =
            Detail->新增欄位(QStringLiteral("txt代號"), 0, 0, 2000, 300, QStringLiteral("代號"));
        txt金額 =
            Detail->新增欄位(QStringLiteral("txt金額"), 3000, 0, 2000, 300, QStringLiteral("金額"));
        txt金額->輸出格式 = QStringLiteral("#,##0");
        txt金額->對齊 = 水平對齊::靠右;

        // Group numbers count from 1, so this is the footer of the 類別 group added above.
        GroupFooter1 = 群組尾(1);
        GroupFooter1->高度 = 400;
        txt小計 = GroupFooter1->新增欄位(QStringLiteral("txt小計"), 3000, 0, 2000, 300,
                                         QStringLiteral("金額"));
        txt小計->彙總 = 彙總類型::合計;
        txt小計->範圍 = 彙總範圍::群組;
        txt筆數 = GroupFooter1->新增欄位(QStringLiteral("txt筆數"), 0, 0, 1000, 300,
                                         QStringLiteral("金額"));
        // Counts the rows of the group; the bound amounts are not added up here.
        txt筆數->彙總 = 彙總類型::筆數;
        txt筆數->範圍 = 彙總範圍::群組;

        ReportFooter->高度 = 400;
        txt總計 = ReportFooter->新增欄位(QStringLiteral("txt總計"), 3000, 0, 2000, 300,
                                         QStringLiteral("金額"));
        txt總計->彙總 = 彙總類型::合計;
        txt總計->範圍 = 彙總範圍::報表;
        txt總計->輸出格式 = QStringLiteral("#,##0");

        PageFooter->高度 = 300;
        txt頁小計 = PageFooter->新增欄位(QStringLiteral("txt頁小計"), 3000, 0, 2000, 300,
                                         QStringLiteral("金額"));
        txt頁小計->彙總 = 彙總類型::合計;
        // Covers the rows of the current page only, so a group split over two pages adds a part to
        // each page's sum.
        txt頁小計->範圍 = 彙總範圍::頁;
    }

    QStringList 事件;
    // Codes listed here before the run are not printed.
    QStringList 隱藏代號;
    int 明細次數 = 0;
    int 群組首次數 = 0;

    報表區段* GroupHeader1;
    報表區段* GroupFooter1;
    報表欄位 *txt標題, *fld頁碼, *fld總頁數, *txt類別, *txt代號, *txt金額, *txt小計, *txt筆數,
        *txt總計, *txt頁小計;

  protected:
    void ActiveReport_ReportStart() override { 事件 << QStringLiteral("ReportStart"); }
    void ActiveReport_ReportEnd() override { 事件 << QStringLiteral("ReportEnd"); }
    void PageHeader_Format() override {
        事件 << QStringLiteral("PH");
        txt標題->設定文字(QStringLiteral("分組清單"));
    }
    void PageFooter_Format() override { 事件 << QStringLiteral("PF"); }
    void ReportFooter_Format() override { 事件 << QStringLiteral("RF"); }
    void GroupHeader1_Format() override {
        事件 << QStringLiteral("GH1:") + 欄位文字(QStringLiteral("類別"));
        ++群組首次數;
    }
    void GroupFooter1_Format() override {
        // Logs 代號 and not the group value, which reveals the row the fields read from while the
        // footer is formatted.
        事件 << QStringLiteral("GF1:") + 欄位文字(QStringLiteral("代號"));
    }
    void Detail_Format() override {
        事件 << QStringLiteral("D:") + 欄位文字(QStringLiteral("代號"));
        ++明細次數;
        // Set both ways for each row, since the section is reused and would otherwise stay hidden
        // after the first hidden code. The event and the counter come first, so hidden rows are
        // recorded too.
        Detail->可見 = !隱藏代號.contains(欄位文字(QStringLiteral("代號")));
    }
};
