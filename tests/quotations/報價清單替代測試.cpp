// The quotation query list filtered by a product-code text: its kind reads
// the quotations of a rare code's lines through the lines' code index when a
// bounded count finds those lines few (the list is not walked by number: the
// quotations come by their key, 鍵欄). The same rows, order and count either
// way on a fixture with a code no product has, codes differing in case, a
// code inside a longer one, a quotation without lines, ties and a typed "%";
// the plans pinned with and without the ten-year statistics; the codes kept
// by the lines' triggers and filled from an older file's lines.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "data/資料模型.h"
#include "platform/records/單據查詢定義.h"
#include "support/十年統計計畫.h"
#include "support/清單列.h"

namespace {

// The list as the quotation form declares it: its source, some of its
// columns, the key, and the product-code kind (3) between the others.
單據查詢定義 報價清單() {
    單據查詢定義 q;
    q.來源 = QStringLiteral(
        "客戶資料 INNER JOIN 報價作業 ON 客戶資料.客戶代號 = 報價作業.客戶代號 "
        "LEFT JOIN 報價明細 ON 報價作業.報價單號 = 報價明細.報價單號");
    q.欄 = {{"報價作業.報價單號", "報價單號", 1000}, {"報價作業.報價日期", "報價日期", 900},
            {"客戶資料.客戶簡稱", "客戶", 1000},     {"報價明細.代號", "產品代號", 1400},
            {"報價明細.內容", "產品名稱", 2750},     {"報價作業.報價單號", "H報價單號", 0}};
    q.區間欄 = QStringLiteral("報價作業.報價日期");
    q.選項 = {
        {"報價單號", "報價單號:", 9, {{"報價作業.報價單號", 比對::開頭為}}},
        {"客戶名稱", "客戶名稱:", 20, {{"報價作業.客戶代號", 比對::開頭為}, {"客戶資料.客戶簡稱", 比對::包含}}},
        {"業  務  員", "業  務  員:", 20, {{"報價作業.業務員代號", 比對::開頭為}}},
        {"產品代號", "產品代號:", 15, {{"報價明細.代號", 比對::包含}}},
        {"產品名稱", "產品名稱:", 50, {{"報價明細.內容", 比對::包含}}},
    };
    q.鍵欄 = QStringLiteral("報價作業.報價單號");
    q.選項[3].依明細代號 = true;
    return q;
}
const QString 排序 = QStringLiteral("報價作業.報價單號 DESC, 報價明細.序");

語法 組合(const QString& 代號, const QString& 起, const QString& 迄) {
    return 組合單據查詢(報價清單(), 3, {代號, "", 起, 迄}, {}, 排序);
}

void 寫入報價(資料庫連線& cn) {
    cn.執行腳本(QStringLiteral(
        "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙');"
        "INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES "
        "('110010001', '1100105', 'C1'), ('110010002', '1140210', 'C2'), ('113120001', '1131202', 'C1'),"
        "('114010001', '1140103', 'C2'), ('114010002', '1140103', 'C1'), ('114030001', '1140305', 'C1');"
        "INSERT INTO 報價明細 (報價單號, 序, 代號, 內容) VALUES "
        "('110010001', 1, 'A', '甲'), ('110010001', 2, 'X9', '無'), ('110010002', 1, 'a', '甲'),"
        "('110010002', 2, 'AB', '乙'), ('113120001', 1, 'B', '丙'), ('113120001', 2, '', ''),"
        "('113120001', 3, NULL, '註'), ('114010001', 2, 'A', '甲'), ('114010001', 1, 'A', '甲'),"
        "('114010002', 1, 'X9', '無'), ('114010002', 2, '5%', '折');"));
}

class 報價清單替代測試 : public 十年統計計畫 {
  protected:
    void SetUp() override {
        十年統計計畫::SetUp();
        寫入報價(cn);
    }
};

using 文字例 = 代號文字例;
const auto& 文字表 = 代號文字表;

TEST_P(報價清單替代測試, 替代與走訪列出相同的列順序與筆數) {
    for (const 文字例& c : 文字表) 替代列相同(cn, db.連線字串(), 組合(c.代號, c.起, c.迄), c.說明);
    QStringList 單號與代號;
    for (const QString& r : 分批清單列(db.連線字串(), 組合("A", "0000000", "9999999")))
        單號與代號 << r.section(u'|', 0, 0) + "/" + r.section(u'|', 3, 3);
    EXPECT_EQ(單號與代號, (QStringList{"114010001/A", "114010001/A", "110010002/a", "110010002/AB",
                                       "110010001/A"}));
    EXPECT_EQ(清單列(cn, 組合("%", "0000000", "9999999").sql, 組合("%", "0000000", "9999999").參數).size(), 1);
    // Only the product-code kind with a text has one.
    EXPECT_FALSE(組合("", "0000000", "9999999").替代);
    EXPECT_FALSE(組合單據查詢(報價清單(), 4, {"甲", "", "0000000", "9999999"}, {}, 排序).替代);
    EXPECT_FALSE(組合單據查詢(報價清單(), 0, {"11", "", "0000000", "9999999"}, {}, 排序).替代);
}

// More lines of the matching codes than the bound: the probe answers false
// and the walk is read, the rows the same.
TEST_P(報價清單替代測試, 多列時走訪報價) {
    cn.執行(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO 報價明細 (報價單號, 序, 代號) SELECT '114030001', 10 + i, 'AB' FROM n")
                .arg(明細代號稀少列數));
    const 語法 s = 組合("A", "0000000", "9999999");
    多列時不用替代(cn, db.連線字串(), s, "114030001", 明細代號稀少列數 + 5);
    EXPECT_EQ(清單列(cn, s.替代->sql, s.替代->參數), 清單列(cn, s.sql, s.參數));
}

// The replacement's batches and count: the codes searched in 明細產品代號, the
// lines through their code index, the quotations by their key; nothing walks
// the quotations or their lines. The probe reads the code index alone.
TEST_P(報價清單替代測試, 替代的計畫依索引) {
    for (const 文字例& c : {文字表[0], 文字表[4]}) {
        const 語法 s = 組合(c.代號, c.起, c.迄);
        ASSERT_TRUE(s.替代);
        const QStringList 各計畫 = 替代各計畫(cn, db.連線字串(), *s.替代);
        ASSERT_EQ(各計畫.size(), 3) << c.說明;
        for (const QString& 全 : 各計畫) {
            const QStringList 步 = 全.split('\n');
            EXPECT_TRUE(全.contains(QRegularExpression(
                "SEARCH (TABLE )?報價作業 USING INDEX sqlite_autoindex_報價作業_1 \\(報價單號=\\?\\)")))
                << c.說明 << "\n" << 全.toStdString();
            EXPECT_TRUE(全.contains(QRegularExpression(
                "SEARCH (TABLE )?報價明細 AS 明 USING INDEX 報價明細_代號 \\(代號=\\?\\)")))
                << c.說明 << "\n" << 全.toStdString();
            EXPECT_TRUE(全.contains(QRegularExpression(
                "SEARCH (TABLE )?明細產品代號 AS 代 USING COVERING INDEX 明細產品代號_表代號 \\(表=\\?\\)")))
                << c.說明 << "\n" << 全.toStdString();
            EXPECT_TRUE(不掃描(步, "報價作業")) << c.說明 << "\n" << 全.toStdString();
            EXPECT_TRUE(不掃描(步, "報價明細")) << c.說明 << "\n" << 全.toStdString();
        }
        const QStringList 探 = 查詢計畫(cn, s.替代->探測, {QVariant()});
        EXPECT_TRUE(探.join('\n').contains(QRegularExpression(
            "SEARCH (TABLE )?報價明細 AS 明 USING COVERING INDEX 報價明細_代號 \\(代號=\\?\\)")))
            << 探.join('\n').toStdString();
        EXPECT_TRUE(不掃描(探, "報價明細")) << 探.join('\n').toStdString();
    }
}

QStringList 代號們(資料庫連線& cn) {
    QStringList r;
    for (資料集 rs = cn.查詢(QStringLiteral("SELECT 產品代號 FROM 明細產品代號 WHERE 表 = '報價明細' "
                                            "ORDER BY 產品代號"));
         !rs.eof(); rs.MoveNext())
        r << rs.文字(0);
    return r;
}

TEST_P(報價清單替代測試, 明細的代號由觸發程序記下) {
    EXPECT_EQ(代號們(cn), (QStringList{"", "5%", "A", "AB", "B", "X9", "a"}));
    cn.執行(QStringLiteral("UPDATE 報價明細 SET 代號 = 'Q7' WHERE 報價單號 = '114010002' AND 序 = 1"));
    cn.執行(QStringLiteral("INSERT INTO 報價明細 (報價單號, 序, 代號) VALUES ('114030001', 1, 'A'), "
                           "('114030001', 2, 'R1')"));
    EXPECT_EQ(代號們(cn), (QStringList{"", "5%", "A", "AB", "B", "Q7", "R1", "X9", "a"}));
}

INSTANTIATE_TEST_SUITE_P(統計, 報價清單替代測試, ::testing::Bool(), 統計參數名稱);

TEST(報價清單升級測試, 舊檔的報價代號於升級時填入) {
    暫存資料庫 db(false);
    QList<資料模型::遷移> 舊;
    for (const auto& m : 資料模型::全部遷移())
        if (m.版本 < 691) 舊 << m;
    資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
    {
        資料庫連線 cn(db.連線字串());
        寫入報價(cn);
    }
    資料庫::清空連線池(db.連線字串());
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(代號們(cn), (QStringList{"", "5%", "A", "AB", "B", "X9", "a"}));
    const 語法 s = 組合("A", "0000000", "9999999");
    EXPECT_EQ(清單列(cn, s.替代->sql, s.替代->參數).size(), 5);
}

}  // namespace
