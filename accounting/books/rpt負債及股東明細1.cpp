/*
 * Prints liabilities above equity in a single Detail band, each list in a frame with its total
 * below. The constructor fixes the positions and loads one row, so that the band prints once. On
 * the first formatting in a run, Detail_Format builds both lists and writes both totals from the
 * object's own copy of the figures.
 */
#include "accounting/books/rpt負債及股東明細1.h"

#include "accounting/books/rpt帳冊明細.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"

rpt負債及股東明細1::rpt負債及股東明細1(const 帳冊數字::資產負債表資料& 資料, bool 縮小)
    : 資料_(資料), 縮小_(縮小) {
    setObjectName(QStringLiteral("rpt負債及股東明細1") +
                  (縮小 ? QStringLiteral("_小") : QString()));
    預設字型 = {QStringLiteral("新細明體"), 12};
    ReportHeader->高度 = 0;
    ReportFooter->高度 = 0;
    PageHeader->高度 = 0;
    PageFooter->高度 = 0;
    // Tops of the normal layout, then the compact one.
    const auto 頂 = [縮小](int 一般, int 小) { return 縮小 ? 小 : 一般; };
    const int 框高 = 頂(390, 330);
    srpt負債明細 = Detail->新增子報表(QStringLiteral("srpt負債明細"), 0, 0, 7290, 框高);
    Detail->新增線條(QStringLiteral("Line28"), 0, 頂(405, 330), 7230, 頂(405, 330));
    // The label at 1590 and the amount at 5430 repeat the class name and class amount columns of
    // the half-width declarations, which keeps the totals in line with the lists.
    Label73 = Detail->新增標籤(QStringLiteral("Label73"), QStringLiteral("負債總額："), 1590,
                               頂(465, 375), 3780, 360);
    txt負債總額 = Detail->新增欄位(QStringLiteral("txt負債總額"), 5430, 頂(465, 375), 1800, 360);
    Detail->新增線條(QStringLiteral("Line31"), 5430, 頂(825, 735), 7230, 頂(825, 735));
    srpt股東權益明細 =
        Detail->新增子報表(QStringLiteral("srpt股東權益明細"), 0, 頂(1170, 990), 7290, 框高);
    Detail->新增線條(QStringLiteral("Line29"), 0, 頂(1575, 1320), 7230, 頂(1575, 1320));
    Label74 = Detail->新增標籤(QStringLiteral("Label74"), QStringLiteral("股東權益總額："), 1590,
                               頂(1635, 1365), 3780, 360);
    txt股東權益總額 =
        Detail->新增欄位(QStringLiteral("txt股東權益總額"), 5430, 頂(1635, 1365), 1800, 360);
    for (報表欄位* t : {txt負債總額, txt股東權益總額}) {
        t->字型 = 預設字型;
        t->對齊 = 水平對齊::靠右;
    }
    Label73->字型 = Label74->字型 = 預設字型;
    Detail->高度 = 頂(2025, 1710);
    // The row's content is not read by any field; it is there to make Detail run.
    取得欲列印陣列資料(列印陣列::由列建立({{QStringLiteral("本體")}}, {QStringLiteral("本體")}));
}

// Cleared at the start so that a second run builds its lists again.
void rpt負債及股東明細1::ActiveReport_ReportStart() { 已建清單_ = false; }

void rpt負債及股東明細1::Detail_Format() {
    // Formatting the band again within a run must not replace lists that are already in their
    // frames.
    if (已建清單_) return;
    已建清單_ = true;
    const QString 尾 = 縮小_ ? QStringLiteral("_小") : QString();
    const auto 清單 = [&](const QString& 名, const QVector<帳冊數字::分類段>& 類) {
        return std::make_unique<rpt帳冊明細>(rpt帳冊明細::宣告(名 + 尾),
                                             QVector<rpt帳冊明細::段>{{{}, 0, 類}});
    };
    // The "1" in these names selects the half-width columns, and 尾 the compact rows.
    srpt負債明細->設定報表(清單(QStringLiteral("rpt負債明細1"), 資料_.負債));
    srpt股東權益明細->設定報表(清單(QStringLiteral("rpt股東權益明細1"), 資料_.權益));
    txt負債總額->設定文字(數字格式化(資料庫::數字文字(資料_.負債總額)));
    txt股東權益總額->設定文字(數字格式化(資料庫::數字文字(資料_.股東權益總額)));
}
