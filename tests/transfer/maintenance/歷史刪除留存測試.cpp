// History deletion keeps what the firm has not finished with. A receipt
// (payment) whose cheque is not cashed yet, or that a cheque cashing slip
// names, stays with the slips it writes off; a slip still owing stays
// whatever its date. So after any run the receivables and payables accounts
// (1201, 2201) equal the open lists and the notes accounts (1202, 2203) the
// uncashed cheques, and a cashing slip can still be changed or deleted. The
// opening vouchers carry the postings per account, name and side: a kept
// month's profit and loss statement lists the same names, and no opening
// line lacks its account.

#include "accounting/books/帳冊數字.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "cheques/票據兌現.h"
#include "support/帳冊不變量.h"
#include "歷史刪除測試夾具.h"

using namespace 維護;

namespace {

// One side: a sale written off by a receipt, or a purchase by a payment.
struct 一方 {
    const char* 名;
    bool 銷貨;
    票據兌現種類 票據;
    const char* 夥伴;
    const char* 單據表;
    const char* 單號;
    const char* 沖帳表頭;
    const char* 沖帳鍵;
    const char* 票據科目;
    int 正負;  // the notes account's balance as debit less credit, by its sign
};
const 一方 兩方[] = {
    {"收款", true, 票據兌現種類::應收, "C1", "銷貨資料", "銷貨單號", "收款銷帳資料", "銷帳單號",
     "1202", 1},
    {"付款", false, 票據兌現種類::應付, "V1", "進貨資料", "進貨單號", "付款銷帳資料", "付款單號",
     "2203", -1},
};

class 歷史刪除留存 : public 歷史刪除維護測試 {
  protected:
    void SetUp() override {
        歷史刪除維護測試::SetUp();
        cn.執行("INSERT OR IGNORE INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 借貸) SELECT "
                "會計科目, 科目名稱, 分類代號, 借貸 FROM 會計科目預設值");
    }

    // Debit less credit of an account over every posting.
    double 餘額(const QString& 科目) {
        return cn.單值("SELECT coalesce(sum(借方金額 - 貸方金額), 0) FROM 科目餘額表 WHERE "
                       "會計科目 = ?",
                       {科目})
            .toDouble();
    }
    // The open receivables (payables) list's total, as the account's sign.
    double 未結() {
        return cn.單值("SELECT coalesce(sum(未收金額), 0) FROM 銷貨未銷明細").toDouble();
    }
    double 未付() {
        return cn.單值("SELECT coalesce(sum(未付金額), 0) FROM 進貨未付明細").toDouble();
    }
    // The uncashed cheques of a side, as its register lists them.
    double 未兌現(票據兌現種類 k) {
        double t = 0;
        for (const auto& c : 票據兌現::未兌現清單(cn, 票據兌現::單據設定(k), "", "", ""))
            t += 資料庫::val(c.列.支票金額);
        return t;
    }
    // Every account equals what lists it: receivables and payables their
    // open lists, the notes their uncashed cheques.
    void 帳與清單相符() {
        EXPECT_EQ(餘額("1201"), 未結());
        EXPECT_EQ(-餘額("2201"), 未付());
        EXPECT_EQ(餘額("1202"), 未兌現(票據兌現種類::應收));
        EXPECT_EQ(-餘額("2203"), 未兌現(票據兌現種類::應付));
    }
    void 帳冊無誤(double 期初) {
        for (const QString& v : 帳冊不變量::檢查(db.連線字串(), {{"P1", 期初}}))
            ADD_FAILURE() << v.toStdString();
    }
    QString 列(const QString& 表, const QString& 鍵) {
        return 值(QString("SELECT group_concat(%1, ',') FROM (SELECT %1 FROM %2 ORDER BY 1)")
                      .arg(鍵, 表));
    }

    // A cashing slip dated 日期 that cashes the cheque of 登記單號 on it.
    QString 兌現(const 一方& s, const QString& 登記單號, const QString& 日期) {
        const auto& k = 票據兌現::單據設定(s.票據);
        const auto c = 票據兌現::讀取未兌現(cn, k, 登記單號);
        EXPECT_TRUE(c.has_value());
        if (!c) return {};
        兌現儲存要求 q;
        q.表頭 = {{}, 日期, {}, {}, {}};
        q.明細 = {c->列};
        q.明細[0].兌現日 = 日期;
        q.明細[0].修改 = true;
        const auto r = 票據兌現::儲存(k, 環境, q, QDate(2023, 3, 5));
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        return r.單號;
    }
};

}  // namespace

