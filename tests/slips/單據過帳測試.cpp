// The slip posting kit on a real database file: stock texts, numbering inside
// the transaction, the bill-of-materials decision, stock moves by flag, the
// voucher writer, the change log and the failure path.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "slips/傳票過帳.h"
#include "slips/單據交易.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"
#include "slips/庫存過帳.h"
#include "support/查詢計畫.h"
#include "單據測試資料.h"

namespace {

TEST(庫存文字, 兩位小數去尾零) {
    const struct {
        double 值;
        const char* 文字;
    } 例[] = {{12.5, "12.5"},     {7, "7"},     {-2.25, "-2.25"}, {10 - 2.3456, "7.65"},
              {2.675, "2.68"},    {1 - 1, "0"}, {-0.001, "0"},    {14.499, "14.5"},
              {0.1 + 0.2, "0.3"}, {-3, "-3"}};
    for (const auto& e : 例) EXPECT_EQ(庫存過帳::庫存文字(e.值), QString::fromUtf8(e.文字)) << e.值;
}

TEST(單據編號, 前置與尾碼) {
    const QDate 今天(2025, 5, 31);
    EXPECT_EQ(單據編號::前置("1140415", true, false, 今天), "11404");
    EXPECT_EQ(單據編號::前置(" 1140415 ", true, true, 今天), "1140415");
    EXPECT_EQ(單據編號::前置("", true, false, 今天), "11405");
    EXPECT_EQ(單據編號::前置("1140415", false, true, 今天), "1140531");
    EXPECT_EQ(單據編號::前置("", true, false, QDate(2010, 1, 2)), "09901");
    EXPECT_EQ(單據編號::尾碼數值("012A"), 12);
    EXPECT_EQ(單據編號::尾碼數值(" 7"), 7);
    EXPECT_EQ(單據編號::尾碼數值("AB"), 0);
}

class 過帳 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};
    單號規則 規則{"銷貨資料", "銷貨單號", "銷貨單號已用完, 無法新增!"};
    void 加單(const QString& 單號) {
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES (?)", {單號});
    }
};

TEST_F(過帳, 下一單號依前置最高者) {
    const struct {
        QStringList 已有;
        const char* 前置;
        bool 依日;
        const char* 結果;
    } 例[] = {
        {{}, "11405", false, "114050001"},
        {{}, "1140531", true, "114053101"},
        {{"114050012", "114050041"}, "11405", false, "114050042"},
        {{"114050041", "114060099"}, "11406", false, "114060100"},
        // A tail that is not all digits is no serial of the series.
        {{"11405012A"}, "11405", false, "114050001"},
        {{"114050007", "11405A-01", "11405ZZZZ"}, "11405", false, "114050008"},
        {{"114050007 ", "11405009"}, "11405", false, "114050008"},  // blanks at the end; too short
        // A monthly number of the 5th begins with that day's daily prefix.
        {{"114050512"}, "1140505", true, "114050513"},
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 銷貨資料");
        for (const auto& s : e.已有) 加單(s);
        EXPECT_EQ(單據編號::下一單號(cn, 規則, e.前置, e.依日), QString::fromUtf8(e.結果))
            << e.前置;
    }
}

// A clerk's typed number whose tail is not digits, in the month of every
// kind of slip that takes typed numbers, never stops the next ones: each new
// number of the month is one above the highest serial, and none is taken.
TEST_F(過帳, 手打非數字尾碼不擋下一單號) {
    for (const char* 表 : {"銷貨資料", "進貨資料", "報價作業"}) {
        const QString 欄 = QString::fromUtf8(表) == "報價作業" ? QString("報價單號")
                                                               : QString(表).left(2) + "單號";
        SCOPED_TRACE(表);
        const 單號規則 r{表, 欄, "用完!", 0, 9};
        cn.執行(QString("INSERT INTO %1 (%2) VALUES ('11403A-01')").arg(表, 欄));
        EXPECT_EQ(單據編號::下一單號(cn, r, "11403", false), "114030001");
        cn.執行(QString("INSERT INTO %1 (%2) VALUES ('114030001'), ('1140305A1')").arg(表, 欄));
        EXPECT_EQ(單據編號::下一單號(cn, r, "11403", false), "114030002");
        EXPECT_EQ(單據編號::下一單號(cn, r, "1140305", true), "114030501");
    }
}

