// The ten delivery-note layouts on the page model: N rows a page with the
// page foot on the last band, "續", "下", "頁" while a slip goes on, the
// slip's own totals, counts and page numbers, the choices that hide prices,
// counts or the heading, returns, zeros, the footnote and the promotion line,
// and the paper each family asks for.
#include <gtest/gtest.h>

#include <QApplication>
#include <functional>
#include <memory>

#include "core/工作階段.h"
#include "deliverynotes/rpt送貨明細表1_xp.h"
#include "deliverynotes/rpt送貨明細表_xp.h"
#include "deliverynotes/rpt送貨明細表_套表.h"
#include "support/版面檢查.h"

namespace {

// The print rows of one slip of 行數 lines (code Pk, quantity k, price 10,
// amount 10k; line 3 all zeros) padded to whole pages of n rows, in the
// column order of 送貨明細表.
void 加入單據(QVector<QVector<QVariant>>& 列, const QString& 單號, int 行數, int n,
              const QString& 單別 = QStringLiteral("銷貨"), const QString& 合計 = "12345.6") {
    const int 列數 = qMax(1, (行數 + n - 1) / n) * n;
    for (int i = 0; i < 列數; ++i) {
        const int k = i + 1;
        const bool 有 = i < 行數;
        const bool 零 = k == 3;
        auto 若 = [有](const QString& s) { return 有 ? s : QString(); };
        列.push_back({單號, 單別, "1140520", "C1", "甲股份有限公司", "12345678", "板橋二路",
                      "02-1234", "王業務", "陳先生", "02-5678", "AB123",
                      若(QString("P%1").arg(k)), 若(QString("產品%1").arg(k)),
                      若(零 ? "0" : QString::number(k)), 若("個"), 若(零 ? "0" : "10"),
                      若(零 ? "0" : QString::number(k * 10)), "單據備註", 合計, "617", "12962.6",
                      k, "月結30天", 若(k == 1 ? "明細一" : ""), "", "台北市一路", ""});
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

class 送貨單版面 : public ::testing::Test {
  protected:
    void SetUp() override {
        auto& s = g();
        s.g公司名稱 = "測試有限公司";
        s.g公司地址 = "台北市";
        s.g公司電話 = "02-1111";
        s.g公司傳真 = "";
        s.g列印金額 = false;
        s.g列印抬頭 = false;
        s.g點陣印表機 = true;
        s.g送貨單列數 = 8;
        s.g列印商標 = false;
        s.g半張紙.clear();
        s.g設定2 = "0";
        s.g設定6 = "0";
        s.g送貨附註說明 = "附註文字";
        s.g促銷資訊 = "";
        s.g促銷資訊字體大小 = "1";
        s.g上邊界 = "200";
        s.g左邊界 = "200";
    }
    template <class 版面>
    std::unique_ptr<版面> 執行(const QVector<QVector<QVariant>>& 列) {
        auto r = std::make_unique<版面>();
        r->載入();
        r->取得欲列印陣列資料(列印陣列::由列建立(列));
        r->執行();
        return r;
    }
    // Every layout of the family by name, each run on the rows given.
    struct 家族 {
        const char* 名稱;
        std::function<std::unique_ptr<rpt送貨明細表基底>(const QVector<QVector<QVariant>>&)> 執行;
    };
    QVector<家族> 家族們() {
        auto 版 = [this]<class T>(const char* 名稱, T*) {
            return 家族{名稱, [this](const QVector<QVector<QVariant>>& 列) {
                            return std::unique_ptr<rpt送貨明細表基底>(執行<T>(列).release());
                        }};
        };
        return {
            版("rpt送貨明細表_xp", (rpt送貨明細表_xp*)nullptr),
            版("rpt送貨明細表_小_xp", (rpt送貨明細表_小_xp*)nullptr),
            版("rpt送貨明細表_印備註_xp", (rpt送貨明細表_印備註_xp*)nullptr),
            版("rpt送貨明細表_印備註_小_xp", (rpt送貨明細表_印備註_小_xp*)nullptr),
            版("rpt送貨明細表1_xp", (rpt送貨明細表1_xp*)nullptr),
            版("rpt送貨明細表1_小_xp", (rpt送貨明細表1_小_xp*)nullptr),
            版("rpt送貨明細表_Kelmora", (rpt送貨明細表_Kelmora*)nullptr),
            版("rpt送貨明細表_Kelmora_小", (rpt送貨明細表_Kelmora_小*)nullptr),
            版("rpt送貨明細表_套表_xp", (rpt送貨明細表_套表_xp*)nullptr),
            版("rpt送貨明細表_套表_小_xp", (rpt送貨明細表_套表_小_xp*)nullptr),
        };
    }
};

// Each family on the half sheet: 13 lines make two pages of 8 bands, page 1
// continued, page 2 with the totals and the count of 13.
TEST_F(送貨單版面, 十三行在中一刀分兩頁先續下頁再合計) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 13, 8);
    auto 查 = [](報表文件& d, bool 有項次, const QString& 項次欄, bool 原值 = false) {
        ASSERT_EQ(d.頁數(), 2);
        const 報表頁 p1 = d.頁(0), p2 = d.頁(1);
        EXPECT_EQ(文字們(p1, "fld產品代號").size(), 8);
        EXPECT_EQ(文字們(p1, "lbl合計"), QStringList{"續"});
        EXPECT_EQ(文字們(p1, "lbl營業稅"), QStringList{"下"});
        EXPECT_EQ(文字們(p1, "lbl總計"), QStringList{"頁"});
        EXPECT_EQ(文字們(p2, "fld產品代號").mid(0, 5), (QStringList{"P9", "P10", "P11", "P12", "P13"}));
        EXPECT_EQ(文字們(p2, "fld產品代號").mid(5), (QStringList{"", "", ""}));
        // Whole numbers, except on the preprinted form, which shows them as stored.
        EXPECT_EQ(末文字(p2, "lbl合計"), 原值 ? "12,345.6" : "12,346");
        EXPECT_EQ(末文字(p2, "lbl總計"), 原值 ? "12,962.6" : "12,963");
        if (有項次) {
            EXPECT_EQ(末文字(p1, 項次欄), "");
            EXPECT_EQ(末文字(p2, 項次欄), "13");
        }
    };
    auto t1 = 執行<rpt送貨明細表_xp>(列);
    查(*t1->文件(), true, "fld產品項次");
    EXPECT_EQ(t1->文件()->頁(0).文字("fld頁次"), "1");
    EXPECT_EQ(t1->文件()->頁(1).文字("fld頁次"), "2");
    EXPECT_EQ(末文字(t1->文件()->頁(1), "lbl數量合計"), "88");  // 1..13 without line 3
    EXPECT_EQ(末文字(t1->文件()->頁(0), "fld收款方式"), "");
    EXPECT_EQ(末文字(t1->文件()->頁(1), "fld收款方式"), "月結30天");
    EXPECT_EQ(t1->文件()->頁(0).設定.頁面大小(), QSize(半張紙寬, 半張紙高));

    auto t2 = 執行<rpt送貨明細表1_小_xp>(列);
    查(*t2->文件(), false, {});
    EXPECT_EQ(t2->文件()->頁(1).文字("fld頁次"), "2");
    EXPECT_EQ(t2->文件()->頁(0).文字("lbl單別"), "銷  貨  單");
    EXPECT_EQ(t2->文件()->頁(0).設定.上邊界, 300);

    auto t3 = 執行<rpt送貨明細表_套表_xp>(列);
    查(*t3->文件(), true, "lbl產品項次", true);
    EXPECT_EQ(末文字(t3->文件()->頁(1), "lbl數量合計"), "88");
}

TEST_F(送貨單版面, A4一頁三十八列不設紙張) {
    g().g點陣印表機 = false;
    g().g送貨單列數 = 38;
    g().g半張紙 = "130";
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 13, 38);
    for (bool 表2 : {false, true}) {
        std::unique_ptr<rpt送貨明細表基底> r;
        if (表2)
            r = 執行<rpt送貨明細表1_xp>(列);
        else
            r = 執行<rpt送貨明細表_印備註_xp>(列);
        ASSERT_EQ(r->文件()->頁數(), 1);
        const 報表頁 p = r->文件()->頁(0);
        EXPECT_EQ(文字們(p, "fld產品代號").size(), 38);
        EXPECT_EQ(末文字(p, "lbl合計"), "12,346");
        EXPECT_EQ(r->頁面().紙張, 紙張代碼::A4);  // none asked for, not even at the end
    }
}

