/*
 * Checks the vendor roster and the product stock list exported as Excel sheets. The tests seed
 * numbered rows in a fresh database and fill a workbook through a connection of their own. Cell
 * texts and values are then taken from a saved copy read back from disk, while merges, borders,
 * widths and orientation are taken from the workbook in memory. The expected row numbers follow
 * from the page size, four heading rows at the top of a page and one total row after the last
 * item.
 */
#include <gtest/gtest.h>

#include "masters/excel/主檔活頁簿.h"
#include "masters/vendors/廠商查詢.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "匯入測試環境.h"

using namespace 主檔活頁簿;

namespace {

class 活頁簿測試庫 : public 匯入測試庫 {
  public:
    // Codes are padded to five digits, so vendor 1 is "00001". Vendor 1 alone gets a null phone,
    // which lets a test tell an empty cell from the filled one in the next row.
    void 加入廠商(int n) {
        for (int i = 1; i <= n; ++i)
            執行(
                "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱, 廠商全銜, 電話1, 行動電話, 通訊地址) "
                "VALUES (?, ?, ?, ?, ?, '台北市')",
                {QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')),
                 QStringLiteral("簡%1").arg(i), QStringLiteral("全銜%1").arg(i),
                 i == 1 ? QVariant() : QVariant("02-1234"), QStringLiteral("0912")});
    }
    // With the defaults an item is worth 2.5 x 3 = 7.5, a value that has to be rounded. An invalid
    // QVariant for either argument stores NULL in that column.
    void 加入產品(int n, const QVariant& 成本 = "3", const QVariant& 庫存 = "2.5") {
        for (int i = 1; i <= n; ++i)
            執行(
                "INSERT INTO 產品資料 (產品代號, 產品名稱, 成本價格, 建議售價, 庫存數量, 安全存量, "
                "單位, 儲位) VALUES (?, ?, ?, '10', ?, '1', '個', 'B1')",
                {QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')),
                 QStringLiteral("產品%1").arg(i), 成本, 庫存});
    }
    // Writes the workbook and reads its first sheet back.
    Excel讀取工作表 讀回(Excel活頁簿& 簿) {
        // The counter advances on each call, so workbooks read back in one test do not overwrite
        // each other. It hides the private counter of the base class, and the different file name
        // keeps the two series apart in the shared folder.
        const QString p = 目錄.filePath(QStringLiteral("回讀%1.xlsx").arg(++序));
        EXPECT_TRUE(簿.儲存(p));
        const Excel讀取結果 r = 讀取Excel檔(p);
        EXPECT_TRUE(r.成功) << r.錯誤.toStdString();
        return r.工作表.value(0);
    }
    int 序 = 0;
};

int 名冊(活頁簿測試庫& 庫, const QString& 選擇, Excel活頁簿& 簿) {
    資料庫連線 cn(庫.連線字串());
    return 填入廠商名冊(cn, 廠商查詢::名冊語法({}, {}, false), 選擇, "好公司", 簿);
}

TEST(廠商名冊活頁簿, 二十三筆一頁而第二十四筆換頁) {
    // Page one has headings in rows 1 to 4 and room for 23 vendors in rows 5 to 27, so 23 vendors
    // put the total in row 28. With 24, row 28 stays empty, page two has its headings in rows 29
    // to 32, the last vendor in row 33 and the total in row 34.
    struct 例 {
        int 筆數;
        int 合計列;
    } 例表[] = {{23, 28}, {24, 34}};
    for (const auto& e : 例表) {
        活頁簿測試庫 庫;
        庫.加入廠商(e.筆數);
        Excel活頁簿 簿;
        ASSERT_EQ(名冊(庫, "廠商全銜", 簿), e.筆數);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        EXPECT_EQ(表.文字(1, 1), "好公司");
        EXPECT_EQ(表.文字(2, 1), "廠商名冊資料表");
        EXPECT_EQ(表.文字(3, 1), "印表日期：113/3/5");
        EXPECT_EQ(表.文字(3, 8), "頁　　次：1");
        EXPECT_EQ(表.文字(4, 2), "廠商全銜");
        EXPECT_EQ(表.文字(4, 8), "通　訊　地　址");
        EXPECT_EQ(表.值(5, 1), QVariant(QStringLiteral("00001")));  // text keeps its zeros
        EXPECT_FALSE(表.有值(5, 3));                                // a null phone
        EXPECT_EQ(表.文字(6, 3), "02-1234");
        EXPECT_EQ(表.文字(e.合計列, 1), QStringLiteral("合　　計：%1 件").arg(e.筆數));
        if (e.筆數 == 24) {
            EXPECT_EQ(表.文字(29, 1), "好公司");
            EXPECT_EQ(表.文字(31, 1), "印表日期：113/3/5");
            EXPECT_EQ(表.文字(31, 8), "頁　　次：2");
            EXPECT_EQ(表.文字(33, 1), "00024");
            EXPECT_FALSE(表.有值(28, 1));
        }
        auto& s = 簿.工作表();
        EXPECT_TRUE(s.合併範圍().contains(解析位址(QStringLiteral("A3:B3"))));
        EXPECT_TRUE(s.合併範圍().contains(解析位址(QStringLiteral("A1:H1"))));
        // The total row moves with the number of pages, so its merge and its heavier lower border
        // are looked up by 合計列 and not by a fixed row.
        EXPECT_TRUE(s.合併範圍().contains(解析位址(QStringLiteral("A%1:B%1").arg(e.合計列))));
        EXPECT_TRUE(s.版面().橫向);
        EXPECT_EQ(s.格式(5, 1).下框, Excel框線::細);
        EXPECT_EQ(s.格式(e.合計列, 8).下框, Excel框線::中);
    }
}

TEST(廠商名冊活頁簿, 名稱選擇決定欄位) {
    // Choosing one name puts it in column B. "全部" needs B and C for both names, so the phone
    // headings move one column to the right and 行動電話 drops out of the five that are compared.
    struct 例 {
        const char* 選擇;
        QStringList 標題;
        double B寬;
    } 例表[] = {
        {"廠商全銜", {"廠商代號", "廠商全銜", "聯絡電話", "傳真號碼", "行動電話"}, 28},
        {"廠商簡稱", {"廠商代號", "廠商簡稱", "聯絡電話", "傳真號碼", "行動電話"}, 18},
        {"全部", {"廠商代號", "廠商簡稱", "廠商全銜", "聯絡電話", "傳真號碼"}, 12},
    };
    for (const auto& e : 例表) {
        活頁簿測試庫 庫;
        庫.加入廠商(2);
        Excel活頁簿 簿;
        名冊(庫, e.選擇, 簿);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        QStringList 得;
        for (int c = 1; c <= 5; ++c) 得 << 表.文字(4, c);
        EXPECT_EQ(得, e.標題) << e.選擇;
        EXPECT_EQ(簿.工作表().欄寬().value(2), e.B寬) << e.選擇;
    }
}

TEST(廠商名冊活頁簿, 無資料時不寫) {
    活頁簿測試庫 庫;
    Excel活頁簿 簿;
    EXPECT_EQ(名冊(庫, "全部", 簿), 0);
    // Not a single cell exists, so even the headings are written only when there is a vendor to
    // list.
    EXPECT_EQ(簿.工作表().儲存格數(), 0);
}

int 庫存(活頁簿測試庫& 庫, const 庫存條件& c, Excel活頁簿& 簿) {
    資料庫連線 cn(庫.連線字串());
    return 填入產品庫存(cn, c, "好公司", 簿);
}

TEST(產品庫存活頁簿, 三十六筆一頁而第三十七筆換頁) {
    // 36 products fill rows 5 to 40 and the total is in row 41. The 37th opens page two: headings
    // in rows 42 to 45, with the page number in the third of them, row 44, then the product in row
    // 46 and the total in row 47.
    struct 例 {
        int 筆數;
        int 合計列;
    } 例表[] = {{36, 41}, {37, 47}};
    for (const auto& e : 例表) {
        活頁簿測試庫 庫;
        庫.加入產品(e.筆數);
        Excel活頁簿 簿;
        ASSERT_EQ(庫存(庫, {}, 簿), e.筆數);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        EXPECT_EQ(表.文字(2, 1), "產品庫存表");
        EXPECT_EQ(表.文字(3, 7), "頁次：1");
        EXPECT_EQ(表.文字(4, 8), "庫存價值");
        EXPECT_EQ(表.值(5, 1), QVariant(QStringLiteral("0001")));
        EXPECT_EQ(表.值(5, 3).toDouble(), 3);
        EXPECT_EQ(表.值(5, 8).toDouble(), 8);  // 2.5 x 3 = 7.5, rounded away from zero
        EXPECT_EQ(表.文字(e.合計列, 1), QStringLiteral("合　　計：%1 件").arg(e.筆數));
        EXPECT_DOUBLE_EQ(表.值(e.合計列, 5).toDouble(), 2.5 * e.筆數);
        // The total adds the values already rounded per row: 36 products give 8 x 36 = 288, where
        // rounding only the sum would give 7.5 x 36 = 270.
        EXPECT_DOUBLE_EQ(表.值(e.合計列, 8).toDouble(), 8.0 * e.筆數);
        if (e.筆數 == 37) {
            EXPECT_EQ(表.文字(44, 7), "頁次：2");
            EXPECT_EQ(表.文字(46, 1), "0037");
        }
        EXPECT_TRUE(簿.工作表().合併範圍().contains(解析位址(QStringLiteral("G3:H3"))));
        EXPECT_FALSE(簿.工作表().版面().橫向);
    }
}

TEST(產品庫存活頁簿, 成本隱藏儲位盤點表與空值) {
    // Hiding the cost empties C and also H, because value divided by stock would reveal it. The
    // storage location takes H over from the value, and the count sheet moves the unit to C and
    // the stock to D. So none of the three has a value total, and the stock total follows its
    // column.
    struct 例 {
        庫存條件 條件;
        QStringList 第五列;  // A..H as shown
        QStringList 合計列;  // A..H
    } 例表[] = {
        {{.成本隱藏 = true},
         {"0001", "產品1", "", "10", "2.5", "1", "個", ""},
         {"合　　計：1 件", "", "", "", "2.5", "", "", ""}},
        {{.列印儲位 = true},
         {"0001", "產品1", "3", "10", "2.5", "1", "個", "B1"},
         {"合　　計：1 件", "", "", "", "2.5", "", "", ""}},
        {{.盤點表 = true},
         {"0001", "產品1", "個", "2.5", "", "", "", ""},
         {"合　　計：1 件", "", "", "2.5", "", "", "", ""}},
    };
    for (const auto& e : 例表) {
        活頁簿測試庫 庫;
        庫.加入產品(1);
        Excel活頁簿 簿;
        ASSERT_EQ(庫存(庫, e.條件, 簿), 1);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        QStringList 列, 合計;
        // The comma joins both reads into the loop body: row 5 is the only product and row 6 the
        // total.
        for (int c = 1; c <= 8; ++c) 列 << 表.文字(5, c), 合計 << 表.文字(6, c);
        EXPECT_EQ(列, e.第五列);
        EXPECT_EQ(合計, e.合計列);
        if (e.條件.盤點表) {
            EXPECT_EQ(表.文字(4, 6), "備　　註");
            EXPECT_TRUE(簿.工作表().合併範圍().contains(解析位址(QStringLiteral("F4:H4"))));
        }
    }
    // A null number counts as 0 and the export goes on.
    活頁簿測試庫 庫;
    庫.加入產品(1, QVariant(), QVariant());
    Excel活頁簿 簿;
    ASSERT_EQ(庫存(庫, {}, 簿), 1);
    const Excel讀取工作表 表 = 庫.讀回(簿);
    EXPECT_EQ(表.值(5, 3).toDouble(), 0);
    EXPECT_EQ(表.值(5, 5).toDouble(), 0);
}

}  // namespace
