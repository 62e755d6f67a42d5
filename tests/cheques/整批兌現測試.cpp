// The batch run over both registers: which cheques it cashes, the vouchers
// it writes and replaces, the counts, and a failure that keeps nothing.

#include "兌現測試資料.h"

namespace {

// Each case runs once for the payable and once for the receivable register; s holds the table, key
// and account names of the side under test. The run takes cheques with an amount and a due date up
// to the given day, and skips those already cashed.
TEST_P(兌現測試, 整批兌現到期的支票並計算剩餘) {
    支票("K5", 500, "1150311");  // due after the date: remains
    支票("K6", 600, "");         // no due date: neither cashed nor counted
    支票("K7", 0, "1150301");    // no amount: likewise
    // K4 goes onto a slip before the run, so it is already cashed and appears in neither count.
    ASSERT_TRUE(存(新單({列("K4", "1150305")}, "1150310001")).成功);
    // K2 falls due two days before the run date, which lets the checks tell a cheque's own due
    // date from the date of the run.
    cn.執行("UPDATE " + s.登記表 + " SET 到期日 = '1150308' WHERE " + s.登記鍵 + " = 'K2'");
    // An earlier voucher of the cheque, approved too, is replaced.
    const QString R = s.批次參考字 + "K1";
    // A voucher belongs to a cheque through 單號, the side's reference word plus the cheque number.
    // This one carries an older date, so the ID shows whether it was replaced or merely kept.
    cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號, 審單) VALUES ('11503010001', '1150301', ?, 'V')",
            {R});
    cn.執行("INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方金額, 貸方金額) VALUES ('11503010001', 1, '1', '1')");

    // The blanks around the date must be trimmed, or neither the comparison with the due dates nor
    // the voucher numbers would come out right.
    const auto r = 票據兌現::整批兌現(db.連線字串(), " 1150310 ");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(r.兌現張數, 3);  // K1, K2, K3
    EXPECT_EQ(r.剩餘張數, 1);  // K5
    EXPECT_EQ(票據兌現::整批訊息(r), "處理完畢，共 3 張支票兌現，剩餘 1 張支票未兌現!!");
    EXPECT_EQ(登記("K2", "兌現日期"), "1150308");  // its own due date
    EXPECT_EQ(登記("K2", "已兌現"), "Y");
    // A batch run leaves 兌現單號 empty; a filled one marks a cheque cashed by a slip, as K4 below.
    EXPECT_TRUE(登記("K2", "兌現單號").isEmpty());
    EXPECT_EQ(登記("K4", "兌現單號"), "1150310001");  // a slip's cheque is left alone
    EXPECT_TRUE(登記("K5", "兌現日期").isEmpty());
    EXPECT_EQ(cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {R}).toInt(), 1);
    // A voucher ID is the seven-digit cashing date and a four-digit sequence: 1150310 + 0001 for
    // K1. K2 is numbered under its own day, 1150308 + 0001, so K3 becomes the second of 1150310.
    EXPECT_EQ(cn.單值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {R}).toString(), "11503100001");
    EXPECT_EQ(cn.單值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {s.批次參考字 + "K2"}).toString(),
              "11503080001");
    const 資料集 d = cn.查詢("SELECT * FROM 轉帳傳票作業明細 WHERE ID = '11503100002'");
    // Cashing clears the cheque account: a payable is debited, a receivable credited.
    EXPECT_EQ(d.文字(應付() ? "借方代號" : "貸方代號"), s.票據科目);
    EXPECT_EQ(d.文字("說明"), QString(應付() ? "大新" : "永和") + " 兌現(1150310)");
    EXPECT_EQ(d.文字("借方金額"), "3000");
    傳票皆平衡();
    // A second run finds nothing more to do.
    const auto r2 = 票據兌現::整批兌現(db.連線字串(), "1150310");
    EXPECT_EQ(r2.兌現張數, 0);
    EXPECT_EQ(r2.剩餘張數, 1);
}

TEST_P(兌現測試, 整批先收後付) {
    // The other side gets one cheque, so the run finds K1 to K4 here and X1 there, five in all.
    const auto& 另 = 票據兌現::單據設定(應付() ? 票據兌現種類::應收 : 票據兌現種類::應付);
    cn.執行("INSERT INTO " + 另.登記表 + " (" + 另.登記鍵 + ", 支票金額, 到期日) VALUES ('X1', 70, '1150310')");
    const auto r = 票據兌現::整批兌現(db.連線字串(), "1150310");
    ASSERT_TRUE(r.成功);
    EXPECT_EQ(r.兌現張數, 5);
    // The sequence within a day shows the order of work. Whichever side the case is run for, the
    // receivable cheque must hold number 0001.
    const QString 收 = 應付() ? "收兌X1" : "收兌K1";
    EXPECT_EQ(cn.單值("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ?", {收}).toString(), "11503100001");
    傳票皆平衡();
}

TEST_P(兌現測試, 整批中途失敗不留任何資料) {
    // Only K3's update fails. K1 gets its voucher before K3 in a successful run, so an empty K1
    // and no vouchers afterwards show that the whole run is one transaction.
    cn.執行("CREATE TRIGGER 擋 BEFORE UPDATE ON " + s.登記表 + " WHEN NEW." + s.登記鍵 +
            " = 'K3' BEGIN SELECT RAISE(ABORT, '寫入失敗'); END");
    const auto r = 票據兌現::整批兌現(db.連線字串(), "1150310");
    EXPECT_FALSE(r.成功);
    EXPECT_EQ(r.標題, "票據兌現作業錯誤");
    EXPECT_EQ(r.兌現張數, 0);
    EXPECT_TRUE(登記("K1", "兌現日期").isEmpty());
    EXPECT_EQ(傳票數(), 0);
}

}  // namespace