// Case A: a sale (purchase) of January paid by a cheque that a March cashing
// slip cashes. The receipt stays with its slip; the cashing slip can still
// be deleted, which un-stamps the cheque, and the notes account and the
// register agree at every step.
TEST_F(歷史刪除留存, 兌現單所列支票的收付款保留) {
    for (const auto& s : 兩方) {
        SCOPED_TRACE(s.名);
        const QString 單 = 存測試單(環境, s.銷貨, s.夥伴, "1120110", 2);
        const QString 沖 = 沖銷單據(cn, db.連線字串(), s.銷貨, s.夥伴, "1120120", 單, "AB1", "1120301");
        const QString K = 兌現(s, 沖, "1120305");
        帳與清單相符();

        // The receivable side's case stays on for the payable side's.
        const int 張 = s.銷貨 ? 1 : 2;
        const auto n = 計算歷史刪除筆數(cn, "11201");
        EXPECT_EQ(n.票據保留, 張);
        EXPECT_EQ(n.沖帳保留, 張);
        EXPECT_TRUE(歷史刪除第一問("11201", n)
                        .contains(QString("\n另有 %1 張收款或付款單的支票尚未兌現或列於兌現單, 將予保留")
                                      .arg(張)));
        const int 前 = 文件數();
        刪除歷史("11201");
        EXPECT_EQ(n.單據, 前 - 文件數());
        EXPECT_EQ(列(s.沖帳表頭, s.沖帳鍵), 沖);
        EXPECT_EQ(列(s.單據表, s.單號), 單);
        EXPECT_EQ(餘額(s.票據科目), 0);
        帳與清單相符();
        帳冊無誤(100);

        const auto& k = 票據兌現::單據設定(s.票據);
        const auto d = 票據兌現::刪除(k, db.連線字串(), K, 票據兌現::影像(*票據兌現::讀取(cn, k, K)));
        ASSERT_TRUE(d.成功) << d.訊息.toStdString();
        EXPECT_EQ(值(QString("SELECT 已兌現 FROM %1").arg(s.沖帳表頭)), "N");
        EXPECT_EQ(s.正負 * 餘額(s.票據科目), 210);
        帳與清單相符();
        帳冊無誤(100);
    }
}

// Case B: a January receipt (payment) by a cheque due in April, not cashed:
// it stays, with its slip, and the cheque is still on the register for the
// cashing to clear.
TEST_F(歷史刪除留存, 未兌現支票的收付款保留) {
    for (const auto& s : 兩方) {
        SCOPED_TRACE(s.名);
        const QString 單 = 存測試單(環境, s.銷貨, s.夥伴, "1120115", 5);
        const QString 沖 = 沖銷單據(cn, db.連線字串(), s.銷貨, s.夥伴, "1120125", 單, "AB2", "1120420");
        // A slip paid in cash in the month goes, with its receipt.
        const QString 現 = 存測試單(環境, s.銷貨, s.夥伴, "1120116", 1);
        沖銷單據(cn, db.連線字串(), s.銷貨, s.夥伴, "1120126", 現);

        刪除歷史("11201");
        EXPECT_EQ(列(s.沖帳表頭, s.沖帳鍵), 沖);
        EXPECT_EQ(列(s.單據表, s.單號), 單);
        EXPECT_EQ(s.正負 * 餘額(s.票據科目), 525);
        EXPECT_EQ(未兌現(s.票據), 525);
        帳與清單相符();
        帳冊無誤(s.銷貨 ? 99 : 100);  // the sale of 1 went, then the purchase of 1
    }
}

