// A sales slip whose stored kind is neither 銷貨 nor 退貨 (an older or
// converted file's '', NULL, 退回): one reading of it in the service and
// every view, an unchanged save that changes no figure, a delete that puts
// back what the slip moved, and the upgrade that settles the padded kinds.

#include "data/銷貨單別.h"
#include "sales/銷貨清單.h"
#include "support/排行月計檢查.h"
#include "銷貨測試資料.h"

namespace {

class 舊檔單別 : public 銷貨測試 {
  protected:
    // What an older file holds: the slip saved as 存單別 (its figures,
    // stock and voucher those of that kind) and then its kind 舊單別
    // (nullptr: NULL), the voucher under the reference the older program
    // gave it (the kind and the number).
    QString 舊檔單(const char* 存單別, const char* 舊單別, double 數量, double 單價,
                   double 成本價格) {
        const double 合計 = 數量 * 單價;
        auto h = 表頭(存單別, 合計, 合計 * 0.05);
        h.成本 = 數量 * 成本價格;
        const auto r = 存新單(h, {列("1", "Q", 數量, 單價, 成本價格)});
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        const QString 原參考 = QString(存單別) + r.單號;
        const QString 新參考 = QString::fromUtf8(舊單別 ? 舊單別 : "").trimmed() + r.單號;
        cn.執行("UPDATE 銷貨資料 SET 單別 = ? WHERE 銷貨單號 = ?",
                {舊單別 ? QVariant(QString::fromUtf8(舊單別)) : QVariant(), r.單號});
        cn.執行("UPDATE 轉帳傳票作業 SET 單號 = ? WHERE 單號 = ?", {新參考, 原參考});
        for (const char* 欄 : {"借方單號", "貸方單號"})
            cn.執行(QString("UPDATE 轉帳傳票作業明細 SET %1 = ? WHERE %1 = ?").arg(欄),
                    {新參考, 原參考});
        return r.單號;
    }

    // The slip's figures as the receivables, the statements, the line
    // views, the rankings and the stock read them (a line's cost is stored
    // as a real's text, "600.0").
    QString 數字(const QString& 單號) {
        return 值("SELECT 應收合計 || '/' || 應收總計 FROM 銷貨資料 WHERE 銷貨單號 = ?", {單號}) +
               " " +
               值("SELECT 合計 || '/' || 成本 || '/' || 利潤 FROM 請款明細1 WHERE 銷貨單號 = ?",
                  {單號}) +
               " " +
               值("SELECT group_concat(printf('%g/%g', 應收成本, 利潤)) FROM 銷貨明細表 WHERE 銷貨單號 = ?",
                  {單號}) +
               " " +
               值("SELECT group_concat(printf('%g/%g', 應收成本, 利潤)) FROM 銷貨排行成本明細 "
                  "WHERE 銷貨單號 = ?",
                  {單號}) +
               " " + 值("SELECT sum(合計) || '/' || sum(成本) || '/' || sum(利潤) FROM 銷貨排行單據") +
               " " + 庫存(cn, "Q");
    }

    銷貨表頭 改表頭(const QString& 單號, const char* 單別, double 合計) {
        auto h = 表頭(單別, 合計, 合計 * 0.05);
        h.銷貨單號 = 單號;
        h.成本 = 合計 * 0.6;
        return h;
    }
};

// A sale of 10 × 100 (cost 600) whose kind an older file holds as ''. Saved
// again unchanged it kept the blank, was booked a return and its delete
// then took the stock 20 below where it stood before the sale: now the
// save is refused until the clerk says 銷貨 or 退貨, a save as 銷貨 changes
// no figure, and its delete puts the stock back.
TEST_F(舊檔單別, 空白單別的銷貨再存不變且刪除還原庫存) {
    const QString 單號 = 舊檔單("銷貨", "", 10, 100, 60);
    const QString 前 = 數字(單號);
    EXPECT_EQ(前, "1000/1050 1000/600/400 600/400 600/400 1000/600/400 90");
    EXPECT_EQ(傳票們(), "11405200001:" + 單號);

    const auto 留 = 存修改(單號, 改表頭(單號, "", 1000), {列("1", "Q", 10, 100, 60)});
    EXPECT_FALSE(留.成功);
    EXPECT_EQ(留.訊息, 銷貨資料::單別訊息);
    EXPECT_EQ(留.焦點, "cbo單別");
    EXPECT_EQ(數字(單號), 前);
    EXPECT_EQ(值("SELECT coalesce(單別, '?') FROM 銷貨資料"), "");

    const auto 存 = 存修改(單號, 改表頭(單號, "銷貨", 1000), {列("1", "Q", 10, 100, 60)});
    ASSERT_TRUE(存.成功) << 存.訊息.toStdString();
    EXPECT_EQ(數字(單號), 前);
    EXPECT_EQ(值("SELECT 總計 FROM 每月請款"), "1050");
    EXPECT_EQ(傳票們(), "11405200001:銷貨" + 單號);

    ASSERT_TRUE(銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號)).成功);
    EXPECT_EQ(庫存(cn, "Q"), "100");
    EXPECT_EQ(傳票們(), "");
}

