// The voucher query lists filtered by an account text (the transfer
// vouchers' code or name of either side, the cash vouchers' code beginning
// or name containing it): beside the walk of the vouchers they carry a
// replacement that reads the vouchers of the lines holding a matching
// account pair through the lines' code indexes, taken when a bounded count
// finds those lines few. Both give the same rows in the same order and
// count, on a fixture with a code no account has, codes differing only in
// case, names holding the text, a typed "%", a side with a name and no code,
// an empty code, a voucher without lines and ties on the date; the plans are
// pinned with and without the ten-year statistics; the pairs are kept by the
// lines' own triggers and filled from an older file's lines.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "accounting/cash/現金傳票.h"
#include "accounting/轉帳傳票.h"
#include "data/資料模型.h"
#include "platform/database/分批查詢.h"
#include "platform/database/資料庫.h"
#include "platform/records/明細科目替代.h"
#include "platform/records/記錄定義.h"
#include "support/十年統計計畫.h"
#include "support/清單列.h"

namespace {

QStringList 計畫(資料庫連線& cn, const QString& sql) {
    return 查詢計畫(cn, sql, QVariantList(sql.count(QLatin1Char('?')), QVariant()));
}

struct 清單形 {
    const char* 名;
    const char* 表頭;  // the vouchers' table
    const char* 明細;  // the lines' table
    const char* 鍵;    // the voucher's key column
    QStringList 代號欄;
    std::function<語法(const QString& 文字, const QString& 起, const QString& 迄)> 組合;
};

清單形 現金形(const char* 名, 現金傳票種類 種類, int 條件) {
    const bool 收入 = 種類 == 現金傳票種類::收入;
    return {名, 收入 ? "現金收入資料" : "現金支出資料", 收入 ? "現金收入明細" : "現金支出明細", "傳票單號",
            {"會計科目"}, [種類, 條件](const QString& t, const QString& 起, const QString& 迄) {
                return 現金傳票::查詢(種類, 條件, t, 起, 迄);
            }};
}

const 清單形 清單形們[] = {
    {"transfer", "轉帳傳票作業", "轉帳傳票作業明細", "ID", {"借方代號", "貸方代號"},
     [](const QString& t, const QString& 起, const QString& 迄) { return 轉帳傳票::查詢(1, t, 起, 迄); }},
    現金形("cash receipts by code", 現金傳票種類::收入, 1),
    現金形("cash receipts by name", 現金傳票種類::收入, 2),
    現金形("cash payments by code", 現金傳票種類::支出, 1),
    現金形("cash payments by name", 現金傳票種類::支出, 2),
};

// Vouchers out of number order by date, one without lines, two on one date;
// lines of a code no account has (9999), of 'a101' beside '1101', names with
// 帳款 and with a "%", a side with a name and no code, an empty code, sides
// with neither.
void 寫入傳票(資料庫連線& cn) {
    cn.執行腳本(QStringLiteral(
        "INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1100105'), ('T2', '1140210'),"
        "('T3', '1131202'), ('T4', '1140103'), ('T5', '1140103'), ('T6', '1140227');"
        "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方科目, 貸方代號, 貸方科目) VALUES "
        "('T1', 1, '1101', '現金', NULL, NULL), ('T1', 2, NULL, NULL, '4101', '銷貨收入'),"
        "('T2', 1, 'a101', '零用金', '9999', '暫記'),"
        "('T4', 2, '1201', '應收帳款', NULL, NULL), ('T4', 1, '', '應付帳款', NULL, '5%稅款'),"
        "('T5', 1, '2101', '應付帳款', '1101', '現金'),"
        "('T6', 1, '6101', NULL, '1102', '銀行存款');"));
    for (const char* 表 : {"現金收入", "現金支出"})
        cn.執行腳本(QStringLiteral(
                        "INSERT INTO %1資料 (傳票單號, 異動日期) VALUES ('T1', '1100105'), ('T2', '1140210'),"
                        "('T3', '1131202'), ('T4', '1140103'), ('T5', '1140103'), ('T6', '1140227');"
                        "INSERT INTO %1明細 (傳票單號, 序, 會計科目, 科目名稱) VALUES "
                        "('T1', 1, '1101', '現金'), ('T1', 2, '4101', '銷貨收入'),"
                        "('T2', 1, 'a101', '零用金'), ('T2', 2, '9999', '暫記'),"
                        "('T4', 2, '1201', '應收帳款'), ('T4', 1, NULL, '5%稅款'),"
                        "('T5', 1, '', '應付帳款'), ('T5', 2, '1101', NULL),"
                        "('T6', 1, '6101', NULL), ('T6', 2, NULL, NULL);")
                        .arg(QString::fromUtf8(表)));
}

QStringList 列(資料庫連線& cn, const QString& sql, const QVariantList& 參數) { return 清單列(cn, sql, 參數); }

class 傳票科目替代測試 : public 十年統計計畫 {
  protected:
    void SetUp() override {
        十年統計計畫::SetUp();
        寫入傳票(cn);
    }

