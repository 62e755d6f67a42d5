// The books' layouts through the page model: the cash voucher on the shared
// voucher layout (the cash row on its side, the title by its rows), the cash
// book (the opening line on the first page only, the running balance), the
// profit and loss statement and the balance sheet in both forms (the two
// totals equal).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMap>

#include "accounting/books/rpt損益表.h"
#include "accounting/books/rpt現金帳.h"
#include "accounting/books/rpt帳冊明細.h"
#include "accounting/books/rpt資產負債表.h"
#include "accounting/books/帳冊數字.h"
#include "accounting/cash/現金傳票.h"
#include "accounting/rpt傳票_xp.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表頁.h"
#include "support/暫存資料庫.h"
#include "support/頁面檢查.h"

namespace {

class 帳冊版面測試 : public ::testing::Test {
  protected:
    void SetUp() override {
        環境.連線字串 = 庫.連線字串();
        環境.時刻 = QDateTime(QDate(2024, 5, 3), QTime(9, 0));
        g().g連線字串 = 庫.連線字串();
        g().g點陣印表機 = false;
        cn.執行("DELETE FROM 會計科目資料");
        for (const auto& [代號, 名稱, 分類] :
             QVector<std::tuple<QString, QString, QString>>{{"1101", "現金", "11"},
                                                            {"2101", "應付帳款", "21"},
                                                            {"3101", "股本", "31"},
                                                            {"3213", "本期損益", "32"},
                                                            {"4101", "銷貨收入", "41"},
                                                            {"6101", "薪資", "61"}})
            cn.執行("INSERT INTO 會計科目資料 (會計科目, 科目名稱, 分類代號) VALUES (?, ?, ?)",
                    {代號, 名稱, 分類});
        cn.執行("INSERT INTO 轉帳傳票作業 (ID, DATE) VALUES ('T1', '1130102')");
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
            "貸方金額, ID, NO) "
            "VALUES ('1101', '現金', '1000', '3101', '股本', '1000', 'T1', 1)");
        cn.執行(
            "INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 貸方代號, 貸方科目, "
            "貸方金額, ID, NO) "
            "VALUES ('6101', '薪資', '200', '2101', '應付帳款', '200', 'T1', 2)");
        現金(現金傳票種類::收入, "1130105", "4101", 12, 50);
        現金(現金傳票種類::支出, "1130110", "6101", 40, 10);
    }
    void 現金(現金傳票種類 種類, const QString& 日期, const QString& 代號, int 行數, int 金額) {
        現金傳票儲存要求 q;
        q.表頭 = {"", 日期, false, {}};
        for (int i = 0; i < 行數; ++i)
            q.明細.append({代號, 代號 + "名", QString::number(金額), {}, {}, "說明"});
        ASSERT_TRUE(現金傳票::儲存(環境, 種類, q).成功);
    }
    static QVector<QStringList> 頁(報表版面& v, const QString& 控制項) {
        報表文件& d = v.執行();
        QVector<QStringList> r;
        for (int i = 0; i < d.頁數(); ++i) {
            QStringList t;
            for (const auto* x : d.頁(i).尋找(控制項)) t << d.解析文字(*x);
            r << t;
        }
        return r;
    }
    static QStringList 全部(報表版面& v, const QString& 控制項) {
        QStringList t;
        for (const auto& p : 頁(v, 控制項)) t << p;
        return t;
    }
    暫存資料庫 庫;
    資料庫連線 cn{庫.連線字串()};
    單據作業環境 環境;
};

TEST_F(帳冊版面測試, 現金支出傳票現金列在貸方) {
    現金(現金傳票種類::支出, "1130201", "6101", 3, 7);
    const QString 號 = 現金傳票::最新單號(cn, 現金傳票種類::支出);
    現金傳票::寫入列印列(cn, 現金傳票種類::支出, "站", {號});
    g().g傳票標題 = "現支傳票";
    rpt傳票_xp v;
    v.載入();
    v.取得欲列印陣列資料(轉為列印陣列(現金傳票::讀取列印列(cn, 現金傳票種類::支出, "站")));
    EXPECT_EQ(頁(v, "lbl抬頭"), (QVector<QStringList>{{"現金支出"}}));
    rpt傳票_xp v2;
    v2.載入();
    v2.取得欲列印陣列資料(轉為列印陣列(現金傳票::讀取列印列(cn, 現金傳票種類::支出, "站")));
    const auto 貸 = 全部(v2, "fld貸方金額");
    EXPECT_TRUE(貸.contains("21")) << 貸.join('|').toStdString();
}

