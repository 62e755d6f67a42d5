// An older file holding padded twins of every kind ('C09 ' beside 'C09',
// '1103 ' beside '1103', a slip number, a voucher ID, an asset, an
// employee, a pay slip) upgraded: each twin gets a code of its own, every
// row that names it moves with it, every figure per partner and account
// stays its own, the kept sums follow, the renames are kept to be told, and
// no key is left with blanks around it. A padded code without a twin is
// trimmed, as before.

#include <gtest/gtest.h>

#include <QMap>

#include "data/代號改號.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

const char* const 舊檔資料[] = {
    "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱, 業務員代號) VALUES ('C09', '新C09', 'S1'), "
    "('C09 ', '舊檔客戶', 'S1 '), ('C10 ', '單獨', 'S1')",
    "INSERT INTO 客戶明細 (客戶代號, 序, 聯絡人) VALUES ('C09 ', 1, '老王'), ('C09', 1, '小王')",
    "INSERT INTO 業務資料 (業務員代號, 業務員名稱) VALUES ('S1', '新'), ('S1 ', '舊')",
    "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V09', '乙廠'), ('V09 ', '甲廠')",
    "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES ('P1', '新品'), ('P1 ', '舊品')",
    "INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 業務員代號, 合計, 稅額, 總計, "
    "應收合計, 應收稅額, 應收總計, 請款年月) VALUES "
    "('11301010001', '1130101', '銷貨', 'C09 ', 'S1 ', '2000', '100', '2100', '2000', '100', "
    "'2100', '11301'), "
    "('11301010002', '1130102', '銷貨', 'C09', 'S1', '500', '0', '500', '500', '0', '500', "
    "'11301'), "
    "('11301010001 ', '1130103', '銷貨', 'C10 ', 'S1', '300', '0', '300', '300', '0', '300', "
    "'11301')",
    "INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 單價, 小計, 應收數量, 應收小計) "
    "VALUES ('11301010001', 1, 'P1 ', '舊品', '2', '1000', '2000', '2', '2000'), "
    "('11301010002', 1, 'P1', '新品', '1', '500', '500', '1', '500'), "
    "('11301010001 ', 1, 'P1', '新品', '3', '100', '300', '3', '300')",
    "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 合計) VALUES ('R1', 'C10 ', '1130105', "
    "'300')",
    "INSERT INTO 收款銷帳明細 (銷帳單號, 序, 銷貨單號, 本次沖帳) VALUES ('R1', 1, '11301010001 ', "
    "'300')",
    "INSERT INTO 客戶發票登錄 (發票號碼, 客戶代號, 金額) VALUES ('AB00000001', 'C09 ', '2000')",
    "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 總計) VALUES ('P11301010001', 'V09 ', "
    "'1130101', '800'), ('P11301010002', 'V09', '1130101', '90')",
    "INSERT INTO 科目分類資料 (分類代號, 分類說明) VALUES ('61 ', '舊費用')",
    "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) VALUES "
    "('1103', '新存款', '11', '流動資產', '借方'), ('1103 ', '舊存款', '11', '流動資產', '借方'), "
    "('6199', '雜費', '61 ', '舊費用', '借方')",
    "INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES ('11301050001', '1130105', "
    "'銷貨11301010001 '), ('11301050002', '1130105', '銷貨11301010001'), "
    "('11301050003', '1130106', NULL), ('11301050003 ', '1130106', NULL), "
    "('11301070001', '1130107', '收票兌Q1 -1'), ('11301080001', '1130108', '進P11301010002 '), "
    "('11301090001', '1130109', '進 P4'), ('11301090002', '1130109', '付票兌 Z1-12')",
    "INSERT INTO 進貨資料 (進貨單號, 廠商代號, 異動日期, 總計) VALUES (' P4', 'V09', '1130109', "
    "'1')",
    "INSERT INTO 應付票據兌現資料 (兌現單號, 日期) VALUES (' Z1', '1130109')",
    "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方科目, 借方金額, 借方單號, 貸方代號, "
    "貸方科目, 貸方金額, 貸方單號) VALUES "
    "('11301050001', 1, '1103 ', '舊存款', '2100', '銷貨11301010001 ', '4101', '銷貨收入', "
    "'2100', '銷貨11301010001 '), "
    "('11301050002', 1, '1103', '新存款', '500', '銷貨11301010001', '4101', '銷貨收入', '500', "
    "'銷貨11301010001'), "
    "('11301050003', 1, '6199', '雜費', '7', NULL, '1101', '現金', '7', NULL), "
    "('11301050003 ', 1, '6199', '雜費', '11', NULL, '1101', '現金', '11', NULL), "
    "('11301070001', 1, '1103 ', '舊存款', '50', '收票兌Q1 -1', '1202', '應收票據', '50', "
    "'收票兌Q1 -1')",
    "INSERT INTO 現金支出資料 (傳票單號, 異動日期, 合計) VALUES ('C1130105001', '1130105', '70')",
    "INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 科目名稱, 金額, 分類代號) VALUES "
    "('C1130105001', 1, '1103 ', '舊存款', '30', '11'), ('C1130105001', 2, '1103', '新存款', "
    "'40', '11')",
    "INSERT INTO 應收票據兌現資料 (兌現單號, 日期, 銀行代號) VALUES ('Q1', '1130107', 'B1'), "
    "('Q1 ', '1130107', 'B1 ')",
    "INSERT INTO 應收票據兌現明細 (兌現單號, 序, 客戶代號, 支票金額, 會計科目) VALUES "
    "('Q1 ', 1, 'C09 ', '50', '1103 ')",
    "INSERT INTO 銀行資料 (銀行代號, 銀行名稱) VALUES ('B1', '台銀'), ('B1 ', '土銀')",
    "INSERT INTO 財產目錄資料 (財產編號, 財產名稱, 廠商代號, 業務員代號) VALUES "
    "('A1', '新車', 'V09', 'S1'), ('A1 ', '舊車', 'V09 ', 'S1 ')",
    "INSERT INTO 財產目錄明細 (財產編號, 序, 年月, 提列) VALUES ('A1 ', 1, '11301', '100'), "
    "('A1', 1, '11301', '200')",
    "INSERT INTO 員工資料 (員工代號, 員工姓名) VALUES ('E01', '新員工'), ('E01 ', '舊員工')",
    "INSERT INTO 員工特休 (員工代號, 年度, 特休天數) VALUES ('E01', '113', '7'), "
    "('E01 ', '113', '10')",
    "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班時間) VALUES ('OT1', 'E01', '11301', "
    "'60'), ('OT2', 'E01 ', '11301', '120')",
    "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號) VALUES ('1130105E01', '11301', 'E01'), "
    "('1130105E01 ', '11301', 'E01 ')",
};

