// The history deletion on the scale benchmark's firm, generated small: ten
// years of slips, write-offs and their vouchers, some slips open and some
// half paid every year. Deleting the first five and a half years: the first
// question counts exactly what the run deletes, the open slips it keeps are
// those still owing, the receivables, payables and notes accounts part from
// their lists by what they did before (nothing the run takes), and every
// kept month's trial balance and profit and loss statement read as before,
// and the monthly totals and the rankings' sums equal what is left.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "accounting/books/帳冊數字.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "bench/scale/十年資料產生器.h"
#include "cheques/票據兌現.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/排行月計檢查.h"
#include "support/科目月計檢查.h"
#include "transfer/maintenance/安全執行.h"
#include "transfer/maintenance/歷史資料刪除.h"

namespace {

const QString 密碼 = QStringLiteral("test-key");

QString 值(資料庫連線& cn, const QString& sql) { return cn.單值(sql).toString(); }

// What a run must leave as it was: each account less its list, the trial
// balance of the kept months and the statements of the kept years.
QStringList 帳冊(資料庫連線& cn) {
    QStringList r;
    auto 餘額 = [&](const char* 科目) {
        return cn.單值(QStringLiteral("SELECT coalesce(sum(借方金額 - 貸方金額), 0) FROM 科目餘額表 "
                                      "WHERE 會計科目 = ?"),
                       {QString::fromUtf8(科目)})
            .toDouble();
    };
    auto 未兌現 = [&](票據兌現種類 k) {
        double t = 0;
        for (const auto& c : 票據兌現::未兌現清單(cn, 票據兌現::單據設定(k), "", "", ""))
            t += 資料庫::val(c.列.支票金額);
        return t;
    };
    r << QStringLiteral("1201-未收 %1").arg(
             餘額("1201") - cn.單值("SELECT coalesce(sum(未收金額), 0) FROM 銷貨未銷明細").toDouble(),
             0, 'f', 4);
    r << QStringLiteral("2201+未付 %1").arg(
             餘額("2201") + cn.單值("SELECT coalesce(sum(未付金額), 0) FROM 進貨未付明細").toDouble(),
             0, 'f', 4);
    r << QStringLiteral("1202-未兌現 %1").arg(餘額("1202") - 未兌現(票據兌現種類::應收), 0, 'f', 4);
    r << QStringLiteral("2203+未兌現 %1").arg(餘額("2203") + 未兌現(票據兌現種類::應付), 0, 'f', 4);
    for (const auto& [起, 迄] : {std::pair{"1100701", "1101231"}, std::pair{"1110101", "1141231"}}) {
        帳冊工作表::填試算表(cn, "t", 起, 迄);
        for (const auto& 列 : cn.查詢("SELECT 會計科目, 期初借方, 期初貸方, 本期借方, 本期貸方 FROM "
                                      "試算表 WHERE 工作階段 = 't' ORDER BY 會計科目")
                                 .全部列()) {
            QStringList 欄;
            for (const auto& v : 列) 欄 << (v.typeId() == QMetaType::QString
                                                ? v.toString()
                                                : QString::number(v.toDouble(), 'f', 4));
            r << QStringLiteral("試算表 %1-%2 ").arg(起, 迄) + 欄.join(' ');
        }
    }
    for (const auto& [起, 迄] : {std::pair{"11001", "11012"}, std::pair{"11007", "11012"},
                                 std::pair{"11101", "11112"}}) {
        const auto p = 帳冊數字::損益表(cn, 起, 迄, false);
        for (int i = 0; i < 5; ++i)
            for (const auto& k : p.段(i).科目)
                r << QStringLiteral("損益表 %1-%2 %3/%4=%5")
                         .arg(起, 迄, k.會計科目, k.科目名稱)
                         .arg(k.金額, 0, 'f', 4);
    }
    return r;
}

// A firm generated at 比例 in 夾, with its company row; its connection text.
QString 產生公司(const QTemporaryDir& 夾, double 比例) {
    const QString 檔 = 夾.path() + QStringLiteral("/scale.mdb");
    產生十年資料(檔, 密碼, 十年資料規模::依比例(比例));
    const QString 連線字串 = 連線設定::組成(檔, 密碼);
    資料庫連線 cn(連線字串);
    cn.執行("INSERT INTO 公司基本資料 (公司名稱) SELECT '公司' WHERE NOT EXISTS (SELECT 1 FROM "
            "公司基本資料)");
    return 連線字串;
}

int 文件數(資料庫連線& cn) {
    int n = 0;
    for (const auto& t : 維護::歷史單據表清單())
        n += cn.單值(QStringLiteral("SELECT count(*) FROM %1").arg(QString::fromUtf8(t.表頭))).toInt();
    return n - cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {維護::期初傳票參考})
                   .toInt();
}

}  // namespace

