// Number texts, Big5 cuts, line helpers, array search, old place names and
// the operating-system names.
#include <gtest/gtest.h>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "core/表單交接.h"

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }

TEST(數字格式化, 表) {
    struct {
        const char* 輸入;
        const char* 結果;
    } 案例[] = {
        {"", ""},
        {"abc", "abc"},  // not a number: as it is
        {"12abc", "12abc"},
        {"-", "-"},
        {".", "."},
        {"1234", "1,234"},
        {"0", "0"},
        {"12.50", "12.5"},  // trailing zeros do not count
        {"12.00", "12"},
        {"0.125", "0.125"},
        {"0.5", "0.5"},
        {".5", "0.5"},
        {"1234.5678", "1,234.5678"},
        {"-1234.5", "-1,234.5"},
        {"+42", "42"},
        {"  1234  ", "1,234"},   // blanks around
        {"1,234.5", "1,234.5"},  // separators already in the text
        {"1e3", "1,000"},
        {"123456789", "123,456,789"},
        {"999999999999", "999,999,999,999"},
        {"-999", "-999"},
        {"100000", "100,000"},
        {"0.30000000000000004", "0.3"},  // 0.1 + 0.2 reads as 0.3
        {"1.23456", "1.2346"},           // five decimals: rounded to four
        {"1.23454", "1.2345"},
        {"0.00005", "0.0001"},
        {"0.00004", "0"},
        {"-0.00004", "0"},  // no "-0"
        {"1.99999", "2"},   // the rounding carries into the whole part
        {"999.99999", "1,000"},
        {"-2.00005", "-2.0001"},
        {"1234567.891234", "1,234,567.8912"},
        {"1e-7", "0"},
        // More digits than a double holds: the text's own digits.
        {"123456789012.3456", "123,456,789,012.3456"},
        {"-987654321098.7654", "-987,654,321,098.7654"},
        {"123456789012.34565", "123,456,789,012.3457"},
        {"99999999999999.99995", "100,000,000,000,000"},
        {"12345678901234567", "12,345,678,901,234,567"},
    };
    for (const auto& c : 案例) EXPECT_EQ(數字格式化(u(c.輸入)), u(c.結果)) << c.輸入;
}

TEST(數字格式化, 計算出的值以十五位有效數字為準) {
    EXPECT_EQ(數字格式化(QString::number(0.1 + 0.2, 'g', 17)), u("0.3"));
    EXPECT_EQ(數字格式化(QString::number(1.1 * 3, 'g', 17)), u("3.3"));
    EXPECT_EQ(數字格式化(QString::number(100.0 / 3, 'g', 17)), u("33.3333"));
}