    // Every row as the form reads it, two a batch.
    QStringList 分批列(const 語法& s, bool* 用替代 = nullptr) { return 分批清單列(db.連線字串(), s, 用替代); }
};

struct 文字例 {
    const char* 說明;
    const char* 文字;
    const char* 起;
    const char* 迄;
};
const 文字例 文字表[] = {
    {"a code on both sides", "1101", "0000000", "9999999"},
    {"a code no account has", "9999", "0000000", "9999999"},
    {"a code's other case", "A1", "0000000", "9999999"},
    {"the start of codes", "1", "0000000", "9999999"},
    {"a name's part", "帳款", "0000000", "9999999"},
    {"a name without a code", "稅", "0000000", "9999999"},
    {"a wildcard typed", "%", "0000000", "9999999"},
    {"an underscore typed", "_", "0000000", "9999999"},
    {"nothing holds it", "Z", "0000000", "9999999"},
    {"a range of this year", "1", "1140101", "1140331"},
    {"a name in a range of this year", "帳款", "1140101", "1140131"},
    {"a range far back", "1101", "1100101", "1100131"},
};

TEST_P(傳票科目替代測試, 替代與走訪列出相同的列順序與筆數) {
    for (const 清單形& 形 : 清單形們)
        for (const 文字例& c : 文字表) {
            const std::string 說明 = QStringLiteral("%1, %2").arg(形.名, QString::fromUtf8(c.說明)).toStdString();
            替代列相同(cn, db.連線字串(), 形.組合(QString::fromUtf8(c.文字), c.起, c.迄), 說明);
        }
    // What the fixture lists: newest first, a voucher's lines by their
    // number; the name without a code and the literal "%" found.
    auto 鍵 = [&](const 語法& s) {
        QStringList r;
        for (const QString& x : 分批列(s)) r << x.section(u'|', 0, 0) + "/" + x.section(u'|', 2, 3);
        return r;
    };
    EXPECT_EQ(鍵(轉帳傳票::查詢(1, "1101", "0000000", "9999999")),
              (QStringList{"T5/2101|應付帳款", "T1/1101|現金"}));
    EXPECT_EQ(鍵(轉帳傳票::查詢(1, "A1", "0000000", "9999999")), (QStringList{"T2/a101|零用金"}));
    EXPECT_EQ(鍵(轉帳傳票::查詢(1, "帳款", "0000000", "9999999")),
              (QStringList{"T5/2101|應付帳款", "T4/|應付帳款", "T4/1201|應收帳款"}));
    EXPECT_EQ(鍵(轉帳傳票::查詢(1, "%", "0000000", "9999999")), (QStringList{"T4/|應付帳款"}));
    EXPECT_EQ(鍵(現金傳票::查詢(現金傳票種類::收入, 2, "稅", "0000000", "9999999")), (QStringList{"T4/|5%稅款"}));
    EXPECT_EQ(鍵(現金傳票::查詢(現金傳票種類::支出, 1, "1", "0000000", "9999999")),
              (QStringList{"T5/1101|", "T4/1201|應收帳款", "T1/1101|現金"}));
}

TEST_P(傳票科目替代測試, 只有科目的文字才有替代) {
    EXPECT_FALSE(轉帳傳票::查詢(1, "", "0000000", "9999999").替代);
    EXPECT_FALSE(轉帳傳票::查詢(1, "  ", "0000000", "9999999").替代);
    for (int 種類 : {0, 2, 3, 4}) EXPECT_FALSE(轉帳傳票::查詢(種類, "1101", "0000000", "9999999").替代) << 種類;
    for (int 條件 : {0, 3}) EXPECT_FALSE(現金傳票::查詢(現金傳票種類::收入, 條件, "1101", "0000000", "9999999").替代);
    EXPECT_FALSE(現金傳票::查詢(現金傳票種類::支出, 1, "", "0000000", "9999999").替代);
}

// More lines of the matching codes than the bound, or of a side without a
// code when a pair without a code matches: the probe answers false and the
// walk is read; the replacement still lists the same rows.
TEST_P(傳票科目替代測試, 多列時走訪傳票) {
    cn.執行(QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                "INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方科目, 貸方代號, 貸方科目) "
                "SELECT 'T6', 10 + i, NULL, NULL, '1101', '現金' FROM n")
                .arg(明細科目稀少列數));
    for (const char* t : {"1101", "稅"}) {
        const 語法 s = 轉帳傳票::查詢(1, t, "0000000", "9999999");
        SCOPED_TRACE(t);
        ASSERT_TRUE(s.替代);
        const QStringList 期望 = 列(cn, s.sql, s.參數);
        EXPECT_EQ(列(cn, s.替代->sql, s.替代->參數), 期望);
        多列時不用替代(cn, db.連線字串(), s, 期望.first().section(u'|', 0, 0), int(期望.size()));
    }
    EXPECT_EQ(列(cn, 轉帳傳票::查詢(1, "1101", "0000000", "9999999").sql,
                 轉帳傳票::查詢(1, "1101", "0000000", "9999999").參數)
                  .size(),
              明細科目稀少列數 + 2);
    // The bound itself is still few.
    cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業明細 WHERE ID = 'T6' AND NO > 10 + %1")
                .arg(明細科目稀少列數 - 2));
    const 語法 s = 轉帳傳票::查詢(1, "1101", "0000000", "9999999");
    EXPECT_TRUE(cn.單值(s.替代->探測, s.替代->探測參數).toBool());
}

