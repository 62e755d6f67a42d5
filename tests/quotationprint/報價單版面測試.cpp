// The four quotation layouts on the page model: N and N + 1 lines (the
// closing block on the last row of every page, "*********" and "接  下  頁"
// while a quotation goes on), two quotations each with its own heading and
// totals, the date, the line-remark column, the promotion sizes, logo and
// seal, and the paper each asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "core/工作階段.h"
#include "quotationprint/rpt報價單.h"
#include "reports/版面測試工具.h"

namespace {

// The print rows of one quotation of 行數 lines (code Pk, quantity k, price
// 10, amount 10k) padded to whole pages of n rows, in the column order of
// 報價單查詢.
void 加入報價單(QVector<QVector<QVariant>>& 列, const QString& 單號, int 行數, int n,
                const QString& 總計 = "12962.6", const QString& 日期 = "1120305") {
    const int 列數 = qMax(1, (行數 + n - 1) / n) * n;
    for (int i = 0; i < 列數; ++i) {
        const int k = i + 1;
        const bool 有 = i < 行數;
        auto 若 = [有](const QString& s) { return 有 ? QVariant(s) : QVariant(); };
        列.push_back({單號, 日期, k, "甲股份有限公司", "02-1234", "02-5678", "", "陳先生", "王業務",
                      "0912", "wang@example.com", "C1", 若(QString("P%1").arg(k)),
                      若(QString("品%1").arg(k)), 若(""), 若(QString::number(k * 1000)), 若("個"),
                      若("10"), 若(QString::number(k * 10)), 若(k == 1 ? "明細一" : ""),
                      "報價備註", "12345.6", "617", 總計});
    }
}

QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
    QStringList r;
    for (const 繪製項* 項 : 頁.尋找(名稱)) r << 項->內容;
    return r;
}
QString 末文字(const 報表頁& 頁, const QString& 名稱) {
    const QStringList r = 文字們(頁, 名稱);
    return r.isEmpty() ? QString("<none>") : r.last();
}

class 報價單版面 : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = g();
        s.g公司名稱 = "測試有限公司";
        s.g公司地址 = "台北市";
        s.g公司電話 = "02-1111";
        s.g公司傳真 = "02-2222";
        s.g列印商標 = false;
        s.g列印公司章 = false;
        s.g促銷資訊 = "";
        s.g促銷資訊字體大小 = "1";
    }
    std::unique_ptr<rpt報價單> 執行(const QString& 名稱, const QVector<QVector<QVariant>>& 列) {
        auto r = rpt報價單::建立(名稱);
        EXPECT_TRUE(r) << 名稱.toStdString();
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(列));
        r->執行();
        return r;
    }
};

// The four layouts with quotation "Q1" (the Q's tail whole), a customer, a
// contact, a salesperson and products of twelve-character names, a million
// pieces at 240 and totals to 252,000,000: every text prints whole, apart
// and clear of the rules.
TEST_F(報價單版面, 各版面大額長名也印得清楚) {
    確保圖形程式();
    const QString 長名 = "大同世界科技股份有限公司";
    g().g公司名稱 = 長名;
    for (const char* 名 : {"rpt報價單", "rpt報價單_備註", "rpt報價單1", "rpt報價單1_備註"}) {
        QVector<QVector<QVariant>> 列;
        加入報價單(列, "Q1", 3, QString(名).startsWith("rpt報價單1") ? 10 : 13, "252000000");
        for (auto& l : 列) {
            l[3] = 長名;
            l[7] = 長名;
            l[8] = 長名;
            l[21] = "240000000";
            l[22] = "12000000";
            if (!l[12].toString().isEmpty()) {
                l[13] = 長名;
                l[15] = "1000000";
                l[17] = "240";
                l[18] = "240000000";
            }
        }
        auto r = 執行(名, 列);
        const QStringList 缺失 = 文件版面缺失(*r->文件());
        EXPECT_TRUE(缺失.isEmpty()) << 名 << ":\n" << 缺失.join('\n').toStdString();
    }
}

TEST_F(報價單版面, N行一頁N加一行兩頁) {
    const struct {
        const char* 名稱;
        int n;
    } 表[] = {{"rpt報價單", 13}, {"rpt報價單_備註", 13}, {"rpt報價單1", 10}, {"rpt報價單1_備註", 10}};
    for (const auto& e : 表) {
        SCOPED_TRACE(e.名稱);
        QVector<QVector<QVariant>> 一頁;
        加入報價單(一頁, "Q1", e.n, e.n);
        auto r1 = 執行(e.名稱, 一頁);
        ASSERT_EQ(r1->文件()->頁數(), 1);
        const 報表頁 p = r1->文件()->頁(0);
        EXPECT_EQ(文字們(p, "fld代號").size(), e.n);
        EXPECT_EQ(末文字(p, "fld合計"), "12,346");
        EXPECT_EQ(末文字(p, "fld稅額"), "617");
        EXPECT_EQ(末文字(p, "fld總金額"), "NT$ 12,963 元整");
        EXPECT_EQ(文字們(p, "fld數量").first(), "1,000");
        EXPECT_EQ(文字們(p, "fld備註"), QStringList{"報價備註"});  // on the closing row only

        QVector<QVector<QVariant>> 兩頁;
        加入報價單(兩頁, "Q1", e.n + 1, e.n);
        auto r2 = 執行(e.名稱, 兩頁);
        ASSERT_EQ(r2->文件()->頁數(), 2);
        const 報表頁 p1 = r2->文件()->頁(0), p2 = r2->文件()->頁(1);
        EXPECT_EQ(末文字(p1, "fld合計"), "*********");
        EXPECT_EQ(末文字(p1, "fld稅額"), "*********");
        EXPECT_EQ(末文字(p1, "fld總金額"), "接  下  頁");
        EXPECT_EQ(末文字(p2, "fld總金額"), "NT$ 12,963 元整");
        const QStringList 第二頁 = 文字們(p2, "fld代號");
        ASSERT_EQ(第二頁.size(), e.n);
        EXPECT_EQ(第二頁[0], QString("P%1").arg(e.n + 1));
        EXPECT_EQ(第二頁[1], "");  // filler rows blank
        EXPECT_EQ(文字們(p2, "fld數量")[1], "");
        EXPECT_EQ(p2.文字("fld報價單號"), "Q1");
        // The remark column only in the _備註 layouts.
        const bool 有備註 = QString(e.名稱).endsWith("_備註");
        EXPECT_EQ(末文字(p1, "fld明細備註") != "<none>", 有備註);
        if (有備註) {
            EXPECT_EQ(文字們(p1, "fld明細備註").first(), "明細一");
        }
        if (e.n == 10) {
            EXPECT_EQ(r2->頁面().紙張, 紙張代碼::A4);
        }
    }
}