TEST_F(送貨單版面, 兩張單據各自起頁與頁次) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 10, 8);
    加入單據(列, "S2", 2, 8, "銷貨", "500");
    auto r = 執行<rpt送貨明細表_小_xp>(列);
    ASSERT_EQ(r->文件()->頁數(), 3);
    EXPECT_EQ(r->文件()->頁(1).文字("fld送貨單號"), "S1");
    EXPECT_EQ(r->文件()->頁(2).文字("fld送貨單號"), "S2");
    EXPECT_EQ(r->文件()->頁(2).文字("fld頁次"), "1");
    EXPECT_EQ(末文字(r->文件()->頁(1), "fld產品項次"), "10");
    EXPECT_EQ(末文字(r->文件()->頁(2), "fld產品項次"), "2");
    EXPECT_EQ(末文字(r->文件()->頁(2), "lbl數量合計"), "3");
    EXPECT_EQ(末文字(r->文件()->頁(2), "lbl合計"), "500");
}

TEST_F(送貨單版面, 退貨在表1照存值在套表取負值) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "R1", 2, 8, "退貨", "20");
    auto t1 = 執行<rpt送貨明細表_xp>(列);
    const 報表頁 p = t1->文件()->頁(0);
    EXPECT_EQ(p.文字("lbl單別"), "退貨明細表");
    EXPECT_EQ(文字們(p, "fld數量").mid(0, 2), (QStringList{"1", "2"}));
    EXPECT_EQ(末文字(p, "lbl合計"), "20");
    auto t3 = 執行<rpt送貨明細表_Kelmora>(列);
    const 報表頁 q = t3->文件()->頁(0);
    EXPECT_EQ(文字們(q, "fld數量").mid(0, 2), (QStringList{"-1", "-2"}));
    EXPECT_EQ(文字們(q, "fld金額").mid(0, 2), (QStringList{"-10", "-20"}));
    EXPECT_EQ(文字們(q, "fld單價").mid(0, 2), (QStringList{"10", "10"}));
    EXPECT_EQ(末文字(q, "lbl數量合計"), "-3");
    EXPECT_EQ(末文字(q, "lbl合計"), "-20");
    EXPECT_EQ(末文字(q, "lbl總計"), "-12,962.6");
}