// A delete straight away takes back what the stored figures moved, whatever
// the kind reads; the views sign the cost as the amounts are signed.
TEST_F(舊檔單別, 不明單別依存檔符號讀取與刪除) {
    const struct {
        const char* 存單別;
        const char* 舊單別;
        const char* 數字;
    } 例[] = {
        {"銷貨", "", "400/420 400/240/160 240/160 240/160 400/240/160 96"},
        {"銷貨", nullptr, "400/420 400/240/160 240/160 240/160 400/240/160 96"},
        {"銷貨", "銷貨\u3000", "400/420 400/240/160 240/160 240/160 400/240/160 96"},
        {"退貨", "", "-400/-420 -400/-240/-160 -240/-160 -240/-160 -400/-240/-160 104"},
        {"退貨", "退回", "-400/-420 -400/-240/-160 -240/-160 -240/-160 -400/-240/-160 104"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(std::string(e.存單別) + " as '" + (e.舊單別 ? e.舊單別 : "NULL") + "'");
        const QString 單號 = 舊檔單(e.存單別, e.舊單別, 4, 100, 60);
        EXPECT_EQ(數字(單號), e.數字);
        // The stock's movements and the start-up correction's sum of them.
        const QString 移動 = QString(e.存單別) == "銷貨" ? "-4" : "4";
        EXPECT_EQ(值("SELECT sum(數量) FROM 產品異動表 WHERE 產品代號 = 'Q'"), 移動);
        EXPECT_EQ(值("SELECT 正確庫存數量 FROM 產品庫存數量不符合 WHERE 產品代號 = 'Q'"), 移動);
        const auto r = 銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號));
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(庫存(cn, "Q"), "100");
        EXPECT_EQ(傳票們(), "");
        EXPECT_EQ(值("SELECT count(*) FROM 銷貨明細"), "0");
    }
}

// A blank-kind slip whose voucher stands under the kind the rule reads
// (銷貨 + number, as a rebuild writes it) rather than under its own text:
// a change replaces that voucher and a delete removes it, never leaving it
// behind beside a second one.
TEST_F(舊檔單別, 不明單別的傳票在規則單別下也隨改單與刪除) {
    for (const bool 刪 : {false, true}) {
        SCOPED_TRACE(刪 ? "delete" : "change");
        const QString 單號 = 舊檔單("銷貨", "", 4, 100, 60);
        cn.執行("UPDATE 轉帳傳票作業 SET 單號 = ? WHERE 單號 = ?", {"銷貨" + 單號, 單號});
        for (const char* 欄 : {"借方單號", "貸方單號"})
            cn.執行(QString("UPDATE 轉帳傳票作業明細 SET %1 = ? WHERE %1 = ?").arg(欄),
                    {"銷貨" + 單號, 單號});
        if (刪) {
            ASSERT_TRUE(銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號)).成功);
            EXPECT_EQ(傳票們(), "");
        } else {
            const auto r = 存修改(單號, 改表頭(單號, "銷貨", 500), {列("1", "Q", 5, 100, 60)});
            ASSERT_TRUE(r.成功) << r.訊息.toStdString();
            EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業"), "1");
            EXPECT_EQ(傳票們(), "11405200001:銷貨" + 單號);
            ASSERT_TRUE(銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號)).成功);
        }
        EXPECT_EQ(值("SELECT count(*) FROM 轉帳傳票作業明細"), "0");
        EXPECT_EQ(庫存(cn, "Q"), "100");
    }
}

