// The report statement on its own: each condition kind over a small table,
// the existence check, and the paged sheet's page arithmetic for other page
// lengths and heading heights.
#include "platform/spreadsheet/Excel活頁簿.h"
#include "reports/common/分頁工作表.h"
#include "platform/database/逐筆查詢.h"
#include "core/工作階段.h"
#include "reports/common/報表陳述.h"
#include "銷貨明細測試資料.h"

namespace {

class 報表陳述測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        銷貨明細資料::SetUp();
        加單("S01", "1140301", "C1", "E1", {{.產品代號 = "A_1", .產品名稱 = "鋼_管"}}, "銷貨", "Y", "");
        加單("S02", "1140302", "C2", "E2", {{.產品代號 = "AX1", .產品名稱 = "鋼X管"}}, "退貨", QVariant(), "樣品x");
        加單("S03", "1140303", "C2", "E1 ", {{.產品代號 = "B1", .產品名稱 = "木管", .小計 = "0"}}, "銷貨", "");
    }
    QStringList 單號(const 報表陳述& s) {
        const 語法 q = s.查詢語法();
        QStringList r;
        for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) r << rs.文字("銷貨單號");
        return r;
    }
};

TEST_F(報表陳述測試, 各種條件) {
    struct 例 {
        const char* 名;
        std::function<void(報表陳述&)> 加;
        QStringList 預期;
    };
    const QVector<例> 例們 = {
        {"nothing", [](報表陳述&) {}, {"S01", "S02", "S03"}},
        {"range trimmed, both ends", [](報表陳述& s) { s.範圍("異動日期", " 1140302", "1140303 "); }, {"S02", "S03"}},
        {"underscore literal", [](報表陳述& s) { s.包含({"產品名稱"}, "_"); }, {"S01"}},
        {"two columns OR-ed", [](報表陳述& s) { s.包含({"產品名稱", "產品代號"}, "X"); }, {"S02"}},
        {"empty text adds nothing", [](報表陳述& s) { s.包含({"產品名稱"}, ""); }, {"S01", "S02", "S03"}},
        {"sample only when exactly 樣品", [](報表陳述& s) { s.非樣品(); }, {"S01", "S02", "S03"}},
        {"kind 2", [](報表陳述& s) { s.單別(2); }, {"S02"}},
        {"kind 0: both", [](報表陳述& s) { s.單別(0); }, {"S01", "S02", "S03"}},
        {"settled", [](報表陳述& s) { s.請款(1); }, {"S01"}},
        {"open: null and ''", [](報表陳述& s) { s.請款(2); }, {"S02", "S03"}},
        {"val not 0", [](報表陳述& s) { s.非零("小計"); }, {"S01", "S02"}},
        {"own salesperson untrimmed",
         [](報表陳述& s) { 本人業務限制{true, "E1"}.套用(s); }, {"S01"}},
        {"not restricted", [](報表陳述& s) { 本人業務限制{false, "E1"}.套用(s); }, {"S01", "S02", "S03"}},
    };
    for (const 例& e : 例們) {
        報表陳述 s("銷貨明細表");
        s.排序 = "銷貨單號";
        e.加(s);
        EXPECT_EQ(單號(s), e.預期) << e.名;
        EXPECT_EQ(s.有資料(cn), !e.預期.isEmpty()) << e.名;
    }
    cn.執行("UPDATE 銷貨資料 SET 備註 = '樣品' WHERE 銷貨單號 = 'S02'");
    報表陳述 s("請款明細1");
    s.非樣品();
    s.範圍("異動日期", "1140302", "1140302");
    EXPECT_FALSE(s.有資料(cn));
    EXPECT_TRUE(s.存在語法().sql.startsWith("SELECT EXISTS"));
}

TEST(分頁工作表, 二十八列四列表頭) {
    Excel活頁簿 簿;
    分頁工作表 表(簿.工作表(), {.頁列數 = 28,
                               .表頭列數 = 4,
                               .欄 = {{"A", 8, "代號"}, {"B", 8, "名稱", true}},
                               .公司名稱 = " 公司 ",
                               .標題 = "表",
                               .頁次欄 = "B"});
    int 末 = 0;
    for (int i = 0; i < 24; ++i) 末 = 表.新行();
    EXPECT_EQ(末, 29 + 4);  // 23 lines on rows 5-27, the 24th after page 2's heading
    EXPECT_EQ(表.頁次(), 2);
    const Excel工作表& t = 簿.工作表();
    EXPECT_EQ(t.值(1, 1).toString(), "公司");
    EXPECT_EQ(t.值(31, 2).toString(), QStringLiteral("頁　　次：2"));
    EXPECT_EQ(t.值(32, 2).toString(), "名稱");
    EXPECT_EQ(表.合計列(), 34);
    表.數字(34, "B", QVariant());
    EXPECT_DOUBLE_EQ(t.值(34, 2).toDouble(), 0);
    表.文字(34, "A", " 007 ");
    EXPECT_EQ(t.值(34, 1).toString(), "007");
    表.完成();
    EXPECT_EQ(t.版面().紙張, 9);
    EXPECT_EQ(t.版面().頁首邊界, 0);
}