TEST_F(送貨單版面, 不印金額與不印項次) {
    g().g列印金額 = true;
    g().g設定2 = "1";
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 10, 8);
    auto t1 = 執行<rpt送貨明細表_xp>(列);
    for (int i = 0; i < 2; ++i) {
        const 報表頁 p = t1->文件()->頁(i);
        for (const char* 名 : {"fld單價", "fld金額", "lbl合計", "lbl營業稅", "lbl總計",
                                "fld產品項次", "lbl產品項次", "fld收款方式", "lbl收款方式"})
            EXPECT_FALSE(p.含有(名)) << 名;
    }
    EXPECT_EQ(末文字(t1->文件()->頁(1), "lbl數量合計"), "52");
    auto t2 = 執行<rpt送貨明細表1_xp>(列);
    EXPECT_FALSE(t2->文件()->頁(0).含有("lbl合計"));
    EXPECT_TRUE(t2->文件()->頁(0).含有("Label26"));  // the captions still print
}

TEST_F(送貨單版面, 零值不印且品項只算有內容的列) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 4, 8);
    // Line 4 without code and name but a quantity of 5 still counts.
    列[3][12] = "";
    列[3][13] = "";
    列[3][14] = "5";
    auto r = 執行<rpt送貨明細表_xp>(列);
    const 報表頁 p = r->文件()->頁(0);
    EXPECT_EQ(文字們(p, "fld數量").mid(0, 4), (QStringList{"1", "2", "", "5"}));
    EXPECT_EQ(文字們(p, "fld單價")[2], "");
    EXPECT_EQ(末文字(p, "fld產品項次"), "4");
    EXPECT_EQ(末文字(p, "lbl數量合計"), "8");
    // The preprinted form counts by code and name only.
    auto t = 執行<rpt送貨明細表_套表_小_xp>(列);
    EXPECT_EQ(末文字(t->文件()->頁(0), "lbl產品項次"), "3");
    EXPECT_EQ(文字們(t->文件()->頁(0), "fld數量")[3], "");
}

TEST_F(送貨單版面, 設定6只計有單價的數量) {
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 4, 8);
    列[1][16] = "0";  // line 2 free
    g().g設定6 = "1";
    auto r = 執行<rpt送貨明細表_套表_xp>(列);
    EXPECT_EQ(末文字(r->文件()->頁(0), "lbl數量合計"), "5");  // 1 + 4
    EXPECT_EQ(文字們(r->文件()->頁(0), "fld數量")[1], "2");
    g().g設定6 = "0";
    r = 執行<rpt送貨明細表_套表_xp>(列);
    EXPECT_EQ(末文字(r->文件()->頁(0), "lbl數量合計"), "7");
}

