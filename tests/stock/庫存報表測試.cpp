// The movement query with its signs per kind and the opening balance, the
// lists' range options, and the purchase-sales analysis work table (kinds by
// customer and vendor text, one session's rows apart from another's).

#include <gtest/gtest.h>

#include "platform/database/資料庫.h"
#include "stock/庫存報表.h"
#include "support/暫存資料庫.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

using namespace 庫存報表;

namespace {

class 庫存報表測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P1', '螺絲', '13')");
        執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P2', '螺帽_大', '0')");
        執行(
            "INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量, BOM) VALUES ('K1', '套組', '0', "
            "'Y')");
        執行(
            "INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量) "
            "VALUES ('K1', 1, 'P2', '螺帽_大', 4)");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲公司')");
        執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C2', '乙公司')");
        執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '丙行')");
        // before the period: stock-in 10 (opening balance of P1)
        調整("入庫", "I0", "1121220", "P1", "10");
        // the period: purchase +5, sale -3, return +1
        進貨("B1", "1130102", "P1", "5", "11301");
        進貨("B2", "1130103", "P1", "7", "");  // not received: no movement
        銷貨("S1", "銷貨", "1130103", "C1", "P1", "3", "3", "1");
        銷貨("S2", "退貨", "1130104", "C2", "P1", "1", "-1", "1");
        // a sale taken from the bill of materials: the component moves
        銷貨("S3", "銷貨", "1130105", "C1", "K1", "2", "2", "2");
        // a stock-out slip made by the sales system still counts
        執行("INSERT INTO 出庫作業 (單號, 日期, 銷貨單號) VALUES ('O1', '1130106', 'S9')");
        執行(
            "INSERT INTO 出庫明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES ('P2', '螺帽_大', "
            "'1.5', 'O1', 1)");
    }
    QString cs() const { return 庫_.連線字串(); }
    void 執行(const char* sql, const QVariantList& p = {}) {
        資料庫連線 cn(cs());
        cn.執行(QString::fromUtf8(sql), p);
    }
    void 調整(const QString& 種, const QString& 號, const QString& 日, const QString& 品,
              const QString& 量) {
        資料庫連線 cn(cs());
        cn.執行(QStringLiteral("INSERT INTO %1作業 (單號, 日期) VALUES (?, ?)").arg(種), {號, 日});
        cn.執行(
            QStringLiteral(
                "INSERT INTO %1明細 (產品代號, 產品名稱, 數量, 單號, 序) VALUES (?, '', ?, ?, 1)")
                .arg(種),
            {品, 量, 號});
    }
    void 進貨(const QString& 號, const QString& 日, const QString& 品, const QString& 量,
              const QString& 請款) {
        資料庫連線 cn(cs());
        cn.執行(QStringLiteral(
                    "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 請款年月) "
                    "VALUES (?, 'V1', ?, ?, ?)"),
                {號, 日, 請款.isEmpty() ? QString() : 日, 請款});
        cn.執行(
            QStringLiteral("INSERT INTO 進貨明細 (序, 產品代號, 數量, 單位, 單價, 小計, 進貨單號) "
                           "VALUES (1, ?, ?, '個', '2', '10', ?)"),
            {品, 量, 號});
    }
    void 銷貨(const QString& 號, const QString& 別, const QString& 日, const QString& 客,
              const QString& 品, const QString& 量, const QString& 應收, const QString& bom) {
        資料庫連線 cn(cs());
        cn.執行(
            QStringLiteral("INSERT INTO 銷貨資料 (銷貨單號, 單別, 異動日期, 客戶代號, 業務員代號) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {號, 別, 日, 客,
             客 == QStringLiteral("C1") ? QStringLiteral("E1") : QStringLiteral("E2")});
        cn.執行(
            QStringLiteral("INSERT INTO 銷貨明細 (序, 產品代號, 數量, 應收數量, 單位, 單價, 小計, "
                           "BOM扣庫存, 銷貨單號) VALUES (1, ?, ?, ?, '個', '4', '12', ?, ?)"),
            {品, 量, 應收, bom, 號});
    }
    QStringList 異動(const 列印參數& p) {
        資料庫連線 cn(cs());
        const 語法 s = 異動表語法(p);
        資料集 rs = cn.查詢(s.sql, s.參數);
        QStringList r;
        for (const auto& 列 : rs.全部列())
            r << 列.value(0).toString() + "|" + 列.value(4).toString() + "|" +
                     列.value(5).toString() + "|" + 資料庫::數字文字(列.value(6).toDouble());
        return r;
    }

    暫存資料庫 庫_;
};

