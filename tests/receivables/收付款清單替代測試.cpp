// The receipt and payment query lists filtered by the slip number their
// lines name (a "contains"): beside the walk of every write-off they carry a
// replacement that finds the numbers the text matches in the lines' own
// index of them and reads those lines' write-offs by their key, taken when a
// bounded count finds those lines few. Both give the same rows (a write-off
// listed once however many of its lines match), order and count, on a
// fixture with a number inside a longer one, a number no slip has, a
// write-off without lines and a typed "%"; with the form's filters; the
// plans pinned with and without the ten-year statistics.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <functional>

#include "platform/records/查詢條件.h"
#include "platform/records/單據查詢定義.h"
#include "receivables/付款查詢.h"
#include "receivables/收款查詢.h"
#include "support/十年統計計畫.h"
#include "support/清單列.h"

namespace {

struct 清單形 {
    const char* 名;
    const char* 表頭;
    const char* 明細;
    const char* 號欄;  // the lines' column of the slip number
    const 單據查詢定義& (*定義)();
    void (*篩選)(查詢條件&, bool, bool, bool);
    QString (*排序)();
};
const 清單形 清單形們[] = {
    {"receipts", "收款銷帳資料", "收款銷帳明細", "銷貨單號", &收款查詢::定義, &收款查詢::加入篩選,
     &收款查詢::排序子句},
    {"payments", "付款銷帳資料", "付款銷帳明細", "進貨單號", &付款查詢::定義, &付款查詢::加入篩選,
     &付款查詢::排序子句},
};
constexpr int 單號選項 = 7;

語法 組合(const 清單形& 形, const QString& 文字, bool 未銷清 = false) {
    return 組合單據查詢(
        形.定義(), 單號選項, {文字, "", "", ""},
        [&](查詢條件& w) { 形.篩選(w, false, false, 未銷清); }, 形.排序());
}

class 收付款清單替代測試 : public 十年統計計畫 {
  protected:
    void SetUp() override {
        十年統計計畫::SetUp();
        cn.執行腳本(QStringLiteral(
            "INSERT INTO 客戶資料 (客戶代號, 客戶簡稱) VALUES ('C1', '甲'), ('C2', '乙');"
            "INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('C1', '甲'), ('C2', '乙');"
            "INSERT INTO 收款銷帳資料 (銷帳單號, 客戶代號, 日期, 收款未銷) VALUES "
            "('R01', 'C1', '1100105', 0), ('R02', 'C2', '1140210', 5), ('R03', 'C1', '1131202', 0),"
            "('R04', 'C2', '1140103', 0), ('R05', 'C1', '1140103', 7);"
            "INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 付款未銷) VALUES "
            "('R01', 'C1', '1100105', 0), ('R02', 'C2', '1140210', 5), ('R03', 'C1', '1131202', 0),"
            "('R04', 'C2', '1140103', 0), ('R05', 'C1', '1140103', 7);"));
        for (const 清單形& 形 : 清單形們)
            cn.執行腳本(QStringLiteral(
                            "INSERT INTO %1 (%2, 序, %3) VALUES "
                            "('R01', 1, '110010001'), ('R01', 2, '110010002'), ('R02', 1, '114020001'),"
                            "('R02', 2, '1140200011'), ('R02', 3, '114020001'), ('R04', 1, 'X9'),"
                            "('R04', 2, NULL), ('R05', 1, '114020001'), ('R05', 2, '5%');")
                            .arg(形.明細, 形.名 == std::string("receipts") ? "銷帳單號" : "付款單號",
                                 形.號欄));
    }
};

TEST_P(收付款清單替代測試, 替代與走訪列出相同的列順序與筆數) {
    for (const 清單形& 形 : 清單形們) {
        for (const char* t : {"114020001", "0001", "X9", "x9", "%", "Z", "11001"})
            for (bool 未銷清 : {false, true})
                替代列相同(cn, db.連線字串(), 組合(形, t, 未銷清),
                           QStringLiteral("%1, %2, %3").arg(形.名, t).arg(未銷清).toStdString());
        QStringList 單號;
        for (const QString& r : 分批清單列(db.連線字串(), 組合(形, "114020001"))) 單號 << r.section(u'|', 0, 0);
        EXPECT_EQ(單號, (QStringList{"R05", "R02"})) << 形.名;
        EXPECT_EQ(清單列(cn, 組合(形, "%").sql, 組合(形, "%").參數).size(), 1) << 形.名;
        EXPECT_FALSE(組合(形, "").替代) << 形.名;
        EXPECT_FALSE(組合單據查詢(形.定義(), 0, {"R0", "", "0000000", "9999999"}, {}, 形.排序()).替代)
            << 形.名;
    }
}

TEST_P(收付款清單替代測試, 多列時走訪) {
    for (const 清單形& 形 : 清單形們) {
        cn.執行(QStringLiteral(
                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                    "INSERT INTO %2 (%3, 序, %4) SELECT 'R03', 10 + i, '11402000' || i FROM n")
                    .arg(明細代號稀少列數)
                    .arg(形.明細, 形.名 == std::string("receipts") ? "銷帳單號" : "付款單號", 形.號欄));
        const 語法 s = 組合(形, "114020");
        EXPECT_EQ(清單列(cn, s.替代->sql, s.替代->參數), 清單列(cn, s.sql, s.參數)) << 形.名;
        多列時不用替代(cn, db.連線字串(), s, "R05", 3);
    }
}

// The replacement and its probe: the matching numbers by a walk of the
// lines' narrow index of them, the lines through it, the write-offs by
// their key; neither the write-offs nor the lines' table walked.
TEST_P(收付款清單替代測試, 替代的計畫依索引) {
    for (const 清單形& 形 : 清單形們) {
        const QString 表頭 = QString::fromUtf8(形.表頭), 明細 = QString::fromUtf8(形.明細);
        const 語法 s = 組合(形, "114020001");
        ASSERT_TRUE(s.替代);
        for (const QString& sql : {s.替代->sql, s.替代->探測}) {
            const QStringList 步 = 查詢計畫(cn, sql, QVariantList(sql.count(u'?'), QVariant()));
            const QString 全 = 步.join(u'\n');
            for (const QString& 讀 : 讀取步驟(步, 明細))
                EXPECT_TRUE(讀.startsWith(QStringLiteral("SEARCH")) ||
                            讀.contains(QStringLiteral("USING COVERING INDEX")))
                    << 形.名 << "\n" << 全.toStdString();
            EXPECT_TRUE(全.contains(QRegularExpression(
                QStringLiteral("SEARCH (TABLE )?%1 AS 明 USING (COVERING )?INDEX \\S+ \\(%2=\\?\\)").arg(明細, 形.號欄))))
                << 形.名 << "\n" << 全.toStdString();
            for (const QString& 讀 : 讀取步驟(步, 表頭)) EXPECT_TRUE(讀.startsWith("SEARCH")) << 全.toStdString();
            EXPECT_TRUE(不掃描(步, 表頭) || 讀取步驟(步, 表頭).isEmpty()) << 形.名 << "\n" << 全.toStdString();
        }
        // The walk it stands in for reads every write-off.
        const QStringList 走 = 查詢計畫(cn, s.sql, QVariantList(s.sql.count(u'?'), QVariant()));
        EXPECT_FALSE(不掃描(走, 表頭)) << 走.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(統計, 收付款清單替代測試, ::testing::Bool(), 統計參數名稱);

}  // namespace