namespace {

// A cheque is listed while it has an amount, a due date and no cashing. K6 lacks the amount, K7
// the due date, and K2 is cashed by a slip below.
TEST_P(兌現測試, 未兌現清單依範圍銀行前綴與次序) {
    支票("K5", 500, "1150320");
    支票("K6", 0, "1150311");
    支票("K7", 700, "");
    // K4's bank name really contains a percent sign, so the prefix 台% has one literal match. Used
    // as a wildcard it would bring in K1 and K3 too.
    cn.執行("UPDATE " + s.登記表 + " SET " + s.銀行欄 + " = '台%銀' WHERE " + s.登記鍵 + " = 'K4'");
    if (s.有區域) {
        cn.執行("UPDATE 收款銷帳資料 SET 外埠 = '1' WHERE 銷帳單號 = 'K1'");
        cn.執行("UPDATE 收款銷帳資料 SET 外埠 = '0' WHERE 銷帳單號 = 'K3'");
    }
    ASSERT_TRUE(存(新單({列("K2", "1150312")})).成功);
    // Joining the numbers in list order lets one string comparison check both the selection and
    // the sorting.
    auto 號 = [](const QVector<票據兌現::未兌現支票>& v) {
        QStringList l;
        for (const auto& c : v) l << c.列.登記單號;
        return l.join(",");
    };
    struct 例 {
        // An empty prefix or bound sets no limit, and both bounds are inclusive: 1150310 to
        // 1150310 still gives three cheques.
        const char *前綴, *起, *迄, *結果;
    } 表[] = {{"", "", "", "K4,K1,K3,K5"},
              {"台", "1150310", "1150310", "K4,K1,K3"},
              {"台%", "", "", "K4"},  // taken literally
              {"台_", "", "", ""},
              {"", "1150311", "", "K5"}};
    for (const auto& e : 表) {
        auto v = 票據兌現::未兌現清單(cn, s, e.前綴, e.起, e.迄);
        QString 應為 = e.結果;
        if (s.有區域) 應為.replace("K1,K3", "K3,K1");  // local first within a due date
        EXPECT_EQ(號(v), 應為) << e.前綴 << e.起;
    }
    // The prefix 台銀 leaves out K4, whose name has the percent sign in between, so the first row is
    // K1, or K3 where local cheques come first.
    const auto v = 票據兌現::未兌現清單(cn, s, "台銀", "", "1150310");
    ASSERT_EQ(v[0].列.登記單號, s.有區域 ? "K3" : "K1");
    EXPECT_EQ(v[0].帳號, "123-4");
    EXPECT_EQ(v[0].天數, "0");
    EXPECT_EQ(v[0].列.支票金額, s.有區域 ? "3000" : "1000");
    EXPECT_TRUE(v[0].列.兌現日.isEmpty() && !v[0].列.修改);
    EXPECT_FALSE(票據兌現::讀取未兌現(cn, s, "K2"));  // cashed meanwhile
    ASSERT_TRUE(票據兌現::讀取未兌現(cn, s, "K1"));
    EXPECT_EQ(票據兌現::讀取未兌現(cn, s, "K1")->列.區域, s.有區域 ? "外埠" : "");
}

}  // namespace

namespace {

TEST(依到期日兌現, 範圍內的列蓋上預設兌現日與修改記號) {
    // The amounts are 100, 200, 300 and 400. Rows 1 and 2 fall in the range, so the total of the
    // cashed rows is 200 + 300 = 500.
    QVector<兌現明細列> 明細(4);
    明細[0].到期日 = "1150301";
    明細[1].到期日 = " 1150305 ";
    明細[1].兌現日 = "1150401";  // replaced whatever it held
    明細[2].到期日 = "1150310";
    明細[3].到期日 = "";
    for (int i = 0; i < 4; ++i) 明細[i].支票金額 = QString::number(100 * (i + 1));
    // Blanks are trimmed from the bounds as well as from the rows' dates. The return value is the
    // number of rows stamped.
    EXPECT_EQ(票據兌現::依到期日兌現(明細, "1150305", " 1150310", "1150311"), 2);
    EXPECT_TRUE(明細[0].兌現日.isEmpty() && !明細[0].修改);
    EXPECT_EQ(明細[1].兌現日, "1150311");
    EXPECT_TRUE(明細[1].修改 && 明細[2].修改);
    EXPECT_FALSE(明細[3].修改);
    EXPECT_DOUBLE_EQ(票據兌現::合計(明細), 500);
    // A reversed range matches nothing and is not swapped; the message then repeats the bounds as
    // they were entered.
    EXPECT_EQ(票據兌現::依到期日兌現(明細, "1150320", "1150310", "1150311"), 0);  // reversed
    EXPECT_EQ(票據兌現::無到期資料訊息("1150320", "1150310"),
              "無相關資料!\r\n\r\n到期日： 1150320 ～ 1150310    ");
}

}  // namespace