class 代號改號測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        暫存資料庫::準備舊版(db, 940);
        資料庫連線 cn(cs);
        for (const char* sql : 舊檔資料) cn.執行(QString::fromUtf8(sql));
        資料庫::清空連線池(cs);
        資料模型::準備資料庫(db.檔案(), db.密碼());
    }

    QStringList 列(const char* sql) {
        資料庫連線 cn(cs);
        QStringList r;
        for (auto rs = cn.查詢(QString::fromUtf8(sql)); !rs.eof(); rs.MoveNext()) {
            QStringList 欄;
            for (int i = 0; i < rs.欄位數(); ++i) 欄 << "[" + rs.文字(i) + "]";
            r << 欄.join('|');
        }
        return r;
    }

    暫存資料庫 db{false};
    QString cs = db.連線字串();
};

TEST_F(代號改號測試, 每個雙胞有自己的代號且參照跟著走) {
    EXPECT_EQ(列("SELECT 客戶代號, 客戶簡稱, 業務員代號 FROM 客戶資料 WHERE 客戶代號 LIKE 'C%' "
                 "ORDER BY 客戶代號"),
              QStringList({"[C09]|[新C09]|[S1]", "[C09A]|[舊檔客戶]|[S1A]", "[C10]|[單獨]|[S1]"}));
    EXPECT_EQ(列("SELECT 客戶代號, 聯絡人 FROM 客戶明細 ORDER BY 客戶代號"),
              QStringList({"[C09]|[小王]", "[C09A]|[老王]"}));
    EXPECT_EQ(列("SELECT 銷貨單號, 客戶代號, 業務員代號, 總計 FROM 銷貨資料 ORDER BY 銷貨單號"),
              QStringList({"[11301010001]|[C09A]|[S1A]|[2100]", "[11301010001A]|[C10]|[S1]|[300]",
                           "[11301010002]|[C09]|[S1]|[500]"}));
    EXPECT_EQ(列("SELECT 銷貨單號, 產品代號, 小計 FROM 銷貨明細 ORDER BY 銷貨單號"),
              QStringList({"[11301010001]|[P1A]|[2000]", "[11301010001A]|[P1]|[300]",
                           "[11301010002]|[P1]|[500]"}));
    EXPECT_EQ(列("SELECT 銷帳單號, 銷貨單號 FROM 收款銷帳明細"),
              QStringList({"[R1]|[11301010001A]"}));
    EXPECT_EQ(列("SELECT 客戶代號 FROM 收款銷帳資料"), QStringList({"[C10]"}));
    EXPECT_EQ(列("SELECT 客戶代號 FROM 客戶發票登錄"), QStringList({"[C09A]"}));
    EXPECT_EQ(列("SELECT 進貨單號, 廠商代號 FROM 進貨資料 ORDER BY 進貨單號"),
              QStringList({"[P11301010001]|[V09A]", "[P11301010002]|[V09]", "[P4]|[V09]"}));
    // The slip's voucher names the slip by its new number; the other slip's
    // voucher stays on its own.
    EXPECT_EQ(列("SELECT ID, 單號 FROM 轉帳傳票作業 ORDER BY ID"),
              QStringList({"[11301050001]|[銷貨11301010001A]", "[11301050002]|[銷貨11301010001]",
                           "[11301050003]|[]", "[11301050003A]|[]", "[11301070001]|[收票兌Q1A-1]",
                           "[11301080001]|[進P11301010002]", "[11301090001]|[進P4]",
                           "[11301090002]|[付票兌Z1-12]"}));
    EXPECT_EQ(列("SELECT ID, 借方代號, 借方金額, 借方單號, 貸方單號 FROM 轉帳傳票作業明細 "
                 "ORDER BY ID"),
              QStringList({"[11301050001]|[11031]|[2100]|[銷貨11301010001A]|[銷貨11301010001A]",
                           "[11301050002]|[1103]|[500]|[銷貨11301010001]|[銷貨11301010001]",
                           "[11301050003]|[6199]|[7]|[]|[]", "[11301050003A]|[6199]|[11]|[]|[]",
                           "[11301070001]|[11031]|[50]|[收票兌Q1A-1]|[收票兌Q1A-1]"}));
    EXPECT_EQ(列("SELECT 兌現單號, 銀行代號 FROM 應收票據兌現資料 ORDER BY 兌現單號"),
              QStringList({"[Q1]|[B1]", "[Q1A]|[B1A]"}));
    EXPECT_EQ(列("SELECT 兌現單號, 客戶代號, 會計科目 FROM 應收票據兌現明細"),
              QStringList({"[Q1A]|[C09A]|[11031]"}));
    EXPECT_EQ(列("SELECT 財產編號, 財產名稱, 廠商代號, 業務員代號 FROM 財產目錄資料 ORDER BY 1"),
              QStringList({"[A1]|[新車]|[V09]|[S1]", "[A1A]|[舊車]|[V09A]|[S1A]"}));
    EXPECT_EQ(列("SELECT 財產編號, 提列 FROM 財產目錄明細 ORDER BY 1"),
              QStringList({"[A1]|[200]", "[A1A]|[100]"}));
    EXPECT_EQ(列("SELECT 員工代號, 員工姓名 FROM 員工資料 ORDER BY 1"),
              QStringList({"[E01]|[新員工]", "[E01A]|[舊員工]"}));
    EXPECT_EQ(列("SELECT 員工代號, 特休天數 FROM 員工特休 ORDER BY 1"),
              QStringList({"[E01]|[7]", "[E01A]|[10]"}));
    EXPECT_EQ(列("SELECT 加班單號, 員工代號, 加班時間 FROM 加班資料 ORDER BY 1"),
              QStringList({"[OT1]|[E01]|[60]", "[OT2]|[E01A]|[120]"}));
    EXPECT_EQ(列("SELECT 薪資單號, 員工代號 FROM 發薪資料 ORDER BY 1"),
              QStringList({"[1130105E01]|[E01]", "[1130105E01A]|[E01A]"}));
}