TEST_F(帳冊版面測試, 現金帳期初只在第一頁且餘額累計) {
    const auto 帳 = 帳冊數字::現金帳(cn, "1130103", "1130131");
    ASSERT_EQ(帳.列.size(), 52);
    rpt現金帳 v(帳, "1130103", "1130131");
    v.載入();
    v.取得欲列印陣列資料(rpt現金帳::列(帳));
    const auto 期初 = 頁(v, "txt期初金額");
    ASSERT_GE(期初.size(), 2);
    EXPECT_EQ(期初[0], QStringList{"1,000"});
    for (int i = 1; i < 期初.size(); ++i) EXPECT_TRUE(期初[i].isEmpty()) << i;
    rpt現金帳 v2(帳, "1130103", "1130131");
    v2.載入();
    v2.取得欲列印陣列資料(rpt現金帳::列(帳));
    EXPECT_EQ(全部(v2, "txt餘額").last(), "1,200");
}

TEST_F(帳冊版面測試, 現金帳表頭與合計的文字) {
    const auto 帳 = 帳冊數字::現金帳(cn, "1130103", "1130131");
    rpt現金帳 v(帳, "1130103", "1130131");
    v.載入();
    v.取得欲列印陣列資料(rpt現金帳::列(帳));
    報表文件& d = v.執行();
    ASSERT_GE(d.頁數(), 1);
    const 報表頁 首 = d.頁(0), 末 = d.頁(d.頁數() - 1);
    for (const auto& [名, 文] :
         QVector<std::pair<QString, QString>>{{"lbl起迄日期", "起迄日期："},
                                              {"txt日期範圍", "113/01/03 ～ 113/01/31"},
                                              {"lbl頁次", "頁　　次："},
                                              {"txt頁次", "1"},
                                              {"lbl印表日期", "印表日期："},
                                              {"lbl對方科目", "　對　　　方　　　科　　　目"},
                                              {"lbl說明", "說　　　　　　明"},
                                              {"lbl餘額", "餘　額"},
                                              {"lbl期初", "期　 　　　　　初"}})
        EXPECT_EQ(首.文字(名), 文) << 名.toStdString();
    EXPECT_FALSE(首.文字("txt印表日期").isEmpty());
    EXPECT_EQ(末.文字("lbl合計"), "合　　計：");
}

TEST_F(帳冊版面測試, 損益表印出本期損益) {
    const auto p = 帳冊數字::損益表(cn, "11301", "11301", false);
    rpt損益表 v(p, "11301", "11301", false);
    v.載入();
    v.取得欲列印陣列資料(rpt損益表::列(p));
    EXPECT_EQ(全部(v, "txt果金額").last(), "0");
    rpt損益表 v2(p, "11301", "11301", true);
    v2.載入();
    v2.取得欲列印陣列資料(rpt損益表::列(p));
    EXPECT_EQ(全部(v2, "Label1"), QStringList{"每月損益表"});
    EXPECT_EQ(rpt損益表::年月文字("11301", "11303"), "113 年 1 月 ～ 113 年 3 月");
}

TEST_F(帳冊版面測試, 資產負債表兩種格式總額相等) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    ASSERT_DOUBLE_EQ(b.資產總額, 1200);
    for (bool 帳戶式 : {false, true}) {
        rpt資產負債表 v(b, "11301", "11301", 帳戶式, false);
        v.載入();
        v.取得欲列印陣列資料(rpt資產負債表::列(b, 帳戶式));
        QStringList 總額 = 全部(v, "txt資產總額");
        總額 << 全部(v, "txt負債股東總額");
        EXPECT_TRUE(總額.contains("1,200")) << 總額.join('|').toStdString();
        EXPECT_EQ(總額.count("1,200"), 2) << 帳戶式;
    }
}

// Both forms: every account amount and total stands under the amount
// heading and within the rule under it, and every account code under its
// own heading (the rules end where the columns end).
// The two forms' print widths, heading heights and margins.
TEST_F(帳冊版面測試, 資產負債表寬度表頭與邊界) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    const struct {
        bool 帳戶式;
        int 寬, 左;
    } 例[] = {{true, 14850, 400}, {false, 10800, 300}};
    for (const auto& e : 例) {
        SCOPED_TRACE(e.帳戶式);
        rpt資產負債表 v(b, "11301", "11301", e.帳戶式, false);
        v.載入();
        v.取得欲列印陣列資料(rpt資產負債表::列(b, e.帳戶式));
        const 報表頁 頁 = v.執行().頁(0);
        EXPECT_EQ(v.列印寬度, e.寬);
        EXPECT_EQ(v.PageHeader->高度, 2355);
        EXPECT_EQ(頁.設定.上邊界, 400);
        EXPECT_EQ(頁.設定.下邊界, 1000);
        EXPECT_EQ(頁.設定.左邊界, e.左);
        EXPECT_EQ(頁.設定.右邊界, 200);
    }
}