TEST_F(庫存報表測試, 異動表的種類與正負) {
    const auto p = 異動表參數("", "", "", "", "");
    EXPECT_EQ(p.參數6, QStringLiteral("9999999"));
    EXPECT_EQ(p.參數2, QString(15, 'z'));
    EXPECT_EQ(異動(p), (QStringList{"P1|入庫|I0|10", "P1|採購|B1|5", "P1|銷貨|S1|-3",
                                    "P1|退貨|S2|1", "P2|銷貨|S3|-8", "P2|出庫|O1|-1.5"}));
    // the sum of every product's rows is its stock as the postings left it
    資料庫連線 cn(cs());
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P1", "9999999"), 13);
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P2", "9999999"), -9.5);
    EXPECT_DOUBLE_EQ(期初庫存(cn, "K1", "9999999"), 0);
}

// A line that moved its components shows what its save moved, not what the
// list says now: the running balance meets the stock after a list edit.
TEST_F(庫存報表測試, 異動表依明細記下的元件異動) {
    執行("INSERT INTO 產品資料 (產品代號, 產品名稱, 庫存數量) VALUES ('P3', '墊片', '0')");
    // S3 took 2 × 4 of P2; then K1's list became P2 × 1 and P3 × 5.
    執行("INSERT INTO 銷貨明細元件 (銷貨單號, 序, 元件序, 產品代號, 子產品代號, 異動數量) "
         "VALUES ('S3', 1, 1, 'K1', 'P2', '-8')");
    執行("UPDATE 產品明細 SET 使用量 = 1");
    執行("INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 使用量) VALUES ('K1', 2, 'P3', 5)");
    EXPECT_EQ(異動(異動表參數("", "", "P2", "P3", "")),
              (QStringList{"P2|銷貨|S3|-8", "P2|出庫|O1|-1.5"}));
    資料庫連線 cn(cs());
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P2", "9999999"), -9.5);
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P3", "9999999"), 0);
    // A line with nothing kept is read through today's list.
    執行("DELETE FROM 銷貨明細元件");
    EXPECT_EQ(異動(異動表參數("", "", "P2", "P3", "")),
              (QStringList{"P2|銷貨|S3|-2", "P2|出庫|O1|-1.5", "P3|銷貨|S3|-10"}));
}

// A purchase counts once its goods were received: an older file's slip that
// carries a billing month but no 帳款確認 is no purchase yet.
TEST_F(庫存報表測試, 進銷分析的採購須已確認) {
    執行("INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 帳款確認, 請款年月) "
         "VALUES ('B3', 'V1', '1130104', '', '11301')");
    執行("INSERT INTO 進貨明細 (序, 產品代號, 數量, 進貨單號) VALUES (1, 'P1', '9', 'B3')");
    資料庫連線 cn(cs());
    分析條件 c;
    c.產品代號 = "P1";
    c.廠商 = "V1";
    EXPECT_EQ(填入進銷分析(cn, "甲站", c), 1);
    EXPECT_EQ(讀取進銷分析(cn, "甲站").文字("單號"), "B1");
    EXPECT_EQ(合計進銷分析(cn, "甲站").進貨數量, "5");
}

TEST_F(庫存報表測試, 條件與期初庫存) {
    資料庫連線 cn(cs());
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P1", "1130101"), 10);
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P1", ""), 0);
    EXPECT_DOUBLE_EQ(期初庫存(cn, "P9", "1130101"), 0);
    // the last code typed is padded with "z" to 15: "P1" reaches P1 but not P2
    EXPECT_EQ(異動(異動表參數("1130101", "1130131", "", "P1", "")).size(), 3);
    EXPECT_EQ(異動表參數("", "", "", "P1", "").參數2, QStringLiteral("P1zzzzzzzzzzzzz"));
    // the name matches anywhere and "_" is literal
    EXPECT_EQ(異動(異動表參數("", "", "", "", "帽_")).size(), 2);
    EXPECT_EQ(異動(異動表參數("", "", "", "", "螺_")).size(), 0);
    EXPECT_EQ(單別字("1銷貨"), QStringLiteral("銷貨"));
    EXPECT_EQ(單別字("入"), QStringLiteral("入"));
}