TEST_F(送貨單版面, 附註與促銷資訊的位置與大小) {
    const struct {
        const char* 附註;
        const char* 大小;
        const char* 顯示;
        int 表1上, 套表上;
    } 表[] = {{"附註文字", "1", "fld促銷資訊大", 1710, 2115},
              {"", "2", "fld促銷資訊中", 1530, 1845},
              {"附註文字", "3", "fld促銷資訊小", 1710, 2115},
              {"", "x", "fld促銷資訊小", 1530, 1845}};
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 1, 8);
    for (const auto& e : 表) {
        g().g送貨附註說明 = e.附註;
        g().g促銷資訊 = "買一送一";
        g().g促銷資訊字體大小 = e.大小;
        auto t1 = 執行<rpt送貨明細表_xp>(列);
        auto t3 = 執行<rpt送貨明細表_Kelmora>(列);
        for (auto* r : {static_cast<報表版面*>(t1.get()), static_cast<報表版面*>(t3.get())}) {
            const 報表頁 p = r->文件()->頁(0);
            for (const char* 名 : {"fld促銷資訊大", "fld促銷資訊中", "fld促銷資訊小"})
                EXPECT_EQ(p.含有(名), QString(名) == e.顯示) << 名 << e.大小;
            EXPECT_EQ(末文字(p, e.顯示), "促銷資訊：買一送一");
            EXPECT_EQ(末文字(p, "lbl附註1"), e.附註);
        }
        auto 上 = [&](報表版面& r) {
            return dynamic_cast<報表控制項*>(r.findChild<QObject*>(e.顯示))->上;
        };
        EXPECT_EQ(上(*t1), e.表1上);
        EXPECT_EQ(上(*t3), e.套表上);
    }
}

TEST_F(送貨單版面, 套表的邊界抬頭與半張紙) {
    g().g點陣印表機 = false;  // not looked at
    g().g上邊界 = "360";
    g().g左邊界 = "150";
    g().g列印抬頭 = true;
    g().g半張紙 = "130";
    QVector<QVector<QVariant>> 列;
    加入單據(列, "S1", 9, 8);
    auto r = 執行<rpt送貨明細表_套表_xp>(列);
    const 報表頁 p = r->文件()->頁(0);
    EXPECT_EQ(p.設定.上邊界, 360);
    EXPECT_EQ(p.設定.左邊界, 150);
    EXPECT_EQ(p.設定.頁面大小(), QSize(半張紙寬, 半張紙高));
    EXPECT_FALSE(p.含有("fld公司名稱"));
    EXPECT_FALSE(p.含有("fld地址"));
    EXPECT_FALSE(p.含有("fld頁次"));
    EXPECT_EQ(r->頁面().紙張, 130);
    // Kelmora's form prints its page number, counted per slip; the heading
    // line keeps only what the company has.
    g().g列印抬頭 = false;
    auto k = 執行<rpt送貨明細表_Kelmora>(列);
    EXPECT_EQ(k->文件()->頁(1).文字("fld頁次"), "2");
    EXPECT_EQ(k->文件()->頁(0).文字("fld地址"), "台北市  TEL：02-1111");
    auto t1 = 執行<rpt送貨明細表_xp>(列);
    EXPECT_EQ(t1->文件()->頁(0).文字("fld地址"), "台北市  TEL：02-1111  FAX：");
}

// Every layout of the family, with everything its pages can show (driver,
// order number, footnote, promotion line, long names and amounts), on the
// half sheet and on A4: no text is cut by its box, none lies over another
// and no rule runs through one.
TEST_F(送貨單版面, 各版面文字不重疊不被截且不壓線) {
    g().g促銷資訊 = "買一送一";
    g().g公司傳真 = "02-2222";
    const QVector<家族> 表 = 家族們();
    for (const bool 半張 : {true, false}) {
        g().g點陣印表機 = 半張;
        g().g送貨單列數 = 半張 ? 8 : 38;
        QVector<QVector<QVariant>> 列;
        加入單據(列, "114050001", 半張 ? 10 : 40, g().g送貨單列數);
        for (auto& l : 列) {
            l[rpt送貨明細表基底::欄司機] = "林司機";
            l[rpt送貨明細表基底::欄下單號碼] = "PO-2025-0001";
            l[rpt送貨明細表基底::欄明細備註] = "明細備註文字";
        }
        for (const 家族& f : 表) {
            const auto r = f.執行(列);
            const 報表文件& d = *r->文件();
            ASSERT_GE(d.頁數(), 2) << f.名稱;
            for (int i = 0; i < d.頁數(); ++i) {
                const QStringList 問題 = 頁面問題(d.頁(i), &d) + 頁面版面缺失(d.頁(i), &d);
                EXPECT_TRUE(問題.isEmpty()) << f.名稱 << (半張 ? " half sheet\n" : " A4\n")
                                            << 問題.join('\n').toStdString();
            }
        }
    }
}

