// An older file whose slips, receipts, payments and invoices name their
// partner with blanks around the code ("A1 ", " V1"), upgraded through the
// migration runner: every list that joins a partner by its code finds them
// (the receipt and payment search lists, the write-off lists, the unbilled
// list, the invoice register's slip and invoice lists), so their totals
// come out whole; a row that names a partner stored under the padded code
// itself keeps naming that record.

#include <gtest/gtest.h>

#include "data/資料模型.h"
#include "invoiceregisters/發票登錄資料.h"
#include "openitems/未結報表.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "receivables/收付款查詢.h"
#include "receivables/收款列印.h"
#include "support/暫存資料庫.h"

namespace {

class 舊檔往來代號 : public ::testing::Test {
  protected:
    void SetUp() override {
        暫存資料庫::準備舊版(db, 871);
        資料庫連線 cn(cs);
        // A1 as a new file has it; B2 twice, the older record keeping a blank.
        cn.執行("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A1', '甲'), ('B2', '乙'), "
                "('B2 ', '乙舊')");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '丙')");
        // Receipts: A1's first with a blank after its code, B2's older
        // record's.
        const auto 收 = [&](const char* 號, const char* 客戶, const char* 現金) {
            cn.執行("INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 請款年月, 現金, 合計, "
                    "支票金額, 收款未銷) VALUES (?, ?, '1140510', '11405', ?, ?, '0', '0')",
                    {號, 客戶, 現金, 現金});
            cn.執行("INSERT INTO 收款銷帳明細 (銷帳單號, 序, 請款年月, 銷貨單號, 應收金額, 本次沖帳, "
                    "折讓金額) VALUES (?, 1, '11405', 'S1', ?, ?, '5')",
                    {號, 現金, 現金});
        };
        收("R01", "A1 ", "500");
        收("R02", "A1", "300");
        收("R03", "B2 ", "100");
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 請款年月, 現金, 合計, 支票金額, "
                "付款未銷) VALUES ('P01', ' V1', '1140510', '11405', '700', '700', '0', '0'), "
                "('P02', 'V1', '1140511', '11405', '200', '200', '0', '0')");
        cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 請款年月, 進貨單號, 應付金額, 本次沖帳, "
                "折讓金額) VALUES ('P01', 1, '11405', 'B1', '700', '700', '7')");
        // Sales slips not billed nor invoiced, one with the blank.
        const auto 銷 = [&](const char* 號, const char* 客戶, const char* 額) {
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 應收合計, "
                    "應收總計, 請款, 發票號碼) VALUES (?, '1140505', '銷貨', ?, ?, ?, ?, 'N', '')",
                    {號, 客戶, 額, 額, 額});
            cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 小計, 應收數量, 應收小計) "
                    "VALUES (?, 1, 'P1', '1', ?, '1', ?)",
                    {號, 額, 額});
        };
        銷("S1", "A1 ", "400");
        銷("S2", "A1", "600");
        // Invoices and the register.
        cn.執行("INSERT INTO 發票列印作業 (發票號碼, 客戶代號, 建檔日期, 發票月份, 合計, 稅額, 總計, "
                "作廢) VALUES ('AB00000001', 'A1 ', '114-05-05', '1140505', 400, 20, 420, 'N'), "
                "('AB00000002', 'A1', '114-05-06', '1140506', 600, 30, 630, 'N')");
        cn.執行("INSERT INTO 客戶發票登錄 (發票號碼, 客戶代號, 客戶簡稱) VALUES ('CD00000001', 'A1 ', '甲')");
        // Invoice notes: A1's May twice (the trimmed one stays and the padded
        // one keeps its key), its June only padded.
        cn.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('A1', '11405', '新'), "
                "('A1 ', '11405', '舊'), ('A1 ', '11406', '六月')");
    }

    void 升級() {
        資料庫::清空連線池(cs);
        資料模型::準備資料庫(db.檔案(), db.密碼());
    }

    template <class Q>
    QStringList 語法列(const Q& q, int 欄數 = 0) {
        資料庫連線 cn(cs);
        QStringList r;
        for (auto rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) {
            QStringList 欄;
            for (int i = 0; i < (欄數 ? 欄數 : rs.欄位數()); ++i) 欄 << rs.文字(i);
            r << 欄.join('|');
        }
        return r;
    }
    QStringList 列(const QString& sql) { return 語法列(語法{sql, {}}); }

    // A search list by partner code: the numbers found, newest first.
    template <收付款查詢::側 側>
    QStringList 清單(const QString& 代號) {
        const 語法 s = 組合單據查詢(
            收付款查詢::側定義<側>(), 1, {代號, "", "", "9999999"},
            [&](查詢條件& w) { 收付款查詢::側篩選<側>(w, false, false, false); },
            收付款查詢::側排序<側>());
        資料庫連線 cn(cs);
        QStringList 號;
        for (資料集 rs = cn.查詢(s.sql, s.參數); !rs.eof(); rs.MoveNext())
            號 << rs.文字(收付款查詢::邊之(側).鍵標題);
        return 號;
    }
    QStringList 收款清單(const QString& 代號) { return 清單<收付款查詢::側::收款>(代號); }
    QStringList 付款清單(const QString& 代號) { return 清單<收付款查詢::側::付款>(代號); }

    QString 總和(const QString& 檢視, const QString& 欄) {
        return 列(QStringLiteral("SELECT sum(val(%1)) FROM %2").arg(欄, 檢視)).value(0);
    }

    暫存資料庫 db{false};
    QString cs = db.連線字串();
};