// A number never comes out wider than its series or its column holds: a
// prefix longer than a date, on a series of 9 characters or on a column
// that declares its length.
TEST_F(過帳, 單號不超過欄位寬度) {
    cn.執行("CREATE TABLE 窄單 (單號 VARCHAR(10) PRIMARY KEY)");
    const struct {
        單號規則 規則;
        const char* 前置;
        bool 依日;
        const char* 結果;  // nullptr: refused with 用完訊息
    } 例[] = {
        {{"銷貨資料", "銷貨單號", "用完!", 0, 9}, "1140531", true, "114053101"},
        {{"銷貨資料", "銷貨單號", "用完!", 0, 9}, "11405310", true, nullptr},
        {{"銷貨資料", "銷貨單號", "用完!", 0, 9}, "114053", false, nullptr},
        {{"窄單", "單號", "用完!", 3}, "1140531", true, "1140531001"},
        {{"窄單", "單號", "用完!", 3}, "11405311", true, nullptr},
        {{"窄單", "單號", "用完!", 0, 12}, "11405311", true, "1140531101"},
        {{"窄單", "單號", "用完!", 0, 12}, "114053111", true, nullptr},
        // No length declared and none given: the width of the numbering only.
        {{"銷貨資料", "銷貨單號", "用完!"}, "11405310", true, "1140531001"},
    };
    for (const auto& e : 例) {
        if (e.結果) {
            EXPECT_EQ(單據編號::下一單號(cn, e.規則, e.前置, e.依日), QString::fromUtf8(e.結果)) << e.前置;
            continue;
        }
        try {
            const QString n = 單據編號::下一單號(cn, e.規則, e.前置, e.依日);
            ADD_FAILURE() << e.前置 << " gave " << n.toStdString();
        } catch (const 單據失敗& x) {
            EXPECT_EQ(x.訊息(), "用完!") << e.前置;
        }
    }
}

TEST_F(過帳, 序號用完時拒絕) {
    加單("114059999");
    try {
        單據編號::下一單號(cn, 規則, "11405", false);
        FAIL();
    } catch (const 單據失敗& e) {
        EXPECT_EQ(e.訊息(), "銷貨單號已用完, 無法新增!");
    }
    加單("114053199");
    EXPECT_THROW(單據編號::下一單號(cn, 規則, "1140531", true), 單據失敗);
    cn.執行("INSERT INTO 轉帳傳票作業 (ID) VALUES ('11405319999')");
    try {
        單據編號::下一傳票ID(cn, "1140531");
        FAIL();
    } catch (const 單據失敗& e) {
        EXPECT_EQ(e.訊息(), "傳票單號已用完!");
    }
    EXPECT_EQ(單據編號::下一傳票ID(cn, "1140601"), "11406010001");
}

// The next voucher ID counts only IDs of the date with a four-digit tail: a
// typed ID of that date never makes every posting of the day draw a taken one.
TEST_F(過帳, 下一傳票ID只看四位數字尾碼) {
    const struct {
        QStringList 已有;
        const char* 結果;
    } 例[] = {
        {{}, "11305120001"},
        {{"11305120001", "1130512ABCD"}, "11305120002"},
        {{"11305120041", "1130512004A", "1130512 999"}, "11305120042"},
        {{"11305120007", "113051299999", "1130512999"}, "11305120008"},  // longer, shorter
        {{"1130512ABCD"}, "11305120001"},
        {{"11305110099", "11305130005", "11305120003"}, "11305120004"},  // other dates
        {{"11305120009", "１１３０５１２９９９９"}, "11305120010"},      // full-width digits
    };
    for (const auto& e : 例) {
        cn.執行("DELETE FROM 轉帳傳票作業");
        for (const auto& s : e.已有) cn.執行("INSERT INTO 轉帳傳票作業 (ID) VALUES (?)", {s});
        EXPECT_EQ(單據編號::下一傳票ID(cn, "1130512"), QString::fromUtf8(e.結果))
            << e.已有.join(',').toStdString();
    }
}

// A voucher ID already taken is refused in words, never with the engine's
// text, and the save it ends leaves nothing.
TEST_F(過帳, 傳票單號已被使用時說明而整筆不留) {
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('11305120001', '手打')");
    const auto r =
        單據交易::執行(db.連線字串(), {"銷貨單號或序號重複!", "儲存錯誤"}, [](資料庫連線& c) {
            c.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('S1')");
            傳票過帳::寫入(
                c, "11305120001", "1130512", "銷貨S1",
                {{"1101", "現金", "5", "", "", "4101", "銷貨收入", "5", "", ""}});
        });
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.訊息, 傳票過帳::重複訊息("11305120001"));
    EXPECT_FALSE(r.訊息.contains("UNIQUE")) << r.訊息.toStdString();
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨資料").toInt(), 0);
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業明細").toInt(), 0);
    EXPECT_EQ(cn.單值("SELECT 單號 FROM 轉帳傳票作業").toString(), "手打");
}