// Every layout of the family (表1, the remark and 1 variants, the preprinted
// forms) with hostile data: a customer, a salesperson, a contact and a
// product of twelve-character names, a million pieces at 240 and totals
// to 252,000,000, on the half sheet and on A4: each text prints whole,
// apart and clear of the rules.
TEST_F(送貨單版面, 各版面大額長名也印得清楚) {
    const QString 長名 = "大同世界科技股份有限公司";
    g().g公司名稱 = 長名;
    g().g列印金額 = true;
    for (const bool 半張 : {true, false}) {
        g().g點陣印表機 = 半張;
        g().g送貨單列數 = 半張 ? 8 : 38;
        QVector<QVector<QVariant>> 列;
        加入單據(列, "114050001", 3, g().g送貨單列數, "銷貨", "240000000");
        for (auto& l : 列) {
            l[4] = 長名;
            l[8] = 長名;
            l[9] = 長名;
            l[20] = "12000000";
            l[21] = "252000000";
            if (!l[12].toString().isEmpty()) {
                l[13] = 長名;
                l[14] = "1000000";
                l[16] = "240";
                l[17] = "240000000";
            }
        }
        for (const 家族& f : 家族們()) {
            const auto r = f.執行(列);
            const 報表文件& d = *r->文件();
            ASSERT_GE(d.頁數(), 1) << f.名稱;
            const QStringList 缺失 = 文件版面缺失(d);
            EXPECT_TRUE(缺失.isEmpty()) << f.名稱 << (半張 ? " half sheet\n" : " A4\n")
                                        << 缺失.join('\n').toStdString();
        }
    }
}

// 表1 and 表2 keep their rules clear of their texts, on the half sheet and on
// A4: no caption stands on a rule and no rule runs along a line's baseline
// (the totals block, the footnote, the signature line).
TEST_F(送貨單版面, 表一表二的線不貼著文字) {
    g().g促銷資訊 = "買一送一";
    const QStringList 表一表二{"rpt送貨明細表_xp", "rpt送貨明細表_小_xp", "rpt送貨明細表1_xp",
                               "rpt送貨明細表1_小_xp"};
    QVector<家族> 表;
    for (const 家族& f : 家族們())
        if (表一表二.contains(QString::fromUtf8(f.名稱))) 表 << f;
    ASSERT_EQ(表.size(), 4);
    for (const bool 半張 : {true, false}) {
        g().g點陣印表機 = 半張;
        g().g送貨單列數 = 半張 ? 8 : 38;
        QVector<QVector<QVariant>> 列;
        加入單據(列, "114050001", 半張 ? 10 : 40, g().g送貨單列數);
        for (auto& l : 列) l[rpt送貨明細表基底::欄明細備註] = "明細備註文字";
        for (const 家族& f : 表) {
            const auto r = f.執行(列);
            const 報表文件& d = *r->文件();
            for (int i = 0; i < d.頁數(); ++i) {
                const QStringList 問題 = 頁面貼線問題(d.頁(i), &d, 5);
                EXPECT_TRUE(問題.isEmpty()) << f.名稱 << (半張 ? " half sheet\n" : " A4\n")
                                            << 問題.join('\n').toStdString();
            }
        }
    }
}

TEST_F(送貨單版面, 半張紙設定的時機) {
    const struct {
        半張紙時機 時機;
        bool 使用;
        const char* 紙;
        int 代碼;
        QSize 大小;
    } 表[] = {{半張紙時機::開始, true, "130", 紙張代碼::自訂, {半張紙寬, 半張紙高}},
              {半張紙時機::列印中, false, "130", 紙張代碼::A4, QSize()},
              {半張紙時機::結束, true, "", 紙張代碼::A4, QSize()},
              {半張紙時機::結束, true, " 130 ", 130, {半張紙寬, 半張紙高}},
              {半張紙時機::結束, true, "256", 256, {半張紙寬, 半張紙高}},
              {半張紙時機::結束, true, "9", 9, QSize()}};
    for (const auto& e : 表) {
        頁面設定 頁;
        設定半張紙(頁, e.時機, e.使用, e.紙);
        EXPECT_EQ(頁.紙張, e.代碼) << e.紙;
        EXPECT_EQ(頁.頁面大小(), e.大小.isValid() ? e.大小 : 紙張代碼大小(e.代碼)) << e.紙;
    }
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
