// The slip moves by (date, number) on a fixture with ties in the date, null
// and empty dates, in both orders the slip forms use; and the plans that keep
// every move a search of the (date, number) index.

#include <gtest/gtest.h>

#include <algorithm>

#include "slips/單據移動.h"
#include "support/查詢計畫.h"
#include "單據測試資料.h"

namespace {

using D = 單據移動::方向;

class 單據移動測試 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    單據移動::順序 銷貨{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"),
                        QStringLiteral("異動日期")};
    單據移動::順序 進貨{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號"),
                        QStringLiteral("異動日期")};

    void SetUp() override {
        進貨.無日期同空白 = true;
        // Inserted out of order, so that the table's own order proves nothing.
        const char* 列[][3] = {{"C0", "1140103", "S1"}, {"B3", "1140101", "S2"},
                               {"A3", nullptr, "S1"},   {"B1", "1140101", "S1"},
                               {"A2", "", "S2"},        {"C1", "1140102", "S2"},
                               {"A4", "", "S1"},        {"B2", "1140101", "S1"},
                               {"A1", nullptr, "S2"}};
        for (auto& r : 列)
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 業務員代號) VALUES (?, ?, ?)",
                    {r[0], r[1] ? QVariant(QString::fromUtf8(r[1])) : QVariant(), r[2]});
    }
    QString 日期(const QString& 號) {
        return cn.單值("SELECT coalesce(異動日期, '') FROM 銷貨資料 WHERE 銷貨單號 = ?", {號})
            .toString();
    }
    QString 移(const 單據移動::順序& o, D d, const QString& 號 = {}) {
        const QVariant v = 單據移動::移動(cn, o, d, 號.isEmpty() ? QString() : 日期(號), 號);
        return v.isNull() ? QStringLiteral("-") : v.toString();
    }
    // Every slip from the first by next moves, and from the last by previous.
    QStringList 全程(const 單據移動::順序& o, bool 向前) {
        QStringList r;
        QString 號 = 移(o, 向前 ? D::最末筆 : D::第一筆);
        while (號 != QStringLiteral("-") && r.size() < 20) {
            r << 號;
            號 = 移(o, 向前 ? D::上一筆 : D::下一筆, 號);
        }
        return r;
    }
};

TEST_F(單據移動測試, 進貨順序_無日期併為空白_全程兩向一致) {
    const QStringList 順 = {"A1", "A2", "A3", "A4", "B1", "B2", "B3", "C1", "C0"};
    EXPECT_EQ(全程(進貨, false), 順);
    QStringList 逆 = 順;
    std::reverse(逆.begin(), 逆.end());
    EXPECT_EQ(全程(進貨, true), 逆);
}

TEST_F(單據移動測試, 銷貨順序_空日期在空白之前) {
    struct 例 {
        D 方向;
        const char* 從;
        const char* 到;
    } 例表[] = {
        {D::第一筆, "", "A1"}, {D::最末筆, "", "C0"},   {D::下一筆, "B1", "B2"},
        {D::下一筆, "B3", "C1"}, {D::下一筆, "C0", "-"}, {D::上一筆, "C0", "C1"},
        {D::上一筆, "C1", "B3"}, {D::上一筆, "B2", "B1"}, {D::上一筆, "B1", "A4"},
        {D::下一筆, "A4", "B1"},
    };
    for (const 例& c : 例表)
        EXPECT_EQ(移(銷貨, c.方向, QString::fromUtf8(c.從)), QString::fromUtf8(c.到))
            << int(c.方向) << ' ' << c.從;
    // With no undated slip but the null ones, back from the oldest dated
    // slip lands on the highest null-dated number.
    cn.執行("DELETE FROM 銷貨資料 WHERE 異動日期 = ''");
    EXPECT_EQ(移(銷貨, D::上一筆, "B1"), "A3");
}

TEST_F(單據移動測試, 額外條件只走符合的單據) {
    for (auto* o : {&銷貨, &進貨}) {
        o->條件 = QStringLiteral("業務員代號 = ?");
        o->條件參數 = {QStringLiteral("S1")};
    }
    // S1 holds A3, A4, B1, B2, C0.
    EXPECT_EQ(全程(進貨, false), QStringList({"A3", "A4", "B1", "B2", "C0"}));
    EXPECT_EQ(移(銷貨, D::下一筆, "B2"), "C0");
    EXPECT_EQ(移(銷貨, D::上一筆, "B1"), "A4");
    EXPECT_EQ(移(銷貨, D::第一筆), "A3");
}

TEST_F(單據移動測試, 只依單號_從已不在的單號續走) {
    單據移動::順序 號序{QStringLiteral("銷貨資料"), QStringLiteral("銷貨單號")};
    EXPECT_EQ(單據移動::移動(cn, 號序, D::下一筆, {}, "B15").toString(), "B2");
    EXPECT_EQ(單據移動::移動(cn, 號序, D::上一筆, {}, "B15").toString(), "B1");
    EXPECT_EQ(單據移動::移動(cn, 號序, D::第一筆).toString(), "A1");
    EXPECT_EQ(單據移動::移動(cn, 號序, D::最末筆).toString(), "C1");
    EXPECT_TRUE(單據移動::移動(cn, 號序, D::下一筆, {}, "C1").isNull());
}

// Every statement of a move from a dated slip, and of first and last, is a
// search of an index of the slip table, in both orders, for sales and
// purchases.
TEST_F(單據移動測試, 每一步都依索引搜尋) {
    for (bool 無日期同空白 : {false, true})
        for (const char* 表 : {"銷貨資料", "進貨資料"}) {
            const QString t = QString::fromUtf8(表);
            單據移動::順序 o{t, t.left(2) + QStringLiteral("單號"), QStringLiteral("異動日期")};
            o.無日期同空白 = 無日期同空白;
            for (D d : {D::第一筆, D::上一筆, D::下一筆, D::最末筆})
                for (const auto& 步 : 單據移動::步驟們(o, d, "1140101", "B2"))
                    for (const auto& q : 步.句們) {
                        const QStringList 計畫 = 查詢計畫(cn, q.sql, q.參數);
                        // First and last in the index's own order walk it
                        // from one end and stop at the first row.
                        const bool 端 = (d == D::第一筆 || d == D::最末筆) && !無日期同空白 &&
                                        計畫.size() == 1 &&
                                        計畫[0].contains("USING COVERING INDEX " + t + "_日期單號");
                        EXPECT_TRUE(端 || 依索引搜尋(計畫, t))
                            << q.sql.toStdString() << "\n"
                            << 計畫.join('\n').toStdString();
                    }
        }
}

}  // namespace