TEST_F(報價單版面, 兩張報價單各自的表頭與合計) {
    QVector<QVector<QVariant>> 列;
    加入報價單(列, "Q1", 3, 13);
    加入報價單(列, "Q2", 2, 13, "500");
    for (auto& r : 列)
        if (r[0].toString() == "Q2") r[3] = "乙有限公司";
    auto r = 執行("rpt報價單", 列);
    ASSERT_EQ(r->文件()->頁數(), 2);
    const 報表頁 p1 = r->文件()->頁(0), p2 = r->文件()->頁(1);
    EXPECT_EQ(p1.文字("fld報價單號"), "Q1");
    EXPECT_EQ(p1.文字("fld客戶名稱"), "甲股份有限公司");
    EXPECT_EQ(末文字(p1, "fld總金額"), "NT$ 12,963 元整");
    EXPECT_EQ(p2.文字("fld報價單號"), "Q2");
    EXPECT_EQ(p2.文字("fld客戶名稱"), "乙有限公司");
    EXPECT_EQ(末文字(p2, "fld總金額"), "NT$ 500 元整");
}

TEST_F(報價單版面, 表頭的日期聯絡人與業務員) {
    const struct {
        QString 日期, 文字;
    } 表[] = {{"1120305", "112 年 3 月 5 日"}, {"", "0 年 0 月 0 日"}, {"0991231", "99 年 12 月 31 日"}};
    for (const auto& e : 表) EXPECT_EQ(rpt報價單::日期文字(e.日期), e.文字) << e.日期.toStdString();
    QVector<QVector<QVariant>> 列;
    加入報價單(列, "Q1", 1, 13);
    auto r = 執行("rpt報價單", 列);
    const 報表頁 p = r->文件()->頁(0);
    EXPECT_EQ(p.文字("fld報價日期"), "112 年 3 月 5 日");
    EXPECT_EQ(p.文字("fld聯絡人"), "陳先生");  // no mobile: the name alone
    EXPECT_EQ(p.文字("fld業務員"), "王業務  0912");
    EXPECT_EQ(p.文字("fldEMAIL"), "wang@example.com");
    EXPECT_EQ(p.文字("fld地址"), "台北市  TEL：02-1111  FAX：02-2222");
}

TEST_F(報價單版面, 促銷資訊的字級) {
    QVector<QVector<QVariant>> 列;
    加入報價單(列, "Q1", 1, 13);
    const struct {
        QString 文字, 大小, 印出;
        double 點;
    } 表[] = {{"特價", "1", "促銷資訊：特價", 11}, {"特價", "2", "促銷資訊：特價", 10},
             {"特價", "3", "促銷資訊：特價", 9},  {"特價", "", "促銷資訊：特價", 9},
             {"", "1", "", 11}};
    for (const auto& e : 表) {
        g().g促銷資訊 = e.文字;
        g().g促銷資訊字體大小 = e.大小;
        auto r = 執行("rpt報價單1", 列);
        const auto 項 = r->文件()->頁(0).尋找("fld促銷資訊");
        ASSERT_FALSE(項.isEmpty());
        EXPECT_EQ(項.last()->內容, e.印出);
        if (!e.印出.isEmpty()) {
            EXPECT_EQ(項.last()->字型.大小, e.點) << e.大小.toStdString();
        }
    }
}

TEST_F(報價單版面, 商標與公司章只在旗標設定時) {
    QTemporaryDir 資料夾;
    const QString 圖檔 = 資料夾.filePath("seal.png");
    QImage 圖(20, 20, QImage::Format_RGB32);
    圖.fill(Qt::red);
    ASSERT_TRUE(圖.save(圖檔));
    QVector<QVector<QVariant>> 列;
    加入報價單(列, "Q1", 1, 13);
    for (bool 有 : {false, true}) {
        g().g列印商標 = 有;
        g().g商標檔案 = 圖檔;
        g().g列印公司章 = 有;
        g().g公司章檔案 = 圖檔;
        auto r = 執行("rpt報價單", 列);
        EXPECT_EQ(r->Image1->有圖片(), 有);
        EXPECT_EQ(r->Image2->有圖片(), 有);
        const auto 章 = r->文件()->頁(0).尋找("Image2");
        EXPECT_EQ(!章.isEmpty(), 有);
    }
}

}  // namespace