// A blank-kind slip changed to 5 × 100 at cost 300 showed a return's amount
// with a sale's cost (合計 -500, 成本 +300, 利潤 -800): the change takes the
// kind the clerk gives and undoes what the stored slip moved.
TEST_F(舊檔單別, 空白單別改單依選定單別) {
    const struct {
        const char* 存單別;
        const char* 新單別;
        const char* 數字;
    } 例[] = {
        {"銷貨", "銷貨", "500/525 500/300/200 300/200 300/200 500/300/200 95"},
        {"銷貨", "退貨", "-500/-525 -500/-300/-200 -300/-200 -300/-200 -500/-300/-200 105"},
        {"退貨", "銷貨", "500/525 500/300/200 300/200 300/200 500/300/200 95"},
    };
    for (const auto& e : 例) {
        SCOPED_TRACE(std::string(e.存單別) + " to " + e.新單別);
        const QString 單號 = 舊檔單(e.存單別, "", 10, 100, 60);
        const QString 前 = 數字(單號);
        const auto 留 = 存修改(單號, 改表頭(單號, "", 500), {列("1", "Q", 5, 100, 60)});
        EXPECT_EQ(留.訊息, 銷貨資料::單別訊息);
        EXPECT_EQ(數字(單號), 前);
        const auto r = 存修改(單號, 改表頭(單號, e.新單別, 500), {列("1", "Q", 5, 100, 60)});
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(數字(單號), e.數字);
        EXPECT_EQ(傳票們(), "11405200001:" + QString(e.新單別) + 單號);
        ASSERT_TRUE(銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號)).成功);
        EXPECT_EQ(庫存(cn, "Q"), "100");
    }
}

// The rule on the stored figures: a kind that tells itself, then the
// header's amounts, its total, its lines' quantities and amounts; the
// view, the service's look-up and the readers' function agree.
TEST_F(舊檔單別, 存檔號規則表) {
    const struct {
        const char* 單別;  // nullptr: NULL
        const char *合計, *應收合計, *總計, *應收總計;
        const char *數量, *應收數量, *小計, *應收小計;  // nullptr: no line
        int 號;
        bool 可辨;
    } 例[] = {
        {"銷貨 ", "100", "-100", "105", "-105", "1", "-1", "100", "-100", 1, true},
        {" 退貨", "100", "100", "105", "105", "1", "1", "100", "100", -1, true},
        {"", "100", "100", "105", "105", "1", "1", "100", "100", 1, false},
        {"", "100", "-100", "105", "-105", "1", "-1", "100", "-100", -1, false},
        {nullptr, "0", "0", "50", "-50", nullptr, nullptr, nullptr, nullptr, -1, false},
        {"退回", "0", "0", "0", "0", "3", "-3", "0", "0", -1, false},
        {"退回", "0", "0", "0", "0", "0", "0", "10", "-10", -1, false},
        {"樣品", "0", "0", "0", "0", "3", "3", "0", "0", 1, false},
        {"", "0", "0", "0", "0", nullptr, nullptr, nullptr, nullptr, 1, false},
        // Only spaces are blanks, as SQL's trim() has it.
        {"銷貨\u3000", "100", "-100", "105", "-105", nullptr, nullptr, nullptr, nullptr, -1, false},
        {"退貨\t", "100", "100", "105", "105", nullptr, nullptr, nullptr, nullptr, 1, false},
    };
    int n = 0;
    for (const auto& e : 例) {
        const QString 單號 = QString("X%1").arg(++n);
        SCOPED_TRACE(單號.toStdString());
        const QVariant 別 = e.單別 ? QVariant(QString::fromUtf8(e.單別)) : QVariant();
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 應收合計, 總計, "
                "應收總計) VALUES (?, '1140520', ?, 'C1', ?, ?, ?, ?)",
                {單號, 別, e.合計, e.應收合計, e.總計, e.應收總計});
        if (e.數量)
            cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 應收數量, 小計, 應收小計) "
                    "VALUES (?, 1, 'Q', ?, ?, ?, ?)",
                    {單號, e.數量, e.應收數量, e.小計, e.應收小計});
        EXPECT_EQ(銷貨單別::存檔號(cn, 單號), e.號);
        const QString 語法 = QStringLiteral("SELECT ") + 銷貨單別::號語法("h") +
                             QStringLiteral(" FROM 銷貨資料 h WHERE h.銷貨單號 = ?");
        EXPECT_EQ(cn.單值(語法, {單號}).toInt(), e.號);
        EXPECT_EQ(銷貨單別::號(別.toString(), cn.單值(語法, {單號})), e.號);
        EXPECT_EQ(銷貨單別::可辨(別.toString()), e.可辨);
    }
    EXPECT_EQ(銷貨單別::存檔號(cn, "不存在"), 0);
    // A row read without the view's sign is read by its kind alone.
    EXPECT_EQ(銷貨單別::號("退貨", QVariant()), -1);
    EXPECT_EQ(銷貨單別::號("退回", QVariant()), 1);
    EXPECT_EQ(銷貨單別::號("退回", -1), -1);
    EXPECT_EQ(銷貨單別::號("銷貨", -1), 1);
}

