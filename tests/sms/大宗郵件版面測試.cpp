// The registered-mail list through the report engine's page model: the
// heading on every page, running and registered numbers over a page break,
// the count once, this session's rows only, addresses hidden on request.

#include <gtest/gtest.h>

#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "sms/rpt大宗郵件明細.h"
#include "support/暫存資料庫.h"

using namespace 大宗郵件資料;

namespace {

struct 郵件明細夾具 : ::testing::Test {
    暫存資料庫 db;
    void SetUp() override { 系統時鐘::固定(QDateTime(QDate(2026, 3, 10), QTime(9, 0))); }
    void TearDown() override { 系統時鐘::解除固定(); }

    列印值 值(int 報表選擇, const QString& 起始, bool 不印地址) {
        列印值 v;
        v.連線字串 = db.連線字串();
        v.工作階段 = QStringLiteral("PC1\\amy");
        v.報表選擇 = 報表選擇;
        v.公司名稱 = QStringLiteral("大同貿易有限公司");
        v.公司地址 = QStringLiteral("台北市中山路1號");
        v.公司電話 = QStringLiteral("02-2345");
        v.起始掛號號碼 = 起始;
        v.不印地址 = 不印地址;
        return v;
    }
    QStringList 全部(報表文件& d, const QString& 名稱) {
        QStringList s;
        for (int p = 0; p < d.頁數(); ++p)
            for (const 繪製項* i : d.頁(p).尋找(名稱)) s << i->內容;
        return s;
    }
};

}  // namespace

TEST_F(郵件明細夾具, 兩頁的表頭頁次號碼與合計) {
    QVector<郵件列> 列們;
    for (int i = 1; i <= 40; ++i)
        列們 << 郵件列{i, QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                      QStringLiteral("客%1").arg(i), {}, {}, {}, QStringLiteral("地址%1").arg(i)};
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"), 列們);
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC2\\bob"), {{1, "V1", "別人", {}, {}, {}, "x"}});

    rpt大宗郵件明細 r(值(1, QStringLiteral("99"), false));
    r.載入();
    報表文件& d = r.執行();
    ASSERT_EQ(d.頁數(), 2);
    for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(d.文字(p, "txt公司名稱"), "大同貿易有限公司");
        EXPECT_EQ(d.文字(p, "txt頁次"), QString::number(p + 1));
        EXPECT_EQ(d.文字(p, "txt列印日期"), "115/3/10");
        EXPECT_TRUE(d.頁(p).含有("lbl掛號號碼"));
    }
    const QStringList 序號 = 全部(d, "txt序號");
    const QStringList 號碼 = 全部(d, "txt掛號號碼");
    ASSERT_EQ(序號.size(), 40);
    EXPECT_EQ(序號.first(), "1");
    EXPECT_EQ(序號.last(), "40");
    EXPECT_EQ(號碼.mid(0, 3), (QStringList{"99", "100", "101"}));
    EXPECT_EQ(號碼.last(), "138");
    // Page 2 goes on with the running numbers.
    EXPECT_EQ(d.頁(1).尋找("txt序號").first()->內容,
              QString::number(d.頁(0).尋找("txt序號").size() + 1));
    EXPECT_EQ(全部(d, "txt合計"), QStringList{"40"});
    EXPECT_FALSE(d.頁(0).含有("txt合計"));
    EXPECT_FALSE(全部(d, "txt客戶簡稱").contains("別人"));
    EXPECT_EQ(全部(d, "txt通訊地址").size(), 40);
}

TEST_F(郵件明細夾具, 依地址排序不印地址與無起始號碼) {
    儲存大宗郵件(db.連線字串(), QStringLiteral("PC1\\amy"),
                 {{1, "C2", "乙", {}, {}, {}, "高雄"}, {2, "C1", "甲", {}, {}, {}, "台北"},
                  {3, "C0", "丙", {}, {}, {}, "台北"}});
    struct 例 {
        int 報表選擇;
        QString 起始;
        bool 不印地址;
        QStringList 姓名, 號碼;
    };
    const 例 例們[] = {
        {1, "007", false, {"乙", "甲", "丙"}, {"007", "008", "009"}},
        {2, "007", false, {"丙", "甲", "乙"}, {"007", "008", "009"}},
        {1, "", true, {"乙", "甲", "丙"}, {"", "", ""}},
    };
    for (const 例& e : 例們) {
        rpt大宗郵件明細 r(值(e.報表選擇, e.起始, e.不印地址));
        r.載入();
        報表文件& d = r.執行();
        ASSERT_EQ(d.頁數(), 1);
        EXPECT_EQ(全部(d, "txt客戶簡稱"), e.姓名);
        EXPECT_EQ(全部(d, "txt掛號號碼"), e.號碼);
        EXPECT_EQ(全部(d, "txt通訊地址").size(), e.不印地址 ? 0 : 3);
        EXPECT_EQ(d.文字(0, "txt合計"), "3");
    }
}
