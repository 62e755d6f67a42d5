// The subsidiary ledger's two layouts on the page model: a voucher number of
// eleven characters (the width the numbering types) prints whole in its
// column, and no text of the pages is cut, lies over another or under a rule.

#include <gtest/gtest.h>

#include <memory>

#include "accounting/ledgers/rpt明細分類帳.h"
#include "accounting/ledgers/rpt試算表.h"
#include "core/工作階段.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表資料來源.h"
#include "support/版面檢查.h"

namespace {

const QStringList 欄名{"日期",     "傳票單號", "類別", "序",       "序1",
                       "會計科目", "科目名稱", "說明", "貸方說明", "借方金額",
                       "貸方金額", "期初餘額", "借貸"};

// 行數 postings of the cash account, voucher numbers drawn and typed
// (letters in the tail), amounts of six figures.
QVector<QVector<QVariant>> 分錄(int 行數) {
    QVector<QVector<QVariant>> 列;
    const QStringList 號{"1151219ABCD", "11512190001", "1151219XYZQ", "115121900"};
    for (int i = 0; i < 行數; ++i)
        列.push_back({"1151219", 號[i % 號.size()], "3.轉帳", i + 1, 1, "1101", "現金",
                      "收回貨款及其他應收款項", "", 123456.0, 0.0, 987654.0, "借方"});
    return 列;
}

template <class 版面>
std::unique_ptr<報表版面> 執行(const QVector<QVector<QVariant>>& 列) {
    auto r = std::make_unique<版面>();
    r->載入();
    r->取得欲列印陣列資料(列印陣列::由列建立(列, 欄名));
    r->執行();
    return r;
}

class 明細分類帳版面 : public ::testing::Test {
  protected:
    void SetUp() override {
        g().g公司名稱 = QStringLiteral("測試股份有限公司");
        g().g列印參數5 = QStringLiteral("1151201");
        g().g列印參數6 = QStringLiteral("1151231");
    }
};

TEST_F(明細分類帳版面, 十一碼傳票號碼整碼印出且頁面無截字疊字壓線) {
    for (bool 期初 : {true, false}) {
        const auto r = 期初 ? 執行<rpt明細分類帳>(分錄(40)) : 執行<rpt明細分類帳1>(分錄(40));
        const 報表文件& d = *r->文件();
        ASSERT_GE(d.頁數(), 2) << 期初;
        QStringList 號碼;
        for (int i = 0; i < d.頁數(); ++i) {
            const 報表頁 p = d.頁(i);
            for (const 繪製項* 項 : p.尋找("txt傳票單號")) 號碼 << 項->內容;
            const QStringList 問題 = 頁面問題(p, &d) + 頁面版面缺失(p, &d);
            EXPECT_TRUE(問題.isEmpty()) << (期初 ? "表1" : "表2") << " page " << i << "\n"
                                        << 問題.join('\n').toStdString();
        }
        EXPECT_EQ(號碼.size(), 40);
        EXPECT_TRUE(號碼.contains("1151219ABCD"));
        EXPECT_TRUE(號碼.contains("1151219XYZQ"));
    }
}

// The widest figures a ledger reaches: totals and balances of a thousand
// million, a negative opening and end of the same size, in the 14-point
// totals too. Every amount prints whole within its box.
TEST_F(明細分類帳版面, 十億的合計與餘額整個印在框內) {
    auto 列 = [](const char* 號, double 借, double 貸) {
        return QVector<QVariant>{"1151219", 號, "3.轉帳", 1, 1, "1101", "現金", "大額", "",
                                 借, 貸, -999999999.99, "借方"};
    };
    const QVector<QVector<QVariant>> 列們{列("11512190001", 500000000.0, 0.0), 列("11512190002", 500000000.0, 0.0),
                                         列("11512190003", 0.0, 999999999.99)};
    for (bool 期初 : {true, false}) {
        const auto r = 期初 ? 執行<rpt明細分類帳>(列們) : 執行<rpt明細分類帳1>(列們);
        const 報表文件& d = *r->文件();
        ASSERT_EQ(d.頁數(), 1) << 期初;
        const 報表頁 p = d.頁(0);
        const QStringList 問題 = 頁面問題(p, &d) + 頁面版面缺失(p, &d);
        EXPECT_TRUE(問題.isEmpty()) << (期初 ? "表1" : "表2") << "\n" << 問題.join('\n').toStdString();
        auto 文字 = [&](const char* 名) {
            const auto 項 = p.尋找(QString::fromUtf8(名));
            return 項.isEmpty() ? QString() : 項.first()->內容;
        };
        EXPECT_EQ(文字("txt借方合計"), "1,000,000,000");
        EXPECT_EQ(文字("txt貸方合計"), "1,000,000,000");
        EXPECT_EQ(文字("txt期末餘額"), 期初 ? "-1,000,000,000" : "0");
        if (期初) EXPECT_EQ(文字("txt期初餘額"), "-999,999,999.99");
    }
}

// The books' heading: "傳票日期：" at 90, the first date from 1350, "～"
// from 2340 and the last date from 2700 (left of the margin), the widest
// dates whole, in the trial balance as in the ledgers.
TEST_F(明細分類帳版面, 試算表表頭的日期範圍在其位置) {
    g().g列印參數5 = QStringLiteral("1151228");
    g().g列印參數6 = QStringLiteral("9999999");
    rpt試算表 r;
    r.載入();
    r.取得欲列印陣列資料(列印陣列::由列建立({{"1101", "現金", 100.0, 0.0, 50.0, 20.0, 130.0, 0.0}},
                                            {"會計科目", "科目名稱", "期初借方", "期初貸方",
                                             "本期借方", "本期貸方", "期末借方", "期末貸方"}));
    const 報表文件& d = r.執行();
    const 報表頁 p = d.頁(0);
    const int 左 = p.設定.左邊界;
    auto 左邊 = [&](const char* 名) {
        const auto 項 = p.尋找(QString::fromUtf8(名));
        return 項.isEmpty() ? -1 : 項.first()->區域.left() - 左;
    };
    EXPECT_EQ(左邊("lbl傳票日期"), 90);
    EXPECT_EQ(左邊("txt日期_起"), 1350);
    EXPECT_EQ(左邊("lbl至"), 2340);
    EXPECT_EQ(左邊("txt日期_末"), 2700);
    EXPECT_EQ(p.文字("txt日期_起"), "115/12/28");
    EXPECT_EQ(p.文字("txt日期_末"), "999/99/99");
    const QStringList 問題 = 頁面問題(p, &d) + 頁面版面缺失(p, &d);
    EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
}

}  // namespace