TEST_F(帳冊版面測試, 資產負債表金額在金額標題之下) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    for (bool 帳戶式 : {false, true})
        for (bool 縮小 : {false, true}) {
            SCOPED_TRACE(QString("%1 %2").arg(帳戶式).arg(縮小).toStdString());
            rpt資產負債表 v(b, "11301", "11301", 帳戶式, 縮小);
            v.載入();
            v.取得欲列印陣列資料(rpt資產負債表::列(b, 帳戶式));
            const 報表頁 頁 = v.執行().頁(0);
            // The heading columns, left to right, as (left, right).
            QVector<QPair<int, int>> 金額欄, 代號欄;
            for (const char* 名 : {"lbl金額", "lbl金額1"})
                for (const auto* x : 頁.尋找(QString::fromUtf8(名)))
                    金額欄.append({x->區域.left(), x->區域.right()});
            for (const char* 名 : {"lbl科目代號", "lbl科目代號1"})
                for (const auto* x : 頁.尋找(QString::fromUtf8(名)))
                    代號欄.append({x->區域.left(), x->區域.right()});
            ASSERT_EQ(金額欄.size(), 帳戶式 ? 2 : 1);
            ASSERT_EQ(代號欄.size(), 金額欄.size());
            int 線右 = 0;
            for (const 繪製項& x : 頁.項目)
                if (x.類 == 繪製項::種類::線 && x.名稱.startsWith("Line2_"))
                    線右 = std::max(線右, std::max(x.線段.x1(), x.線段.x2()));
            EXPECT_EQ(線右, 金額欄.last().second + 1);
            auto 在欄內 = [](const QRect& r, const QVector<QPair<int, int>>& 欄) {
                for (const auto& [左, 右] : 欄)
                    if (r.left() >= 左 && r.right() <= 右) return true;
                return false;
            };
            int 數 = 0;
            for (const char* 名 : {"txt金額", "txt分類金額", "txt資產總額", "txt負債股東總額"})
                for (const auto* x : 頁.尋找(QString::fromUtf8(名))) {
                    ++數;
                    EXPECT_TRUE(在欄內(x->區域, 金額欄)) << 名 << " " << x->區域.left() << "-"
                                                        << x->區域.right();
                }
            EXPECT_GE(數, 6);
            for (const auto* x : 頁.尋找("txt會計科目"))
                EXPECT_TRUE(在欄內(x->區域, 代號欄)) << x->內容.toStdString();
        }
}

// Where the items of a control stand on the page: (top, text) in order.
QVector<QPair<int, QString>> 位置(const 報表頁& 頁, const QString& 名稱) {
    QVector<QPair<int, QString>> r;
    for (const auto* x : 頁.尋找(名稱)) r.append({x->區域.top(), x->內容});
    return r;
}

TEST_F(帳冊版面測試, 損益表各類科目列在其類別列之下) {
    const auto p = 帳冊數字::損益表(cn, "11301", "11301", false);
    for (const auto& [縮小, 科目列高] : QVector<std::pair<bool, int>>{{false, 407}, {true, 332}}) {
        SCOPED_TRACE(縮小);
        rpt損益表 v(p, "11301", "11301", 縮小);
        v.載入();
        v.取得欲列印陣列資料(rpt損益表::列(p));
        報表文件& d = v.執行();
        ASSERT_EQ(d.頁數(), 1);
        const 報表頁 頁 = d.頁(0);
        const auto 類 = 位置(頁, "txt類代號");  // 41 51 (result) 61 (result) 71 81 (result)
        const auto 科 = 位置(頁, "txt會計科目");
        ASSERT_EQ(科.size(), 2);
        EXPECT_EQ(科[0].second, "4101");
        EXPECT_EQ(科[1].second, "6101");
        const int 行高 = 縮小 ? 330 : 360;
        // Revenue: its line, its one account, then the cost of sales line.
        ASSERT_GE(類.size(), 3);
        EXPECT_EQ(類[0].second, "41");
        EXPECT_EQ(科[0].first, 類[0].first + 行高);
        EXPECT_EQ(類[1].first, 類[0].first + 行高 + 科目列高);
        // A class without accounts takes its line only.
        EXPECT_EQ(類[2].first, 類[1].first + 行高);
        const auto 金額 = 位置(頁, "txt金額");
        EXPECT_EQ(金額[0].second, "600");
        // The lists come from the layout of their class.
        EXPECT_FALSE(頁.含有("txt科目代號"));
    }
}