TEST(截取字串, Big5位元組) {
    struct {
        const char* 文字;
        int n;
        const char* 結果;
    } 案例[] = {
        {"中文ABC", 4, "中文"},
        {"中文ABC", 3, "中"},  // the second character would straddle the limit
        {"中文ABC", 5, "中文A"},
        {"中文ABC", 7, "中文ABC"},
        {"中文ABC", 100, "中文ABC"},
        {"A中文", 2, "A"},
        {"A中文", 3, "A中"},
        {"中文", 1, ""},  // the first character already too wide
        {"ABC", 0, ""},
        {"", 5, ""},
        {"ABC", -1, ""},
        {"客戶名稱", 6, "客戶名"},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(截取字串(u(c.文字), c.n), u(c.結果)) << c.文字 << " / " << c.n;
}

TEST(字串換行, 表) {
    struct {
        const char* 文字;
        int n;
        const char* 結果;
    } 案例[] = {
        {"ABCDEFG", 3, "ABC DEF G"},
        {"ABCDEF", 3, "ABC DEF"},
        {"ABC", 3, "ABC"},
        {" AB", 3, " AB"},             // not longer than n: not trimmed
        {"AB   CD ", 3, "AB    C D"},  // "AB ", "  C", "D ": trimmed at the ends only
        {"台北市中正區", 2, "台北 市中 正區"},
        {"", 3, ""},
        {"ABCD", 1, "A B C D"},
        {"ABCD", 0, "ABCD"},  // no piece length: unchanged
    };
    for (const auto& c : 案例)
        EXPECT_EQ(字串換行(u(c.文字), c.n), u(c.結果)) << c.文字 << " / " << c.n;
}

TEST(取第一行, 表) {
    EXPECT_EQ(取第一行(u("一行")), u("一行"));
    EXPECT_EQ(取第一行(u("第一\r\n第二")), u("第一"));
    EXPECT_EQ(取第一行(u("\r後面")), u(""));
    // A line feed alone does not cut: an imported cell without a carriage return stays whole.
    EXPECT_EQ(取第一行(u("第一\n第二")), u("第一\n第二"));
    EXPECT_EQ(取第一行(u("第一\n第二\r第三")), u("第一\n第二"));
    EXPECT_EQ(取第一行(QString()), QString());
}

class 搜尋陣列 : public testing::Test {
  protected:
    void SetUp() override { 交接區().gPickRow = QVector<QVariant>(51, QVariant(u("舊值"))); }
    void TearDown() override { g().重設(); }
    // Fields by rows: 陣列[欄][列].
    static QVector<QVector<QVariant>> 清單() {
        return {
            {u("A01"), u("A02 "), u("A03"), u("A04"), u("A05"), u("A06")},
            {u("甲"), u("乙"), u("丙"), u(" 共同 "), u("戊"), u("共同")},
            {1, 2, 3, 4, 5, 6},
        };
    }
};

TEST_F(搜尋陣列, 代號或名稱找到第一列) {
    依條件搜尋陣列(清單(), u("A02"));  // field 0 trimmed
    EXPECT_EQ(交接區().gPickRow[0].toString(), u("A02"));
    EXPECT_EQ(交接區().gPickRow[1].toString(), u("乙"));
    EXPECT_EQ(交接區().gPickRow[2].toString(), u("2"));
    EXPECT_TRUE(交接區().gPickRow[3].toString().isEmpty());  // the rest is erased
    EXPECT_EQ(交接區().gPickRow.size(), 51);

    依條件搜尋陣列(清單(), u("共同"));  // field 1 of rows 3 and 5: the first wins
    EXPECT_EQ(交接區().gPickRow[0].toString(), u("A04"));
    EXPECT_EQ(交接區().gPickRow[1].toString(), u("共同"));
}

TEST_F(搜尋陣列, 找不到或單一欄位則清空) {
    依條件搜尋陣列(清單(), u("a01"));  // case-sensitive
    EXPECT_TRUE(交接區().gPickRow[0].toString().isEmpty());
    依條件搜尋陣列(清單(), u(" A01"));  // the key is not trimmed
    EXPECT_TRUE(交接區().gPickRow[0].toString().isEmpty());
    依條件搜尋陣列({{u("A01"), u("A02")}}, u("A01"));  // a single field
    EXPECT_TRUE(交接區().gPickRow[0].toString().isEmpty());
    for (const auto& v : 交接區().gPickRow) EXPECT_TRUE(v.toString().isEmpty());
}

TEST_F(搜尋陣列, 列不等長不會越界) {
    QVector<QVector<QVariant>> 陣列 = {{u("A01"), u("A02")}, {u("甲")}, {u("x")}};
    依條件搜尋陣列(陣列, u("A02"));
    EXPECT_EQ(交接區().gPickRow[0].toString(), u("A02"));
    EXPECT_TRUE(交接區().gPickRow[1].toString().isEmpty());
}

TEST_F(搜尋陣列, 錯誤顯示訊息) {
    訊息記錄器 記錄;
    依條件搜尋陣列({}, u("A01"));  // an array that was never filled
    ASSERT_EQ(記錄.紀錄().size(), 1);
    EXPECT_EQ(記錄.最後標題(), u("依條件搜尋陣列錯誤"));
    EXPECT_EQ(記錄.紀錄().last().圖示, 訊息圖示::錯誤);

    // A row of more than 51 fields: the first 51 are copied, then the error.
    記錄.清除();
    QVector<QVector<QVariant>> 寬(60);
    for (int c = 0; c < 60; ++c) 寬[c] = {QString::number(c)};
    依條件搜尋陣列(寬, u("0"));
    EXPECT_EQ(交接區().gPickRow.size(), 51);
    EXPECT_EQ(交接區().gPickRow[50].toString(), u("50"));
    EXPECT_EQ(記錄.紀錄().size(), 1);
    EXPECT_EQ(記錄.最後標題(), u("依條件搜尋陣列錯誤"));
}

TEST(舊地名位置, 依清單順序) {
    int 位置 = -1;
    舊鄉鎮名位置(u("台北縣永和市中正路1號 板橋市"), 位置);
    EXPECT_EQ(位置, 13);  // 板橋市 is earlier in the list than 永和市
    舊鄉鎮名位置(u("高雄縣鳳山市光復路"), 位置);
    EXPECT_EQ(位置, 4);
    舊鄉鎮名位置(u("台中縣和平鄉"), 位置);  // the last name of the list
    EXPECT_EQ(位置, 4);
    舊鄉鎮名位置(u("新北市板橋區"), 位置);
    EXPECT_EQ(位置, 0);
    舊縣名位置(u("臺南縣新營市"), 位置);
    EXPECT_EQ(位置, 1);
    舊縣名位置(u("台中縣台南縣"), 位置);  // 台南縣 comes before 台中縣 in the list
    EXPECT_EQ(位置, 4);
    舊縣名位置(u("台北市"), 位置);
    EXPECT_EQ(位置, 0);
    EXPECT_EQ(舊鄉鎮名清單().size(), 108);
    EXPECT_EQ(舊縣名清單().size(), 5);
    EXPECT_EQ(舊鄉鎮名清單().first(), u("板橋市"));
    EXPECT_EQ(舊鄉鎮名清單().last(), u("和平鄉"));
}

TEST(系統名稱, 經由系統資訊) {
    系統資訊::設定使用者名稱(u("王小明"));
    系統資訊::設定電腦名稱(u("PC-01"));
    系統資訊::設定作業系統名稱(u("Windows Vista"));
    EXPECT_EQ(取得使用者名稱(), u("王小明"));
    EXPECT_EQ(取得電腦名稱(), u("PC-01"));
    EXPECT_EQ(取得作業系統名稱(), u("Windows Vista"));
    系統資訊::設定使用者名稱(std::nullopt);
    系統資訊::設定電腦名稱(std::nullopt);
    系統資訊::設定作業系統名稱(std::nullopt);
    EXPECT_FALSE(取得電腦名稱().isEmpty());
#ifndef Q_OS_WIN
    EXPECT_EQ(取得作業系統名稱(), u("Failed"));  // no Windows version record here
#endif
}

TEST(系統名稱, Windows版本名稱) {
    struct {
        int 平台, 主版本, 次版本;
        const char* 名稱;
    } 案例[] = {
        {1, 4, 0, "Windows 95"},
        {1, 4, 10, "Windows 98"},
        {1, 4, 90, ""},
        {1, 0, 0, "Windows 95"},  // the major does not count
        {2, 3, 51, "Windows NT 3.51"},
        {2, 4, 0, "Windows NT 4.0"},
        {2, 5, 0, "Windows 2000"},
        {2, 5, 1, "Windows XP"},
        {2, 5, 2, "Windows 2003"},
        {2, 5, 3, ""},
        {2, 6, 0, "Windows Vista"},
        {2, 6, 1, "Windows Vista"},  // 7 and 8 too
        {2, 6, 3, "Windows Vista"},
        {2, 10, 0, ""},
        {2, 7, 0, ""},
        {0, 6, 0, "Failed"},  // the call failed
        {3, 10, 0, "Failed"},
    };
    for (const auto& c : 案例)
        EXPECT_EQ(系統資訊::Windows版本名稱(c.平台, c.主版本, c.次版本), u(c.名稱))
            << c.平台 << " " << c.主版本 << "." << c.次版本;
}

}  // namespace
