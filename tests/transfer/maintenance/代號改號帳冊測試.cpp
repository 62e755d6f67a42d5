// An older file whose accounts, customers and products hold padded twins,
// upgraded: the kept monthly totals of the books and the rankings equal the
// lines they sum, and the books read the account twin's new code where they
// read the padded one: in the ranges of the trial balance, on the real side
// that carries its whole history, each account with its own postings only.

#include <gtest/gtest.h>

#include "accounting/ledgers/帳冊工作表.h"
#include "data/代號改號.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "support/排行月計檢查.h"
#include "support/暫存資料庫.h"
#include "support/科目月計檢查.h"

namespace {

// Seeds an older database with codes that differ by a trailing blank alone, runs the upgrade over
// it and reads the result back through the kept totals, the trial balance and the sales slips.
// SetUp runs anew for each test, so each starts from its own upgraded file. Its order matters: old
// schema, then the twins, then the upgrade, because rows added later would not pass through the
// renaming.
class 代號改號帳冊 : public ::testing::Test {
  protected:
    void SetUp() override {
        暫存資料庫::準備舊版(db, 940);
        {
            資料庫連線 cn(cs);
            // The amounts tell the twins apart: '1103 ' gets 1000 debit, then 20 and 40 credit,
            // while '1103' gets 300 debit and 5 credit. A posting that lands on the wrong twin
            // therefore changes a total.
            for (const char* sql : {
                     "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                     "VALUES "
                     "('1103', '新存款', '11', '流動資產', '借方'), ('1103 ', '舊存款', '11', "
                     "'流動資產', '借方')",
                     "INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('11302010001', '1130201'), "
                     "('11302010002', '1130201'), ('11302010003', '1130305')",
                     "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方科目, 借方金額, "
                     "貸方代號, "
                     "貸方科目, 貸方金額) VALUES "
                     "('11302010001', 1, '1103 ', '舊存款', '1000', '4101', '銷貨收入', '1000'), "
                     "('11302010002', 1, '1103', '新存款', '300', '4101', '銷貨收入', '300'), "
                     "('11302010003', 1, '6101', '雜費', '40', '1103 ', '舊存款', '40')",
                     "INSERT INTO 現金收入資料 (傳票單號, 異動日期, 合計) VALUES ('R1130210001', "
                     "'1130210', '25')",
                     "INSERT INTO 現金收入明細 (傳票單號, 序, 會計科目, 科目名稱, 金額) VALUES "
                     "('R1130210001', 1, '1103 ', '舊存款', '20'), ('R1130210001', 2, '1103', "
                     "'新存款', '5')",
                     "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '新'), ('C1 ', '舊')",
                     "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P1', '新品'), ('P1 ', "
                     "'舊品')",
                     "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, "
                     "總計, 應收合計, 應收總計) VALUES "
                     "('S1', '1130201', '銷貨', 'C1 ', '', '1000', '1000', '1000', '1000'), "
                     "('S2', '1130201', '銷貨', 'C1', '', '300', '300', '300', '300'), "
                     "('S1 ', '1130202', '退貨', 'C1', '', '70', '70', '-70', '-70')",
                     "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單價, 小計, "
                     "應收數量, 應收小計) VALUES "
                     "('S1', 1, 'P1 ', '舊品', '10', '100', '1000', '10', '1000'), "
                     "('S2', 1, 'P1', '新品', '3', '100', '300', '3', '300'), "
                     "('S1 ', 1, 'P1 ', '舊品', '1', '70', '70', '-1', '-70')",
                 })
                cn.執行(QString::fromUtf8(sql));
        }
        // The inner block has already ended the seeding connection, so the pool is emptied with
        // none of this method's connections in use when the upgrade starts.
        資料庫::清空連線池(cs);
        資料模型::準備資料庫(db.檔案(), db.密碼());
    }

    // Must stay above cs: members are initialised in order of declaration, and cs takes its text
    // from db.
    暫存資料庫 db{false};
    QString cs = db.連線字串();
};

// Comparing with an empty list makes a failure print the violations themselves. For the padded
// account the rows to match are 1000 debit and 20 credit in 11302, and 40 credit in 11303.
TEST_F(代號改號帳冊, 月計與排行總計等於明細) {
    EXPECT_EQ(科目月計檢查::檢查(cs), QStringList());
    EXPECT_EQ(排行月計檢查::檢查(cs), QStringList());
}

TEST_F(代號改號帳冊, 科目雙胞在試算表範圍內且各有其帳) {
    資料庫連線 cn(cs);
    帳冊工作表::填試算表(cn, "S1", "", 帳冊工作表::末日期);
    QHash<QString, QPair<double, double>> 期末;
    QStringList 科目;
    // As text, 11031 lies between 1101 and 1199 and sorts right after 1103; compared as numbers it
    // would fall outside the range.
    const 資料集 rs =
        cn.查詢(帳冊工作表::試算表查詢(), 帳冊工作表::試算表參數("S1", "1101", "1199"));
    for (const auto& r : rs.全部列()) 科目 << r[0].toString();
    EXPECT_EQ(科目, QStringList({"1101", "1103", "11031"}));
    const 資料集 t = cn.查詢(
        "SELECT 會計科目, 本期借方, 本期貸方 FROM 試算表 WHERE 工作階段 = 'S1' AND 會計科目 LIKE "
        "'1103%'");
    for (const auto& r : t.全部列())
        期末.insert(r[0].toString(), {r[1].toDouble(), r[2].toDouble()});
    // Each its own vouchers' sides and its own cash receipt line (credited).
    EXPECT_DOUBLE_EQ(期末["11031"].first, 1000);
    // 40 from the March voucher plus 20 from the cash receipt.
    EXPECT_DOUBLE_EQ(期末["11031"].second, 60);
    EXPECT_DOUBLE_EQ(期末["1103"].first, 300);
    EXPECT_DOUBLE_EQ(期末["1103"].second, 5);
    EXPECT_TRUE(帳冊工作表::全期科目("11031"));
    EXPECT_EQ(cn.單值("SELECT 分類代號 FROM 會計科目資料 WHERE 會計科目 = '11031'").toString(),
              "11");
}

TEST_F(代號改號帳冊, 退貨單號雙胞與客戶產品各自改號) {
    資料庫連線 cn(cs);
    QStringList r;
    const 資料集 rs = cn.查詢(
        "SELECT h.銷貨單號 || '|' || h.客戶代號 || '|' || d.產品代號 FROM 銷貨資料 h "
        "JOIN 銷貨明細 d ON d.銷貨單號 = h.銷貨單號 ORDER BY h.銷貨單號");
    // The join yields a row when header and lines carry the same number, so a slip renamed on one
    // side alone would be missing here. The return 'S1 ' becomes S1A but keeps customer C1, whose
    // code had no blank.
    for (const auto& x : rs.全部列()) r << x[0].toString();
    EXPECT_EQ(r, QStringList({"S1|C1A|P1A", "S1A|C1|P1A", "S2|C1|P1"}));
}

}  // namespace
