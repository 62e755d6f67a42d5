// The open-amount pick-lists and the history lists as their windows read
// them, in batches: the same rows in the same order as the whole read, each
// customer (vendor) with an open slip once, and plans that search an index
// for every batch (no walk of every slip, no sort of the whole list).
#include <gtest/gtest.h>

#include "picklists/挑選清單查詢.h"
#include "platform/database/分批查詢.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"
#include "測試資料.h"

using namespace 挑選清單;

namespace {

class 清單計畫測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    // Every row of a list read two at a time.
    QVector<QVector<QVariant>> 分批讀(const 清單查詢& q) {
        auto r = 分批執行(db.連線字串(), q, 2);
        QVector<QVector<QVariant>> 全;
        while (!r->已讀完()) 全 += r->下一批(2);
        return 全;
    }
    // The plans of the first batch and of the one after it.
    QStringList 兩批計畫(const 清單查詢& q) {
        auto r = 分批執行(db.連線字串(), q, 2);
        auto 計畫 = [&] {
            const QString sql = r->批次語法();
            return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant()))
                .join('\n');
        };
        const QString 首 = 計畫();
        r->下一批(2);
        return {首, 計畫()};
    }
};

TEST_F(清單計畫測試, 帳款清單只看未結單據_金額相同的文字不同者不列) {
    for (const char* c : {"C1", "C2", "C3", "C4"})
        加(cn, "客戶資料", {{"客戶代號", u(c)}, {"客戶簡稱", u(c)}});
    // C1: settled slips and one open far back; C2: the same amount written
    // two ways (settled); C3: received as a number; C4: nothing.
    for (int i = 1; i <= 5; ++i)
        加銷貨(cn, qPrintable(QString("S1%1").arg(i)), "1130101", "C1",
               {{"應收總計", u("100")}, {"已收金額", i == 1 ? u("40") : u("100")}});
    加銷貨(cn, "S21", "1130101", "C2", {{"應收總計", u("100")}, {"已收金額", u("100.0")}});
    加銷貨(cn, "S31", "1130101", "C3", {{"應收總計", u("100")}, {"已收金額", 99.5}});
    EXPECT_EQ(欄(客戶帳款清單(cn, u(""))), QStringList({"C1", "C3"}));
    QStringList 分批;
    for (const auto& r : 分批讀(客戶帳款清單查詢(u("")))) 分批 << r.value(0).toString();
    EXPECT_EQ(分批, QStringList({"C1", "C3"}));

    for (const char* v : {"V1", "V2", "V3"})
        加(cn, "廠商資料", {{"廠商代號", u(v)}, {"廠商簡稱", u(v)}});
    // V1: paid in full before the goods were received (owes -300: open);
    // V2: received and paid; V3: received, paid "300.00".
    const struct {
        const char *單號, *廠商, *已付;
        QVariant 確認;
    } 進貨[] = {{"P1", "V1", "300", QVariant()},
                {"P2", "V2", "300", u("1130105")},
                {"P3", "V3", "300.00", u("1130105")}};
    for (const auto& p : 進貨)
        cn.執行(u("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 總計, 已付金額, 帳款確認) "
                  "VALUES (?, ?, '300', ?, ?)"),
                {u(p.單號), u(p.廠商), u(p.已付), p.確認});
    EXPECT_EQ(cn.單值(u("SELECT 未付金額 FROM 進貨未付明細 WHERE 進貨單號 = 'P1'")).toDouble(), -300);
    EXPECT_EQ(欄(廠商帳款清單(cn, u(""))), QStringList({"V1"}));
    QStringList 廠商;
    for (const auto& r : 分批讀(廠商帳款清單查詢(u("")))) 廠商 << r.value(0).toString();
    EXPECT_EQ(廠商, QStringList({"V1"}));
}

TEST_F(清單計畫測試, 帳款清單依代號逐一以未結索引查問) {
    for (const auto& [q, 索引] : {std::pair{客戶帳款清單查詢(u("")), u("銷貨資料_未結客戶")},
                                  std::pair{廠商帳款清單查詢(u("")), u("進貨資料_未結廠商")}}) {
        for (const QString& 全 : 兩批計畫(q)) {
            EXPECT_TRUE(全.contains(QRegularExpression("SEARCH TABLE (銷貨|進貨)資料 AS [sp] USING "
                                                       "(COVERING )?INDEX " +
                                                       索引)))
                << 全.toStdString();
            EXPECT_FALSE(全.contains("SCAN TABLE 銷貨資料")) << 全.toStdString();
            EXPECT_FALSE(全.contains("SCAN TABLE 進貨資料")) << 全.toStdString();
            EXPECT_FALSE(全.contains("TEMP B-TREE")) << 全.toStdString();
        }
    }
}

