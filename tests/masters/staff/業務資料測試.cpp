// The staff records on a fixture database: the code and name carried into
// the nine places that keep them, all or nothing; the delete refused by the
// first place that holds the code; the next code; the list query and the
// roster selections.

#include <gtest/gtest.h>

#include <memory>

#include "masters/staff/主檔語法.h"
#include "masters/staff/業務資料.h"
#include "platform/records/查詢條件.h"
#include "support/暫存資料庫.h"

namespace {

// The key columns of each table that keeps a staff code.
QStringList 鍵欄(const QString& 資料表) {
    // The first column listed is the one 讀取使用 searches by. Sales and purchases each serve two of
    // the nine places, so fewer tables than places appear here. A table without its own line falls
    // through to 財產編號, so a place added in a new table needs a line.
    if (資料表 == "銷貨資料") return {"銷貨單號"};
    if (資料表 == "報價作業") return {"報價單號"};
    if (資料表 == "進貨資料") return {"進貨單號"};
    if (資料表 == "客戶資料") return {"客戶代號"};
    if (資料表 == "產品調價記錄") return {"產品代號", "廠商代號"};
    if (資料表 == "廠商詢價記錄") return {"廠商代號", "產品代號"};
    return {"財產編號"};
}

// The column a place copies the staff name into, taken from the first pair of 同步. An empty result
// means the place keeps the code alone, and the helpers below branch on that.
QString 名稱欄(const 連動更新& u) { return u.同步.isEmpty() ? QString() : u.同步.first().first; }

記錄 員工(const QString& 代號, const QString& 名稱) {
    return {{"業務員代號", 代號}, {"業務員名稱", 名稱}, {"司機", "0"}};
}

class 業務資料測試 : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so each one starts with its own
    // database and no staff.
    std::unique_ptr<暫存資料庫> db = std::make_unique<暫存資料庫>();
    QString cs() const { return db->連線字串(); }
    // The tests take tables and columns from this definition instead of repeating them. A place is
    // named by its index, 0 to 8, which is valid in both 改名連動 and 使用中.
    const 資料表定義& d = 業務資料::資料表();

    void 新增(const QString& 代號, const QString& 名稱) {
        記錄程序::新增(cs(), d, 員工(代號, 名稱));
    }
    std::optional<記錄> 讀取(const QString& 代號) { return 記錄程序::讀取(cs(), d, 代號); }

    // A row of the place's table with its own key 鍵, holding 代號 (and the
    // name 名稱 where the place keeps one).
    void 加入使用(int 處, const QString& 鍵, const QString& 代號, const QString& 名稱 = "舊名") {
        const 連動更新& p = d.改名連動.at(處);
        資料庫連線 cn(cs());
        QStringList 欄 = 鍵欄(p.表);
        QVariantList 值;
        // Key columns get the prefix plus their position: "A" fills a two-column key with "A0" and
        // "A1". 讀取使用 relies on this when it looks for the prefix plus "0".
        for (int i = 0; i < 欄.size(); ++i) 值 << 鍵 + QString::number(i);
        欄 << p.欄;
        值 << 代號;
        if (!名稱欄(p).isEmpty()) {
            欄 << 名稱欄(p);
            值 << 名稱;
        }
        // The marks are made after the optional name column is added, as their number must match
        // the columns. Table and column names cannot be bound, so they are put into the text,
        // while the values are bound.
        QStringList 問號;
        for (int i = 0; i < 欄.size(); ++i) 問號 << "?";
        cn.執行(
            QString("INSERT INTO %1 (%2) VALUES (%3)").arg(p.表, 欄.join(", "), 問號.join(", ")),
            值);
    }

    // The code and the name kept by one place in its row of key 鍵.
    QPair<QString, QString> 讀取使用(int 處, const QString& 鍵) {
        const 連動更新& p = d.改名連動.at(處);
        資料庫連線 cn(cs());
        // A place without a name column selects an empty literal instead, so the result has two
        // columns for all places.
        const QString 名 = 名稱欄(p).isEmpty() ? QString("''") : 名稱欄(p);
        auto rs = cn.查詢(
            QString("SELECT %1, %2 FROM %3 WHERE %4 = ?").arg(p.欄, 名, p.表, 鍵欄(p.表).first()),
            {鍵 + "0"});
        // A missing row gives two empty strings, which then fail the caller's comparison of the
        // code.
        if (rs.空的()) return {};
        return {rs.文字(0), rs.文字(1)};
    }
};

}  // namespace

