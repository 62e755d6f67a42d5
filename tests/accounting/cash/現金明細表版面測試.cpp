// The cash voucher lists on the page model: the A4 page inside its
// margins, the heading's range by number and by date (one, all), the
// number and date on a voucher's first line only across a page break,
// the footer's line count and the total of the unrounded amounts, and no
// text cut, laid over another or crossed by a rule.

#include <gtest/gtest.h>

#include "accounting/cash/rpt現金明細表.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

namespace {

class 現金明細表版面 : public ::testing::TestWithParam<現金傳票種類> {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.時刻 = QDateTime(QDate(2024, 1, 5), QTime(9, 0));
        系統時鐘::固定(環境.時刻);
        g().g連線字串 = 庫.連線字串();
        g().g公司名稱 = QStringLiteral("測試實業股份有限公司");
        資料庫連線 cn(庫.連線字串());
        for (const char* 代號 : {"6191"})
            cn.執行(
                "INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸) "
                "VALUES (?, '交際費用', '61', '營業費用', '借方')",
                {QString::fromLatin1(代號)});
    }
    void TearDown() override { 系統時鐘::解除固定(); }
    現金傳票種類 種類() const { return GetParam(); }
    // A voucher of the date with one line per amount; its number.
    QString 新增(const QString& 日期, const QStringList& 金額) {
        現金傳票儲存要求 q;
        q.表頭 = {"", 日期, false, {}};
        for (const QString& a : 金額)
            q.明細.append({"6191", "交際費用", a, "61", "營業費用", "客戶餐敘及年節禮品"});
        const auto r = 現金傳票::儲存(環境, 種類(), q);
        EXPECT_TRUE(r.成功) << r.訊息.toStdString();
        資料庫連線 cn(庫.連線字串());
        return 現金傳票::最新單號(cn, 種類());
    }
    // Each page's texts of a control, in order.
    static QVector<QStringList> 各頁(報表文件& d, const QString& 名稱) {
        QVector<QStringList> r;
        for (int i = 0; i < d.頁數(); ++i) {
            QStringList t;
            for (const auto* x : d.頁(i).尋找(名稱)) t << d.解析文字(*x);
            r << t;
        }
        return r;
    }
    暫存資料庫 庫;
    單據作業環境 環境;
};

INSTANTIATE_TEST_SUITE_P(兩種, 現金明細表版面,
                         ::testing::Values(現金傳票種類::支出, 現金傳票種類::收入));

TEST_P(現金明細表版面, 頁面在A4紙內且頁尾印出筆數與合計) {
    新增("1130105", {"1234.4", "0.4", "0.4"});
    新增("1130106", {"100", "200", "300"});
    rpt現金明細表 v(種類(), true, "-9", "");
    v.載入();
    報表文件& d = v.執行();
    ASSERT_EQ(d.頁數(), 1);
    const 報表頁 p = d.頁(0);
    EXPECT_EQ(p.設定.紙張, 紙張代碼::A4);
    EXPECT_EQ(p.設定.方向, 紙張方向::直式);
    const QSize 紙 = 紙張代碼大小(紙張代碼::A4);
    for (const 繪製項& x : p.項目) {
        const bool 線 = x.類 == 繪製項::種類::線;
        const int 左 = 線 ? std::min(x.線段.x1(), x.線段.x2()) : x.區域.left();
        const int 右 = 線 ? std::max(x.線段.x1(), x.線段.x2()) : x.區域.right();
        EXPECT_GE(左, 400) << x.名稱.toStdString();
        EXPECT_LE(右, 紙.width() - 200) << x.名稱.toStdString();
    }
    // Lines print whole amounts; the total adds the amounts as stored.
    EXPECT_EQ(各頁(d, "txt金額")[0], (QStringList{"1,234", "0", "0", "100", "200", "300"}));
    EXPECT_EQ(p.文字("lbl合計"), "合　　計：");
    EXPECT_EQ(d.解析文字(*p.尋找("txt筆數").value(0)), "6");
    EXPECT_EQ(p.文字("lbl件"), "件");
    EXPECT_EQ(d.解析文字(*p.尋找("txt合計").value(0)), "1,835");
    // A rule under every line.
    EXPECT_EQ(p.尋找("Line3").size(), 6);
    const QStringList 問題 = 頁面問題(p, &d) + 頁面版面缺失(p, &d);
    EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
}