// The account's twin is a sub-account of 1103 on its own class: the books'
// ranges (1101-1199), their real side (a code beginning 1-3) and the
// class's sections read it where they read '1103 '. The class twin '61 '
// (no account class '61' but the default one) keeps its first digit too.
TEST_F(代號改號測試, 科目雙胞留在原類別與範圍) {
    EXPECT_EQ(列("SELECT 會計科目, 科目名稱, 分類代號 FROM 會計科目資料 WHERE 會計科目 >= '1101' "
                 "AND 會計科目 <= '1199' ORDER BY 會計科目"),
              QStringList({"[1101]|[現金]|[11]", "[1102]|[銀行存款]|[11]", "[1103]|[新存款]|[11]",
                           "[11031]|[舊存款]|[11]"}));
    EXPECT_EQ(
        列("SELECT 分類代號, 分類說明 FROM 科目分類資料 WHERE 分類代號 LIKE '61%' ORDER BY 1"),
        QStringList({"[61]|[營業費用]", "[611]|[舊費用]"}));
    EXPECT_EQ(列("SELECT 分類代號 FROM 會計科目資料 WHERE 會計科目 = '6199'"),
              QStringList({"[611]"}));
    // Each cash line on its own account: the account's own cascade (by the
    // trimmed code) did not take the twin's line along.
    EXPECT_EQ(列("SELECT 序, 會計科目, 金額 FROM 現金支出明細 ORDER BY 序"),
              QStringList({"[1]|[11031]|[30]", "[2]|[1103]|[40]"}));
}

