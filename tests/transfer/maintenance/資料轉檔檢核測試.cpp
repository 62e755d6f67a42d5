// The maintenance data corrections on the caller's connection: each
// correction on a real database, their undoing with the caller's
// transaction, and the orphan purge kept on its index.

#include "support/查詢計畫.h"
#include "transfer/maintenance/檢核銷貨資料.h"
#include "維護測試夾具.h"

using namespace 維護;

namespace {

// Each seeded table mixes values that need a correction with ones that must survive it, so a
// correction that overwrites too much fails as surely as one that does nothing. GoogleTest builds
// the fixture anew for each test, so the seeding runs again every time.
class 檢核測試 : public 維護測試 {
  protected:
    // The fixed clock decides the leave year: 2026 - 1911 = 115, the year expected in E1's new
    // 員工特休 row.
    檢核測試() : 維護測試(QDateTime(QDate(2026, 3, 7), QTime(9, 0)), QStringLiteral("PC1")) {
        資料庫連線 cn(db.連線字串());
        for (const char* sql :
             {"INSERT INTO 公司基本資料 (公司名稱, 公司簡稱) VALUES ('大大貿易有限公司', NULL)",
              "INSERT INTO 產品資料 (產品代號) VALUES ('P1')",
              "INSERT INTO 產品明細 (產品代號, 序, 子產品代號) VALUES ('P1', 1, 'P2'), ('PX', 1, "
              "'P2')",
              "INSERT INTO 客戶資料 (客戶代號, 統一編號, 行動電話) VALUES ('C1', ' 12345678 ', "
              "'0912')",
              "INSERT INTO 發票列印作業 (發票號碼, 客戶代號, 統一編號) VALUES ('A1', 'C1', NULL), "
              "('A2', 'C1', '87654321'), ('A3', 'C9', '')",
              "INSERT INTO 報價作業 (報價單號, 客戶代號, 稅率別, 行動電話) VALUES "
              "('Q1', 'C1', '', NULL), ('Q2', 'C1', '內稅', '0900'), ('Q3', 'C1', NULL, ' ')",
              "INSERT INTO 員工資料 (員工代號, 事假單位, 病假單位, 曠職單位, 特休天數, 已休天數) "
              "VALUES "
              "('E1', NULL, '時', '', '7', '2'), ('E2', '時', '時', '時', '0', '0'), "
              "('E3', '天', '天', '天', '5', '1')",
              "INSERT INTO 員工特休 (員工代號, 年度, 特休天數) VALUES ('E3', '114', '5')",
              "INSERT INTO 銷貨資料 (銷貨單號, 單別, 已收金額) VALUES ('S1', '銷貨', '0')",
              "INSERT INTO 收款銷帳資料 (銷帳單號) VALUES ('W1')",
              "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳, 折讓金額) "
              "VALUES ('W1', 1, 'S1', '30', '0')"})
            cn.執行(QString::fromUtf8(sql));
    }
};

}  // namespace

TEST_F(檢核測試, 各項校正) {
    QString 公司名稱;
    {
        資料庫連線 cn(db.連線字串());
        交易 t(cn);
        檢核銷貨資料(cn, 公司名稱);
        // Without this the corrections would be undone at the closing brace and the queries below
        // would find the seeded values.
        t.認可();
    }
    EXPECT_EQ(公司名稱, "大大貿易有限公司");
    struct 例 {
        const char* 查詢;
        QStringList 期望;
    };
    // A1 takes C1's number trimmed, A2 keeps its own, and A3 stays empty because C9 has no
    // customer row. A phone of one blank counts as empty (Q3). E1's leave is 7 - 2 = 5; E2, with 0
    // days, gets no row; E3 keeps its single row of 114.
    const 例 例們[] = {
        {"SELECT 公司簡稱 FROM 公司基本資料", {"大大貿易"}},
        {"SELECT 產品代號 FROM 產品明細", {"P1"}},
        {"SELECT 發票號碼 || ':' || 統一編號 FROM 發票列印作業 ORDER BY 發票號碼",
         {"A1:12345678", "A2:87654321", "A3:"}},
        {"SELECT 報價單號 || ':' || 稅率別 || ':' || 行動電話 FROM 報價作業 ORDER BY 報價單號",
         {"Q1:外稅:0912", "Q2:內稅:0900", "Q3:外稅:0912"}},
        {"SELECT 員工代號 || ':' || 事假單位 || 病假單位 || 曠職單位 FROM 員工資料 ORDER BY "
         "員工代號",
         {"E1:天時天", "E2:時時時", "E3:天天天"}},
        {"SELECT 員工代號 || ':' || 年度 || ':' || 特休天數 || ':' || 已休天數 || ':' || 剩餘天數 "
         "FROM 員工特休 WHERE 員工代號 <> 'E3'",
         {"E1:115:7:2:5"}},
        {"SELECT count(*) FROM 員工特休 WHERE 員工代號 = 'E3'", {"1"}},
        {"SELECT 已收金額 FROM 銷貨資料", {"30"}},
    };
    for (const 例& e : 例們) EXPECT_EQ(欄(QString::fromUtf8(e.查詢)), e.期望) << e.查詢;
}

TEST_F(檢核測試, 隨呼叫端交易復原) {
    // Committed corrections would change all of these: 產品明細 from 2 rows to 1, 已收金額 from 0 to 30,
    // 員工特休 from 1 row to 2.
    const QStringList 之前 =
        欄("SELECT 公司簡稱 FROM 公司基本資料") + 欄("SELECT count(*) FROM 產品明細") +
        欄("SELECT 已收金額 FROM 銷貨資料") + 欄("SELECT count(*) FROM 員工特休");
    {
        資料庫連線 cn(db.連線字串());
        // Declared after cn, so it is destroyed first, while the connection is still open.
        交易 t(cn);
        QString 公司名稱;
        檢核銷貨資料(cn, 公司名稱);
        // left without 認可: the caller's failure undoes the corrections too
    }
    EXPECT_EQ(欄("SELECT 公司簡稱 FROM 公司基本資料") + 欄("SELECT count(*) FROM 產品明細") +
                  欄("SELECT 已收金額 FROM 銷貨資料") + 欄("SELECT count(*) FROM 員工特休"),
              之前);
}

TEST_F(檢核測試, 孤兒產品明細依索引查產品) {
    // The statement comes from its own function, not a copy here, so rewording it there is tested
    // too.
    資料庫連線 cn(db.連線字串());
    EXPECT_TRUE(依索引搜尋(查詢計畫(cn, 產品明細孤兒刪除語句()), "產品資料"));
}