// 3213 is the profit the statements work out: a slip's voucher with a side
// on it (a setting naming it, a caller's lines) is refused in words and the
// save it ends leaves nothing, whichever side and however padded.
TEST_F(過帳, 本期損益科目不可過帳) {
    cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
            "SELECT '3213', '本期損益', '31', '股東權益', '貸方' "
            "WHERE NOT EXISTS (SELECT 1 FROM 會計科目資料 WHERE 會計科目 = '3213')");
    struct 案例 {
        const char* 名稱;
        QVector<傳票分錄> 分錄;
        QString 訊息;
    };
    const QVector<案例> 表{
        {"credit on 3213",
         {{"1101", "現金", "1000", "", "", "4101", "銷貨收入", "450.5", "", ""},
          {"", "", "0", "", "", "3213", "本期損益", "549.5", "", ""}},
         "傳票單號「11305120001」序「2」貸方科目「3213」為本期損益, 由報表計算, 無法產生傳票!"},
        {"debit on 3213 with a trailing blank",
         {{"3213 ", "本期損益", "5", "", "", "4101", "銷貨收入", "5", "", ""}},
         "傳票單號「11305120001」序「1」借方科目「3213」為本期損益, 由報表計算, 無法產生傳票!"},
    };
    for (const auto& c : 表) {
        SCOPED_TRACE(c.名稱);
        const auto r =
            單據交易::執行(db.連線字串(), {"銷貨單號或序號重複!", "儲存錯誤"}, [&](資料庫連線& x) {
                x.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('S1')");
                傳票過帳::寫入(x, "11305120001", "1130512", "銷貨S1", c.分錄);
            });
        EXPECT_FALSE(r.成功);
        EXPECT_EQ(r.訊息, c.訊息);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 銷貨資料").toInt(), 0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業").toInt(), 0);
        EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業明細").toInt(), 0);
    }
}

// The decision of a sale line under 設定11: the product covers, else the
// components cover only when every one of them does.
TEST_F(過帳, 元件扣庫存決定) {
    const struct {
        const char* 產品庫存;
        double A庫存, B庫存;
        double 數量;
        bool 出貨, 設定11;
        const char* 旗標;
    } 例[] = {
        {"5", 10, 10, 3, true, true, "1"},   // the product covers
        {"2", 10, 10, 3, true, true, "2"},   // A needs 6, B 3
        {"2", 10, 0, 3, true, true, "1"},    // B short: components do not cover
        {"2", 4, 10, 3, true, true, "1"},    // A short
        {"2", 10, 10, 3, false, true, "1"},  // a return
        {"2", 10, 10, 3, true, false, "1"},  // 設定11 off
        {"", 10, 10, 0, true, true, "1"},    // empty stock covers 0
    };
    加產品(cn, "A", 0);
    加產品(cn, "B", 0);
    加產品(cn, "P", 0);
    加元件(cn, "P", 1, "A", 2);
    加元件(cn, "P", 2, "B ", 1);
    for (const auto& e : 例) {
        cn.執行("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = 'P'",
                {QString::fromUtf8(e.產品庫存)});
        cn.執行("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = 'A'",
                {庫存過帳::庫存文字(e.A庫存)});
        cn.執行("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = 'B'",
                {庫存過帳::庫存文字(e.B庫存)});
        EXPECT_EQ(庫存過帳::決定扣庫存(cn, "P", e.數量, e.出貨, e.設定11),
                  QString::fromUtf8(e.旗標))
            << e.產品庫存 << " " << e.A庫存 << " " << e.B庫存;
    }
    // Without component rows the components never cover; a missing product is "1".
    加產品(cn, "Q", 0);
    EXPECT_FALSE(庫存過帳::元件足夠(cn, "Q", 1));
    EXPECT_EQ(庫存過帳::決定扣庫存(cn, "Q", 1, true, true), "1");
    EXPECT_EQ(庫存過帳::決定扣庫存(cn, "無此", 1, true, true), "1");
    // A component row naming a missing product does not cover.
    加元件(cn, "Q", 1, "無此", 1);
    EXPECT_FALSE(庫存過帳::元件足夠(cn, "Q", 1));
}