TEST_F(舊檔往來代號, 收付款清單與銷帳明細找到去空白的代號) {
    // As the older file reads, A1's receipt of 500 and V1's payment of 700
    // are missing from the lists.
    EXPECT_EQ(收款清單("A1"), QStringList{"R02"});
    EXPECT_EQ(總和("收款銷帳明細表", "合計"), "400");

    升級();
    EXPECT_EQ(收款清單("A1"), (QStringList{"R02", "R01"}));
    EXPECT_EQ(付款清單("V1"), (QStringList{"P02", "P01"}));
    EXPECT_EQ(總和("收款銷帳明細表", "合計"), "900");
    EXPECT_EQ(總和("付款銷帳明細表", "合計"), "900");
    EXPECT_EQ(列("SELECT 銷帳單號, 客戶簡稱, 折讓金額 FROM 收款銷帳明細表_折讓查詢 ORDER BY 銷帳單號"),
              (QStringList{"R01|甲|5", "R02|甲|5", "R03|乙舊|5"}));
    EXPECT_EQ(列("SELECT 付款單號, 廠商簡稱 FROM 付款銷帳明細表_折讓查詢"), QStringList{"P01|丙"});
    // The check slip of A1's first receipt finds it (and its one line).
    {
        資料庫連線 cn(cs);
        收款列印::條件 c;
        c.依日期 = false;
        c.單號起 = c.單號迄 = "R01";
        EXPECT_EQ(收款列印::填入核對單(cn, "站1", c), 收款列印::核對單行數);
        EXPECT_EQ(列("SELECT DISTINCT 銷帳單號, 客戶簡稱 FROM 收款銷帳核對單 WHERE 銷貨單號 = 'S1'"),
                  QStringList{"R01|甲"});
    }
    // The older record B2 keeps its receipt, under the code of its own it
    // was given beside its twin.
    EXPECT_EQ(列("SELECT 客戶代號 FROM 收款銷帳資料 WHERE 銷帳單號 = 'R03'"), QStringList{"B2A"});
}

TEST_F(舊檔往來代號, 未請款與發票清單找到去空白的代號) {
    const auto 未請款 = [&] { return 語法列(未結報表::未請款語法({}), 3); };
    EXPECT_EQ(未請款(), QStringList{"S2|1140505|A1"});

    升級();
    EXPECT_EQ(未請款(), (QStringList{"S1|1140505|A1", "S2|1140505|A1"}));
    EXPECT_EQ(語法列(發票登錄::銷貨清單語法(false, "", "9999999", "", QString(10, QChar(0xFFFF))), 3),
              (QStringList{"S1|A1|甲", "S2|A1|甲"}));
    發票登錄::明細條件 c;
    const auto 發票 = 語法列(發票登錄::明細清單語法(c), 4);
    EXPECT_EQ(發票, (QStringList{"AB00000001|114-05-05|1140505|甲", "AB00000002|114-05-06|1140506|甲"}));
    EXPECT_EQ(列("SELECT 客戶代號 FROM 客戶發票登錄"), QStringList{"A1"});
    EXPECT_EQ(列("SELECT 客戶代號, 請款年月, 發票明細 FROM 客戶發票明細 ORDER BY 請款年月, 客戶代號"),
              (QStringList{"A1|11405|新", "A1 |11405|舊", "A1|11406|六月"}));
}

}  // namespace
