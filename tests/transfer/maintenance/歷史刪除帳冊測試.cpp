// History deletion and the books. A firm's capital and a first expense of
// the year before, then January 112: two credit sales and two received
// purchases, one of each paid in January and one in March, and a cash
// expense; February and March carry on. After deleting up to January, every
// statement of February and March reads as it did: the trial balance, the
// subsidiary and general ledgers' openings, the cash book's opening and the
// balance sheet, and the receivables (payables) account equals the open
// receivables (payables) list.

#include <QMap>

#include "accounting/books/帳冊數字.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "receivables/銷帳作業.h"
#include "歷史刪除測試夾具.h"

using namespace 維護;

namespace {

class 歷史刪除帳冊 : public 歷史刪除維護測試 {
  protected:
    void SetUp() override {
        歷史刪除維護測試::SetUp();
        cn.執行(
            "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) VALUES "
            "('3101', '股本', '31', '貸方'), ('6101', '薪資支出', '61', '借方')");
    }

    // A transfer voucher of one line: 金額 from 借 to 貸.
    void 轉帳(const QString& ID, const QString& 日期, const QString& 借, const QString& 貸,
              const QString& 金額) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方金額, 貸方代號, 貸方金額, ID, NO) "
                "VALUES (?, ?, ?, ?, ?, 1)",
                {借, 金額, 貸, 金額, ID});
    }

    // A cash payment voucher of one line on 科目.
    void 現金支出(const QString& 號, const QString& 日期, const QString& 科目, const QString& 金額) {
        cn.執行("INSERT INTO 現金支出資料 (傳票單號, 異動日期) VALUES (?, ?)", {號, 日期});
        cn.執行("INSERT INTO 現金支出明細 (傳票單號, 序, 會計科目, 金額) VALUES (?, 1, ?, ?)",
                {號, 科目, 金額});
    }

    // A receipt (payment) in cash of 夥伴 dated 日期 writing off the slip in
    // full.
    void 沖銷(銷帳::種類 k, const QString& 夥伴, const QString& 日期, const QString& 單號) {
        沖銷單據(cn, db.連線字串(), k == 銷帳::種類::收款, 夥伴, 日期, 單號);
    }

    // Every figure the books show of the months after the cut-off, as text.
    QStringList 帳冊() {
        QStringList r;
        auto 列出 = [&](const QString& 標, const QString& sql) {
            for (const auto& 列 : cn.查詢(sql, {"t"}).全部列()) {
                QStringList 欄;
                for (const auto& v : 列)
                    欄 << (v.typeId() == QMetaType::QString ? v.toString()
                                                            : QString::number(v.toDouble(), 'f', 4));
                r << 標 + ": " + 欄.join(' ');
            }
        };
        const std::pair<const char*, const char*> 期間[] = {
            {"1120201", "1120229"}, {"1120301", "1120331"}, {"1120201", "1120331"}};
        for (const auto& [起, 迄] : 期間) {
            const QString 段 = QString("%1-%2 ").arg(起, 迄);
            帳冊工作表::填試算表(cn, "t", 起, 迄);
            列出(段 + "試算表", "SELECT 會計科目, 期初借方, 期初貸方, 本期借方, 本期貸方 FROM 試算表 "
                               "WHERE 工作階段 = ? ORDER BY 會計科目");
            帳冊工作表::填明細分類帳(cn, "t", 起, 迄);
            列出(段 + "明細分類帳", "SELECT 會計科目, 期初餘額 FROM 科目餘額表_tmp WHERE 工作階段 = ? "
                                   "ORDER BY 會計科目");
            帳冊工作表::填總分類帳(cn, "t", 起, 迄);
            列出(段 + "總分類帳", "SELECT 會計科目, 期初餘額, 本期借方, 本期貸方 FROM 總分類帳_tmp "
                                 "WHERE 工作階段 = ? ORDER BY 會計科目");
            r << 段 + "現金帳期初 " + QString::number(帳冊數字::現金帳(cn, 起, 迄).期初, 'f', 4);
        }
        // The balance sheet of the kept months, and of the whole file up to
        // each of them.
        const std::pair<const char*, const char*> 月[] = {
            {"11202", "11202"}, {"11202", "11203"}, {"11101", "11202"}, {"11101", "11203"}};
        for (const auto& [起, 迄] : 月) {
            const auto b = 帳冊數字::資產負債表(cn, 起, 迄);
            QStringList 欄{QString::number(b.本期損益), QString::number(b.前期損益)};
            for (const auto* 段們 : {&b.資產, &b.負債, &b.權益})
                for (const auto& 段 : *段們)
                    for (const auto& k : 段.科目) 欄 << k.會計科目 + "=" + QString::number(k.金額);
            r << QString("資產負債表 %1-%2: ").arg(起, 迄) + 欄.join(' ');
        }
        return r;
    }

    // Debit less credit of an account over every posting up to 迄日.
    double 餘額(const QString& 科目, const QString& 迄日 = "1120331") {
        return cn.單值("SELECT coalesce(sum(借方金額 - 貸方金額), 0) FROM 科目餘額表 WHERE "
                       "會計科目 = ? AND 日期 <= ?",
                       {科目, 迄日})
            .toDouble();
    }
    double 未結(const char* 檢視, const char* 欄) {
        return cn.單值(QString("SELECT coalesce(sum(%1), 0) FROM %2").arg(欄, 檢視)).toDouble();
    }
};

}  // namespace