TEST_F(業務資料測試, 表格十七欄依序且代號唯一) {
    資料庫連線 cn(cs());
    // The condition is never true, so the query returns the column names without rows. They must
    // match the definition in order as well as in name.
    auto rs = cn.查詢("SELECT * FROM 業務資料 WHERE 1 = 0");
    EXPECT_EQ(rs.欄位名稱(), d.欄位);
    EXPECT_EQ(rs.欄位數(), 17);
    新增("S001", "甲");
    try {
        新增("S001", "乙");
        // FAIL() records the failure and returns from the test; it throws nothing, so the catch
        // below cannot hide it.
        FAIL() << "a second S001 was stored";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
}

TEST_F(業務資料測試, 九處的次序與名稱) {
    // Both sizes are asserted first because the loop indexes the two lists side by side.
    ASSERT_EQ(d.改名連動.size(), 9);
    ASSERT_EQ(d.使用中.size(), 9);
    const QStringList 名稱 = {
        "『銷貨作業系統-業務』",     "『銷貨作業系統-司機』",     "『報價作業系統』",
        "『進貨作業系統-申購人員』", "『進貨作業系統-採購人員』", "『客戶管理系統』",
        "『產品詢價記錄』",          "『廠商詢價記錄』",          "『財產目錄作業』"};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(d.使用中[i].功能名稱, 名稱[i]) << i;
        EXPECT_EQ(d.使用中[i].表, d.改名連動[i].表) << i;
        EXPECT_EQ(d.使用中[i].欄, d.改名連動[i].欄) << i;
        // With this flag off, a save that changes the name but not the code still reaches the
        // places.
        EXPECT_FALSE(d.改名連動[i].僅改名時) << i;
    }
    EXPECT_TRUE(名稱欄(d.改名連動[0]).isEmpty());
    EXPECT_EQ(名稱欄(d.改名連動[1]), "司機");
}

TEST_F(業務資料測試, 下一代號依數字_空表為0001) {
    EXPECT_EQ(主檔語法::下一代號(cs(), "業務資料", "業務員代號"), "0001");
    新增("9", "甲");
    新增("10", "乙");
    // The keys come in text order, "10" before "9", yet the next code must be 11: the proposal
    // follows the largest number, not the last key.
    EXPECT_EQ(記錄程序::所有鍵(cs(), d), QStringList({"10", "9"}));
    EXPECT_EQ(主檔語法::下一代號(cs(), "業務資料", "業務員代號"), "11");
    // S099 holds the largest number of the three, 99 against 10 and 9. Its letter is kept and 099
    // becomes 100.
    新增("S099", "丙");
    EXPECT_EQ(主檔語法::下一代號(cs(), "業務資料", "業務員代號"), "S100");
}

