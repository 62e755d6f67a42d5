// The staff records on a fixture database: the code and name carried into
// the nine places that keep them, all or nothing; the delete refused by the
// first place that holds the code; the list query and the roster selections.

#include <gtest/gtest.h>

#include <memory>

#include "masters/staff/業務資料.h"
#include "support/暫存資料庫.h"

using 業務資料::業務員;

namespace {

// The key columns of each table that keeps a staff code.
QStringList 鍵欄(const QString& 資料表) {
    if (資料表 == "銷貨資料") return {"銷貨單號"};
    if (資料表 == "報價作業") return {"報價單號"};
    if (資料表 == "進貨資料") return {"進貨單號"};
    if (資料表 == "客戶資料") return {"客戶代號"};
    if (資料表 == "產品調價記錄") return {"產品代號", "廠商代號"};
    if (資料表 == "廠商詢價記錄") return {"廠商代號", "產品代號"};
    return {"財產編號"};
}

業務員 員工(const QString& 代號, const QString& 名稱) {
    業務員 m;
    m.業務員代號 = 代號;
    m.業務員名稱 = 名稱;
    m.司機 = "0";
    return m;
}

class 業務資料測試 : public ::testing::Test {
  protected:
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }

    // A row of the place's table with its own key 鍵, holding 代號 (and the
    // name 名稱 where the place keeps one).
    void 加入使用(const 業務資料::使用處& p, const QString& 鍵, const QString& 代號,
                  const QString& 名稱 = "舊名") {
        資料庫連線 cn(cs());
        QStringList 欄 = 鍵欄(p.資料表);
        QVariantList 值;
        for (int i = 0; i < 欄.size(); ++i) 值 << 鍵 + QString::number(i);
        欄 << p.代號欄;
        值 << 代號;
        if (!p.名稱欄.isEmpty()) {
            欄 << p.名稱欄;
            值 << 名稱;
        }
        QStringList 問號;
        for (int i = 0; i < 欄.size(); ++i) 問號 << "?";
        cn.執行(QString("INSERT INTO %1 (%2) VALUES (%3)")
                    .arg(p.資料表, 欄.join(", "), 問號.join(", ")),
                值);
    }

    // The code and the name kept by one place in its row of key 鍵.
    QPair<QString, QString> 讀取使用(const 業務資料::使用處& p, const QString& 鍵) {
        資料庫連線 cn(cs());
        const QString 名稱欄 = p.名稱欄.isEmpty() ? QString("''") : p.名稱欄;
        auto rs = cn.查詢(QString("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                              .arg(p.代號欄, 名稱欄, p.資料表, 鍵欄(p.資料表).first()),
                          {鍵 + "0"});
        if (rs.空的()) return {};
        return {rs.文字(0), rs.文字(1)};
    }

    int 筆數(const QString& 資料表) {
        資料庫連線 cn(cs());
        return cn.單值("SELECT COUNT(*) FROM " + 資料表).toInt();
    }
};

}  // namespace

TEST_F(業務資料測試, 表格十七欄依序且代號唯一) {
    資料庫連線 cn(cs());
    auto rs = cn.查詢("SELECT * FROM 業務資料 WHERE 1 = 0");
    EXPECT_EQ(rs.欄位名稱(), 業務資料::欄位());
    EXPECT_EQ(rs.欄位數(), 17);
    業務資料::新增(cs(), 員工("S001", "甲"));
    try {
        業務資料::新增(cs(), 員工("S001", "乙"));
        FAIL() << "a second S001 was stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
}

TEST_F(業務資料測試, 新增讀回每欄去空白_空值讀成空字串) {
    業務員 m;
    const QStringList 欄 = 業務資料::欄位();
    QStringList v;
    for (int i = 0; i < 欄.size(); ++i) v << QString(" 值%1 ").arg(i);
    m = {v[0], v[1], v[2],  v[3],  v[4],  v[5],  v[6],  v[7], v[8],
         v[9], v[10], v[11], v[12], v[13], v[14], v[15], v[16]};
    業務資料::新增(cs(), m);
    auto r = 業務資料::讀取(cs(), "值0");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->業務員名稱, "值1");
    EXPECT_EQ(r->EMAIL, "值14");
    EXPECT_EQ(r->司機, "值16");
    {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 業務資料 (業務員代號) VALUES ('N1')");
    }
    auto n = 業務資料::讀取(cs(), " N1 ");
    ASSERT_TRUE(n);
    EXPECT_EQ(n->業務員名稱, "");
    EXPECT_FALSE(業務資料::讀取(cs(), "none"));
}