TEST_F(帳冊版面測試, 資產負債表各段清單在其總額之上) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    rpt資產負債表 v(b, "11301", "11301", false, false);
    v.載入();
    v.取得欲列印陣列資料(rpt資產負債表::列(b, false));
    const 報表頁 頁 = v.執行().頁(0);
    const int 資產 = 位置(頁, "txt資產總額").value(0).first;
    const int 負債 = 位置(頁, "txt負債總額").value(0).first;
    const int 權益 = 位置(頁, "txt股東權益總額").value(0).first;
    const int 合計 = 位置(頁, "txt負債股東總額").value(0).first;
    QMap<QString, int> 科目;
    for (const auto& [y, t] : 位置(頁, "txt會計科目")) 科目[t] = y;
    ASSERT_TRUE(科目.contains("1101") && 科目.contains("2101") && 科目.contains("3101"));
    EXPECT_LT(科目["1101"], 資產);
    EXPECT_TRUE(資產 < 科目["2101"] && 科目["2101"] < 負債);
    EXPECT_TRUE(負債 < 科目["3101"] && 科目["3101"] < 權益);
    EXPECT_LT(權益, 合計);
    // The class headings carry their totals.
    EXPECT_TRUE(位置(頁, "txt分類代號").size() >= 3);
}

TEST_F(帳冊版面測試, 資產負債表帳戶式左右並排且總額在較長清單之下) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    rpt資產負債表 v(b, "11301", "11301", true, false);
    v.載入();
    v.取得欲列印陣列資料(rpt資產負債表::列(b, true));
    const 報表頁 頁 = v.執行().頁(0);
    int 最低 = 0;
    for (const auto* x : 頁.尋找("txt會計科目")) {
        最低 = qMax(最低, x->區域.bottom());
        const bool 左 = x->內容.startsWith('1');
        EXPECT_EQ(x->區域.left() < 400 + 7290, 左) << x->內容.toStdString();
    }
    // The right half closes each section with its total.
    EXPECT_EQ(全部(v, "Label73") + 全部(v, "Label74"),
              (QStringList{"負債總額：", "股東權益總額："}));
    EXPECT_EQ(全部(v, "txt負債總額").size(), 1);
    EXPECT_EQ(全部(v, "txt股東權益總額").size(), 1);
    const int 總額 = 位置(頁, "txt資產總額").value(0).first;
    EXPECT_GT(總額, 最低);
    EXPECT_EQ(總額, 位置(頁, "txt負債股東總額").value(0).first);
}

// The right half of the account form on its own columns: the liabilities
// and the equity list each with the account name where it has it, the totals
// under them at the amounts' column, in both row heights.
TEST_F(帳冊版面測試, 資產負債表帳戶式右半各清單的欄位) {
    const auto b = 帳冊數字::資產負債表(cn, "11301", "11301");
    for (bool 縮小 : {false, true}) {
        SCOPED_TRACE(縮小);
        rpt資產負債表 v(b, "11301", "11301", true, 縮小);
        v.載入();
        v.取得欲列印陣列資料(rpt資產負債表::列(b, true));
        const 報表頁 頁 = v.執行().頁(0);
        const int 右半 = 頁.設定.左邊界 + 90 + 7200;  // the right frame's left edge
        QMap<QString, int> 左;
        for (const char* 欄 : {"txt會計科目", "txt科目名稱", "txt分類代號", "txt科目分類",
                               "Label73", "txt負債總額", "Label74", "txt股東權益總額"})
            for (const auto* x : 頁.尋找(欄))
                if (x->區域.left() >= 右半) 左[QString(欄) + ":" + x->內容] = x->區域.left() - 右半;
        const struct {
            const char* 鍵;
            int 左;
        } 例[] = {{"txt會計科目:2101", 360},    {"txt科目名稱:應付帳款", 1740},
                  {"txt會計科目:3101", 360},    {"txt科目名稱:股本", 1830},
                  {"txt分類代號:21", 90},       {"txt分類代號:31", 90},
                  {"Label73:負債總額：", 1590}, {"Label74:股東權益總額：", 1590}};
        for (const auto& e : 例) EXPECT_EQ(左.value(e.鍵, -1), e.左) << e.鍵;
        int 負債總額 = -1, 股東權益總額 = -1;
        for (auto it = 左.cbegin(); it != 左.cend(); ++it) {
            if (it.key().startsWith("txt負債總額:")) 負債總額 = it.value();
            if (it.key().startsWith("txt股東權益總額:")) 股東權益總額 = it.value();
        }
        EXPECT_EQ(負債總額, 5430);
        EXPECT_EQ(股東權益總額, 5430);
    }
}

