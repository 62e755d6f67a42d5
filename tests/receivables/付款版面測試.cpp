// The payment layouts on the page model: the check list's pages of 25 rows
// with the line count and the signature boxes, the detail list's count and
// sums, and the sign-back slip, one per half sheet on the dot-matrix printer.

#include <gtest/gtest.h>

#include <memory>

#include "core/工作階段.h"
#include "receivables/rpt付款銷帳核對單.h"
#include "receivables/rpt應付帳款簽回條_xp.h"
#include "receivables/rpt收款清單.h"
#include "receivables/付款列印.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

namespace {

QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
    QStringList r;
    for (const 繪製項* 項 : 頁.尋找(名稱)) r << 項->內容;
    return r;
}

class 付款版面 : public ::testing::Test {
  protected:
    暫存資料庫 db;
    資料庫連線 cn{db.連線字串()};

    void SetUp() override {
        g().重設();
        g().g公司名稱 = QStringLiteral("測試有限公司");
        g().g公司電話 = QStringLiteral("02-1234");
        cn.執行("INSERT INTO 廠商資料 (廠商代號, 廠商簡稱) VALUES ('V1', '乙料行')");
    }
    void TearDown() override { g().重設(); }
    void 加付款(const QString& 號, int 行數, const QString& 匯款 = "0") {
        cn.執行("INSERT INTO 付款銷帳資料 (付款單號, 廠商代號, 日期, 支票金額, 現金, 合計, 付款未銷, 匯款, "
                "請款年月, 付款銀行) VALUES (?, 'V1', '1140305', 1500, 2500, 4000, 0, ?, '11403', '台灣銀行')",
                {號, 匯款});
        for (int i = 1; i <= 行數; ++i)
            cn.執行("INSERT INTO 付款銷帳明細 (付款單號, 序, 請款年月, 進貨單號, 應付金額, 本次沖帳, 折讓金額) "
                    "VALUES (?, ?, '11402', ?, '12000', '1500', '0')",
                    {號, i, QStringLiteral("P%1").arg(i)});
    }
    std::unique_ptr<rpt付款銷帳核對單> 核對單(const QString& 起, const QString& 迄) {
        收款列印::條件 c;
        c.依日期 = false;
        c.單號起 = 起;
        c.單號迄 = 迄;
        付款列印::填入核對單(cn, "站", c);
        const 資料集 rs = 付款列印::讀取核對單(cn, "站");
        auto r = std::make_unique<rpt付款銷帳核對單>();
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(rs.全部列()));
        r->執行();
        return r;
    }
};

// The check slip's header captions print whole beside their values (the
// first rows' values are 14 points; their captions held only "付款單").
TEST_F(付款版面, 核對單表頭標題容得下其文字) {
    加付款("Q1", 3);
    auto r = 核對單("Q1", "Q1");
    QStringList 截斷;
    for (const QString& 問題 :
         版面檢查::頁面問題(r->文件()->頁(0), r->文件()) + 頁面版面缺失(r->文件()->頁(0), r->文件()))
        if (問題.contains("lbl表頭") && 問題.contains("is cut")) 截斷 << 問題;
    EXPECT_TRUE(截斷.isEmpty()) << 截斷.join('\n').toStdString();
}

TEST_F(付款版面, 核對單每頁二十五列) {
    加付款("Q1", 3, "1");
    加付款("Q2", 30);
    const struct {
        const char* 號;
        QStringList 筆數;
    } 例[] = {{"Q1", {"3"}}, {"Q2", {"25", "30"}}};
    for (const auto& e : 例) {
        auto r = 核對單(e.號, e.號);
        報表文件& 文件 = *r->文件();
        ASSERT_EQ(文件.頁數(), e.筆數.size()) << e.號;
        for (int p = 0; p < 文件.頁數(); ++p) {
            const 報表頁 頁 = 文件.頁(p);
            EXPECT_EQ(文字們(頁, "fld採購單號").size(), 25) << e.號 << p;
            EXPECT_EQ(文字們(頁, "fld筆數"), QStringList{e.筆數[p]}) << e.號 << p;
            EXPECT_EQ(頁.文字("fld付款單號"), e.號);
            EXPECT_TRUE(頁.含有("lbl簽3下"));
        }
    }
    auto r = 核對單("Q1", "Q1");
    const 報表頁 頁 = r->文件()->頁(0);
    EXPECT_EQ(頁.文字("fld付款日期"), "114/03/05");
    EXPECT_EQ(頁.文字("fld廠商簡稱"), "乙料行");
    EXPECT_EQ(頁.文字("fld支票金額"), "1,500");
    EXPECT_EQ(頁.文字("fld付款年月"), "114/03");
    EXPECT_EQ(頁.文字("fld匯款"), "V");
    EXPECT_EQ(文字們(頁, "fld應付金額").first(), "12,000");
    EXPECT_EQ(文字們(頁, "fld年月").first(), "114/02");
    // Two payments: the second starts a page of its own and counts afresh.
    r = 核對單("Q1", "Q2");
    ASSERT_EQ(r->文件()->頁數(), 3);
    EXPECT_EQ(r->文件()->頁(1).文字("fld付款單號"), "Q2");
    EXPECT_EQ(文字們(r->文件()->頁(1), "fld筆數"), QStringList{"25"});
}