// A tax-inclusive slip's line shares round as the postings do, an exact
// tie half away from zero (952.34375 to 952.3438, where round(…, 4) gave
// 952.3437), by the slip's totals and, without them, by the customer's rate.
TEST_F(舊檔單別, 內稅分攤以四捨五入) {
    cn.執行("UPDATE 客戶資料 SET 發票稅率 = '28' WHERE 客戶代號 = 'C1'");
    cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 稅率別, 合計, 稅額, 總計, "
            "應收合計, 應收稅額, 應收總計) VALUES "
            "('T1', '1140520', '銷貨', 'C1', '內稅', '1219', '61', '1280', '1219', '61', '1280'), "
            "('T2', '1140520', '退貨', 'C1', '內稅', '0', '0', '0', '0', '0', '0')");
    cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 數量, 應收數量, 小計, 應收小計, 成本) "
            "VALUES ('T1', 1, 'Q', '1', '1', '1000', '1000', '0'), "
            "('T1', 2, 'Q', '1', '1', '280', '280', '0'), "
            "('T2', 1, 'Q', '1', '-1', '1', '-1', '0')");
    for (const char* 檢視 : {"銷貨明細表", "銷貨排行成本明細"}) {
        SCOPED_TRACE(檢視);
        EXPECT_EQ(值(QString("SELECT group_concat(應收未稅 || '/' || 利潤, ' ') FROM "
                             "(SELECT * FROM %1 ORDER BY 應收未稅 DESC)")
                         .arg(檢視)),
                  "952.3438/952.3438 266.6563/266.6563 -0.7813/-0.7813");
    }
}

// The upgrade trims a kind that is 銷貨 or 退貨 with blanks around it and
// leaves every other kind and every figure as stored; the rankings' kept
// sums follow the kinds.
TEST(銷貨單別升級, 只整理看得出的單別) {
    暫存資料庫 db(false);
    暫存資料庫::準備舊版(db, 910);
    {
        資料庫連線 cn(db.連線字串());
        const char* 別[] = {"銷貨 ", " 退貨 ", "", "退回", "銷貨", "銷 貨"};
        for (int i = 0; i < 6; ++i) {
            const QString 號 = QString("S%1").arg(i);
            const int s = QString(別[i]).trimmed() == "銷貨" ? 1 : -1;
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 客戶代號, 合計, 應收合計, 總計, "
                    "應收總計, 成本) VALUES (?, '1140520', ?, 'C1', '100', ?, '105', ?, '60')",
                    {號, 別[i], s * 100, s * 105});
            cn.執行("INSERT INTO 銷貨明細 (銷貨單號, 序, 產品代號, 產品名稱, 數量, 應收數量, 小計, "
                    "應收小計, 成本) VALUES (?, 1, 'Q', 'Q名', '1', ?, '100', ?, '60')",
                    {號, s, s * 100});
        }
        cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 客戶代號) VALUES ('S9', '1140520', 'C1')");
    }
    const auto 圖 = [&] {
        資料庫連線 cn(db.連線字串());
        return cn
            .單值("SELECT group_concat(s, ' ') FROM (SELECT 銷貨單號 || ':' || "
                  "coalesce(單別, 'NULL') || ':' || coalesce(應收合計, '') || ':' || "
                  "coalesce(應收總計, '') || ':' || coalesce(成本, '') AS s FROM 銷貨資料 "
                  "ORDER BY 銷貨單號)")
            .toString();
    };
    const QString 前 = 圖();
    資料模型::準備資料庫(db.檔案(), db.密碼());
    QString 期望 = 前;
    期望.replace("S0:銷貨 :", "S0:銷貨:").replace("S1: 退貨 :", "S1:退貨:");
    EXPECT_EQ(圖(), 期望);
    EXPECT_NE(期望, 前);
    EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
}