TEST_F(帳冊版面測試, 資產負債表長清單跨頁每科目一次) {
    帳冊數字::資產負債表資料 b;
    帳冊數字::分類段 類{"11", "流動資產", 0, {}};
    for (int i = 1; i <= 90; ++i) {
        類.科目.append({QStringLiteral("11%1").arg(i, 2, 10, QChar('0')), "科目", 10});
        類.合計 += 10;
    }
    b.資產 = {類};
    b.負債 = {{"21", "流動負債", 900, {{"2101", "應付帳款", 900}}}};
    b.資產總額 = b.負債總額 = b.負債股東總額 = 900;
    for (bool 帳戶式 : {false, true}) {
        SCOPED_TRACE(帳戶式);
        rpt資產負債表 v(b, "11301", "11301", 帳戶式, false);
        v.載入();
        v.取得欲列印陣列資料(rpt資產負債表::列(b, 帳戶式));
        報表文件& d = v.執行();
        ASSERT_GE(d.頁數(), 2);
        QStringList 代號;
        for (int i = 0; i < d.頁數(); ++i) {
            const 報表頁 頁 = d.頁(i);
            const int 底 = 頁.設定.頁面大小().height() - 頁.設定.下邊界;
            for (const auto* x : 頁.尋找("txt會計科目")) {
                代號 << x->內容;
                EXPECT_LE(x->區域.bottom(), 底);
            }
            // The heading on every page; the totals once, on the last.
            EXPECT_TRUE(頁.含有("txt公司名稱"));
            EXPECT_EQ(頁.含有("txt負債股東總額"), i == d.頁數() - 1) << i;
        }
        EXPECT_EQ(代號.count("1101"), 1);
        EXPECT_EQ(代號.count("1190"), 1);
        EXPECT_EQ(代號.count("2101"), 1);
        EXPECT_EQ(代號.size(), 91);
    }
}

// A statement's figures as hostile as legal: every class and account of a
// twelve-character name, every figure 240,000,000.
void 放大(帳冊數字::分類段& 段) {
    段.分類名稱 = "大同世界科技股份有限公司";
    段.合計 = 240000000;
    for (auto& 科目 : 段.科目) {
        科目.科目名稱 = "大同世界科技股份有限公司";
        科目.金額 = 240000000;
    }
}

// The statements with their schedules (the asset, liabilities and equity
// lists, the five profit and loss lists, full and compact, of both forms):
// with hostile names and figures every text prints whole, apart and clear
// of the rules; and each schedule printed alone too.
TEST_F(帳冊版面測試, 報表與其明細大額長名也印得清楚) {
    auto 損益 = 帳冊數字::損益表(cn, "11301", "11301", false);
    for (auto* 段 : {&損益.營業收入, &損益.銷貨成本, &損益.營業費用, &損益.營業外收益, &損益.營業外費用})
        放大(*段);
    auto 資負 = 帳冊數字::資產負債表(cn, "11301", "11301");
    for (auto* 段們 : {&資負.資產, &資負.負債, &資負.權益})
        for (auto& 段 : *段們) 放大(段);
    資負.資產總額 = 資負.負債總額 = 資負.股東權益總額 = 資負.負債股東總額 = 240000000;
    g().g公司名稱 = "大同世界科技股份有限公司";
    const auto 查 = [](報表版面& v, const std::string& 名) {
        const 報表文件& d = v.執行();
        EXPECT_GE(d.頁數(), 1) << 名;
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 名 << ":\n" << 缺失.join('\n').toStdString();
    };
    for (bool 縮小 : {false, true}) {
        rpt損益表 v(損益, "11301", "11301", 縮小);
        v.載入();
        v.取得欲列印陣列資料(rpt損益表::列(損益));
        查(v, 縮小 ? "rpt損益表 縮小" : "rpt損益表");
        for (bool 帳戶式 : {false, true}) {
            rpt資產負債表 b(資負, "11301", "11301", 帳戶式, 縮小);
            b.載入();
            b.取得欲列印陣列資料(rpt資產負債表::列(資負, 帳戶式));
            查(b, "rpt資產負債表 " + std::to_string(帳戶式) + std::to_string(縮小));
        }
    }
    for (const QString& 名 : rpt帳冊明細::全部名稱()) {
        rpt帳冊明細 v(rpt帳冊明細::宣告(名), {rpt帳冊明細::段{"負債總額：", 240000000, 資負.負債}});
        查(v, 名.toStdString());
    }
}

}  // namespace