// Slips still owing before the cut-off stay, through two runs: one unpaid,
// one paid in half (its receipt stays with it); a settled one goes. The
// first question counts those kept, and the accounts equal the open lists
// after each run.
TEST_F(歷史刪除留存, 未結單據保留且帳款等於未結清單) {
    QStringList 留;
    for (const auto& s : 兩方) {
        const QString 欠 = 存測試單(環境, s.銷貨, s.夥伴, "1120105", 1);
        const QString 半 = 存測試單(環境, s.銷貨, s.夥伴, "1120106", 2);
        const QString 清 = 存測試單(環境, s.銷貨, s.夥伴, "1120107", 3);
        沖銷單據(cn, db.連線字串(), s.銷貨, s.夥伴, "1120108", 清);
        // Half of 半 in January, in a write-off of its own.
        const auto& k = 銷帳::設定(s.銷貨 ? 銷帳::種類::收款 : 銷帳::種類::付款);
        QVector<QStringList> 明細;
        for (auto r : 銷帳::未銷明細(cn, k, s.夥伴, ""))
            if (r[k.單據位].trimmed() == 半) {
                r[k.沖帳位] = "105";
                明細 << r;
            }
        銷帳::儲存要求 q;
        q.表頭 = {{k.單號欄, ""}, {k.對象欄, s.夥伴}, {"日期", "1120109"}, {"現金", "105"},
                  {"支票金額", "0"}, {"已兌現", "N"}, {"匯款", "0"}, {"外埠", "0"}};
        q.明細 = 明細;
        q.使用者 = "李";
        ASSERT_TRUE(銷帳::儲存(db.連線字串(), k, q).成功);
        const QString 二月 = 存測試單(環境, s.銷貨, s.夥伴, "1120205", 1);
        const QString 二月清 = 存測試單(環境, s.銷貨, s.夥伴, "1120206", 1);
        沖銷單據(cn, db.連線字串(), s.銷貨, s.夥伴, "1120207", 二月清);
        留 << 欠 + "," + 半 + "," + 二月;
    }
    帳與清單相符();

    const auto n = 計算歷史刪除筆數(cn, "11201");
    EXPECT_EQ(n.尚有帳款, 4);
    EXPECT_TRUE(歷史刪除第一問("11201", n).contains("\n其中 4 張單據尚有未收或未付帳款, 將予保留"));
    int 前 = 文件數();
    刪除歷史("11201");
    EXPECT_EQ(n.單據, 前 - 文件數());
    帳與清單相符();
    EXPECT_EQ(餘額("1201"), 105 + 105 + 105);

    const auto m = 計算歷史刪除筆數(cn, "11202");
    EXPECT_EQ(m.尚有帳款, 6);
    前 = 文件數();
    刪除歷史("11202");
    EXPECT_EQ(m.單據, 前 - 文件數() + 1);  // and January's opening, carried on
    for (int i = 0; i < 2; ++i) EXPECT_EQ(列(兩方[i].單據表, 兩方[i].單號), 留[i]);
    // The half-paid slips keep what paid them.
    EXPECT_EQ(值("SELECT count(*) FROM 收款銷帳資料"), "1");
    EXPECT_EQ(值("SELECT count(*) FROM 付款銷帳資料"), "1");
    帳與清單相符();
    EXPECT_EQ(餘額("1201"), 315);
    EXPECT_EQ(-餘額("2201"), 315);
    帳冊無誤(100);
}

// January's revenue under two names the lines give 4101 (none, and the
// chart's), a third line in February. The opening voucher keeps them apart,
// so the year-to-date statement of the kept months lists the same names and
// amounts; its lines each name the account of every side they fill, though
// the sides number differently (one debit, two credits). A voucher with a
// posting on no account is not carried but kept.
TEST_F(歷史刪除留存, 期初傳票依科目名稱結轉且每行有科目) {
    auto 傳票 = [&](const QString& ID, const QString& 日期, const QString& 借, const QString& 貸,
                    const QString& 貸名, const QString& 金額) {
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES (?, ?)", {ID, 日期});
        cn.執行("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
                "貸方金額, 說明, 貸方說明, ID, NO) VALUES (?, '現金', ?, ?, ?, ?, '', '', ?, 1)",
                {借, 金額, 貸, 貸名, 金額, ID});
    };
    傳票("11201100001", "1120110", "1101", "4101", "", "1575.5402");
    傳票("11201110001", "1120111", "1101", "4101", "銷貨收入", "15990");
    傳票("11201120001", "1120112", "", "1101", "現金", "30");
    傳票("11202100001", "1120210", "1101", "4101", "銷貨收入", "9453.2412");
    const auto 各名稱 = [&] {
        QStringList r;
        const auto p = 帳冊數字::損益表(cn, "11201", "11203", false);
        for (const auto& k : p.營業收入.科目)
            r << k.會計科目 + "/" + k.科目名稱 + "=" + QString::number(k.金額, 'f', 4);
        帳冊工作表::填試算表(cn, "t", "1120201", "1120331");
        for (const auto& 列 : cn.查詢("SELECT 會計科目, 期初借方, 期初貸方, 本期借方, 本期貸方 FROM "
                                      "試算表 WHERE 工作階段 = 't' ORDER BY 會計科目")
                                 .全部列())
            r << 列[0].toString() + ":" + QString::number(列[1].toDouble(), 'f', 4) + "/" +
                     QString::number(列[2].toDouble(), 'f', 4) + "/" +
                     QString::number(列[3].toDouble(), 'f', 4) + "/" +
                     QString::number(列[4].toDouble(), 'f', 4);
        return r;
    };
    const QStringList 前 = 各名稱();
    ASSERT_TRUE(前.contains("4101/=1575.5402")) << 前.join(' ').toStdString();
    刪除歷史("11201");
    EXPECT_EQ(各名稱(), 前);
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = '11201120001'"), "1");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細 d JOIN 轉帳傳票作業 h ON h.ID = d.ID WHERE "
                 "h.單號 = '期初'"),
              "2");
    EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細 d JOIN 轉帳傳票作業 h ON h.ID = d.ID WHERE "
                 "h.單號 = '期初' AND ((trim(coalesce(d.借方代號, '')) = '' AND "
                 "(trim(coalesce(d.說明, '')) <> '' OR val(d.借方金額) <> 0)) OR "
                 "(trim(coalesce(d.貸方代號, '')) = '' AND (trim(coalesce(d.貸方說明, '')) <> '' OR "
                 "val(d.貸方金額) <> 0)))"),
              "0");
}
