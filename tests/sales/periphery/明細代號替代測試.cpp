// The sales and purchase query lists filtered by a product-code text: beside
// the walk of the slip numbers they carry a replacement that reads the slips
// of the matching codes' lines through the lines' product index, taken when
// a bounded count finds those lines few. Both give the same rows in the same
// order, on a fixture with a code no product has, codes differing only in
// case, a code inside a longer one, a slip without lines and ties; the plans
// are pinned with and without the ten-year statistics; the codes of the
// lines are kept by the lines' own triggers.
#include <gtest/gtest.h>

#include <QRegularExpression>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "platform/records/單據查詢定義.h"
#include "platform/system/系統.h"
#include "purchases/進貨清單.h"
#include "sales/銷貨清單.h"
#include "support/十年統計計畫.h"
#include "support/清單列.h"

namespace {

QStringList 計畫(資料庫連線& cn, const QString& sql) {
    return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant()));
}

struct 清單形 {
    const char* 名;
    const char* 表頭;  // the slips' table
    const char* 明細;  // the lines' table
    int 選項;          // the product-code kind
    std::function<語法(int 選項, const QStringList& 文字, int 排序)> 組合;
};

const 清單形 銷貨形{"sales", "銷貨資料", "銷貨明細", 銷貨清單::產品代號,
                    [](int 選項, const QStringList& 文字, int 排序) {
                        return 銷貨清單::組合(選項, 文字, {}, std::nullopt, 排序);
                    }};
const 清單形 進貨形{"purchases", "進貨資料", "進貨明細", 進貨清單::產品代號,
                    [](int 選項, const QStringList& 文字, int 排序) {
                        return 組合單據查詢(進貨清單::定義(false), 選項, 文字, {},
                                            進貨清單::排序子句(排序));
                    }};

class 明細代號替代測試 : public 十年統計計畫 {
  protected:
    void SetUp() override {
        十年統計計畫::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 5), QTime(9, 0)));
        // Products A, AB, B; lines also of 'a' (case), 'X9' (no product), an
        // empty code and none; numbers out of date order, a slip without
        // lines, two lines of one slip with one code.
        cn.執行腳本(QStringLiteral(
            "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('A', '甲'), ('AB', '乙'), ('B', '丙');"
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙');"
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('C1', '甲'), ('C2', '乙');"));
        for (const char* 表 : {"銷貨", "進貨"}) {
            const QString 客 = QString::fromUtf8(表) == "銷貨" ? "客戶代號" : "廠商代號";
            cn.執行腳本(QStringLiteral(
                            "INSERT INTO %1資料 (%1單號, 異動日期, %2) VALUES "
                            "('110010001', '1100105', 'C1'), ('110010002', '1140210', 'C2'),"
                            "('113120001', '1131202', 'C1'), ('114010001', '1140103', 'C2'),"
                            "('114010002', '1140103', 'C1'), ('114020001', '1140227', 'C2'),"
                            "('114030001', '1140305', 'C1');"
                            "INSERT INTO %1明細 (%1單號, 序, 產品代號) VALUES "
                            "('110010001', 1, 'A'), ('110010001', 2, 'X9'), ('110010002', 1, 'a'),"
                            "('110010002', 2, 'AB'), ('113120001', 1, 'B'), ('113120001', 2, ''),"
                            "('113120001', 3, NULL), ('114010001', 2, 'A'), ('114010001', 1, 'A'),"
                            "('114010002', 1, 'X9'), ('114020001', 1, 'B');")
                            .arg(QString::fromUtf8(表), 客));
        }
        // Sales slips as the service stores them: a kind of their own, so
        // that the thousands of lines a case adds move the rankings' sums a
        // line at a time (a slip whose kind cannot be told is summed again
        // whole at every line written).
        cn.執行(QStringLiteral("UPDATE 銷貨資料 SET 單別 = '銷貨'"));
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    static QStringList 列(資料庫連線& cn, const QString& sql, const QVariantList& 參數) {
        return 清單列(cn, sql, 參數);
    }
    // Every row as the form reads it, two a batch, and whether the
    // replacement was read.
    QStringList 分批列(const 語法& s, bool* 用替代 = nullptr) { return 分批清單列(db.連線字串(), s, 用替代); }
};

using 文字例 = 代號文字例;
const auto& 文字表 = 代號文字表;

TEST_P(明細代號替代測試, 替代與走訪列出相同的列與順序) {
    for (const 清單形* 形 : {&銷貨形, &進貨形})
        for (const 文字例& c : 文字表)
            for (int 排序 = 0; 排序 < 3; ++排序) {
                const QString 說明 = QStringLiteral("%1, %2, order %3")
                                         .arg(形->名, QString::fromUtf8(c.說明))
                                         .arg(排序);
                const 語法 s = 形->組合(形->選項, {c.代號, "", c.起, c.迄}, 排序);
                替代列相同(cn, db.連線字串(), s, 說明.toStdString());
            }
    // What the fixture lists: both cases and the longer code, newest number
    // first, a slip's lines by their order.
    const 語法 s = 銷貨形.組合(銷貨清單::產品代號, {"A", "", "0000000", "9999999"}, 0);
    QStringList 單號與代號;
    for (const QString& r : 分批列(s)) 單號與代號 << r.section(u'|', 0, 0) + "/" + r.section(u'|', 4, 4);
    EXPECT_EQ(單號與代號, (QStringList{"114010001/A", "114010001/A", "110010002/a", "110010002/AB",
                                       "110010001/A"}));
}

TEST_P(明細代號替代測試, 只有產品代號的文字才有替代) {
    for (const 清單形* 形 : {&銷貨形, &進貨形}) {
        EXPECT_FALSE(形->組合(形->選項, {"", "", "0000000", "9999999"}, 0).替代) << 形->名;
        EXPECT_FALSE(形->組合(0, {"11401", "", "0000000", "9999999"}, 0).替代) << 形->名;
        EXPECT_FALSE(形->組合(形->選項 + 1, {"甲", "", "0000000", "9999999"}, 0).替代) << 形->名;
    }
}

// More lines of the matching codes than the bound: the probe answers false
// and the walk is read, the rows the same.
TEST_P(明細代號替代測試, 多列時走訪單號) {
    cn.執行(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號) SELECT '114030001', 10 + i, 'AB' FROM n")
                .arg(明細代號稀少列數));
    const 語法 s = 銷貨形.組合(銷貨清單::產品代號, {"A", "", "0000000", "9999999"}, 0);
    多列時不用替代(cn, db.連線字串(), s, "114030001", 明細代號稀少列數 + 5);
    // One line fewer is still few.
    cn.執行(QStringLiteral("DELETE FROM 銷貨明細 WHERE 銷貨單號 = '114030001' AND 序 > 12"));
    cn.執行(QStringLiteral("UPDATE 銷貨明細 SET 產品代號 = 'B' WHERE 銷貨單號 IN ('110010001', "
                           "'110010002', '114010001')"));
    EXPECT_TRUE(cn.單值(s.替代->探測, s.替代->探測參數).toBool());
}