// Every figure per partner and account is the one it had under its own
// stored code; the kept monthly totals follow the lines.
TEST_F(代號改號測試, 各對象金額不變且月計跟著走) {
    EXPECT_EQ(列("SELECT 客戶代號, sum(val(應收總計)) FROM 銷貨資料 GROUP BY 客戶代號 ORDER BY 1"),
              QStringList({"[C09]|[500]", "[C09A]|[2100]", "[C10]|[300]"}));
    EXPECT_EQ(列("SELECT 會計科目, 借方, 貸方 FROM 科目月計 WHERE 會計科目 LIKE '1103%' "
                 "ORDER BY 1"),
              QStringList({"[1103]|[5400000]|[0]", "[11031]|[21800000]|[0]"}));
    EXPECT_EQ(列("SELECT 客戶代號, sum(金額) FROM 銷貨排行月計_客戶業務 WHERE 客戶代號 LIKE 'C%' "
                 "GROUP BY 客戶代號 ORDER BY 1"),
              QStringList({"[C09]|[5000000]", "[C09A]|[20000000]", "[C10]|[3000000]"}));
    EXPECT_EQ(列("SELECT 產品代號, sum(金額) FROM 銷貨排行月計_產品 GROUP BY 產品代號 ORDER BY 1"),
              QStringList({"[P1]|[8000000]", "[P1A]|[20000000]"}));
}

TEST_F(代號改號測試, 改號留下清單且無代號帶空白) {
    QStringList 訊息;
    資料庫連線 cn(cs);
    for (const auto& m : 資料模型::未告知改號(cn)) 訊息 << m.訊息;
    EXPECT_TRUE(訊息.contains(QStringLiteral("客戶代號「C09 」與「C09」只差空白, 已改為「C09A」")));
    EXPECT_TRUE(
        訊息.contains(QStringLiteral("會計科目「1103 」與「1103」只差空白, 已改為「11031」")));
    EXPECT_TRUE(訊息.contains(QStringLiteral(
        "銷貨單號「11301010001 」與「11301010001」只差空白, 已改為「11301010001A」")));
    EXPECT_EQ(訊息.size(), 13) << 訊息.join('\n').toStdString();
    // A padded code without a twin is trimmed and not listed.
    for (const QString& s : 訊息)
        EXPECT_FALSE(s.contains(QStringLiteral("C10"))) << s.toStdString();
    資料模型::標記已告知(cn);
    EXPECT_TRUE(資料模型::未告知改號(cn).isEmpty());
    EXPECT_EQ(資料模型::全部改號(cn).size(), 13);
    EXPECT_FALSE(資料模型::主檔有空白代號(cn));
    // Run again: nothing left to do.
    const auto r = 資料模型::代號去空白改號(cn);
    EXPECT_EQ(r.去空白, 0);
    EXPECT_TRUE(r.改號.isEmpty());
}

