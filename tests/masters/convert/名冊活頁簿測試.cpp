/*
 * Checks the roster workbooks cell by cell: rows are seeded, a selection statement and a column
 * declaration go to 填入名冊, and the workbook is saved, read back and compared, while the raw sheet
 * XML is searched for print scale and page breaks. Further tests cover which customers the
 * session's criteria select, the empty selection and the file names. The clock is fixed while the
 * test database object lives, so a workbook has to be filled within that time for its printed date
 * to match.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QTemporaryDir>

#include "core/工作階段.h"
#include "masters/convert/名冊活頁簿.h"
#include "masters/customers/客戶查詢.h"
#include "platform/database/資料庫.h"
#include "platform/spreadsheet/Excel活頁簿.h"
#include "platform/spreadsheet/Excel讀取.h"
#include "platform/system/系統.h"
#include "platform/spreadsheet/測試檔案.h"
#include "support/測試庫.h"

using namespace 名冊活頁簿;

namespace {

// A test database with a fixed clock and helpers to seed, fill and read back. The date 2024-03-05
// is printed as 113/3/5, the year less 1911. The destructor releases the clock, which would
// otherwise stay fixed for later tests.
class 名冊測試庫 : public 測試庫 {
  public:
    名冊測試庫() { 系統時鐘::固定(QDateTime(QDate(2024, 3, 5), QTime(9, 0))); }
    ~名冊測試庫() { 系統時鐘::解除固定(); }

    // Adds n people coded 0001 upwards. The names carry blanks on both sides to show that they are
    // trimmed, and the first person has a null address to show that its cell stays empty.
    void 加入員工(int n) {
        for (int i = 1; i <= n; ++i)
            執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱, 電話1, 通訊地址) VALUES (?, ?, ?, ?)",
                 {QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral(" 員%1 ").arg(i),
                  QStringLiteral("02-%1").arg(i), i == 1 ? QVariant() : QVariant("台北市")});
    }
    // As for staff, the first record has a gap: its fax number is null, so the name layouts can be
    // checked with an empty value between filled ones.
    void 加入客戶(int n) {
        for (int i = 1; i <= n; ++i)
            執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 客戶全銜, 電話1, 傳真號碼, 行動電話, "
                 "業務員代號, 等級, 通訊地址) VALUES (?, ?, ?, '02-1', ?, '0912', 'S1', 'A', '台北市')",
                 {QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("簡%1").arg(i),
                  QStringLiteral("全銜%1").arg(i), i == 1 ? QVariant() : QVariant("02-9")});
    }
    // Saves under a new number at each call, so an earlier file is not overwritten, and replaces
    // 表xml with the XML of this one. If nothing could be read, value(0) gives an empty sheet and
    // the expectations fail without an index out of range.
    Excel讀取工作表 讀回(Excel活頁簿& 簿) {
        const QString p = 目錄.filePath(QStringLiteral("回讀%1.xlsx").arg(++序));
        EXPECT_TRUE(簿.儲存(p));
        表xml = QString::fromUtf8(讀取部件(p, QStringLiteral("xl/worksheets/sheet1.xml")));
        const Excel讀取結果 r = 讀取Excel檔(p);
        EXPECT_TRUE(r.成功) << r.錯誤.toStdString();
        return r.工作表.value(0);
    }
    int 填入(const 語法& 選擇, const 名冊宣告& d, Excel活頁簿& 簿) {
        資料庫連線 cn(連線字串());
        return 填入名冊(cn, 選擇, d, QStringLiteral("好公司"), 簿);
    }
    QTemporaryDir 目錄;
    int 序 = 0;
    QString 表xml;  // the sheet's XML as last read back
};

// "-9" sets no limit on the staff and option 0 keeps those who have left.
工作階段 全部員工() {
    工作階段 s;
    s.g列印參數1 = QStringLiteral("-9");
    s.g列印選項 = 0;
    return s;
}

// Blocks fill up to their last line row, the next line opens a new block
// with its four heading rows, the total follows the last line.
TEST(名冊活頁簿, 頁塊與合計列) {
    struct 例 {
        const char* 名冊;
        int 筆數, 合計列, 次頁首列;  // 次頁首列 0: one block
    } 例表[] = {{"員工", 36, 41, 0}, {"員工", 37, 47, 42}, {"客戶", 23, 28, 0}, {"客戶", 24, 34, 29}};
    for (const 例& e : 例表) {
        SCOPED_TRACE(std::string(e.名冊) + std::to_string(e.筆數));
        名冊測試庫 庫;
        const bool 員工 = QString::fromUtf8(e.名冊) == QStringLiteral("員工");
        員工 ? 庫.加入員工(e.筆數) : 庫.加入客戶(e.筆數);
        const 工作階段 s = 員工 ? 全部員工() : 工作階段{};
        Excel活頁簿 簿;
        const 名冊宣告 d = 員工 ? 員工名冊() : 客戶名冊(QStringLiteral("客戶全銜"));
        ASSERT_EQ(庫.填入(員工 ? 員工名冊語法(s) : 客戶名冊語法(s), d, 簿), e.筆數);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        const int 末欄 = 員工 ? 6 : 8;
        EXPECT_EQ(表.文字(1, 1), "好公司");
        EXPECT_EQ(表.文字(2, 1), 員工 ? "員工名冊資料表" : "客戶名冊資料表");
        EXPECT_EQ(表.文字(3, 1), "印表日期：113/3/5");
        EXPECT_EQ(表.文字(3, 末欄), "頁　　次：1");
        EXPECT_EQ(表.文字(4, 1), 員工 ? "員工代號" : "客戶代號");
        EXPECT_EQ(表.文字(4, 末欄), "通　訊　地　址");
        EXPECT_EQ(表.值(5, 1), QVariant(QStringLiteral("0001")));  // text keeps its zeros
        EXPECT_EQ(表.文字(e.合計列, 1), QStringLiteral("合　　計：%1 件").arg(e.筆數));
        EXPECT_FALSE(表.有值(e.合計列 + 1, 1));
        if (e.次頁首列) {
            EXPECT_EQ(表.文字(e.次頁首列, 1), "好公司");
            EXPECT_EQ(表.文字(e.次頁首列 + 2, 1), "印表日期：113/3/5");
            EXPECT_EQ(表.文字(e.次頁首列 + 2, 末欄), "頁　　次：2");
            EXPECT_EQ(表.文字(e.次頁首列 + 4, 1), QStringLiteral("%1").arg(e.筆數, 4, 10, QLatin1Char('0')));
            EXPECT_FALSE(表.有值(e.次頁首列 - 1, 1));  // the block's last row stays empty
        }
        auto& 頁 = 簿.工作表();
        for (int 列 : {3, e.合計列})
            EXPECT_TRUE(頁.合併範圍().contains(解析位址(QStringLiteral("A%1:B%1").arg(列))));
        EXPECT_EQ(頁.版面().橫向, !員工);
        EXPECT_EQ(頁.版面().紙張, 9);
        // Printed at 95 %, each block after the first on a page of its own.
        EXPECT_TRUE(庫.表xml.contains(QStringLiteral("scale=\"95\"")));
        // A break carries the number of the last row before it: a block that starts at row 42
        // gives id 41.
        if (e.次頁首列)
            EXPECT_TRUE(庫.表xml.contains(QStringLiteral("<rowBreaks count=\"1\" manualBreakCount=\"1\">"
                                                         "<brk id=\"%1\" ").arg(e.次頁首列 - 1)));
        else
            EXPECT_FALSE(庫.表xml.contains(QStringLiteral("rowBreaks")));
    }
}

TEST(名冊活頁簿, 員工列的值) {
    名冊測試庫 庫;
    庫.加入員工(2);
    庫.執行("UPDATE 業務資料 SET 身份證字號 = 'A123', 行動電話 = '0912' WHERE 業務員代號 = '0002'");
    Excel活頁簿 簿;
    ASSERT_EQ(庫.填入(員工名冊語法(全部員工()), 員工名冊(), 簿), 2);
    const Excel讀取工作表 表 = 庫.讀回(簿);
    const QStringList 標題 = {"員工代號", "員工姓名", "身份證號", "聯絡電話", "行動電話", "通　訊　地　址"};
    for (int c = 0; c < 標題.size(); ++c) EXPECT_EQ(表.文字(4, c + 1), 標題[c]);
    EXPECT_EQ(表.文字(5, 2), "員1");  // trimmed
    EXPECT_FALSE(表.有值(5, 6));      // a null address
    const QStringList 第二 = {"0002", "員2", "A123", "02-2", "0912", "台北市"};
    for (int c = 0; c < 第二.size(); ++c) EXPECT_EQ(表.文字(6, c + 1), 第二[c]);
}

// The name choice sets column B (and C for both names) and the widths.
TEST(名冊活頁簿, 客戶名稱版面) {
    // The expected lists cover the first five columns. With both names the later columns move one
    // to the right, so 行動電話 falls outside the comparison in the last case.
    struct 例 {
        const char* 選擇;
        QStringList 標題;
        QStringList 值;
        double B寬;
    } 例表[] = {
        {"客戶全銜", {"客戶代號", "客戶全銜", "聯絡電話", "傳真號碼", "行動電話"}, {"0001", "全銜1", "02-1", "", "0912"}, 28},
        {"客戶簡稱", {"客戶代號", "客戶簡稱", "聯絡電話", "傳真號碼", "行動電話"}, {"0001", "簡1", "02-1", "", "0912"}, 18},
        {"全部", {"客戶代號", "客戶簡稱", "客戶全銜", "聯絡電話", "傳真號碼"}, {"0001", "簡1", "全銜1", "02-1", ""}, 12},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.選擇);
        名冊測試庫 庫;
        庫.加入客戶(1);
        Excel活頁簿 簿;
        const 名冊宣告 d = 客戶名冊(QString::fromUtf8(e.選擇));
        // Index 1 is column B. The width is checked in the declaration, not in the saved sheet.
        EXPECT_EQ(d.欄.value(1).欄.寬, e.B寬);
        ASSERT_EQ(庫.填入(客戶名冊語法({}), d, 簿), 1);
        const Excel讀取工作表 表 = 庫.讀回(簿);
        for (int c = 0; c < e.標題.size(); ++c) {
            EXPECT_EQ(表.文字(4, c + 1), e.標題[c]);
            EXPECT_EQ(表.文字(5, c + 1), e.值[c]);
        }
    }
}

// Empty criteria keep customers whose grade, names or address are null;
// the criteria, the deactivation and the own-customers rule still apply,
// and the selection is the customer master's own roster statement.
TEST(名冊活頁簿, 客戶條件) {
    名冊測試庫 庫;
    庫.執行("INSERT INTO 客戶資料 (客戶代號, 業務員代號) VALUES ('C1', 'S1')");
    // The only customer with a 停用日期, so option 1 drops C2 and keeps the others.
    庫.執行("INSERT INTO 客戶資料 (客戶代號, 業務員代號, 通訊地址, 停用日期) VALUES ('C2', 'S2', '新竹市10號', '1130101')");
    // The address criterion looks at the postcode too: "10" finds C2 by 新竹市10號 and C3 by its
    // postcode 100, although C3 has no address.
    庫.執行("INSERT INTO 客戶資料 (客戶代號, 業務員代號, 郵遞區號) VALUES ('C3', 'S1', '100')");
    struct 例 {
        const char* 地址;
        int 選項;
        QString 細部;
        QStringList 代號;
    } 例表[] = {
        {"", 0, "", {"C1", "C2", "C3"}},
        {"", 1, "", {"C1", "C3"}},
        {"10", 0, "", {"C2", "C3"}},
        {"", 0, "000000000001", {"C1", "C3"}},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(std::string(e.地址) + "/" + std::to_string(e.選項) + "/" + e.細部.toStdString());
        工作階段 s;
        s.g列印參數2 = QString::fromUtf8(e.地址);
        s.g列印選項 = e.選項;
        s.g基本資料細部 = e.細部;
        s.g業務員代號 = QStringLiteral("S1");
        const 語法 q = 客戶名冊語法(s);
        客戶查詢::名冊條件 c;
        c.地址 = s.g列印參數2;
        c.停用不印 = e.選項 == 1;
        // Twelve characters are enough to turn on the own-customers rule here; with S1 as the user
        // it keeps C1 and C3.
        c.限本人 = e.細部.size() >= 12;
        c.業務員代號 = QStringLiteral("S1");
        const 語法 主檔 = 客戶查詢::名冊語法(c);
        EXPECT_EQ(q.sql, 主檔.sql);
        EXPECT_EQ(q.參數, 主檔.參數);
        資料庫連線 cn(庫.連線字串());
        QStringList 代號;
        資料集 rs = cn.查詢(q.sql, q.參數);
        for (; !rs.eof(); rs.MoveNext()) 代號 << rs.文字(QStringLiteral("客戶代號"));
        // Compared as a list, so the order in which the statement returns the codes counts as
        // well.
        EXPECT_EQ(代號, e.代號);
    }
}

// No rows are seeded, so both rosters return 0; this count is how a caller can tell an empty
// selection.
TEST(名冊活頁簿, 沒有資料不寫) {
    名冊測試庫 庫;
    工作階段 s;
    s.g列印參數1 = QStringLiteral("-8");
    s.g列印參數2 = QStringLiteral("X");
    Excel活頁簿 簿;
    EXPECT_EQ(庫.填入(員工名冊語法(s), 員工名冊(), 簿), 0);
    EXPECT_EQ(庫.填入(客戶名冊語法(s), 客戶名冊(QStringLiteral("全部")), 簿), 0);
}

// The date is given as seven digits of the ROC calendar and enters the name unchanged.
TEST(名冊活頁簿, 檔名) {
    EXPECT_EQ(員工名冊檔名("1130305"), "員工名冊資料表-1130305.xlsx");
    EXPECT_EQ(客戶名冊檔名("1130305"), "客戶名冊資料表-1130305.xlsx");
}

}  // namespace
