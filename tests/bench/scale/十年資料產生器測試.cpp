#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "bench/scale/十年資料產生器.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "support/帳冊不變量.h"

namespace {

const QString 密碼 = QStringLiteral("test-key");
const double 比例 = 0.002;  // 600 sales slips, 5 a month; the floors of the masters

struct 產生檔 {
    QTemporaryDir 夾;
    十年資料規模 規模;
    QString 連線字串;
};

std::unique_ptr<產生檔> 產生(bool 留錯已收) {
    auto f = std::make_unique<產生檔>();
    f->規模 = 十年資料規模::依比例(比例);
    f->規模.留錯已收 = 留錯已收;
    const QString 檔 = f->夾.path() + QStringLiteral("/scale.mdb");
    產生十年資料(檔, 密碼, f->規模);
    f->連線字串 = 連線設定::組成(檔, 密碼);
    return f;
}

QHash<QString, double> 期初(const 十年資料規模& k) {
    QHash<QString, double> r;
    for (int i = 1; i <= k.產品; ++i) {
        const QString 代號 = QStringLiteral("P%1").arg(i, 5, 10, QLatin1Char('0'));
        r.insert(代號, k.期初庫存(代號));
    }
    return r;
}

QStringList 欄(資料庫連線& cn, const QString& sql) {
    QStringList r;
    for (auto rs = cn.查詢(sql); !rs.eof(); rs.MoveNext()) r << rs.文字(0);
    return r;
}
// The first column of the rows, one text (for the failure messages).
std::string 欄文(資料庫連線& cn, const QString& sql) {
    return 欄(cn, sql).join(QStringLiteral(", ")).toStdString();
}

class 十年資料產生器測試 : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { 檔 = 產生(false).release(); }
    static void TearDownTestSuite() {
        資料庫::清空連線池(檔->連線字串);
        delete 檔;
        檔 = nullptr;
    }
    static 產生檔* 檔;
};
產生檔* 十年資料產生器測試::檔 = nullptr;

TEST_F(十年資料產生器測試, 帳冊不變量都成立) {
    EXPECT_EQ(帳冊不變量::檢查(檔->連線字串, 期初(檔->規模)).join(u'\n').toStdString(), "");
}

// The file keeps every trigger a new file has, as it has them (the bulk
// insert goes without some of them for a while).
TEST_F(十年資料產生器測試, 觸發程序與新檔相同) {
    QTemporaryDir 夾;
    const QString 新檔 = 夾.path() + QStringLiteral("/new.mdb");
    (void)資料模型::準備資料庫(新檔, 密碼);
    const QString sql = QStringLiteral("SELECT name || ': ' || sql FROM sqlite_master "
                                       "WHERE type = 'trigger' ORDER BY name");
    資料庫連線 新(連線設定::組成(新檔, 密碼)), cn(檔->連線字串);
    const std::string 應有 = 欄文(新, sql);
    EXPECT_NE(應有.find("排行月計"), std::string::npos);
    EXPECT_EQ(欄文(cn, sql), 應有);
    資料庫::清空連線池(連線設定::組成(新檔, 密碼));
}

// Every sales and purchase line names a product on file and carries that
// product's name, as the entry forms store it.
TEST_F(十年資料產生器測試, 每行明細都帶產品名稱) {
    資料庫連線 cn(檔->連線字串);
    for (const char* 表 : {"銷貨明細", "進貨明細"}) {
        const QString t = QString::fromUtf8(表);
        EXPECT_GT(cn.單值(QStringLiteral("SELECT count(*) FROM ") + t).toInt(), 0) << 表;
        EXPECT_EQ(欄文(cn, QStringLiteral(
                               "SELECT d.產品代號 || ': ' || coalesce(d.產品名稱, '') FROM %1 d "
                               "LEFT JOIN 產品資料 p ON p.產品代號 = d.產品代號 "
                               "WHERE p.產品代號 IS NULL OR trim(coalesce(d.產品名稱, '')) = '' "
                               "OR d.產品名稱 <> p.產品名稱 LIMIT 5")
                               .arg(t)),
                  "")
            << 表;
    }
}

// Names of the length a firm's are, Traditional Chinese, each its own.
TEST_F(十年資料產生器測試, 名稱長度如實且不重複) {
    資料庫連線 cn(檔->連線字串);
    const struct {
        const char *表, *欄;
    } 名稱[] = {{"產品資料", "產品名稱"},
                {"客戶資料", "客戶簡稱"},
                {"客戶資料", "客戶全銜"},
                {"廠商資料", "廠商簡稱"},
                {"業務資料", "業務員名稱"}};
    for (const auto& e : 名稱) {
        const QStringList 值 = 欄(cn, QStringLiteral("SELECT %1 FROM %2")
                                          .arg(QString::fromUtf8(e.欄), QString::fromUtf8(e.表)));
        ASSERT_FALSE(值.isEmpty()) << e.表;
        const int 最短 = QString::fromUtf8(e.表) == QStringLiteral("業務資料") ? 3 : 4;
        for (const QString& v : 值) {
            EXPECT_GE(v.size(), 最短) << e.欄 << " " << v.toStdString();
            EXPECT_LE(v.size(), 20) << e.欄 << " " << v.toStdString();
            EXPECT_GE(v.at(0).unicode(), 0x4E00) << e.欄 << " " << v.toStdString();
        }
        EXPECT_EQ(QSet<QString>(值.begin(), 值.end()).size(), 值.size()) << e.欄;
    }
}