TEST_F(業務資料測試, 改代號寫入九處_名稱寫入有名稱的八處) {
    新增("S001", "舊名");
    新增("S002", "別人");
    for (int i = 0; i < 9; ++i) {
        // The place number is part of the key because two places can share a table, such as the
        // salesperson and driver of a sale. With one common key their rows would collide.
        加入使用(i, QString("K%1-").arg(i), "S001");
        // A second row per place belongs to S002 and must keep its code, which shows that the
        // cascade touches matching rows only.
        加入使用(i, QString("O%1-").arg(i), "S002", "別人");
    }
    記錄 m = 員工("S100", "新名");
    m["電話1"] = "02-1234";
    // The third argument is the code the record is stored under; the new code travels inside the
    // record.
    記錄程序::更新(cs(), d, "S001", m);
    for (int i = 0; i < 9; ++i) {
        const auto 值 = 讀取使用(i, QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S100") << i;
        EXPECT_EQ(值.second, 名稱欄(d.改名連動[i]).isEmpty() ? "" : "新名") << i;
        EXPECT_EQ(讀取使用(i, QString("O%1-").arg(i)).first, "S002") << i;
    }
    EXPECT_FALSE(讀取("S001"));
    ASSERT_TRUE(讀取("S100"));
    EXPECT_EQ(讀取("S100")->value("電話1").toString(), "02-1234");
}

// Place 0 stores no name, so a pure name change has nothing to alter there. The code must stay
// S001 in all nine.
TEST_F(業務資料測試, 只改名稱_第一處不變其他八處換名) {
    新增("S001", "舊名");
    for (int i = 0; i < 9; ++i) 加入使用(i, QString("K%1-").arg(i), "S001");
    記錄程序::更新(cs(), d, "S001", 員工("S001", "新名"));
    for (int i = 0; i < 9; ++i) {
        const auto 值 = 讀取使用(i, QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S001") << i;
        EXPECT_EQ(值.second, 名稱欄(d.改名連動[i]).isEmpty() ? "" : "新名") << i;
    }
}

TEST_F(業務資料測試, 新代號已被使用_全部復原) {
    新增("S001", "舊名");
    新增("S002", "別人");
    for (int i = 0; i < 9; ++i) 加入使用(i, QString("K%1-").arg(i), "S001");
    try {
        記錄程序::更新(cs(), d, "S001", 員工("S002", "新名"));
        FAIL() << "renamed onto a taken code";
    } catch (const 資料庫錯誤& e) {
        EXPECT_EQ(e.種類(), 錯誤種類::重複鍵);
    }
    // The places and both staff records must read as before. The cascade and the staff record
    // belong to one change, so a duplicate code may not leave part of it stored.
    for (int i = 0; i < 9; ++i) {
        const auto 值 = 讀取使用(i, QString("K%1-").arg(i));
        EXPECT_EQ(值.first, "S001") << i;
        EXPECT_EQ(值.second, 名稱欄(d.改名連動[i]).isEmpty() ? "" : "舊名") << i;
    }
    EXPECT_EQ(讀取("S001")->value("業務員名稱").toString(), "舊名");
    EXPECT_EQ(讀取("S002")->value("業務員名稱").toString(), "別人");
}

TEST_F(業務資料測試, 每一處各以自己的名稱拒絕刪除) {
    for (int i = 0; i < 9; ++i) {
        // Each place gets a staff member of its own, used nowhere else, so the refusal can come
        // from place i alone. D3, for example, is held just by the row K3-0.
        const QString 代號 = QString("D%1").arg(i);
        新增(代號, "名");
        加入使用(i, QString("K%1-").arg(i), 代號);
        const auto r = 記錄程序::刪除(cs(), d, 代號);
        EXPECT_EQ(r.使用中功能, d.使用中[i].功能名稱) << i;
        EXPECT_EQ(r.筆數, 0) << i;
        EXPECT_TRUE(讀取(代號)) << i;
    }
    EXPECT_EQ(記錄程序::使用中訊息(d.使用中[1].功能名稱),
              "『銷貨作業系統-司機』中包含此筆相關資料, 故無法刪除資料!");
}

TEST_F(業務資料測試, 多處使用只說第一處_無人使用才刪除) {
    新增("S001", "名");
    // The fixed asset is stored first, yet the refusal names the customers: the order of the list,
    // 5 before 8, decides and not the order of the rows.
    加入使用(8, "A", "S001");  // fixed assets
    加入使用(5, "C", "S001");  // customers
    EXPECT_EQ(記錄程序::刪除(cs(), d, "S001").使用中功能, "『客戶管理系統』");
    新增("S002", "名");
    // The code is passed with blanks around it and still finds S002; a count of 1 means the row
    // was deleted.
    EXPECT_EQ(記錄程序::刪除(cs(), d, " S002 ").筆數, 1);
    EXPECT_FALSE(讀取("S002"));
}

TEST_F(業務資料測試, 撇號照打照存照比) {
    新增("O'1", "O'Brien");
    加入使用(2, "Q", "O'1");
    // The apostrophe appears in the old code, the new code and the name, so one update covers it
    // in both the search and the stored values.
    記錄程序::更新(cs(), d, "O'1", 員工("O'2", "D'Arcy"));
    EXPECT_EQ(讀取使用(2, "Q").second, "D'Arcy");
    // The refusal also proves that the cascade wrote O'2 into the quotation, since the delete
    // finds it there.
    EXPECT_EQ(記錄程序::刪除(cs(), d, "O'2").使用中功能, "『報價作業系統』");
}

namespace {
// Rows for the query and roster tests: code, name, phone 1, mobile, ID,
// leaving date (Null where "-"), driver.
void 加入名單(const QString& cs) {
    資料庫連線 cn(cs);
    // 0010 stands before 0009, so sorted results must come from the query. The name "陳%_" contains
    // both LIKE wildcards for the search cases.
    const QList<QStringList> 列 = {
        {"0001", "王小明", "02-111", "0911", "A123", "", "1"},
        {"0002", "李明華", "03-222", "-", "B456", "-", "0"},
        {"0003", "張三", "02-333", "0922", "A789", "1120101", "0"},
        {"0010", "陳%_", "04-444", "0933", "C000", "", "0"},
        {"0009", "林五", "-", "0944", "-", "", "0"},
    };
    for (const auto& r : 列) {
        QVariantList v;
        // An invalid QVariant is bound as Null, while an empty string stays an empty string. The
        // filters have to treat the two alike for the leaving date.
        for (const QString& s : r) v << (s == "-" ? QVariant() : QVariant(s));
        cn.執行(
            "INSERT INTO 業務資料 (業務員代號, 業務員名稱, 電話1, 行動電話, 身份證字號, "
            "離職日期, 司機) VALUES (?, ?, ?, ?, ?, ?, ?)",
            v);
    }
}

// The default column is the heading the list query gives the code. The staff roster query keeps
// the table's own name, so its test passes "業務員代號".
QStringList 查詢代號(const QString& cs, const 語法& s, const QString& 欄 = "員工代號") {
    資料庫連線 cn(cs);
    auto rs = cn.查詢(s.sql, s.參數);
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r << rs.文字(欄);
    return r;
}

// The list as the staff form queries it: the panel's status option 0 在職,
// 1 離職, 2 全部.
語法 清單(int 條件, const QString& 文字, int 狀態) {
    // The panel's numbering differs from the one 加入在職條件 expects, so it is translated: 0 becomes 1
    // (employed), 1 becomes 2 (left) and 2 becomes 0 (no filter).
    return 主檔語法::列表語法(業務資料::查詢(), 條件, 文字, [狀態](查詢條件& w) {
        業務資料::加入在職條件(w, 狀態 == 0 ? 1 : 狀態 == 1 ? 2 : 0);
    });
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
    // 條件 picks the searched column: 0 code, 1 name, 2 phone 1, 3 mobile, 4 ID. Codes match from
    // the start, so "000" finds 0009 but not 0010. A lone apostrophe must give an empty list, not
    // an SQL error.
    const 例 例們[] = {
        {0, "", 0, {"0001", "0002", "0009", "0010"}},  // Null 離職日期 counts as employed
        {0, "", 1, {"0003"}},
        {0, "", 2, {"0001", "0002", "0003", "0009", "0010"}},
        {0, "000", 2, {"0001", "0002", "0003", "0009"}},
        {1, "明", 2, {"0001", "0002"}},                // the name anywhere
        {2, "02", 2, {"0001", "0003"}},                // phone 1 from the start only
        {2, "", 2, {"0001", "0002", "0003", "0010"}},  // a Null phone never matches
        {3, "09", 2, {"0001", "0003", "0009", "0010"}},
        {3, "", 2, {"0001", "0003", "0009", "0010"}},
        {4, "A", 2, {"0001", "0003"}},
        {1, "%", 2, {"0010"}},  // typed wildcards match themselves
        {1, "_", 2, {"0010"}},
        {1, "陳%_", 2, {"0010"}},
        {0, "'", 2, {}},
    };
    for (const 例& e : 例們)
        EXPECT_EQ(查詢代號(cs(), 清單(e.條件, e.文字, e.狀態)), e.代號)
            << e.條件 << ' ' << e.文字.toStdString() << ' ' << e.狀態;
}

TEST_F(業務資料測試, 查詢欄位與司機標記) {
    加入名單(cs());
    資料庫連線 cn(cs());
    const auto s = 清單(0, "0001", 2);
    auto rs = cn.查詢(s.sql, s.參數);
    EXPECT_EQ(rs.欄位名稱(), QStringList({"員工代號", "員工姓名", "電話一", "行動電話", "身份字號",
                                          "出生日期", "司機", "H業務員代號"}));
    // The stored "1" of a driver is shown as a "V" in the list.
    EXPECT_EQ(rs.文字("司機"), "V");
    EXPECT_EQ(rs.文字("H業務員代號"), "0001");
    // One width per heading, in the same order. The 0 at the end hides H業務員代號, which carries the
    // record's key.
    EXPECT_EQ(業務資料::查詢().欄寬(), QVector<int>({1200, 1300, 2000, 2000, 1600, 1200, 600, 0}));
}

TEST_F(業務資料測試, 名冊選取_單筆全部範圍與狀態) {
    加入名單(cs());
    struct 例 {
        QString 參數1, 參數2;
        int 選項;
        QStringList 代號;
    };
    // Codes are inclusive at both ends of a range, and the status filter applies on top: from 0002
    // to the open end, option 2 leaves just 0003. Under "-9" with option 2, the Null date of 0002
    // does not count as having left.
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
        EXPECT_EQ(查詢代號(cs(), 業務資料::列印語法(e.參數1, e.參數2, e.選項), "業務員代號"),
                  e.代號)
            << e.參數1.toStdString() << ' ' << e.參數2.toStdString() << ' ' << e.選項;
}

TEST_F(業務資料測試, 員工名冊選取員工資料) {
    {
        資料庫連線 cn(cs());
        cn.執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 離職日期) VALUES ('E2', '乙', '1120101')");
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E1', '甲')");
        // A row with an empty code must not reach the roster, not even under "-9" with every
        // status.
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('', '無代號')");
    }
    // E2 was stored first, so the order E1, E2 has to come from the query.
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("-9", "", 0), "員工代號"),
              QStringList({"E1", "E2"}));
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("-9", "", 1), "員工代號"), QStringList({"E1"}));
    EXPECT_EQ(查詢代號(cs(), 業務資料::員工列印語法("E2", "E9", 0), "員工代號"),
              QStringList({"E2"}));
}