TEST_F(付款版面, 明細表件數與合計) {
    加付款("Q1", 1, "1");
    加付款("Q2", 1);
    收款列印::條件 c;
    c.日期起 = "1140301";
    std::unique_ptr<收款清單版面> r(建立付款明細清單(db.連線字串(), c, QStringLiteral("測試有限公司")));
    r->載入();
    報表文件& 文件 = r->執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    EXPECT_EQ(頁.文字("lbl標題"), "付款銷帳明細表");
    EXPECT_EQ(文字們(頁, "fld付款單號"), (QStringList{"Q1", "Q2"}));
    EXPECT_EQ(文字們(頁, "txt匯款"), (QStringList{"V", ""}));
    EXPECT_EQ(頁.文字("txt筆數"), "2");
    EXPECT_EQ(頁.文字("txt合計合計"), "8,000");
    EXPECT_EQ(頁.文字("txt合計現金"), "5,000");
    EXPECT_EQ(頁.文字("txt合計支票金額"), "3,000");
}

TEST_F(付款版面, 簽回條點陣每張半頁) {
    for (const char* n : {"Q1", "Q2", "Q3"}) 加付款(n, 0);
    收款列印::條件 c;
    c.日期起 = "1140301";
    c.客戶 = "不相干";  // the slip has no vendor condition
    for (bool 點陣 : {true, false}) {
        g().g點陣印表機 = 點陣;
        rpt應付帳款簽回條_xp r(db.連線字串(), c);
        r.載入();
        報表文件& 文件 = r.執行();
        QStringList 單號;
        for (int p = 0; p < 文件.頁數(); ++p) 單號 << 文字們(文件.頁(p), "txt付款單號");
        EXPECT_EQ(單號, (QStringList{"Q1", "Q2", "Q3"}));
        if (點陣) {
            ASSERT_EQ(文件.頁數(), 3);
            EXPECT_EQ(文件.頁(0).設定.紙高, 半張紙高);
        } else {
            EXPECT_LT(文件.頁數(), 3);
        }
        const 報表頁 頁 = 文件.頁(0);
        EXPECT_EQ(頁.文字("lbl單別"), "應付帳款簽回條");
        EXPECT_EQ(頁.文字("txt電話"), "02-1234");
        EXPECT_EQ(文字們(頁, "txt現金").first(), "2,500");
        EXPECT_EQ(文字們(頁, "txt請款年月").first(), "114/03");
    }
}

// Every payment layout with a vendor of a twelve-character name and
// payments of 240,000,000 with deductions: the check slip (its number "Q1"
// whole, the Q's tail too), the sign-back slip on either printer, the
// detail list and the deduction list print every text whole, apart and
// clear of the rules.
TEST_F(付款版面, 大額長名的各付款版面印得清楚) {
    const QString 長名 = "大同世界科技股份有限公司";
    g().g公司名稱 = 長名;
    cn.執行("UPDATE 廠商資料 SET 廠商簡稱 = ?, 廠商全銜 = ?", {長名, 長名});
    加付款("Q1", 3, "1");
    加付款("Q2", 1);
    cn.執行("UPDATE 付款銷帳資料 SET 支票金額 = '240000000', 現金 = '12000000', 合計 = '252000000', "
            "付款銀行 = ?",
            {"台灣土地銀行股份有限公司"});
    cn.執行("UPDATE 付款銷帳明細 SET 應付金額 = '240000000', 本次沖帳 = '239000000', "
            "折讓金額 = '1000000'");
    QVector<std::pair<QString, QStringList>> 結果;
    {
        auto r = 核對單("Q1", "Q2");
        結果.push_back({"rpt付款銷帳核對單", 文件版面缺失(*r->文件())});
    }
    收款列印::條件 c;
    c.日期起 = "1140301";
    for (bool 點陣 : {true, false}) {
        g().g點陣印表機 = 點陣;
        rpt應付帳款簽回條_xp r(db.連線字串(), c);
        r.載入();
        結果.push_back({QString("rpt應付帳款簽回條_xp %1").arg(點陣), 文件版面缺失(r.執行())});
    }
    for (auto* 建 : {&建立付款明細清單, &建立付款扣款折讓清單}) {
        std::unique_ptr<收款清單版面> r(建(db.連線字串(), c, 長名));
        r->載入();
        const 報表文件& d = r->執行();
        EXPECT_GE(d.頁數(), 1) << r->objectName().toStdString();
        結果.push_back({r->objectName(), 文件版面缺失(d)});
    }
    for (const auto& [名, 缺失] : 結果) EXPECT_TRUE(缺失.isEmpty()) << 名.toStdString() << ":\n" << 缺失.join('\n').toStdString();
}

}  // namespace