// The replacement's batches and count: the pairs searched in 傳票明細科目,
// the lines through their code indexes, the vouchers by their key; nothing
// walks the vouchers or the lines. The probe reads the code indexes alone.
TEST_P(傳票科目替代測試, 替代的計畫依索引) {
    for (const 清單形& 形 : 清單形們)
        for (const 文字例& c : {文字表[0], 文字表[4], 文字表[10]}) {
            const QString 表頭 = QString::fromUtf8(形.表頭), 明細 = QString::fromUtf8(形.明細),
                          鍵 = QString::fromUtf8(形.鍵);
            const std::string 說明 = QStringLiteral("%1, %2").arg(形.名, QString::fromUtf8(c.說明)).toStdString();
            const 語法 s = 形.組合(QString::fromUtf8(c.文字), c.起, c.迄);
            ASSERT_TRUE(s.替代);
            const QStringList 各計畫 = 替代各計畫(cn, db.連線字串(), *s.替代);
            ASSERT_EQ(各計畫.size(), 3) << 說明;
            for (const QString& 全 : 各計畫) {
                const QStringList 步 = 全.split('\n');
                EXPECT_TRUE(全.contains(QRegularExpression(
                    QStringLiteral("SEARCH (TABLE )?%1 AS h USING INDEX sqlite_autoindex_%1_1 \\(%2=\\?")
                        .arg(表頭, 鍵))))
                    << 說明 << "\n" << 全.toStdString();
                for (const QString& 欄 : 形.代號欄)
                    EXPECT_TRUE(全.contains(QRegularExpression(
                        QStringLiteral("SEARCH (TABLE )?%1 AS 明 USING (COVERING )?INDEX %1_%2 \\(%2=\\?\\)")
                            .arg(明細, 欄))))
                        << 說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(全.contains(QRegularExpression(
                    "SEARCH (TABLE )?傳票明細科目 AS 代 USING COVERING INDEX 傳票明細科目_表代號科目 \\(表=\\?\\)")))
                    << 說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(不掃描(步, 表頭)) << 說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(不掃描(步, 明細)) << 說明 << "\n" << 全.toStdString();
                EXPECT_TRUE(不掃描(步, "傳票明細科目")) << 說明 << "\n" << 全.toStdString();
            }
            const QStringList 探 = 計畫(cn, s.替代->探測);
            EXPECT_TRUE(不掃描(探, 明細)) << 說明 << "\n" << 探.join('\n').toStdString();
            EXPECT_TRUE(讀取步驟(探, 表頭).isEmpty()) << 說明 << "\n" << 探.join('\n').toStdString();
            for (const QString& 步 : 讀取步驟(探, 明細))
                EXPECT_TRUE(步.contains(QStringLiteral("USING COVERING INDEX"))) << 說明 << "\n" << 步.toStdString();
        }
}

QStringList 各對(資料庫連線& cn, const QString& 表) {
    QStringList r;
    for (資料集 rs = cn.查詢(QStringLiteral("SELECT coalesce(代號, '-'), coalesce(科目, '-') FROM 傳票明細科目 "
                                            "WHERE 表 = ? ORDER BY 代號, 科目"),
                             {表});
         !rs.eof(); rs.MoveNext())
        r << rs.文字(0) + u'|' + rs.文字(1);
    return r;
}