TEST_F(清單計畫測試, 歷史清單分批讀出整句的列與順序) {
    加(cn, "客戶資料", {{"客戶代號", u("C001")}, {"客戶簡稱", u("甲")}});
    加(cn, "產品資料", {{"產品代號", u("P001")}, {"產品名稱", u("螺絲")}, {"成本價格", u("7")}});
    // Several slips a day, lines out of number order, another customer's slip.
    const char* 日期[] = {"1130201", "1130201", "1130301", "1130301", "1130401"};
    for (int i = 0; i < 5; ++i) {
        const QString 號 = QString("S%1").arg(i + 1);
        加銷貨(cn, qPrintable(號), 日期[i], "C001");
        for (int 序 : {2, 1, 3})
            加銷貨明細(cn, qPrintable(號), 序, 序 == 3 ? "P002" : "P001", "螺絲", "1",
                       qPrintable(QString::number(10 + i)));
        cn.執行(u("INSERT INTO 報價作業 (報價單號, 報價日期, 客戶代號) VALUES (?, ?, 'C001')"),
                {QString("Q%1").arg(i + 1), u(日期[i])});
        for (int 序 : {2, 1})
            cn.執行(u("INSERT INTO 報價明細 (報價單號, 序, 代號, 內容, 數量, 單價) "
                      "VALUES (?, ?, 'P001', '螺絲', '1', '9')"),
                    {QString("Q%1").arg(i + 1), 序});
    }
    加銷貨(cn, "S9", "1130501", "C999");
    加銷貨明細(cn, "S9", 1, "P001", "螺絲", "1", "10");
    const struct {
        const char* 名;
        清單查詢 q;
        int 列數;
    } 清單[] = {
        {"price history", 單價歷史清單查詢(u("C001"), u("P001"), u("螺絲")), 10},
        {"sales history", 銷貨歷史清單查詢(u("C001")), 15},
        {"quotation history", 報價歷史清單查詢(u("C001")), 10},
    };
    for (const auto& c : 清單) {
        const 資料集 全 = 執行(cn, c.q);
        EXPECT_EQ(全.RecordCount(), c.列數) << c.名;
        EXPECT_EQ(分批讀(c.q), 全.全部列()) << c.名;
    }
    EXPECT_EQ(欄(單價歷史清單(cn, u("C001"), u("P001"), u("螺絲")), 1).mid(0, 3),
              QStringList({"S5", "S5", "S4"}));
}

TEST_F(清單計畫測試, 歷史清單每批依客戶索引新到舊而不排序) {
    const struct {
        const char* 名;
        清單查詢 q;
        const char* 步驟;
    } 清單[] = {
        {"price history", 單價歷史清單查詢(u("C001"), u("P001"), u("螺絲")),
         "SEARCH TABLE 銷貨資料 AS s USING (COVERING )?INDEX 銷貨資料_客戶日期單號 \\(客戶代號=\\?"},
        {"sales history", 銷貨歷史清單查詢(u("C001")),
         "SEARCH TABLE 銷貨資料 AS s USING (COVERING )?INDEX 銷貨資料_客戶日期單號 \\(客戶代號=\\?"},
        {"quotation history", 報價歷史清單查詢(u("C001")),
         "SEARCH TABLE 報價作業 AS h USING (COVERING )?INDEX 報價作業_客戶日期單號 \\(客戶代號=\\?"},
    };
    // Only a slip's own lines are put in line order ("RIGHT PART").
    for (const auto& c : 清單)
        for (const QString& 全 : 兩批計畫(c.q)) {
            EXPECT_TRUE(全.contains(QRegularExpression(u(c.步驟)))) << c.名 << "\n" << 全.toStdString();
            EXPECT_FALSE(全.contains("USE TEMP B-TREE FOR ORDER BY")) << c.名 << "\n" << 全.toStdString();
            EXPECT_FALSE(全.contains(QRegularExpression("SCAN TABLE (銷貨|報價)")))
                << c.名 << "\n" << 全.toStdString();
        }
}

}  // namespace
