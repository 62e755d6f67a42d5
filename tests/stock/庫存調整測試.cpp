// Stock adjustment slips on a fixture database: the stock moves exactly on
// every save, change and delete, the stored slip (not the displayed one) is
// what a change and a delete take back, the refusals change nothing, and
// numbers are drawn inside the write transaction.

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "slips/庫存過帳.h"
#include "stock/庫存調整.h"
#include "support/暫存資料庫.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }

using namespace 庫存調整;

namespace {

class 庫存調整測試 : public ::testing::TestWithParam<種類> {
  protected:
    void SetUp() override {
        系統時鐘::固定(QDateTime(QDate(2024, 1, 15), QTime(9, 0)));
        加入產品(QStringLiteral("P1"), QStringLiteral("10"));
        加入產品(QStringLiteral("P2"), QStringLiteral(""));
        加入產品(QStringLiteral("P3"), QStringLiteral("7.4567"));
        加入產品(QStringLiteral("P9"), QStringLiteral("3"), QStringLiteral("1121231"));
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    QString cs() const { return 庫_.連線字串(); }
    void 執行(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        cn.執行(sql, p);
    }
    QVariant 單值(const QString& sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        return cn.單值(sql, p);
    }
    void 加入產品(const QString& 代號, const QString& 庫存, const QString& 停用 = {}) {
        執行(QStringLiteral("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, 停用日期) "
                            "VALUES (?, ?, ?, ?)"),
             {代號, 代號 + QStringLiteral("名"), 庫存, 停用});
    }
    QString 庫存(const QString& 代號) {
        return 單值(QStringLiteral("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?"), {代號})
            .toString();
    }
    // Stock that the stored lines of every slip account for: the start stock
    // plus (minus) every line stored now.
    double 表中數量(const QString& 代號) {
        const auto& c = 設定(GetParam());
        return 單值(QStringLiteral("SELECT coalesce(sum(val(數量)), 0) FROM ") + c.明細表 +
                        QStringLiteral(" WHERE 產品代號 = ?"),
                    {代號})
            .toDouble();
    }
    static 單據 slip(const QString& 單號, QVector<明細> 明細們,
                     const QString& 日期 = QStringLiteral("1130115")) {
        單據 s;
        s.單號 = 單號;
        s.日期 = 日期;
        s.備註 = QStringLiteral("調整");
        s.明細們 = std::move(明細們);
        return s;
    }
    static 明細 line(const QString& 代號, const QString& 數量) {
        return {代號, 代號 + QStringLiteral("名"), 數量};
    }
    結果 新增(const 單據& s, const QString& 提案 = {}) {
        儲存要求 r;
        r.新增 = true;
        r.新單據 = s;
        r.提案單號 = 提案;
        return 儲存(cs(), GetParam(), r);
    }
    單據 顯示(const QString& 單號) {
        資料庫連線 cn(cs());
        auto s = 讀取(cn, GetParam(), 單號);
        EXPECT_TRUE(s.has_value()) << 單號.toStdString();
        return s.value_or(單據{});
    }
    結果 修改(const QString& 目前, const 單據& 原, const 單據& 新) {
        儲存要求 r;
        r.新增 = false;
        r.目前單號 = 目前;
        r.原單據 = 原;
        r.新單據 = 新;
        return 儲存(cs(), GetParam(), r);
    }
    double 符號() const { return 設定(GetParam()).符號; }
    // The expected stock text of a start value moved by the sign times q.
    QString 預期(double 起, double q) const { return 庫存過帳::庫存文字(起 + 符號() * q); }

    暫存資料庫 庫_;
};

TEST(庫存文字, 兩位小數的純文字) {
    struct 例 {
        double 值;
        const char* 文字;
    };
    for (auto e : {例{7.5, "7.5"}, 例{6.4567, "6.46"}, 例{-5, "-5"}, 例{10.0, "10"},
                   例{0.1 + 0.2, "0.3"}, 例{1.005, "1.01"}, 例{-0.001, "0"}, 例{12.50, "12.5"}})
        EXPECT_EQ(庫存過帳::庫存文字(e.值), QString::fromUtf8(e.文字)) << e.值;
}

TEST_P(庫存調整測試, 新增修改刪除時庫存精確移動) {
    // new 2.5: 10 -> 7.5 (out) / 12.5 (in); delete back to 10
    auto r = 新增(slip(QStringLiteral("A1"), {line(QStringLiteral("P1"), QStringLiteral("2.5"))}));
    ASSERT_TRUE(r.成功了()) << r.訊息.toStdString();
    EXPECT_EQ(r.訊息, QStringLiteral("資料儲存完畢!"));
    EXPECT_EQ(r.標題, QStringLiteral("資料更新"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 預期(10, 2.5));
    auto d = 刪除(cs(), GetParam(), QStringLiteral("A1"), 顯示(QStringLiteral("A1")));
    ASSERT_TRUE(d.成功了()) << d.訊息.toStdString();
    EXPECT_EQ(d.訊息, QStringLiteral("資料刪除完畢!"));
    EXPECT_EQ(d.標題, QStringLiteral("資料刪除"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), QStringLiteral("10"));
    EXPECT_EQ(單值(QStringLiteral("SELECT count(*) FROM ") + 設定(GetParam()).明細表).toInt(), 0);
}

struct 庫存例 {
    const char* 名稱;
    QVector<明細> 原;          // the slip saved first (empty: none)
    QVector<明細> 改;          // then changed to this
    QMap<QString, double> 起;  // stock before
    QMap<QString, double> 淨;  // net quantity of the final lines per product
};

TEST_P(庫存調整測試, 庫存案例表) {
    const QVector<庫存例> 例們 = {
        {"兩列同一產品", {}, {line("P1", "1"), line("P1", "2")}, {{"P1", 10}}, {{"P1", 3}}},
        {"修改5為3", {line("P1", "5")}, {line("P1", "3")}, {{"P1", 10}}, {{"P1", 3}}},
        {"空白庫存", {}, {line("P2", "5")}, {{"P2", 0}}, {{"P2", 5}}},
        {"7.4567減1", {}, {line("P3", "1")}, {{"P3", 7.4567}}, {{"P3", 1}}},
        {"未變更再存", {line("P3", "1")}, {line("P3", "1")}, {{"P3", 7.4567}}, {{"P3", 1}}},
        {"換產品",
         {line("P1", "4")},
         {line("P2", "4"), line("P9", "1")},
         {{"P1", 10}, {"P2", 0}, {"P9", 3}},
         {{"P1", 0}, {"P2", 4}, {"P9", 1}}},
    };
    int n = 0;
    for (const auto& e : 例們) {
        SCOPED_TRACE(e.名稱);
        // fresh stock for each case
        for (auto it = e.起.begin(); it != e.起.end(); ++it)
            執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?"),
                 {it.key() == "P2" ? QString() : 資料庫::數字文字(it.value()), it.key()});
        const QString 號 = QStringLiteral("C%1").arg(++n);
        if (e.原.isEmpty()) {
            auto r = 新增(slip(號, e.改));
            ASSERT_TRUE(r.成功了()) << r.訊息.toStdString();
        } else {
            ASSERT_TRUE(新增(slip(號, e.原)).成功了());
            auto r = 修改(號, 顯示(號), slip(號, e.改));
            ASSERT_TRUE(r.成功了()) << r.訊息.toStdString();
            EXPECT_EQ(r.訊息, QStringLiteral("資料更新完畢!"));
        }
        for (auto it = e.淨.begin(); it != e.淨.end(); ++it)
            EXPECT_EQ(庫存(it.key()), 預期(e.起.value(it.key()), it.value()))
                << it.key().toStdString();
        // delete brings every product back to its start
        ASSERT_TRUE(刪除(cs(), GetParam(), 號, 顯示(號)).成功了());
        for (auto it = e.起.begin(); it != e.起.end(); ++it)
            EXPECT_EQ(庫存(it.key()), 庫存過帳::庫存文字(it.value())) << it.key().toStdString();
    }
}

TEST_P(庫存調整測試, 改單號時表頭與明細移到新單號) {
    ASSERT_TRUE(新增(slip(QStringLiteral("R1"), {line("P1", "2")})).成功了());
    auto r = 修改(QStringLiteral("R1"), 顯示(QStringLiteral("R1")),
                  slip(QStringLiteral("R2"), {line("P1", "2"), line("P2", "1")}));
    ASSERT_TRUE(r.成功了()) << r.訊息.toStdString();
    EXPECT_EQ(r.單號, QStringLiteral("R2"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 預期(10, 2));
    EXPECT_EQ(庫存(QStringLiteral("P2")), 預期(0, 1));
    const auto& c = 設定(GetParam());
    EXPECT_EQ(
        單值(QStringLiteral("SELECT count(*) FROM ") + c.表頭表 + " WHERE 單號 = 'R1'").toInt(), 0);
    EXPECT_EQ(
        單值(QStringLiteral("SELECT count(*) FROM ") + c.明細表 + " WHERE 單號 = 'R1'").toInt(), 0);
    EXPECT_EQ(顯示(QStringLiteral("R2")).明細們.size(), 2);
    // renumbered onto an existing slip: refused, nothing changes
    ASSERT_TRUE(新增(slip(QStringLiteral("R3"), {line("P1", "1")})).成功了());
    const QString 前 = 庫存(QStringLiteral("P1"));
    auto dup = 修改(QStringLiteral("R2"), 顯示(QStringLiteral("R2")),
                    slip(QStringLiteral("R3"), {line("P1", "9")}));
    EXPECT_EQ(dup.結果值, 結果::單號重複);
    EXPECT_EQ(dup.訊息, QStringLiteral("單號重複!"));
    EXPECT_EQ(dup.標題, QStringLiteral("更新錯誤"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 前);
    EXPECT_EQ(顯示(QStringLiteral("R2")).明細們.size(), 2);
}

// A 6-digit date is stored padded, as the sales and purchase services store
// it, new or changed; the slip then reads back as shown.
TEST_P(庫存調整測試, 六位日期補零後儲存) {
    ASSERT_TRUE(新增(slip(QStringLiteral("D1"), {line("P1", "1")}, QStringLiteral(" 991215"))).成功了());
    const QString 表 = 設定(GetParam()).表頭表;
    EXPECT_EQ(單值("SELECT 日期 FROM " + 表 + " WHERE 單號 = 'D1'").toString(), "0991215");
    auto r = 修改(QStringLiteral("D1"), 顯示(QStringLiteral("D1")),
                  slip(QStringLiteral("D1"), {line("P1", "1")}, QStringLiteral("991216")));
    ASSERT_TRUE(r.成功了()) << r.訊息.toStdString();
    EXPECT_EQ(單值("SELECT 日期 FROM " + 表 + " WHERE 單號 = 'D1'").toString(), "0991216");
    EXPECT_EQ(顯示(QStringLiteral("D1")).日期, "0991216");
}

TEST_P(庫存調整測試, 他站已異動時拒絕且庫存與明細一致) {
    ASSERT_TRUE(新增(slip(QStringLiteral("W1"), {line("P1", "5")})).成功了());
    const 單據 甲顯示 = 顯示(QStringLiteral("W1"));
    // another workstation changes the slip meanwhile
    ASSERT_TRUE(修改(QStringLiteral("W1"), 顯示(QStringLiteral("W1")),
                     slip(QStringLiteral("W1"), {line("P1", "1")}))
                    .成功了());
    auto r = 修改(QStringLiteral("W1"), 甲顯示, slip(QStringLiteral("W1"), {line("P1", "3")}));
    EXPECT_EQ(r.結果值, 結果::已被異動);
    EXPECT_EQ(r.訊息, 已被異動訊息);
    EXPECT_EQ(r.標題, QStringLiteral("更新錯誤"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 預期(10, 1));
    EXPECT_DOUBLE_EQ(表中數量(QStringLiteral("P1")), 1);

    // a delete from the stale screen is refused too, nothing changes
    auto 舊刪 = 刪除(cs(), GetParam(), QStringLiteral("W1"), 甲顯示);
    EXPECT_EQ(舊刪.結果值, 結果::已被異動);
    EXPECT_EQ(舊刪.訊息, 已被異動訊息);
    EXPECT_EQ(舊刪.標題, QStringLiteral("刪除錯誤"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 預期(10, 1));
    EXPECT_DOUBLE_EQ(表中數量(QStringLiteral("P1")), 1);
    // shown again, the delete takes back the stored lines
    auto d = 刪除(cs(), GetParam(), QStringLiteral("W1"), 顯示(QStringLiteral("W1")));
    ASSERT_TRUE(d.成功了());
    EXPECT_EQ(庫存(QStringLiteral("P1")), QStringLiteral("10"));

    // a slip deleted elsewhere: change and delete fail, nothing changes
    auto g = 修改(QStringLiteral("W1"), 甲顯示, slip(QStringLiteral("W1"), {line("P1", "3")}));
    EXPECT_EQ(g.結果值, 結果::已不存在);
    EXPECT_EQ(g.標題, QStringLiteral("更新錯誤"));
    auto g2 = 刪除(cs(), GetParam(), QStringLiteral("W1"), 甲顯示);
    EXPECT_EQ(g2.結果值, 結果::已不存在);
    EXPECT_EQ(g2.標題, QStringLiteral("刪除錯誤"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), QStringLiteral("10"));
}

TEST_P(庫存調整測試, 拒絕的情形不改任何資料) {
    ASSERT_TRUE(新增(slip(QStringLiteral("E1"), {line("P1", "1")})).成功了());
    const QString 起 = 庫存(QStringLiteral("P1"));
    struct 例 {
        const char* 名稱;
        單據 s;
        結果::種類值 值;
        const char* 訊息;
        int 列;
        int 欄;
    };
    const QVector<例> 例們 = {
        {"單號空白", slip("", {line("P1", "1")}), 結果::檢查失敗,
         "「單號」、「日期」欄位不可為空白!", -1, -1},
        {"日期空白", slip("E2", {line("P1", "1")}, ""), 結果::檢查失敗,
         "「單號」、「日期」欄位不可為空白!", -1, -1},
        {"八位日期", slip("E2", {line("P1", "1")}, "11301150"), 結果::檢查失敗,
         "「日期」日期輸入錯誤!", -1, -1},
        {"十三月", slip("E2", {line("P1", "1")}, "1131301"), 結果::檢查失敗,
         "「日期」日期輸入錯誤!", -1, -1},
        {"無代號", slip("E2", {line("P1", "1"), line("", "2")}), 結果::檢查失敗,
         "第2列「產品代號」不可為空白!", 1, 0},
        {"未知代號", slip("E2", {line("PX", "2")}), 結果::檢查失敗, "第1列的產品代號「PX」不存在!",
         0, 0},
        {"數量零", slip("E2", {line("P1", "0")}), 結果::檢查失敗, "第1列「數量」不可為0!", 0, 2},
        {"數量空白", slip("E2", {line("P1", "")}), 結果::檢查失敗, "第1列「數量」不可為0!", 0, 2},
        {"單號重複", slip("E1", {line("P1", "1")}), 結果::單號重複, "單號重複!", -1, -1},
    };
    for (const auto& e : 例們) {
        SCOPED_TRACE(e.名稱);
        auto r = 新增(e.s);
        EXPECT_EQ(r.結果值, e.值);
        EXPECT_EQ(r.訊息, QString::fromUtf8(e.訊息));
        EXPECT_EQ(r.列, e.列);
        EXPECT_EQ(r.欄, e.欄);
        if (e.值 == 結果::單號重複) {
            EXPECT_EQ(r.標題, QStringLiteral("儲存錯誤"));
        }
        EXPECT_EQ(庫存(QStringLiteral("P1")), 起);
        EXPECT_EQ(單值(QStringLiteral("SELECT count(*) FROM ") + 設定(GetParam()).表頭表).toInt(),
                  1);
    }
    // a six-digit date and a deactivated product are accepted
    auto ok = 新增(slip(QStringLiteral("E3"), {line("P9", "1")}, QStringLiteral("1130115")));
    EXPECT_TRUE(ok.成功了()) << ok.訊息.toStdString();
    單據 短 = slip(QStringLiteral("E4"), {line("P9", "1")}, QStringLiteral("990115"));
    EXPECT_TRUE(新增(短).成功了());
}

TEST_P(庫存調整測試, 有來源的單據不能修改或刪除) {
    const auto& c = 設定(GetParam());
    執行(QStringLiteral("INSERT INTO ") + c.表頭表 + " (單號, 日期, 備註, " + c.來源欄 +
         ") VALUES ('L1', '1130110', '', 'S00000001')");
    執行(QStringLiteral("INSERT INTO ") + c.明細表 +
         " (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P1', 'P1名', '2', 'L1', 1)");
    const 單據 原 = 顯示(QStringLiteral("L1"));
    EXPECT_EQ(原.來源, QStringLiteral("S00000001"));
    auto r = 修改(QStringLiteral("L1"), 原, slip(QStringLiteral("L1"), {line("P1", "3")}));
    EXPECT_EQ(r.結果值, 結果::來源拒絕);
    EXPECT_EQ(r.訊息, c.拒絕訊息);
    EXPECT_EQ(r.標題, QStringLiteral("警告"));
    // displayed without its origin (e.g. a stale screen): the stored origin still refuses
    單據 無來源 = 原;
    無來源.來源.clear();
    EXPECT_EQ(
        修改(QStringLiteral("L1"), 無來源, slip(QStringLiteral("L1"), {line("P1", "3")})).結果值,
        結果::來源拒絕);
    EXPECT_EQ(刪除(cs(), GetParam(), QStringLiteral("L1"), 顯示(QStringLiteral("L1"))).結果值,
              結果::來源拒絕);
    EXPECT_EQ(庫存(QStringLiteral("P1")), QStringLiteral("10"));
    EXPECT_EQ(單值(QStringLiteral("SELECT count(*) FROM ") + c.明細表).toInt(), 1);
}

TEST_P(庫存調整測試, 流水號) {
    資料庫連線 cn(cs());
    const auto& c = 設定(GetParam());
    EXPECT_EQ(取得單號流水號(cs(), GetParam()), QStringLiteral("113010001"));
    for (const char* 號 :
         {"113010001", "113010005", "11301ABCD", "1130100099", "113020009", "11212"})
        cn.執行(QStringLiteral("INSERT INTO ") + c.表頭表 + " (單號, 日期) VALUES (?, '1130101')",
                {QString::fromUtf8(號)});
    // gaps are not filled; typed tails that are not four digits do not count
    EXPECT_EQ(下一單號(cn, GetParam(), QDate(2024, 1, 31)), QStringLiteral("113010006"));
    EXPECT_EQ(下一單號(cn, GetParam(), QDate(2024, 2, 1)), QStringLiteral("113020010"));
    EXPECT_EQ(下一單號(cn, GetParam(), QDate(2024, 3, 1)), QStringLiteral("113030001"));
    cn.執行(QStringLiteral("INSERT INTO ") + c.表頭表 +
            " (單號, 日期) VALUES ('113019999', '1130101')");
    QString 錯誤;
    EXPECT_EQ(取得單號流水號(cs(), GetParam(), &錯誤), QString());
    EXPECT_EQ(錯誤, 單號用盡訊息);
}

TEST_P(庫存調整測試, 兩站同一提案取得兩個單號) {
    const QString 提案 = 取得單號流水號(cs(), GetParam());
    ASSERT_EQ(提案, QStringLiteral("113010001"));
    auto 甲 = 新增(slip(提案, {line("P1", "1")}), 提案);
    auto 乙 = 新增(slip(提案, {line("P1", "2")}), 提案);
    ASSERT_TRUE(甲.成功了());
    ASSERT_TRUE(乙.成功了()) << 乙.訊息.toStdString();
    EXPECT_EQ(甲.單號, QStringLiteral("113010001"));
    EXPECT_EQ(乙.單號, QStringLiteral("113010002"));
    EXPECT_EQ(庫存(QStringLiteral("P1")), 預期(10, 3));
    // a typed number is kept, and refused when taken
    auto 丙 =
        新增(slip(QStringLiteral("113010001"), {line("P1", "1")}), QStringLiteral("113010003"));
    EXPECT_EQ(丙.結果值, 結果::單號重複);
}

TEST_P(庫存調整測試, 查詢清單與產品查找) {
    ASSERT_TRUE(
        新增(slip(QStringLiteral("Q1"), {line("P1", "1"), line("P3", "2")}, "1130105")).成功了());
    ASSERT_TRUE(新增(slip(QStringLiteral("Q2"), {line("P1", "3")}, "1130110")).成功了());
    執行(QStringLiteral("INSERT INTO ") + 設定(GetParam()).表頭表 +
         " (單號, 日期, 備註) VALUES ('Q3', '1130112', '100%')");
    資料庫連線 cn(cs());
    auto 單號們 = [&](int 選項, const QString& t, const QString& 起 = "1130101",
                      const QString& 末 = "1130131") {
        const 資料集 rs = 查詢清單(cn, GetParam(), 選項, t, 起, 末);
        QStringList l;
        for (const auto& 列 : rs.全部列())
            l << 列.value(0).toString() + ":" + 列.value(2).toString();
        return l;
    };
    EXPECT_EQ(單號們(0, ""), (QStringList{"Q3:", "Q2:P1", "Q1:P1", "Q1:P3"}));
    EXPECT_EQ(單號們(1, "P3"), QStringList{"Q1:P3"});
    EXPECT_EQ(單號們(1, "3"), QStringList{});  // begins with
    EXPECT_EQ(單號們(2, "1名"), (QStringList{"Q2:P1", "Q1:P1"}));
    // "%" keeps its pattern meaning in this list
    EXPECT_EQ(單號們(3, "%"), (QStringList{"Q3:", "Q2:P1", "Q1:P1", "Q1:P3"}));
    EXPECT_EQ(單號們(3, "0%"), QStringList{"Q3:"});
    EXPECT_EQ(單號們(0, "", "1130106", "1130111"), QStringList{"Q2:P1"});
    const 資料集 標題 = 查詢清單(cn, GetParam(), 0, "", "", "9999999");
    EXPECT_EQ(標題.欄位名稱().first(),
              GetParam() == 種類::出庫 ? QString("出庫單號") : QString("入庫單號"));
    EXPECT_EQ(標題.欄位名稱().last(), QString("H單號"));

    EXPECT_EQ(查詢產品(cn, "P1", false)->名稱, QString("P1名"));
    EXPECT_EQ(查詢產品(cn, "P3名", false)->代號, QString("P3"));
    EXPECT_FALSE(查詢產品(cn, "P9", false).has_value());  // deactivated
    EXPECT_EQ(查詢產品(cn, "P9", true)->庫存, QString("3"));
    EXPECT_FALSE(查詢產品(cn, "P", true).has_value());
}

// The moves search by number from the number shown, which may have been
// deleted or renumbered elsewhere: the neighbour in text order, "" past the
// ends and on an empty table.
TEST_P(庫存調整測試, 依單號移動) {
    資料庫連線 cn(cs());
    using D = 單據移動::方向;
    EXPECT_EQ(移動單號(cn, GetParam(), D::第一筆, {}), "");
    const QString 表 = 設定(GetParam()).表頭表;
    for (const char* 號 : {"113010010", "113010002", "113010009", "112120001"})
        cn.執行(QStringLiteral("INSERT INTO %1 (單號, 日期) VALUES (?, '1130101')").arg(表),
                {QString::fromUtf8(號)});
    struct 例 {
        D 方向;
        const char *從, *到;
    } 例表[] = {
        {D::第一筆, "", "112120001"},         {D::最末筆, "", "113010010"},
        {D::下一筆, "113010002", "113010009"}, {D::上一筆, "113010002", "112120001"},
        {D::下一筆, "113010005", "113010009"},  // gone: the next one after it
        {D::上一筆, "113010005", "113010002"}, {D::下一筆, "113010010", ""},
        {D::上一筆, "112120001", ""},
    };
    for (const 例& c : 例表)
        EXPECT_EQ(移動單號(cn, GetParam(), c.方向, QString::fromUtf8(c.從)), QString::fromUtf8(c.到))
            << int(c.方向) << ' ' << c.從;
}

INSTANTIATE_TEST_SUITE_P(兩種單據, 庫存調整測試, ::testing::Values(種類::出庫, 種類::入庫),
                         [](const auto& info) {
                             return info.param == 種類::出庫 ? std::string("Out")
                                                             : std::string("In");
                         });

}  // namespace