TEST_P(現金明細表版面, 表頭的起迄依清單種類與範圍) {
    const QString 號 = 新增("1130105", {"10"});
    新增("1130107", {"20"});
    struct 案例 {
        bool 依單號;
        QString 參數1, 參數2;
        QString 標籤, 起, 迄;
        int 行數;
    };
    const QVector<案例> 案例表{
        {true, "-8", 號, "單號起迄：", 號, 號, 1},
        {true, "-9", "", "單號起迄：", "", "zzzzzzzzzzz", 2},
        {true, 號, "11301059999", "單號起迄：", 號, "11301059999", 1},
        {false, "-8", "1130105", "日期起迄：", "113/01/05", "113/01/05", 1},
        {false, "-9", "", "日期起迄：", "", "zzzzzzzzzzz", 2},
        {false, "1130101", "1130131", "日期起迄：", "113/01/01", "113/01/31", 2},
    };
    for (const 案例& c : 案例表) {
        SCOPED_TRACE((c.依單號 ? "by number " : "by date ") + c.參數1.toStdString());
        rpt現金明細表 v(種類(), c.依單號, c.參數1, c.參數2);
        v.載入();
        報表文件& d = v.執行();
        const 報表頁 p = d.頁(0);
        EXPECT_EQ(p.文字("lbl起迄"), c.標籤);
        EXPECT_EQ(p.文字("txt代號1"), c.起);
        EXPECT_EQ(p.文字("txt代號2"), c.迄);
        EXPECT_EQ(p.文字("lbl至"), "～");
        EXPECT_EQ(p.尋找("txt金額").size(), c.行數);
        EXPECT_EQ(p.文字("lbl頁次"), "頁       次：");
        EXPECT_EQ(p.文字("txt頁次"), "1");
        EXPECT_EQ(p.文字("lbl列表日期"), "印表日期：");
        EXPECT_EQ(p.文字("txt列表日期"), "113/1/5");
        EXPECT_EQ(p.文字("lbl標題"), 現金傳票規則of(種類()).清單標題);
        EXPECT_EQ(p.文字("txt公司名稱"), "測試實業股份有限公司");
    }
}

// A voucher of many lines runs over a page break: the next page repeats the
// heading with the next page number, and the voucher's later lines there
// print without its number and date.
TEST_P(現金明細表版面, 換頁後續行不再印單號且頁次遞增) {
    QStringList 金額;
    for (int i = 0; i < 40; ++i) 金額 << "999999";
    const QString 號 = 新增("1130105", 金額);
    const QString 號2 = 新增("1130105", {"5"});
    rpt現金明細表 v(種類(), false, "-8", "1130105");
    v.載入();
    報表文件& d = v.執行();
    ASSERT_GE(d.頁數(), 2);
    const auto 單號 = 各頁(d, "txt傳票單號");
    const auto 日期 = 各頁(d, "txt異動日期");
    EXPECT_EQ(單號[0], QStringList{號});
    EXPECT_EQ(日期[0], QStringList{"113/01/05"});
    EXPECT_EQ(單號.last(), QStringList{號2});
    int 行 = 0;
    for (int i = 0; i < d.頁數(); ++i) {
        SCOPED_TRACE(i);
        if (i > 0 && i + 1 < d.頁數()) {
            EXPECT_TRUE(單號[i].isEmpty());
        }
        行 += d.頁(i).尋找("txt金額").size();
        EXPECT_EQ(d.頁(i).文字("txt頁次"), QString::number(i + 1));
        EXPECT_EQ(d.頁(i).文字("lbl傳票單號"), "傳票單號");
        const QStringList 問題 = 頁面問題(d.頁(i), &d) + 頁面版面缺失(d.頁(i), &d);
        EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
    }
    EXPECT_EQ(行, 41);
    // The footer prints once, on the last page.
    EXPECT_EQ(d.解析文字(*d.頁(d.頁數() - 1).尋找("txt筆數").value(0)), "41");
    EXPECT_EQ(d.解析文字(*d.頁(d.頁數() - 1).尋找("txt合計").value(0)), "39,999,965");
    for (int i = 0; i + 1 < d.頁數(); ++i) EXPECT_FALSE(d.頁(i).含有("txt筆數"));
}

}  // namespace