// The readers that tell a sale from a return by the kind alone take a slip
// whose kind tells neither as its stored signs read it: the rankings' kept
// sums (kept by the triggers as the kind is written over), the line and
// slip views the rankings and the sales detail read, the delivery notes'
// print rows and the sales list's 退貨 filter give what the same slip gives
// under its true kind.
TEST_F(舊檔單別, 不明單別的排行送貨與清單同真單別) {
    const char* 舊單別們[] = {"", nullptr, "退回"};
    for (const char* 真 : {"銷貨", "退貨"}) {
        // What each reader gives for the slip 單號 (the list's filter: the
        // slip's lines it keeps).
        auto 讀 = [&](const QString& 單號) {
            cn.執行("DELETE FROM 送貨明細暫存表");
            cn.執行("INSERT INTO 送貨明細暫存表 (銷貨單號, 序, 工作階段) VALUES (?, 1, 't')",
                    {單號});
            銷貨清單::篩選 f;
            f.退貨 = true;
            const 語法 q = 銷貨清單::組合(0, {單號, "", "", ""}, f, std::nullopt, 0);
            int 清單 = 0;
            for (資料集 rs = cn.查詢(q.sql, q.參數); !rs.eof(); rs.MoveNext()) ++清單;
            QStringList r;
            for (const char* t :
                 {"銷貨排行月計_產品", "銷貨排行年計_產品", "銷貨排行總計_產品", "銷貨排行月計_客戶業務"})
                r << 值(QString("SELECT group_concat(單別 || ':' || 數量 || ':' || 金額 || ':' || "
                                "筆數) FROM %1")
                            .arg(t));
            for (const char* v : {"銷貨排行明細", "銷貨全期排行明細", "銷貨明細表", "請款明細1",
                                  "銷貨排行單據", "銷貨排行成本明細", "送貨明細表"})
                r << 值(QString("SELECT group_concat(單別) FROM %1").arg(v));
            r << QString::number(清單);
            return r.join(' ');
        };
        const QString 真號 = 舊檔單(真, 真, 4, 100, 60);
        const QString 應 = 讀(真號);
        EXPECT_TRUE(應.contains(QString(真) + ":")) << 應.toStdString();
        ASSERT_TRUE(銷貨資料::刪除(環境, 真號, 銷貨資料::影像(cn, 真號)).成功);
        for (const char* 舊 : 舊單別們) {
            SCOPED_TRACE(std::string(真) + " as '" + (舊 ? 舊 : "NULL") + "'");
            const QString 單號 = 舊檔單(真, 舊, 4, 100, 60);
            EXPECT_EQ(讀(單號), 應);
            EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
            ASSERT_TRUE(銷貨資料::刪除(環境, 單號, 銷貨資料::影像(cn, 單號)).成功);
            EXPECT_EQ(排行月計檢查::檢查(db.連線字串()), QStringList());
        }
    }
}

// The stock views look up a kit line's kept movements (the lines saved
// without them are the anti-join's) and an untellable slip's kind by their
// keys: no scan of the kept movements, the slips or the lines per line read.
TEST_F(舊檔單別, 庫存檢視依鍵找元件異動與單別) {
    for (const char* sql : {"EXPLAIN QUERY PLAN SELECT * FROM 產品異動表 WHERE 產品代號 = 'Q'",
                            "EXPLAIN QUERY PLAN SELECT * FROM 產品庫存數量不符合"}) {
        QStringList 步;
        資料集 rs = cn.查詢(QString::fromUtf8(sql));
        for (; !rs.eof(); rs.MoveNext()) 步 << rs.文字(3);
        const QString 全 = 步.join('\n');
        EXPECT_TRUE(全.contains(QStringLiteral(
            "SEARCH TABLE 銷貨明細元件 AS k USING COVERING INDEX sqlite_autoindex_銷貨明細元件_1 "
            "(銷貨單號=? AND 序=?)")))
            << sql << "\n" << 全.toStdString();
        EXPECT_TRUE(全.contains(QStringLiteral("SEARCH TABLE 銷貨資料 AS 單別頭"))) << sql;
        for (const char* 掃 : {"SCAN TABLE 銷貨資料 AS 單別頭", "SCAN TABLE 銷貨明細 AS 單別行",
                               "SCAN TABLE 銷貨資料 AS s"})
            EXPECT_FALSE(全.contains(QString::fromUtf8(掃))) << sql << "\n" << 全.toStdString();
    }
}

}  // namespace