// A line takes the first empty line's cells at once: every line, across
// pages, with and without its edge, ends as the range ops leave it, and a
// row already holding a cell of its own format gets the ops laid over it.
TEST(分頁工作表, 每行格式同逐格疊加) {
    Excel活頁簿 簿;
    分頁工作表 表(
        簿.工作表(),
        {.頁列數 = 10,
         .欄 = {{"A", 8, "甲", true}, {"B", 8, "乙"}, {"C", 8, "丙"}, {"D", 8, "丁", true}},
         .合併欄 = {"B:C"},
         .框線首欄 = "B"});
    Excel工作表& t = 簿.工作表();
    std::vector<std::pair<int, bool>> 行們;
    for (int i = 0; i < 12; ++i) {
        const bool 框 = i % 3 != 2;
        if (i == 7) t.範圍(表.目前列() + 1, 2, 表.目前列() + 1, 2).粗體();
        行們.emplace_back(表.新行(框), 框);
    }
    EXPECT_EQ(表.頁次(), 3);
    for (const auto& [r, 框] : 行們) {
        SCOPED_TRACE(r);
        EXPECT_EQ(t.格式(r, 1).水平, Excel水平::置中);
        EXPECT_EQ(t.格式(r, 4).水平, Excel水平::置中);
        EXPECT_EQ(t.格式(r, 2).水平, Excel水平::靠左);
        EXPECT_EQ(t.格式(r, 3).自動換行, false);
        EXPECT_FALSE(t.格式(r, 1).下框.has_value());
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(t.格式(r, c).下框, 框 ? std::optional(Excel框線::細) : std::nullopt);
        EXPECT_EQ(t.格式(r, 2).粗體, r == 行們[7].first ? std::optional(true) : std::nullopt);
        EXPECT_TRUE(t.合併範圍().contains(QRect(QPoint(2, r), QPoint(3, r))));
    }
}

}  // namespace

namespace {

TEST_F(報表陳述測試, 逐筆查詢只留目前一列) {
    逐筆查詢 q(cn, "SELECT 銷貨單號 AS 號, 備註 FROM 銷貨資料 WHERE 銷貨單號 >= ? ORDER BY 銷貨單號", {"S02"});
    EXPECT_EQ(q.欄位名稱(), (QStringList{"號", "備註"}));
    EXPECT_EQ(q.欄位索引("備註"), 1);
    EXPECT_EQ(q.欄位索引("沒有"), -1);
    QStringList 號;
    while (q.下一筆()) 號 << q.文字("號");
    EXPECT_EQ(號, (QStringList{"S02", "S03"}));
    EXPECT_TRUE(q.列().isEmpty());
    EXPECT_FALSE(q.下一筆());
    EXPECT_THROW(逐筆查詢(cn, "SELECT * FROM 沒有這個表"), 資料庫錯誤);
}

}  // namespace

// The open ends every report's criteria share: an empty last box opens the
// range, a product prefix covers every code that begins with it.
TEST(報表範圍, 開放末端) {
    EXPECT_EQ(或開放("  ", 開放末日), QString("9999999"));
    EXPECT_EQ(或開放(" S9 ", 開放末代號), QString("S9"));
    EXPECT_EQ(或開放("", 開放末代號), QString(10, u'z'));
    const struct {
        QString 輸入, 預期;
    } 產品[] = {{"", QString(15, u'z')},
                {"P1", "P1" + QString(13, u'z')},
                {"P12345678901234", "P12345678901234"},
                {"P1234567890123456", "P12345678901234"}};
    for (const auto& p : 產品) EXPECT_EQ(末產品代號(p.輸入), p.預期) << qPrintable(p.輸入);
    const 報表陳述::範圍項 期 = 期間範圍("1140301", "");
    EXPECT_EQ(期.欄, QString("異動日期"));
    EXPECT_EQ(期.開放末, QString("9999999"));
    EXPECT_EQ(代號範圍項("客戶代號", "C1", "C2").開放末, QString(10, u'z'));
    const 報表陳述::範圍項 品 = 產品範圍項("P", "Pz");
    EXPECT_EQ(品.欄, QString("產品代號"));
    EXPECT_EQ(品.開放末, QString(15, u'z'));
}

// The hand-over of a run's criteria: the numbered ones written, the others
// left as they were; numbers outside 1 to 8 ignored.
TEST(報表範圍, 寫入列印參數) {
    工作階段 s;
    依序寫入列印參數(s, {"1", "2", "3", "4", "5", "6", "7", "8", "9"});
    EXPECT_EQ(QStringList({s.g列印參數1, s.g列印參數4, s.g列印參數8}), QStringList({"1", "4", "8"}));
    寫入列印參數(s, {{5, "起"}, {6, "末"}, {1, "甲"}, {0, "x"}, {9, "y"}});
    EXPECT_EQ(QStringList({s.g列印參數1, s.g列印參數2, s.g列印參數5, s.g列印參數6, s.g列印參數7}),
              QStringList({"甲", "2", "起", "末", "7"}));
    依序寫入列印參數(s, {"a", "b"});
    EXPECT_EQ(QStringList({s.g列印參數1, s.g列印參數2, s.g列印參數3}), QStringList({"a", "b", "3"}));
}
