// The employee roster workbook read back: the pages of both layouts (the
// heading repeated, the count after the last employee), the cells (text kept
// as typed, dates through the mask, premiums as numbers, the pay on its
// basis).

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "payroll/personnel/frm人事轉Excel.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"

namespace {

// Builds n employees alike but for two columns: the code counts up from "0001", and only the first
// has the basis 月薪; the rest get 其他, which the pay cell test relies on. The values must stay in
// the order of 欄.
資料集 員工(int n) {
    const QStringList 欄{"員工代號", "員工姓名", "身份證號", "聯絡電話", "行動電話",
                         "到職日期", "出生日期", "扣勞保費", "扣健保費", "日月薪",
                         "月薪",     "日薪",     "時薪",     "通訊地址", "離職日期"};
    QVector<QVector<QVariant>> 列;
    for (int i = 0; i < n; ++i)
        列.append({QString("%1").arg(i + 1, 4, 10, QChar('0')), "甲", "A123456789", "0912",
                   QVariant(), "0990101", "", "800", "", i == 0 ? "月薪" : "其他", "32000", "", "",
                   "台北", ""});
    return 資料集(欄, 列);
}

Excel讀取結果 寫出並讀回(int n, bool 表二, const QString& 檔) {
    Excel活頁簿 簿;
    填寫員工名冊(簿.工作表(), 員工(n), 表二, "好公司", "114/3/5");
    QString 錯誤;
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value; the callers stop on a failed read instead.
    EXPECT_TRUE(簿.儲存(檔, &錯誤)) << 錯誤.toStdString();
    return 讀取Excel檔(檔);
}

TEST(員工名冊活頁簿, 分頁與合計) {
    // Four heading rows precede the employees, so 36 of them fill rows 5 to 40 and the count lands
    // on 41. With 37, a second heading takes rows 42 to 45 and the last employee moves to 46. 表二
    // turns the page after 23.
    const struct {
        bool 表二;
        int 人數, 次頁首列, 末列, 合計列;
    } 例[] = {{false, 36, 0, 40, 41},
              {false, 37, 42, 46, 47},
              {true, 23, 0, 27, 28},
              {true, 24, 29, 33, 34}};
    for (const auto& c : 例) {
        SCOPED_TRACE(c.人數);
        QTemporaryDir 夾;
        const auto 讀 = 寫出並讀回(c.人數, c.表二, 夾.path() + "/名冊.xlsx");
        ASSERT_TRUE(讀.成功) << 讀.錯誤.toStdString();
        const Excel讀取工作表* 表 = 讀.第一個工作表();
        // The rightmost column checked, holding both the page number and the address caption.
        const int X = c.表二 ? 11 : 6;
        EXPECT_EQ(表->文字(1, 1), "好公司");
        EXPECT_EQ(表->文字(2, 1), "員工名冊資料表");
        EXPECT_EQ(表->文字(3, 1), "印表日期：114/3/5");
        EXPECT_EQ(表->文字(3, X), "頁　　次：1");
        EXPECT_EQ(表->文字(4, 1), "員工代號");
        EXPECT_EQ(表->文字(4, X), "通　訊　地　址");
        EXPECT_EQ(表->文字(5, 1), "0001");  // the code's zeros kept
        // 0 stands for no second page.
        if (c.次頁首列) {
            EXPECT_EQ(表->文字(c.次頁首列, 1), "好公司");
            EXPECT_EQ(表->文字(c.次頁首列 + 2, X), "頁　　次：2");
        }
        EXPECT_EQ(表->文字(c.末列, 1), QString("%1").arg(c.人數, 4, 10, QChar('0')));
        EXPECT_EQ(表->文字(c.合計列, 1), QString("合　　計：%1 件").arg(c.人數));
    }
}

TEST(員工名冊活頁簿, 表二儲存格) {
    QTemporaryDir 夾;
    const auto 讀 = 寫出並讀回(2, true, 夾.path() + "/名冊.xlsx");
    ASSERT_TRUE(讀.成功);
    const Excel讀取工作表* 表 = 讀.第一個工作表();
    // The ROC year loses its leading zero: "0990101" reads 99/01/01.
    EXPECT_EQ(表->文字(5, 6), "99/01/01");
    EXPECT_EQ(表->文字(5, 7), "");
    EXPECT_EQ(表->值(5, 8).toDouble(), 800);
    EXPECT_EQ(表->值(5, 9).toDouble(), 0);  // an empty premium is 0
    EXPECT_EQ(表->文字(5, 10), "32,000/月");
    // The second employee's basis is 其他, so the cell stays empty although 月薪 holds 32000.
    EXPECT_EQ(表->文字(6, 10), "");  // no pay basis
    EXPECT_EQ(名冊日期文字("1050315"), "105/03/15");
    EXPECT_EQ(名冊日期文字(" "), "");
}

}  // namespace
