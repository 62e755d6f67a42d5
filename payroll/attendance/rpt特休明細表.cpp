/*
 * Prints one line per row of the query it is handed, closed by a footer with the row count and the
 * sums of three day figures. The constructor places the fields and attaches the data; the Format
 * methods then turn numbers into display text, finding their fields by the names the constructor
 * built.
 */
#include "payroll/attendance/rpt特休明細表.h"

#include "payroll/attendance/出勤計算.h"
#include "platform/database/資料庫.h"
#include "reports/common/逐筆資料來源.h"

rpt特休明細表::rpt特休明細表(const 語法& 查詢, const QString& 年度, const QString& 公司名稱,
                             const QString& 連線字串)
    : 報表頁首版面({.標題 = QStringLiteral("特休明細表"), .公司名稱 = 公司名稱}) {
    setObjectName(QStringLiteral("rpt特休明細表"));
    頁面().設定邊界(400, 1000, 400, 200);
    // Going through an integer drops leading zeros, so a year "099" is shown as 99.
    txt日期範圍->設定文字(QStringLiteral("年　度：") + QString::number(static_cast<int>(資料庫::val(年度))) +
                          QStringLiteral(" 年"));
    加入欄標題({{QStringLiteral("lbl員工代號"), QStringLiteral("員工代號"), 0, 1500},
                {QStringLiteral("lbl員工姓名"), QStringLiteral("員  工  姓  名"), 1600, 2200},
                {QStringLiteral("lbl到職日期"), QStringLiteral("到職日期"), 3900, 1400},
                {QStringLiteral("lbl特休天數"), QStringLiteral("特休天數"), 5400, 1500, 水平對齊::靠右},
                {QStringLiteral("lbl已休天數"), QStringLiteral("已休天數"), 7000, 1500, 水平對齊::靠右},
                {QStringLiteral("lbl剩餘天數"), QStringLiteral("剩餘天數"), 8600, 1500, 水平對齊::靠右}});
    Detail->高度 = 列高;
    欄位(Detail, QStringLiteral("txt員工代號"), 0, 1500, QStringLiteral("員工代號"));
    欄位(Detail, QStringLiteral("txt員工姓名"), 1600, 2200, QStringLiteral("員工姓名"));
    欄位(Detail, QStringLiteral("txt到職日期"), 3900, 1400, QStringLiteral("到職日期"), 水平對齊::靠左,
         QStringLiteral("###/##/##"));
    // One table places both the line's figure and its sum, so they share a column. The lefts must
    // equal those of the captions above: 5400, 7000 and 8600.
    const struct {
        const char* 欄;
        int 左;
    } 天[] = {{"特休天數", 5400}, {"已休天數", 7000}, {"剩餘天數", 8600}};
    報表區段* 尾 = 群組尾(1);
    尾->高度 = 列高 * 2;
    橫線(尾, QStringLiteral("lin合計"));
    標籤(尾, QStringLiteral("lbl合計"), QStringLiteral("合　　計："), 0, 1500, 60);
    auto* 件 = 欄位(尾, QStringLiteral("txt件數"), 1600, 1500, QStringLiteral("員工代號"), 水平對齊::靠左, {}, 60);
    件->彙總 = 彙總類型::筆數;
    件->範圍 = 彙總範圍::群組;
    for (const auto& d : 天) {
        const QString 欄 = QString::fromUtf8(d.欄);
        // Bound to no column, because Detail_Format writes the text; the sum below is bound, as it
        // has to accumulate the raw figures.
        欄位(Detail, QStringLiteral("txt") + 欄, d.左, 1500, {}, 水平對齊::靠右);
        auto* s = 欄位(尾, QStringLiteral("txt合計") + 欄, d.左, 1500, 欄, 水平對齊::靠右, {}, 60);
        s->彙總 = 彙總類型::合計;
        s->範圍 = 彙總範圍::群組;
        s->字型.粗體 = true;
    }
    設定資料來源(std::make_unique<逐筆資料來源>(連線字串, 查詢));
}

void rpt特休明細表::Detail_Format() {
    for (const char* 欄 : {"特休天數", "已休天數", "剩餘天數"}) {
        const double v = 資料庫::val(欄位文字(QString::fromUtf8(欄)));
        // A zero figure is left blank on the line.
        static_cast<報表欄位*>(Detail->控制項(QStringLiteral("txt") + QString::fromUtf8(欄)))
            ->設定文字(v == 0 ? QString() : 出勤計算::數字文字(v, 3));
    }
}

void rpt特休明細表::GroupFooter1_Format() {
    報表區段* 尾 = 群組尾(1);
    auto* 件 = static_cast<報表欄位*>(尾->控制項(QStringLiteral("txt件數")));
    // The count is read from the field before its text is replaced by the one with the unit.
    件->設定文字(QString::number(static_cast<int>(件->數值())) + QStringLiteral(" 件"));
    // Sums have no blank for zero, unlike the lines above.
    for (const char* 欄 : {"特休天數", "已休天數", "剩餘天數"}) {
        auto* f = static_cast<報表欄位*>(尾->控制項(QStringLiteral("txt合計") + QString::fromUtf8(欄)));
        f->設定文字(出勤計算::數字文字(f->數值(), 3));
    }
}