// The replacement's batches and count: the codes searched in 明細產品代號,
// the lines through their product index, the slips by their key; nothing
// walks the slips or the lines. The probe reads the product index alone.
TEST_P(明細代號替代測試, 替代的計畫依索引) {
    for (const 清單形* 形 : {&銷貨形, &進貨形})
        for (int 排序 = 0; 排序 < 3; ++排序)
            for (const 文字例& c : {文字表[0], 文字表[4]}) {
                const QString 表頭 = QString::fromUtf8(形->表頭), 明細 = QString::fromUtf8(形->明細);
                const std::string 說明 =
                    QStringLiteral("%1, order %2, %3").arg(形->名).arg(排序).arg(c.說明).toStdString();
                const 語法 s = 形->組合(形->選項, {c.代號, "", c.起, c.迄}, 排序);
                ASSERT_TRUE(s.替代);
                const QStringList 各計畫 = 替代各計畫(cn, db.連線字串(), *s.替代);
                ASSERT_EQ(各計畫.size(), 3);
                for (const QString& 全 : 各計畫) {
                    const QStringList 步 = 全.split('\n');
                    EXPECT_TRUE(全.contains(QRegularExpression(
                        QStringLiteral("SEARCH (TABLE )?%1 USING INDEX sqlite_autoindex_%1_1 \\(%2單號=\\?")
                            .arg(表頭, 表頭.left(2)))))
                        << 說明 << "\n" << 全.toStdString();
                    EXPECT_TRUE(全.contains(QRegularExpression(
                        QStringLiteral("SEARCH (TABLE )?%1 AS 明 USING INDEX %1_產品代號 \\(產品代號=\\?\\)")
                            .arg(明細))))
                        << 說明 << "\n" << 全.toStdString();
                    EXPECT_TRUE(全.contains(QRegularExpression(
                        "SEARCH (TABLE )?明細產品代號 AS 代 USING COVERING INDEX 明細產品代號_表代號 \\(表=\\?\\)")))
                        << 說明 << "\n" << 全.toStdString();
                    EXPECT_TRUE(不掃描(步, 表頭)) << 說明 << "\n" << 全.toStdString();
                    EXPECT_TRUE(不掃描(步, 明細)) << 說明 << "\n" << 全.toStdString();
                }
                const QString 探 = 計畫(cn, s.替代->探測).join('\n');
                EXPECT_TRUE(探.contains(QRegularExpression(
                    QStringLiteral("SEARCH (TABLE )?%1 AS 明 USING COVERING INDEX %1_產品代號 \\(產品代號=\\?\\)")
                        .arg(明細))))
                    << 說明 << "\n" << 探.toStdString();
                EXPECT_TRUE(不掃描(探.split('\n'), 明細)) << 說明 << "\n" << 探.toStdString();
            }
}

// Every code a line is written with lands in 明細產品代號 once, whoever
// writes the line; a code taken off a line stays (a candidate that lists
// nothing).
TEST_P(明細代號替代測試, 明細的代號由觸發程序記下) {
    auto 代號們 = [&](const char* 表) {
        QStringList r;
        for (資料集 rs = cn.查詢(QStringLiteral("SELECT 產品代號 FROM 明細產品代號 WHERE 表 = ? "
                                                "ORDER BY 產品代號"),
                                 {QString::fromUtf8(表)});
             !rs.eof(); rs.MoveNext())
            r << rs.文字(0);
        return r;
    };
    for (const char* 表 : {"銷貨明細", "進貨明細"}) {
        EXPECT_EQ(代號們(表), (QStringList{"", "A", "AB", "B", "X9", "a"})) << 表;
        const QString 號欄 = QString::fromUtf8(表).left(2) + "單號";
        cn.執行(QStringLiteral("UPDATE %1 SET 產品代號 = 'Q7' WHERE %2 = '114020001'").arg(表, 號欄));
        cn.執行(QStringLiteral("INSERT INTO %1 (%2, 序, 產品代號) VALUES ('114030001', 1, 'A'), "
                               "('114030001', 2, 'R1')")
                    .arg(表, 號欄));
        EXPECT_EQ(代號們(表), (QStringList{"", "A", "AB", "B", "Q7", "R1", "X9", "a"})) << 表;
    }
}

INSTANTIATE_TEST_SUITE_P(統計, 明細代號替代測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