TEST_F(業務資料測試, 代號依文字排序_下一代號依數字) {
    業務資料::新增(cs(), 員工("9", "甲"));
    業務資料::新增(cs(), 員工("10", "乙"));
    EXPECT_EQ(業務資料::所有代號(cs()), QStringList({"10", "9"}));
    EXPECT_EQ(業務資料::下一代號(cs()), "11");
}

TEST_F(業務資料測試, 改代號寫入九處_名稱寫入有名稱的八處) {
    const auto& 處 = 業務資料::使用處清單();
    ASSERT_EQ(處.size(), 9);
    業務資料::新增(cs(), 員工("S001", "舊名"));
    業務資料::新增(cs(), 員工("S002", "別人"));
    for (int i = 0; i < 處.size(); ++i) {
        加入使用(處[i], QString("K%1-").arg(i), "S001");
        加入使用(處[i], QString("O%1-").arg(i), "S002", "別人");
    }
    業務員 m = 員工("S100", "新名");
    m.電話1 = "02-1234";
    業務資料::更新(cs(), "S001", m);
    for (int i = 0; i < 處.size(); ++i) {
        const auto 值 = 讀取使用(處[i], QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S100") << i;
        EXPECT_EQ(值.second, 處[i].名稱欄.isEmpty() ? "" : "新名") << i;
        const auto 別 = 讀取使用(處[i], QString("O%1-").arg(i));
        EXPECT_EQ(別.first, "S002") << i;
    }
    EXPECT_FALSE(業務資料::讀取(cs(), "S001"));
    ASSERT_TRUE(業務資料::讀取(cs(), "S100"));
    EXPECT_EQ(業務資料::讀取(cs(), "S100")->電話1, "02-1234");
}

TEST_F(業務資料測試, 只改名稱_第一處不變其他八處換名) {
    const auto& 處 = 業務資料::使用處清單();
    業務資料::新增(cs(), 員工("S001", "舊名"));
    for (int i = 0; i < 處.size(); ++i) 加入使用(處[i], QString("K%1-").arg(i), "S001");
    業務資料::更新(cs(), "S001", 員工("S001", "新名"));
    for (int i = 0; i < 處.size(); ++i) {
        const auto 值 = 讀取使用(處[i], QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S001") << i;
        EXPECT_EQ(值.second, 處[i].名稱欄.isEmpty() ? "" : "新名") << i;
    }
}

TEST_F(業務資料測試, 新代號已被使用_全部復原) {
    const auto& 處 = 業務資料::使用處清單();
    業務資料::新增(cs(), 員工("S001", "舊名"));
    業務資料::新增(cs(), 員工("S002", "別人"));
    for (int i = 0; i < 處.size(); ++i) 加入使用(處[i], QString("K%1-").arg(i), "S001");
    try {
        業務資料::更新(cs(), "S001", 員工("S002", "新名"));
        FAIL() << "renamed onto a taken code";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    for (int i = 0; i < 處.size(); ++i) {
        const auto 值 = 讀取使用(處[i], QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S001") << i;
        EXPECT_EQ(值.second, 處[i].名稱欄.isEmpty() ? "" : "舊名") << i;
    }
    EXPECT_EQ(業務資料::讀取(cs(), "S001")->業務員名稱, "舊名");
    EXPECT_EQ(業務資料::讀取(cs(), "S002")->業務員名稱, "別人");
}

TEST_F(業務資料測試, 已刪除的員工更新失敗_不留任何變更) {
    const auto& 處 = 業務資料::使用處清單();
    加入使用(處[5], "K", "GONE");
    EXPECT_THROW(業務資料::更新(cs(), "GONE", 員工("NEW", "名")), 資料庫錯誤);
    EXPECT_EQ(讀取使用(處[5], "K").first, "GONE");
    EXPECT_FALSE(業務資料::讀取(cs(), "NEW"));
}

TEST_F(業務資料測試, 每一處各以自己的名稱拒絕刪除) {
    const auto& 處 = 業務資料::使用處清單();
    const QStringList 名稱 = {"『銷貨作業系統-業務』",     "『銷貨作業系統-司機』",
                              "『報價作業系統』",           "『進貨作業系統-申購人員』",
                              "『進貨作業系統-採購人員』", "『客戶管理系統』",
                              "『產品詢價記錄』",           "『廠商詢價記錄』",
                              "『財產目錄作業』"};
    for (int i = 0; i < 處.size(); ++i) {
        const QString 代號 = QString("D%1").arg(i);
        業務資料::新增(cs(), 員工(代號, "名"));
        加入使用(處[i], QString("K%1-").arg(i), 代號);
        EXPECT_EQ(業務資料::刪除(cs(), 代號), 名稱[i]) << i;
        EXPECT_TRUE(業務資料::讀取(cs(), 代號)) << i;
    }
}

TEST_F(業務資料測試, 多處使用只說第一處_無人使用才刪除) {
    const auto& 處 = 業務資料::使用處清單();
    業務資料::新增(cs(), 員工("S001", "名"));
    加入使用(處[8], "A", "S001");  // fixed assets
    加入使用(處[5], "C", "S001");  // customers
    EXPECT_EQ(業務資料::刪除(cs(), "S001"), "『客戶管理系統』");
    業務資料::新增(cs(), 員工("S002", "名"));
    EXPECT_EQ(業務資料::刪除(cs(), " S002 "), "");
    EXPECT_FALSE(業務資料::讀取(cs(), "S002"));
    EXPECT_EQ(筆數("業務資料"), 1);
}

TEST_F(業務資料測試, 撇號照打照存照比) {
    業務資料::新增(cs(), 員工("O'1", "O'Brien"));
    加入使用(業務資料::使用處清單()[2], "Q", "O'1");
    業務資料::更新(cs(), "O'1", 員工("O'2", "D'Arcy"));
    EXPECT_EQ(讀取使用(業務資料::使用處清單()[2], "Q").second, "D'Arcy");
    EXPECT_EQ(業務資料::刪除(cs(), "O'2"), "『報價作業系統』");
}

namespace {
// Rows for the query and roster tests: code, name, phone 1, mobile, ID,
// leaving date (Null where "-"), driver.
void 加入名單(const QString& cs) {
    資料庫連線 cn(cs);
    const QList<QStringList> 列 = {
        {"0001", "王小明", "02-111", "0911", "A123", "", "1"},
        {"0002", "李明華", "03-222", "-", "B456", "-", "0"},
        {"0003", "張三", "02-333", "0922", "A789", "1120101", "0"},
        {"0010", "陳%_", "04-444", "0933", "C000", "", "0"},
        {"0009", "林五", "-", "0944", "-", "", "0"},
    };
    for (const auto& r : 列) {
        QVariantList v;
        for (const QString& s : r) v << (s == "-" ? QVariant() : QVariant(s));
        cn.執行("INSERT INTO 業務資料 (業務員代號, 業務員名稱, 電話1, 行動電話, 身份證字號, "
                "離職日期, 司機) VALUES (?, ?, ?, ?, ?, ?, ?)",
                v);
    }
}

QStringList 查詢代號(const QString& cs, const 業務資料::語法& s, const QString& 欄 = "員工代號") {
    資料庫連線 cn(cs);
    auto rs = cn.查詢(s.sql, s.參數);
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}
}  // namespace

TEST_F(業務資料測試, 查詢條件與在職離職篩選) {
    加入名單(cs());
    struct 例 {
        int 條件;
        QString 文字;
        int 狀態;
        QStringList 代號;
    };
    const 例 例們[] = {
        {0, "", 0, {"0001", "0002", "0009", "0010"}},  // Null 離職日期 counts as employed
        {0, "", 1, {"0003"}},
        {0, "", 2, {"0001", "0002", "0003", "0009", "0010"}},
        {0, "000", 2, {"0001", "0002", "0003", "0009"}},
        {1, "明", 2, {"0001", "0002"}},        // the name anywhere
        {2, "02", 2, {"0001", "0003"}},        // phone 1 from the start only
        {2, "", 2, {"0001", "0002", "0003", "0010"}},  // a Null phone never matches
        {3, "09", 2, {"0001", "0003", "0009", "0010"}},
        {3, "", 2, {"0001", "0003", "0009", "0010"}},
        {4, "A", 2, {"0001", "0003"}},
        {1, "%", 2, {"0010"}},                 // typed wildcards match themselves
        {1, "_", 2, {"0010"}},
        {1, "陳%_", 2, {"0010"}},
        {0, "'", 2, {}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查詢代號(cs(), 業務資料::查詢語法(e.條件, e.文字, e.狀態)), e.代號)
            << e.條件 << ' ' << e.文字.toStdString() << ' ' << e.狀態;
}

TEST_F(業務資料測試, 查詢欄位與司機標記) {
    加入名單(cs());
    資料庫連線 cn(cs());
    const auto s = 業務資料::查詢語法(0, "0001", 2);
    auto rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.欄位名稱(), QStringList({"員工代號", "員工姓名", "電話一", "行動電話", "身份字號",
                                          "出生日期", "司機", "H業務員代號"}));
    EXPECT_EQ(rs.文字("司機"), "V");
    EXPECT_EQ(rs.文字("H業務員代號"), "0001");
    EXPECT_EQ(業務資料::查詢欄寬(), QVector<int>({1200, 1300, 2000, 2000, 1600, 1200, 600, 0}));
}

TEST_F(業務資料測試, 名冊選取_單筆全部範圍與狀態) {
    加入名單(cs());
    struct 例 {
        QString 參數1, 參數2;
        int 選項;
        QStringList 代號;
    };
    const 例 例們[] = {
        {"-9", "", 0, {"0001", "0002", "0003", "0009", "0010"}},
        {"-9", "", 1, {"0001", "0002", "0009", "0010"}},
        {"-9", "", 2, {"0003"}},
        {"-8", "0003", 0, {"0003"}},
        {"-8", "0003", 1, {}},
        {"0002", "0009", 0, {"0002", "0003", "0009"}},
        {"0002", "zzzzzzzzzz", 2, {"0003"}},
        {"0009", "0002", 0, {}},  // first above last: nobody
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查詢代號(cs(), 業務資料::列印語法(e.參數1, e.參數2, e.選項), "業務員代號"), e.代號)
            << e.參數1.toStdString() << ' ' << e.參數2.toStdString() << ' ' << e.選項;
}

TEST_F(業務資料測試, 員工名冊選取員工資料) {
    {
        資料庫連線 cn(cs());
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 離職日期) VALUES ('E2', '乙', '1120101')");
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E1', '甲')");
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('', '無代號')");
    }
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("-9", "", 0), "員工代號"),
              QStringList({"E1", "E2"}));
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("-9", "", 1), "員工代號"), QStringList({"E1"}));
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("E2", "E9", 0), "員工代號"),
              QStringList({"E2"}));
}