TEST_F(歷史刪除帳冊, 保留月份的帳冊與未結帳款不變) {
    轉帳("11112100001", "1111210", "1101", "3101", "10000");
    轉帳("11112200001", "1111220", "6101", "1101", "300");
    const QString 甲 = 存測試單(環境, true, "C1", "1120110", 10);   // 1050, paid in March
    const QString 乙 = 存測試單(環境, true, "C2", "1120115", 2);    // 210, paid in January
    const QString 丙 = 存測試單(環境, false, "V1", "1120112", 5);   // 525, paid in March
    const QString 丁 = 存測試單(環境, false, "V2", "1120113", 1);   // 105, paid in January
    現金支出("11201180001", "1120118", "6101", "200");
    沖銷(銷帳::種類::收款, "C2", "1120120", 乙);
    沖銷(銷帳::種類::付款, "V2", "1120125", 丁);
    存測試單(環境, true, "C1", "1120210", 4);  // 420, open
    轉帳("11202150001", "1120215", "6101", "1101", "100");
    沖銷(銷帳::種類::收款, "C1", "1120305", 甲);
    沖銷(銷帳::種類::付款, "V1", "1120310", 丙);

    const QStringList 前 = 帳冊();
    const auto n = 計算歷史刪除筆數(cn, "11201");
    EXPECT_EQ(n.期初傳票, QStringList({"1111231", "1120131"}));
    EXPECT_TRUE(歷史刪除第一問("11201", n)
                    .contains("\n刪除之傳票的各科目借貸金額將結轉為期初傳票 (日期 1111231、1120131)"
                              ", 之後各月的帳冊不變"));
    刪除歷史("11201");

    EXPECT_EQ(帳冊(), 前);
    // The slips kept for their March write-offs keep their own vouchers;
    // the two opening vouchers carry the rest, earlier years apart.
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 IN (?, ?)", {"銷貨" + 甲, "進" + 丙}),
              "2");
    EXPECT_EQ(值("SELECT group_concat(ID || ':' || DATE || ':' || 審單, ' ') FROM (SELECT * FROM "
                 "轉帳傳票作業 WHERE 單號 = '期初' ORDER BY ID)"),
              "11112310001:1111231:V 11201310001:1120131:V");
    EXPECT_EQ(餘額("6101", "1111231"), 300);
    EXPECT_EQ(餘額("3101"), -10000);
    EXPECT_EQ(餘額("1101"), 10000 - 300 - 200 + 210 - 105 - 100 + 1050 - 525);
    EXPECT_EQ(餘額("1201"), 未結("銷貨未銷明細", "未收金額"));
    EXPECT_EQ(餘額("1201"), 420);
    EXPECT_EQ(-餘額("2201"), 未結("進貨未付明細", "未付金額"));
    EXPECT_EQ(餘額("2201"), 0);
    EXPECT_EQ(值("SELECT count(*) FROM 銷貨資料"), "2");
    EXPECT_EQ(值("SELECT count(*) FROM 進貨資料"), "1");

    // The kept sale saved again with a new remark replaces its own voucher:
    // no figure moves.
    銷貨單 單;
    ASSERT_TRUE(銷貨資料::讀取(cn, 甲, &單));
    const QString 影像 = 銷貨資料::影像(單);
    單.表頭.備註 = "再存";
    const auto r = 銷貨資料::儲存(
        環境, {.種類 = 銷貨儲存種類::修改, .目前單號 = 甲, .顯示影像 = 影像, .表頭 = 單.表頭, .明細 = 單.明細},
        "更新錯誤");
    ASSERT_TRUE(r.成功) << r.訊息.toStdString();
    EXPECT_EQ(帳冊(), 前);
    EXPECT_EQ(餘額("1201"), 420);
}

// A run with nothing to carry writes no voucher and says nothing of one; a
// second run carries the first one's opening on.
TEST_F(歷史刪除帳冊, 無傳票不結轉且再次刪除接續結轉) {
    轉帳("11203010001", "1120301", "1101", "3101", "500");
    EXPECT_TRUE(計算歷史刪除筆數(cn, "11201").期初傳票.isEmpty());
    EXPECT_FALSE(歷史刪除第一問("11201", 計算歷史刪除筆數(cn, "11201")).contains("期初傳票"));
    刪除歷史("11201");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業"), "1");

    轉帳("11201100001", "1120110", "6101", "1101", "70");
    刪除歷史("11201");
    刪除歷史("11203");
    EXPECT_EQ(值("SELECT group_concat(ID || ':' || DATE, ' ') FROM 轉帳傳票作業"),
              "11203310001:1120331");
    EXPECT_EQ(餘額("1101"), 430);
    EXPECT_EQ(餘額("6101"), 70);
    EXPECT_EQ(餘額("3101"), -500);
}

// A cheque cashed in January on a cashing slip, which the run keeps: its
// voucher stays with its line, so un-cashing it later removes exactly that
// voucher; the January voucher of nothing kept is carried.
TEST_F(歷史刪除帳冊, 兌現單的傳票隨兌現單保留) {
    cn.執行("INSERT INTO 應收票據兌現資料 (兌現單號, 日期) VALUES ('K1', '1120120')");
    cn.執行("INSERT INTO 應收票據兌現明細 (兌現單號, 序, 支票金額, 兌現日) VALUES ('K1', 2, '300', "
            "'1120120')");
    轉帳("11201200001", "1120120", "1102", "1202", "300");
    cn.執行("UPDATE 轉帳傳票作業 SET 單號 = '收票兌K1-2' WHERE ID = '11201200001'");
    轉帳("11201200002", "1120120", "6101", "1101", "40");
    刪除歷史("11201");
    EXPECT_EQ(值("SELECT group_concat(ID || ':' || 單號, ' ') FROM (SELECT * FROM 轉帳傳票作業 "
                 "ORDER BY ID)"),
              "11201200001:收票兌K1-2 11201310001:期初");
    EXPECT_EQ(餘額("1202"), -300);
    EXPECT_EQ(餘額("6101"), 40);
}