TEST_F(庫存報表測試, 明細表的列印範圍) {
    調整("出庫", "O2", "1130201", "P1", "2");
    調整("出庫", "O3", "1130301", "P2", "4");
    資料庫連線 cn(cs());
    auto 單號們 = [&](列印範圍 r, const 列印參數& p, const QString& 號 = {}) {
        const 語法 s = 明細表語法(庫存調整::種類::出庫, r, 號, p);
        QStringList l;
        const 資料集 rs = cn.查詢(s.sql, s.參數);
        for (const auto& 列 : rs.全部列()) l << 列.value(0).toString();
        return l;
    };
    列印參數 p;
    p.參數5 = "1130115";
    p.參數6 = "1130228";
    EXPECT_EQ(單號們(列印範圍::單筆, p, "O3"), QStringList{"O3"});
    EXPECT_EQ(單號們(列印範圍::全部, p), (QStringList{"O1", "O2", "O3"}));
    EXPECT_EQ(單號們(列印範圍::範圍, p), QStringList{"O2"});
    p.參數5.clear();
    p.參數6.clear();
    p.參數1 = "P2";
    EXPECT_EQ(單號們(列印範圍::範圍, p), (QStringList{"O1", "O3"}));
}

TEST_F(庫存報表測試, 進銷分析的種類與各工作階段) {
    資料庫連線 cn(cs());
    struct 例 {
        const char* 客戶;
        const char* 廠商;
        QStringList 單別;
    };
    const QVector<例> 例們 = {
        {"", "", {"入庫", "採購", "銷貨", "退貨"}},
        {"", "丙", {"採購"}},
        {"", "V9", {}},
        {"甲", "", {"銷貨"}},
        {"C", "", {"銷貨", "退貨"}},
        {"C2", "V1", {"入庫", "採購", "退貨"}},
    };
    for (const auto& e : 例們) {
        SCOPED_TRACE(std::string(e.客戶) + "/" + e.廠商);
        分析條件 c;
        c.產品代號 = "P1";
        c.客戶 = e.客戶;
        c.廠商 = e.廠商;
        填入進銷分析(cn, "甲站", c);
        QStringList 別;
        const 資料集 rs = 讀取進銷分析(cn, "甲站");
        for (const auto& 列 : rs.全部列()) 別 << 列.value(0).toString();
        EXPECT_EQ(別, e.單別);
    }
    // the period and the own-salesperson restriction
    分析條件 c;
    c.產品代號 = "P1";
    c.日期起 = "1130101";
    c.日期末 = "1130131";
    EXPECT_EQ(填入進銷分析(cn, "甲站", c), 3);
    auto 合 = 合計進銷分析(cn, "甲站");
    EXPECT_EQ(合.進貨數量, "5");
    EXPECT_EQ(合.銷貨數量, "2");  // 3 sold, 1 returned
    EXPECT_EQ(合.結餘, "3");
    c.限本人客戶 = true;
    c.業務員代號 = "E1";
    // another workstation's analysis neither sees nor clears these rows
    分析條件 乙;
    乙.產品代號 = "P2";
    EXPECT_EQ(填入進銷分析(cn, "乙站", 乙), 1);
    EXPECT_EQ(填入進銷分析(cn, "甲站", c), 2);
    EXPECT_EQ(讀取進銷分析(cn, "乙站").RecordCount(), 1);
    EXPECT_EQ(讀取進銷分析(cn, "乙站").文字("銷貨數量"), "1.5");
    EXPECT_EQ(合計進銷分析(cn, "乙站").結餘, "-1.5");
    EXPECT_EQ(合計進銷分析(cn, "丙站").進貨數量, "0");
}

}  // namespace