// The sales grid's warning: a component is short when what the line needs
// of it is more than its stock; one with no product row has stock 0; a
// product with no component rows has nothing short.
TEST_F(過帳, 元件不缺) {
    加產品(cn, "A", "10");
    加產品(cn, "B", "-1");
    加產品(cn, "P", "0");
    加產品(cn, "K", "0");
    加產品(cn, "M", "0");
    加元件(cn, "P", 1, "A", 2);
    加元件(cn, "M", 1, "無此", 1);
    加元件(cn, "N", 1, "B", 1);
    const struct {
        const char* 產品;
        double 數量;
        bool 不缺;
    } 例[] = {
        {"P", 5, true},      // need 10 of A's 10: enough
        {"P", 5.5, false},   // 11
        {"P", 0, true},      //
        {"K", 100, true},    // no component rows: nothing short
        {"無此", 1, true},   // no product, no rows
        {"M", 0, true},      // a component with no product row, nothing needed
        {"M", 1, false},     // ... needs more than its stock 0
        {"N", 0, false},     // a component already below 0
    };
    for (const auto& e : 例)
        EXPECT_EQ(庫存過帳::元件不缺(cn, QString::fromUtf8(e.產品), e.數量), e.不缺)
            << e.產品 << " " << e.數量;
}

// A sales line's movements kept and taken back: a "2" line keeps what each
// existing component moved, its undo gives back exactly that and drops them;
// with nothing kept it goes through the list as it stands.
TEST_F(過帳, 銷貨行元件異動) {
    加產品(cn, "A", "10");
    加產品(cn, "B", "10");
    加產品(cn, "K", "0");
    加元件(cn, "K", 1, "A", 2);
    加元件(cn, "K", 2, "無此", 1);
    加元件(cn, "K", 3, "B ", 0.5);
    const 庫存過帳::銷貨行 行{"S1", "3", "K", "2"};
    庫存過帳::過帳銷貨行(cn, 行, -3);
    EXPECT_EQ(庫存(cn, "A"), "4");
    EXPECT_EQ(庫存(cn, "B"), "8.5");
    EXPECT_EQ(cn.單值("SELECT group_concat(元件序 || ':' || 子產品代號 || ':' || 異動數量, ' ') "
                      "FROM (SELECT * FROM 銷貨明細元件 WHERE 銷貨單號 = 'S1' AND 序 = 3 "
                      "ORDER BY 元件序)")
                  .toString(),
              "1:A:-6 2:B:-1.5");
    cn.執行("UPDATE 產品明細 SET 使用量 = 9");
    庫存過帳::還原銷貨行(cn, 行, 3);
    EXPECT_EQ(庫存(cn, "A"), "10");
    EXPECT_EQ(庫存(cn, "B"), "10");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨明細元件"), 0);
    // Nothing kept: today's list.
    庫存過帳::還原銷貨行(cn, 行, 1);
    EXPECT_EQ(庫存(cn, "A"), "19");
    EXPECT_EQ(庫存(cn, "B"), "19");
    // A line of its own product keeps nothing and moves the product.
    庫存過帳::過帳銷貨行(cn, {"S1", "4", "K", "1"}, -2);
    EXPECT_EQ(庫存(cn, "K"), "-2");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨明細元件"), 0);
    // Rows whose line is gone: removed; a line that stands keeps its own.
    庫存過帳::過帳銷貨行(cn, 行, -1);
    cn.執行("INSERT INTO 銷貨明細 (序, 產品代號, 數量, BOM扣庫存, 銷貨單號) VALUES "
            "(3, 'K', '1', '2', 'S2')");
    庫存過帳::過帳銷貨行(cn, {"S2", 3, "K", "2"}, -1);
    EXPECT_EQ(庫存過帳::刪除無明細元件異動(cn), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨明細元件 WHERE 銷貨單號 = 'S2'"), 2);
}

// The clean-up after a history deletion passes over the kept movements
// once, each line found by its key, not the lines walked per movement.
TEST_F(過帳, 無明細元件異動依鍵查找明細) {
    const QStringList 計畫 = 查詢計畫(cn, 庫存過帳::無明細元件異動刪除語句());
    const QString 全 = 計畫.join('\n');
    const QStringList 明細 = 讀取步驟(計畫, "銷貨明細");
    ASSERT_EQ(明細.size(), 1) << 全.toStdString();
    EXPECT_TRUE(明細[0].startsWith("SEARCH") && 明細[0].contains("(銷貨單號=? AND 序=?)"))
        << 全.toStdString();
}

TEST_F(過帳, 依旗標移動庫存) {
    const struct {
        const char* 旗標;
        double 變動;
        const char *P, *A, *B;
    } 例[] = {
        {"1", -2, "10.5", "10", "5"}, {"", 2, "14.5", "10", "5"},
        {"2", -3, "12.50", "4", "2"},  // the product itself untouched
        {"2", 2, "12.50", "14", "7"}, {" 1", -12.5, "0", "10", "5"},
    };
    加產品(cn, "A", "10");
    加產品(cn, "B", "5");
    加產品(cn, "P", "12.50");
    加元件(cn, "P", 1, "A", 2);
    加元件(cn, "P", 2, "B", 1);
    for (const auto& e : 例) {
        cn.執行(
            "UPDATE 產品資料 SET 庫存數量 = CASE 產品代號 WHEN 'P' THEN '12.50' WHEN 'A' THEN '10' "
            "ELSE '5' END");
        庫存過帳::移動(cn, "P", QString::fromUtf8(e.旗標), e.變動);
        EXPECT_EQ(庫存(cn, "P"), QString::fromUtf8(e.P)) << e.旗標 << e.變動;
        EXPECT_EQ(庫存(cn, "A"), QString::fromUtf8(e.A)) << e.旗標 << e.變動;
        EXPECT_EQ(庫存(cn, "B"), QString::fromUtf8(e.B)) << e.旗標 << e.變動;
    }
    // A missing product moves nothing and is no error.
    EXPECT_FALSE(庫存過帳::調整產品(cn, "無此", 1));
    // An empty stock field counts 0.
    cn.執行("UPDATE 產品資料 SET 庫存數量 = NULL WHERE 產品代號 = 'A'");
    庫存過帳::移動(cn, "A", "1", 2);
    EXPECT_EQ(庫存(cn, "A"), "2");
}

// The adjustment slips a sales or purchase slip made go with their lines,
// and what those lines moved is moved back: a stock-out line's quantity
// returns, a stock-in line's leaves again. Another slip's adjustment slips,
// and lines that had no header before, stay.
TEST_F(過帳, 連結調整單刪除時取回庫存) {
    const struct {
        庫存過帳::調整單 種類;
        const char *表頭, *明細, *來源, *A, *B;
    } 例[] = {
        {庫存過帳::調整單::出庫, "出庫作業", "出庫明細", "銷貨單號", "13.5", "6"},
        {庫存過帳::調整單::入庫, "入庫作業", "入庫明細", "進貨單號", "6.5", "4"},
    };
    加產品(cn, "A", "10");
    加產品(cn, "B", "5");
    for (const auto& e : 例) {
        SCOPED_TRACE(e.表頭);
        const QString 頭 = QString::fromUtf8(e.表頭), 明 = QString::fromUtf8(e.明細);
        cn.執行("UPDATE 產品資料 SET 庫存數量 = CASE 產品代號 WHEN 'A' THEN '10' ELSE '5' END");
        cn.執行(QString("INSERT INTO %1 (單號, %2) VALUES ('J1', 'S1'), ('J2', 'S1'), "
                        "('J3', 'S2')")
                    .arg(頭, QString::fromUtf8(e.來源)));
        cn.執行(QString("INSERT INTO %1 (單號, 序, 產品代號, 數量) VALUES ('J1', 1, 'A', '2'), "
                        "('J1', 2, ' B ', '1'), ('J1', 3, '無此', '1'), ('J2', 1, 'A', '1.5'), "
                        "('J3', 1, 'A', '7'), ('孤兒', 1, 'B', '9')")
                    .arg(明));
        EXPECT_EQ(庫存過帳::刪除連結調整單(cn, e.種類, "S1"), 2);
        EXPECT_EQ(庫存(cn, "A"), QString::fromUtf8(e.A));
        EXPECT_EQ(庫存(cn, "B"), QString::fromUtf8(e.B));
        EXPECT_EQ(cn.單值(QString("SELECT group_concat(單號) FROM %1").arg(頭)).toString(), "J3");
        EXPECT_EQ(筆數(cn, QString("SELECT count(*) FROM %1").arg(明)), 2);
        EXPECT_EQ(庫存過帳::刪除連結調整單(cn, e.種類, "S1"), 0);
        EXPECT_EQ(庫存(cn, "A"), QString::fromUtf8(e.A));
        cn.執行(QString("DELETE FROM %1").arg(頭));
        cn.執行(QString("DELETE FROM %1").arg(明));
    }
}

TEST_F(過帳, 傳票刪除連同自己的明細_他人的列不動) {
    傳票過帳::寫入(cn, "11405010001", "1140501", "銷貨114050001",
                   {{"1201", "應收帳款", "105", "r", "d", "4101", "銷貨收入", "100", "r", "d"},
                    {"", "", "", "", "", "2301", "銷項稅額", "5", "r", "d"}});
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('孤兒', 1)");
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, 單號) VALUES ('11405010002', '銷貨114050002')");
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO) VALUES ('11405010002', 1)");
    EXPECT_EQ(傳票過帳::讀取ID(cn, "銷貨114050001"), "11405010001");
    EXPECT_TRUE(cn.單值("SELECT 借方代號 FROM 轉帳傳票作業明細 WHERE ID = '11405010001' AND NO = 2")
                    .isNull());
    傳票過帳::刪除(cn, "銷貨114050001");
    // Its own two lines go by its ID; the other voucher's line and a line
    // that had no header before stay.
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細 WHERE ID = '11405010001'"), 0);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業明細"), 2);
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 轉帳傳票作業"), 1);
    EXPECT_EQ(傳票過帳::讀取ID(cn, "銷貨114050001"), "");
}

