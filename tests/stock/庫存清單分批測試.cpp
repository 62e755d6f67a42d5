// The stock adjustment list read in batches as the list grid reads it: the
// same rows in the same order as the whole statement (a slip without lines,
// lines stored out of order, slips on one day), a condition on the lines, and
// a plan that walks the slip numbers with no sort of the whole range.

#include <gtest/gtest.h>

#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "stock/庫存調整.h"
#include "support/暫存資料庫.h"
#include "support/查詢計畫.h"

using namespace 庫存調整;

namespace {

// The plan of a batch statement; its values do not change the plan.
QStringList 計畫(資料庫連線& cn, const QString& sql) {
    return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant()));
}

class 庫存清單分批測試 : public ::testing::TestWithParam<種類> {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        const auto& c = 設定(GetParam());
        cn.執行腳本(QStringLiteral("INSERT INTO %1 (單號, 日期, 備註) VALUES "
                                   "('113010001', '1130105', 'a'), ('113010002', '1130105', NULL),"
                                   "('113010003', '1130105', 'c'), ('113020001', '1130201', 'd'),"
                                   "('113020002', NULL, 'e');"
                                   "INSERT INTO %2 (單號, 序, 產品代號, 產品名稱, 數量) VALUES "
                                   "('113010001', 2, 'P2', '乙', '1'), ('113010001', 1, 'P1', '甲', '2'),"
                                   "('113010003', 1, 'P1', '甲', ' 3 '), ('113020001', 3, 'P3', '丙', '4'),"
                                   "('113020001', 1, 'P1', '甲', '5'), ('113020001', 2, 'P2', '乙', '6');")
                        .arg(c.表頭表, c.明細表));
    }

    static QString 列文字(const QVector<QVariant>& r) {
        return r.value(0).toString() + "/" + r.value(2).toString() + "/" + r.value(4).toString();
    }
};

TEST_P(庫存清單分批測試, 分批讀出與整批相同的列) {
    const struct {
        int 選項;
        const char *文字, *起, *末;
    } 例表[] = {
        {0, "", "0000000", "9999999"},
        {0, "", "1130101", "1130131"},
        {1, "P1", "0000000", "9999999"},
        {2, "乙", "1130101", "1131231"},
        {3, "", "0000000", "9999999"},
    };
    for (const auto& e : 例表) {
        const 清單語法 s = 查詢清單語法(GetParam(), e.選項, e.文字, e.起, e.末);
        QStringList 整批;
        const 資料集 rs = 查詢清單(cn, GetParam(), e.選項, e.文字, e.起, e.末);
        for (const auto& r : rs.全部列()) 整批 << 列文字(r);
        ASSERT_FALSE(整批.isEmpty()) << e.選項;
        for (int 批量 : {1, 2, 5}) {
            分批查詢 q(db.連線字串(), s.sql, s.參數);
            ASSERT_TRUE(q.分批());
            QStringList 分批;
            while (!q.已讀完())
                for (const auto& r : q.下一批(批量)) 分批 << 列文字(r);
            EXPECT_EQ(分批, 整批) << e.選項 << " " << e.起 << " by " << 批量;
            EXPECT_EQ(q.筆數(), 整批.size()) << e.選項;
            EXPECT_EQ(q.欄位名稱(), rs.欄位名稱());
        }
    }
    // A slip without lines is listed once, at its place by number.
    const 資料集 全 = 查詢清單(cn, GetParam(), 0, "", "0000000", "9999999");
    QStringList 單號;
    for (const auto& r : 全.全部列()) 單號 << r.value(0).toString() + ":" + r.value(2).toString();
    EXPECT_EQ(單號, (QStringList{"113020001:P1", "113020001:P2", "113020001:P3", "113010003:P1",
                                 "113010002:", "113010001:P1", "113010001:P2"}));
}

TEST_P(庫存清單分批測試, 每批依單號走訪不排序) {
    const 清單語法 s = 查詢清單語法(GetParam(), 0, "", "0000000", "9999999");
    分批查詢 q(db.連線字串(), s.sql, s.參數);
    const QString 首批 = 計畫(cn, q.批次語法()).join('\n');
    q.下一批(2);
    const QString 後批 = 計畫(cn, q.批次語法()).join('\n');
    for (const QString& 計畫 : {首批, 後批}) {
        EXPECT_FALSE(計畫.contains("TEMP B-TREE")) << 計畫.toStdString();
        EXPECT_FALSE(計畫.contains("SCAN TABLE " + 設定(GetParam()).明細表)) << 計畫.toStdString();
    }
    EXPECT_TRUE(後批.contains("(單號<?)")) << 後批.toStdString();
}

INSTANTIATE_TEST_SUITE_P(兩種, 庫存清單分批測試, ::testing::Values(種類::出庫, 種類::入庫));

}  // namespace