TEST(歷史刪除規模, 筆數為實際刪除且保留月份帳冊不變) {
    系統時鐘::固定(QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    QTemporaryDir 夾;
    const QString 連線字串 = 產生公司(夾, 0.002);
    {
        資料庫連線 cn(連線字串);
        const QStringList 前 = 帳冊(cn);
        const auto n = 維護::計算歷史刪除筆數(cn, "11006");
        // Every slip before the cut-off that still owes is kept, and counted.
        const int 欠 = cn.單值("SELECT (SELECT count(*) FROM 銷貨未銷明細 v JOIN 銷貨資料 s ON "
                               "s.銷貨單號 = v.銷貨單號 WHERE v.未收金額 <> 0 AND s.異動日期 <= "
                               "'1100631') + (SELECT count(*) FROM 進貨未付明細 v JOIN 進貨資料 s ON "
                               "s.進貨單號 = v.進貨單號 WHERE v.未付金額 <> 0 AND s.異動日期 <= "
                               "'1100631')")
                          .toInt();
        EXPECT_GT(欠, 0);
        EXPECT_EQ(n.尚有帳款, 欠);
        EXPECT_GT(n.單據, 0);
        const int 文件 = 文件數(cn);
        const auto r = 維護::安全執行(連線字串, 夾.path(), "刪除",
                                      [](資料庫連線& c) { 維護::刪除歷史資料(c, "11006"); });
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(n.單據, 文件 - 文件數(cn));
        EXPECT_EQ(帳冊(cn), 前);
        // The kept sums the run takes off in bulk equal what is left.
        for (const QString& v : 科目月計檢查::檢查(連線字串)) ADD_FAILURE() << v.toStdString();
        for (const QString& v : 排行月計檢查::檢查(連線字串)) ADD_FAILURE() << v.toStdString();
        EXPECT_EQ(值(cn, "SELECT count(*) FROM 銷貨未銷明細 v JOIN 銷貨資料 s ON s.銷貨單號 = "
                         "v.銷貨單號 WHERE v.未收金額 <> 0 AND s.異動日期 <= '1100631'")
                          .toInt() +
                      值(cn, "SELECT count(*) FROM 進貨未付明細 v JOIN 進貨資料 s ON s.進貨單號 = "
                             "v.進貨單號 WHERE v.未付金額 <> 0 AND s.異動日期 <= '1100631'")
                          .toInt(),
                  欠);
        // Nothing of those months is left to delete but the opening vouchers,
        // which a second run carries on.
        EXPECT_EQ(維護::計算歷史刪除筆數(cn, "11006").單據,
                  cn.單值("SELECT count(*) FROM 轉帳傳票作業 WHERE 單號 = ?", {維護::期初傳票參考})
                      .toInt());
    }
    資料庫::清空連線池(連線字串);
    系統時鐘::解除固定();
}

// The rankings' sums the run fills again for the months and years it
// reaches: slips of a kind that tells neither sale nor return (counted by
// their signs), samples, a slip kept open in a deleted month and lines of
// a partly deleted year. Every row equals the lines left, and every row of
// the later months and years reads as before, to the byte.
TEST(歷史刪除規模, 排行月計重算後與留下的明細相同且之後各月不變) {
    QTemporaryDir 夾;
    const QString 連線字串 = 產生公司(夾, 0.001);
    {
        資料庫連線 cn(連線字串);
        // (number, date, kind, remark, owed, paid): U1 open in a deleted
        // month of unknown kind, U2 and M1 deleted, U3 kept in the cut-off's
        // year after it, U4 in the cut-off's own month and open.
        const QVariantList 單們[] = {{"U1", "1090515", "", "", "80", "0"},
                                     {"U2", "1090516", QVariant(), "", "0", "0"},
                                     {"M1", "1100301", "銷貨", "樣品", "0", "0"},
                                     {"U3", "1100801", "退回", "", "-40", "-40"},
                                     {"U4", "1100630", "", "樣品", "55", "0"}};
        for (const auto& v : 單們) {
            cn.執行("INSERT INTO 銷貨資料 (銷貨單號, 異動日期, 單別, 備註, 應收總計, 已收金額, 客戶代號) "
                    "VALUES (?, ?, ?, ?, ?, ?, 'C-X')",
                    v);
            for (int i = 1; i <= 2; ++i)
                cn.執行("INSERT INTO 銷貨明細 (序, 銷貨單號, 產品代號, 產品名稱, 應收數量, 應收小計) "
                        "VALUES (?, ?, 'P-X', ?, '2', ?)",
                        {i, v[0], i == 1 ? QVariant() : QVariant("名"), v[4]});
        }
        const auto 之後各列 = [&] {
            QStringList r;
            for (const auto& [表, 條件] :
                 {std::pair{"銷貨排行月計_產品", "年月 > '11006'"},
                  std::pair{"銷貨排行月計_客戶業務", "年月 > '11006'"},
                  std::pair{"銷貨排行年計_產品", "年 > '110'"}})
                for (const auto& 列 :
                     cn.查詢(QStringLiteral("SELECT * FROM %1 WHERE %2 ORDER BY 1, 2, 3, 4, 5, 6")
                                 .arg(QString::fromUtf8(表), QString::fromUtf8(條件)))
                         .全部列()) {
                    QStringList 欄{QString::fromUtf8(表)};
                    for (const auto& v : 列) 欄 << (v.isNull() ? "NULL" : v.toString());
                    r << 欄.join('|');
                }
            return r;
        };
        const QStringList 前 = 之後各列();
        ASSERT_FALSE(前.isEmpty());
        for (const QString& v : 排行月計檢查::檢查(連線字串)) ADD_FAILURE() << v.toStdString();
        const auto r = 維護::安全執行(連線字串, 夾.path(), "刪除",
                                      [](資料庫連線& c) { 維護::刪除歷史資料(c, "11006"); });
        ASSERT_TRUE(r.成功) << r.訊息.toStdString();
        EXPECT_EQ(值(cn, "SELECT group_concat(銷貨單號) FROM (SELECT 銷貨單號 FROM 銷貨資料 WHERE "
                         "銷貨單號 IN ('U1', 'U2', 'M1', 'U3', 'U4') ORDER BY 1)"),
                  "U1,U3,U4");
        // The open slip of the deleted month still counts in its month.
        EXPECT_EQ(值(cn, "SELECT sum(筆數) FROM 銷貨排行月計_客戶業務 WHERE 年月 = '10905' AND "
                         "客戶代號 = 'C-X'"),
                  "2");
        EXPECT_EQ(值(cn, "SELECT count(*) FROM 銷貨排行月計_產品 WHERE 年月 = '11003' AND 產品代號 = "
                         "'P-X'"),
                  "0");
        for (const QString& v : 排行月計檢查::檢查(連線字串)) ADD_FAILURE() << v.toStdString();
        EXPECT_EQ(之後各列(), 前);
    }
    資料庫::清空連線池(連線字串);
}