TEST_F(過帳, 記錄序號取最高加一) {
    const QDateTime t(QDate(2025, 5, 1), QTime(9, 5, 7));
    EXPECT_EQ(單據記錄::記錄時間(t), "1140501-09:05:07");
    EXPECT_EQ(單據記錄::附加(cn, "記錄_銷貨", "銷貨單號", "X", "王", t), 1);
    EXPECT_EQ(單據記錄::附加(cn, "記錄_銷貨", "銷貨單號", "X", "王", t), 2);
    EXPECT_EQ(單據記錄::附加(cn, "記錄_銷貨", "銷貨單號", "X", "王", t), 3);
    cn.執行("DELETE FROM 記錄_銷貨 WHERE 序 = 2");
    EXPECT_EQ(單據記錄::附加(cn, "記錄_銷貨", "銷貨單號", "X", "王", t), 4);
    EXPECT_EQ(單據記錄::改連結(cn, "記錄_銷貨", "銷貨單號", "X", QString("Y")), 3);
}

TEST_F(過帳, 失敗先復原再回報) {
    const auto r = 單據交易::執行(db.連線字串(), {"重複!", "儲存錯誤"}, [](資料庫連線& c) {
        c.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('A')");
        c.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('A')");
    });
    EXPECT_FALSE(r.成功);
    EXPECT_TRUE(r.重複鍵);
    EXPECT_EQ(r.訊息, "重複!");
    EXPECT_EQ(r.標題, "儲存錯誤");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨資料"), 0);
    // The write lock is free again: another connection writes at once.
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('B')");

    const auto r2 = 單據交易::執行(db.連線字串(), {"重複!", "儲存錯誤"}, [](資料庫連線& c) {
        c.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('C')");
        throw 單據失敗("已用完", "警告");
    });
    EXPECT_FALSE(r2.成功);
    EXPECT_EQ(r2.訊息, "已用完");
    EXPECT_EQ(r2.標題, "警告");
    EXPECT_EQ(筆數(cn, "SELECT count(*) FROM 銷貨資料"), 1);
}

// A process killed in the middle of its save leaves nothing: the next
// connection rolls the journal back.
TEST_F(過帳, 中途被終止的儲存不留痕跡) {
    加產品(cn, "P", "10");
    資料庫::清空連線池();
    const QString cs = db.連線字串();
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        單據交易::執行(cs, {"", ""}, [](資料庫連線& c) {
            c.執行("INSERT INTO 銷貨資料 (銷貨單號) VALUES ('K')");
            庫存過帳::移動(c, "P", "1", -3);
            ::kill(::getpid(), SIGKILL);
        });
        ::_exit(1);
    }
    int 狀態 = 0;
    ::waitpid(pid, &狀態, 0);
    ASSERT_TRUE(WIFSIGNALED(狀態));
    資料庫連線 c2(cs);
    EXPECT_EQ(筆數(c2, "SELECT count(*) FROM 銷貨資料"), 0);
    EXPECT_EQ(庫存(c2, "P"), "10");
}

}  // namespace