// Every pair a line is written with lands in 傳票明細科目 once, whoever writes
// the line, a side with neither code nor name never; a pair taken off a line
// stays (a candidate that lists nothing).
TEST_P(傳票科目替代測試, 明細的科目由觸發程序記下) {
    EXPECT_EQ(各對(cn, "轉帳傳票作業明細"),
              (QStringList{"-|5%稅款", "|應付帳款", "1101|現金", "1102|銀行存款", "1201|應收帳款",
                           "2101|應付帳款", "4101|銷貨收入", "6101|-", "9999|暫記", "a101|零用金"}));
    const QStringList 現金{"-|5%稅款", "|應付帳款", "1101|-", "1101|現金", "1201|應收帳款",
                          "4101|銷貨收入", "6101|-", "9999|暫記", "a101|零用金"};
    EXPECT_EQ(各對(cn, "現金收入明細"), 現金);
    EXPECT_EQ(各對(cn, "現金支出明細"), 現金);
    cn.執行(QStringLiteral("UPDATE 轉帳傳票作業明細 SET 貸方科目 = '現金二' WHERE ID = 'T5'"));
    cn.執行(QStringLiteral("UPDATE 轉帳傳票作業明細 SET 借方代號 = 'Q7' WHERE ID = 'T6'"));
    cn.執行(QStringLiteral("INSERT INTO 轉帳傳票作業明細 (ID, NO, 借方代號, 借方科目, 貸方代號, 貸方科目) "
                           "VALUES ('T3', 1, '1101', '現金', 'R1', NULL), ('T3', 2, NULL, NULL, NULL, NULL)"));
    EXPECT_EQ(各對(cn, "轉帳傳票作業明細"),
              (QStringList{"-|5%稅款", "|應付帳款", "1101|現金", "1101|現金二", "1102|銀行存款",
                           "1201|應收帳款", "2101|應付帳款", "4101|銷貨收入", "6101|-", "9999|暫記",
                           "Q7|-", "R1|-", "a101|零用金"}));
    for (const char* 表 : {"現金收入明細", "現金支出明細"}) {
        cn.執行(QStringLiteral("UPDATE %1 SET 科目名稱 = '稅' WHERE 傳票單號 = 'T6' AND 序 = 2").arg(表));
        cn.執行(QStringLiteral("INSERT INTO %1 (傳票單號, 序, 會計科目, 科目名稱) VALUES ('T3', 1, '1101', '現金'), "
                               "('T3', 2, 'S1', '雜項')")
                    .arg(表));
        QStringList 期望 = 現金;
        期望.insert(1, "-|稅");
        期望.insert(期望.size() - 1, "S1|雜項");
        EXPECT_EQ(各對(cn, 表), 期望) << 表;
    }
    // A changed account carries its code and name into the cash lines: the
    // new pair is kept.
    ASSERT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM 會計科目資料 WHERE 會計科目 = '4101'")).toInt(), 1);
    cn.執行(QStringLiteral("UPDATE 會計科目資料 SET 會計科目 = '4102甲', 科目名稱 = '營業收入' "
                           "WHERE 會計科目 = '4101'"));
    EXPECT_TRUE(各對(cn, "現金收入明細").contains("4102甲|營業收入"));
    const 語法 s = 現金傳票::查詢(現金傳票種類::收入, 2, "營業", "0000000", "9999999");
    EXPECT_EQ(分批列(s), 列(cn, s.sql, s.參數));
    EXPECT_EQ(列(cn, s.sql, s.參數).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(統計, 傳票科目替代測試, ::testing::Bool(), 統計參數名稱);

// A file made before the pairs were kept: its lines' pairs are filled in by
// the upgrade, so its lists find them.
TEST(傳票科目升級測試, 舊檔的明細科目於升級時填入) {
    暫存資料庫 db(false);
    QList<資料模型::遷移> 舊;
    for (const auto& m : 資料模型::全部遷移())
        if (m.版本 < 690) 舊 << m;
    資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
    {
        資料庫連線 cn(db.連線字串());
        EXPECT_EQ(cn.單值(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = '傳票明細科目'")).toInt(), 0);
        寫入傳票(cn);
    }
    資料庫::清空連線池(db.連線字串());
    EXPECT_EQ(資料模型::準備資料庫(db.檔案(), db.密碼()), 資料模型::準備結果::已升級);
    資料庫連線 cn(db.連線字串());
    EXPECT_EQ(各對(cn, "轉帳傳票作業明細").size(), 10);
    EXPECT_EQ(各對(cn, "現金收入明細").size(), 9);
    EXPECT_EQ(各對(cn, "現金支出明細").size(), 9);
    const 語法 s = 轉帳傳票::查詢(1, "帳款", "0000000", "9999999");
    ASSERT_TRUE(s.替代);
    EXPECT_EQ(列(cn, s.替代->sql, s.替代->參數).size(), 3);
    EXPECT_EQ(列(cn, s.替代->sql, s.替代->參數), 列(cn, s.sql, s.參數));
}

}  // namespace