// Every account a voucher line posts an amount on is in the chart.
TEST_F(十年資料產生器測試, 傳票科目都在科目表) {
    資料庫連線 cn(檔->連線字串);
    EXPECT_EQ(
        欄文(cn,
             QStringLiteral(
                 "SELECT DISTINCT coalesce(代號, '(空白)') FROM ("
                 "SELECT trim(借方代號) AS 代號 FROM 轉帳傳票作業明細 WHERE val(借方金額) <> 0 "
                 "UNION ALL SELECT trim(貸方代號) FROM 轉帳傳票作業明細 WHERE val(貸方金額) <> 0) "
                 "WHERE coalesce(代號, '') NOT IN (SELECT trim(會計科目) FROM 會計科目資料)")),
        "");
    // and the postings reach more than the two sides of the slips
    EXPECT_EQ(欄文(cn, QStringLiteral("SELECT DISTINCT trim(借方代號) FROM 轉帳傳票作業明細 "
                                      "WHERE val(借方金額) <> 0 ORDER BY 1")),
              "1101, 1201, 1301, 2201, 4102, 5201");
}

// Every year keeps slips that are open and slips half written off, and has
// slips settled too: the open items are not only the newest months'.
TEST_F(十年資料產生器測試, 每年都有未結與部分收付的單據) {
    資料庫連線 cn(檔->連線字串);
    const struct {
        const char *表, *已, *應;
    } 側[] = {{"銷貨資料", "已收金額", "應收總計"}, {"進貨資料", "已付金額", "總計"}};
    for (const auto& s : 側) {
        const QString sql =
            QStringLiteral(
                "SELECT substr(異動日期, 1, 3) || ' ' || sum(val(%1) = 0) || ' ' || "
                "sum(val(%1) > 0 AND val(%1) < val(%2)) || ' ' || "
                "sum(val(%1) = val(%2)) FROM %3 GROUP BY substr(異動日期, 1, 3) "
                "ORDER BY 1")
                .arg(QString::fromUtf8(s.已), QString::fromUtf8(s.應), QString::fromUtf8(s.表));
        const QStringList 年 = 欄(cn, sql);
        ASSERT_EQ(年.size(), 10) << s.表;
        for (int y = 0; y < 10; ++y) {
            const QStringList 數 = 年[y].split(u' ');
            EXPECT_EQ(數[0], QString::number(105 + y)) << s.表;
            EXPECT_GT(數[1].toInt(), 0) << s.表 << " 未收 " << 年[y].toStdString();
            EXPECT_GT(數[2].toInt(), 0) << s.表 << " 部分 " << 年[y].toStdString();
            EXPECT_GT(數[3].toInt(), 0) << s.表 << " 結清 " << 年[y].toStdString();
        }
    }
}

// The amounts left wrong on purpose are the only faults, one a slip.
TEST(十年資料產生器, 留錯的已收是唯一的違反) {
    const auto f = 產生(true);
    const QStringList 違反 = 帳冊不變量::檢查(f->連線字串, 期初(f->規模));
    資料庫連線 cn(f->連線字串);
    const QStringList 錯單 =
        欄(cn, QStringLiteral("SELECT trim(銷貨單號) FROM 銷貨資料 WHERE 已收金額 = '1'"));
    ASSERT_EQ(錯單.size(), 1);
    ASSERT_EQ(違反.size(), 1) << 違反.join(u'\n').toStdString();
    EXPECT_TRUE(違反[0].startsWith(QStringLiteral("銷貨資料 %1: 已收金額 1.00").arg(錯單[0])))
        << 違反[0].toStdString();
    資料庫::清空連線池(f->連線字串);
}

// The same size gives the same file, row for row.
TEST(十年資料產生器, 同樣規模產生同樣的資料) {
    const auto a = 產生(true), b = 產生(true);
    const char* const 表們[] = {"產品資料",     "客戶資料",     "廠商資料",
                                "銷貨資料",     "銷貨明細",     "收款銷帳資料",
                                "收款銷帳明細", "付款銷帳明細", "轉帳傳票作業明細"};
    for (const char* 表 : 表們) {
        auto 內容 = [&](const QString& 連線) {
            資料庫連線 cn(連線);
            QStringList r;
            for (auto rs = cn.查詢(QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2, 3")
                                       .arg(QString::fromUtf8(表)));
                 !rs.eof(); rs.MoveNext()) {
                QStringList 列;
                for (int i = 0; i < rs.欄位數(); ++i) 列 << rs.文字(i);
                r << 列.join(u'|');
            }
            return r;
        };
        EXPECT_EQ(內容(a->連線字串), 內容(b->連線字串)) << 表;
    }
    資料庫::清空連線池(a->連線字串);
    資料庫::清空連線池(b->連線字串);
}

}  // namespace