// The renames are part of the upgrade's one transaction: when one cannot be
// kept, the file stays as it was, at its version, twins and all.
TEST(代號改號升級, 改號失敗時檔案維持舊版) {
    暫存資料庫 db(false);
    暫存資料庫::準備舊版(db, 940);
    {
        資料庫連線 cn(db.連線字串());
        cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '新'), ('C1 ', '舊'), "
                               "(' C2', '單')"));
        // A list of that name that cannot take a rename.
        cn.執行(QStringLiteral("CREATE TABLE 代號改號記錄 (序 INTEGER PRIMARY KEY)"));
    }
    const int 舊版 = 資料模型::檔案版本(db.檔案(), db.密碼());
    資料庫::清空連線池(db.連線字串());
    EXPECT_THROW(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料庫錯誤);
    EXPECT_EQ(資料模型::檔案版本(db.檔案(), db.密碼()), 舊版);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(cn.單值(QStringLiteral("SELECT group_concat('[' || 客戶代號 || ']', '') FROM "
                                     "(SELECT 客戶代號 FROM 客戶資料 ORDER BY rowid)"))
                  .toString(),
              QStringLiteral("[C1][C1 ][ C2]"));
}

// A current file given a twin by hand: the quick look finds it, and the run
// renames it with its rows in one transaction of its own.
TEST(代號改號目前檔, 以SQL放入的雙胞也改號) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    EXPECT_FALSE(資料模型::主檔有空白代號(cn));
    cn.執行(QStringLiteral(
        "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V2', '乙'), (' V2', '甲')"));
    cn.執行(QStringLiteral(
        "INSERT INTO 廠商產品資料 (廠商代號, 產品代號) VALUES (' V2', 'X'), ('V2', 'X')"));
    EXPECT_TRUE(資料模型::主檔有空白代號(cn));
    const auto r = 資料模型::代號去空白改號(cn);
    ASSERT_EQ(r.改號.size(), 1);
    EXPECT_EQ(r.改號[0].訊息, QStringLiteral("廠商代號「 V2」與「V2」只差空白, 已改為「V2A」"));
    EXPECT_FALSE(cn.交易中());
    EXPECT_EQ(
        cn.單值(QStringLiteral("SELECT count(*) FROM 廠商產品資料 WHERE 廠商代號 = 'V2A'")).toInt(),
        1);
    EXPECT_FALSE(資料模型::主檔有空白代號(cn));
}

// Padded rows of a keyed list that name no record as stored take their
// trimmed code one at a time: two that trim to one key leave the second
// padded, never fail the run or make two rows one.
TEST(代號改號目前檔, 清單列逐列去空白) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    cn.執行(QStringLiteral("INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('A1 ', '甲')"));
    cn.執行(
        QStringLiteral("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES "
                       "(' A1', '11405', '一'), ('A1  ', '11405', '二'), (' A1', '11406', '三')"));
    資料模型::代號去空白改號(cn);
    QStringList r;
    const 資料集 rs =
        cn.查詢(QStringLiteral("SELECT 客戶代號 || '|' || 請款年月 || '|' || 發票明細 FROM "
                               "客戶發票明細 ORDER BY 發票明細"));
    for (const auto& 列 : rs.全部列()) r << 列.value(0).toString();
    EXPECT_EQ(r, QStringList({"A1|11405|一", "A1|11406|三", "A1  |11405|二"}));
    EXPECT_EQ(cn.單值(QStringLiteral("SELECT 客戶代號 FROM 客戶資料")).toString(), "A1");
}

// A column as wide as its code: the new code gives up its last character.
TEST(代號改號目前檔, 滿寬代號改末碼) {
    暫存資料庫 db;
    資料庫連線 cn(db.連線字串());
    cn.執行(QStringLiteral(
        "INSERT INTO 銀行資料 (銀行代號, 銀行名稱) VALUES ('B123', '甲'), ('B123 ', '乙'), "
        "('B12A', '丙')"));
    const auto r = 資料模型::代號去空白改號(cn);
    ASSERT_EQ(r.改號.size(), 1);
    EXPECT_EQ(r.改號[0].新代號, QStringLiteral("B12B"));
}

}  // namespace
