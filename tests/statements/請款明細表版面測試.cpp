// The fifteen customer statement layouts on their page model: one small
// fixture (two customers; a long statement over two pages; a month with a
// three-line slip and a return slip) printed by every layout, then the
// differences between the layouts as tables of cases: first-line fields,
// signs, dates, footer placement, the 統編 move, widening, paper, page counts.

#include <gtest/gtest.h>

#include <QHash>
#include <QSet>
#include <optional>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "statements/rpt請款明細表.h"
#include "support/測試庫.h"
#include "support/頁面檢查.h"

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << s.toStdString(); }
QT_END_NAMESPACE

namespace {

// The columns of 請款明細 in the view's order.
const QStringList 欄名 = QStringLiteral(
                             "銷貨單號 序 異動日期 請款年月 客戶代號 單別 請款 產品代號 產品名稱 數量 "
                             "單位 單價 小計 金額 明細備註 發票號碼 合計 稅額 總計 客戶全銜 郵遞區號 "
                             "通訊地址 電話1 傳真號碼 聯絡人 統一編號 收款方式 稅率別 發票稅率 號")
                             .split(QLatin1Char(' '));

struct 行 {
    QString 單號, 日期, 年月, 客戶, 單別, 品名;
    QString 數量, 單價, 小計, 備註, 發票;
    double 合計, 稅額, 總計;
    QVariant 號 = {};  // the view's sign of the slip
};

class 列建立器 {
  public:
    QString 稅率別 = QStringLiteral("外稅");
    void 加(const 行& r) {
        const bool 甲 = r.客戶 == u"C01";
        列_.push_back({r.單號, ++序_, r.日期, r.年月, r.客戶, r.單別, QString(), QStringLiteral("P-") + r.品名.left(4),
                       r.品名, r.數量, QStringLiteral("個"), r.單價, r.小計, r.小計, r.備註, r.發票, r.合計,
                       r.稅額, r.總計, 甲 ? QStringLiteral("甲公司") : QStringLiteral("乙公司"),
                       甲 ? QStringLiteral(" 100 ") : QString(), QStringLiteral(" 台北市一路1號 "),
                       QStringLiteral("02-1234"), QStringLiteral("02-5678"), QStringLiteral("王先生"),
                       甲 ? QStringLiteral("12345678") : QStringLiteral("87654321"),
                       QStringLiteral("月結30天"), 甲 ? 稅率別 : QStringLiteral("內稅"), 5, r.號});
    }
    列印陣列 陣列() const { return 列印陣列::由列建立(列_, 欄名); }

  private:
    QVector<QVector<QVariant>> 列_;
    int 序_ = 0;
};

// C01 10012: one slip of 長行數 lines; C01 11305: S1 of three lines and the
// return R1 (2 x 250); C02 09407: one line dated 0950315, 內稅.
列印陣列 樣本(int 長行數 = 50, const QString& 稅率別 = QStringLiteral("外稅")) {
    列建立器 b;
    b.稅率別 = 稅率別;
    for (int i = 1; i <= 長行數; ++i)
        b.加({"S0", "1001201", "10012", "C01", "銷貨", QStringLiteral("長%1").arg(i), "1", "10", "10", "",
              "ZZ0", 10.0 * 長行數, 0.5 * 長行數, 10.5 * 長行數});
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "甲品", "1234.5", "10", "12345", "備一", "AB123", 12700,
          635, 13335});
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "乙品", "3", "100", "300", "備二", "AB123", 12700, 635,
          13335});
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "丙品", "1", "55", "55", "備三", "AB123", 12700, 635,
          13335});
    b.加({"R1", "1130520", "11305", "C01", "退貨", "退品", "2", "250", "500", "退備", "AB999", -500, -25,
          -525});
    b.加({"S9", "0950315", "09407", "C02", "銷貨", "戊品", "3", "7", "21", "", "", 21, 1, 22});
    return b.陣列();
}

// The same months as 請款明細1 gives them to 表2: one row per slip.
const QStringList 單據欄名 = QStringLiteral(
                                 "銷貨單號 異動日期 單別 請款年月 客戶代號 客戶全銜 統一編號 聯絡人 電話1 "
                                 "傳真號碼 郵遞區號 通訊地址 收款方式 發票稅率 稅率別 下單號碼 送貨地址 "
                                 "發票號碼 合計 稅額 總計 請款 備註")
                                 .split(QLatin1Char(' '));

列印陣列 單據樣本() {
    const 列印陣列 a = 樣本();
    QVector<QVector<QVariant>> 列;
    for (int r = 0; r <= a.列上限(); ++r) {
        if (r > 0 && a.文字(0, r) == a.文字(0, r - 1)) continue;
        QVector<QVariant> x;
        for (const QString& n : 單據欄名) {
            const int i = 欄名.indexOf(n);
            x << (i >= 0 ? a.值(i, r) : QVariant(n == u"備註" ? QStringLiteral("單備") : QString()));
        }
        列 << x;
    }
    return 列印陣列::由列建立(列, 單據欄名);
}

class 請款版面 : public ::testing::Test {
  protected:
    void SetUp() override {
        註冊請款明細表版面();
        g().g半張紙.clear();
    }

    請款明細交付 交付(列印陣列 列 = 樣本()) const {
        請款明細交付 x;
        x.列印陣列資料 = std::move(列);
        x.公司名稱 = QStringLiteral("好公司");
        x.公司地址 = QStringLiteral("台北市");
        x.公司電話 = QStringLiteral("111");
        x.公司傳真 = QStringLiteral("222");
        x.系統設定文字 = QStringLiteral("附註文字");
        x.備註預設值 = QStringLiteral("謝謝惠顧");
        x.紙張 = QStringLiteral("A4");
        x.連線字串 = 庫.連線字串();
        return x;
    }

    // Creates the registered layout of a name, hands it the rows and runs it.
    std::unique_ptr<rpt請款明細表> 執行(const QString& 名稱, const 請款明細交付& x) {
        const auto 工廠 = ::請款版面(名稱);
        EXPECT_TRUE(工廠) << 名稱.toStdString();
        if (!工廠) return {};
        std::unique_ptr<報表版面> v = 工廠(x);
        auto* r = dynamic_cast<rpt請款明細表*>(v.get());
        EXPECT_NE(r, nullptr);
        v.release();
        std::unique_ptr<rpt請款明細表> 版面(r);
        版面->載入();
        版面->取得欲列印陣列資料(x.列印陣列資料);
        版面->執行();
        return 版面;
    }

    // The page that prints the statement of a billing month (its first page).
    static std::optional<報表頁> 帳單頁(報表文件& d, const QString& 請款月) {
        for (int i = 0; i < d.頁數(); ++i)
            if (d.頁(i).文字(QStringLiteral("txt請款月")) == 請款月) return d.頁(i);
        return std::nullopt;
    }
    static QStringList 文字們(const 報表頁& p, const QString& 名稱) {
        QStringList r;
        for (const 繪製項* i : p.尋找(名稱)) r << i->內容;
        return r;
    }
    static QPoint 位置(const 報表頁& p, const QString& 名稱) {
        const auto 項 = p.尋找(名稱);
        return 項.isEmpty() ? QPoint(-1, -1) : 項[0]->區域.topLeft();
    }

    測試庫 庫;
};

// ---- Every layout on the fixture --------------------------------------------------------

struct 版面例 {
    const char* 名稱;
    int 明細行;             // detail lines printed for the 11305 statement
    const char* 頁次;       // txt頁次 of every page, in order
    const char* 第一行金額; // txt金額 of its first line ("" when no line prints)
};

class 每個版面 : public 請款版面, public ::testing::WithParamInterface<版面例> {};

TEST_P(每個版面, 印出文字合計與換頁) {
    const 版面例& c = GetParam();
    const QString 名稱 = QString::fromUtf8(c.名稱);
    auto v = 執行(名稱, 交付(名稱 == u"rpt請款明細表4_xp" ? 單據樣本() : 樣本()));
    ASSERT_TRUE(v);
    報表文件& d = *v->文件();
    ASSERT_TRUE(d.錯誤().isEmpty()) << d.錯誤().toStdString();
    QStringList 頁次;
    for (int i = 0; i < d.頁數(); ++i) {
        頁次 << d.頁(i).文字(QStringLiteral("txt頁次"));
        // Every page starts with the statement heading at the top margin.
        EXPECT_EQ(位置(d.頁(i), QStringLiteral("txt公司名稱")).y(), 400) << i;
        EXPECT_EQ(d.頁(i).文字(QStringLiteral("txt公司名稱")), QStringLiteral("好公司"));
    }
    EXPECT_EQ(頁次.join(QLatin1Char(',')), QString::fromUtf8(c.頁次));

    const auto p = 帳單頁(d, QStringLiteral("113年5月"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->文字(QStringLiteral("txt客戶")), QStringLiteral("C01　甲公司"));
    EXPECT_EQ(p->文字(QStringLiteral("txt客戶地址")), QStringLiteral("100 台北市一路1號"));
    EXPECT_EQ(p->文字(QStringLiteral("txt地址")), QStringLiteral("台北市  TEL：111  FAX：222"));
    EXPECT_EQ(p->文字(QStringLiteral("txt統一編號")), QStringLiteral("12345678"));
    EXPECT_EQ(p->尋找(QStringLiteral("txt金額")).size(), c.明細行);
    if (c.明細行 > 0)
        EXPECT_EQ(p->文字(QStringLiteral("txt金額")), QString::fromUtf8(c.第一行金額));
    // 外稅 5% on 12345 + 300 + 55 - 500 (表2: the slips' signed 合計).
    EXPECT_EQ(p->文字(QStringLiteral("txt合計")), QStringLiteral("12,200"));
    EXPECT_EQ(p->文字(QStringLiteral("txt稅額")), QStringLiteral("610"));
    EXPECT_EQ(p->文字(QStringLiteral("txt總計")), QStringLiteral("12,810"));
    EXPECT_EQ(p->文字(QStringLiteral("txt請款備註")), QStringLiteral("謝謝惠顧"));
    EXPECT_EQ(p->文字(QStringLiteral("lbl系統設定")), QStringLiteral("附註文字"));
    EXPECT_EQ(p->文字(QStringLiteral("txt收款方式")), QStringLiteral("月結30天"));

    // The second customer: 內稅 on 21, its month and a heading of its own.
    const auto q = 帳單頁(d, QStringLiteral("94年7月"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->文字(QStringLiteral("txt客戶")), QStringLiteral("C02　乙公司"));
    EXPECT_EQ(q->文字(QStringLiteral("txt客戶地址")), QStringLiteral("台北市一路1號"));
    EXPECT_EQ(q->文字(QStringLiteral("txt合計")), QStringLiteral("20"));
    EXPECT_EQ(q->文字(QStringLiteral("txt稅額")), QStringLiteral("1"));
    EXPECT_EQ(q->文字(QStringLiteral("txt總計")), QStringLiteral("21"));
    EXPECT_TRUE(帳單頁(d, QStringLiteral("100年12月")).has_value());
}

INSTANTIATE_TEST_SUITE_P(
    十五種, 每個版面,
    ::testing::Values(版面例{"rpt請款明細表小1_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表1_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表小1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表小2_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表2_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表小2_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表2_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表小3_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表小3_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表3_1_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表3_xp", 4, "1,2,1,1", "12,345"},
                      版面例{"rpt請款明細表4_xp", 2, "1,1,1", "12,700"},
                      版面例{"rpt請款單_xp", 0, "1,1,1", ""},
                      版面例{"rpt請款明細表5_xp", 4, "1,2,1,1", "12,345"}));

// Every registered statement layout with a customer and a product of
// twelve-character names and a line of a million pieces at 240: captions and
// figures print whole and apart, clear of the rules, on their rows' lines.
TEST_F(請款版面, 每個版面大額長名也印得清楚) {
    列建立器 b;
    const QString 長名 = QStringLiteral("大同世界科技股份有限公司");
    b.加({"S1", "1130515", "11305", "C01", "銷貨", 長名, "1000000", "240", "240000000", "備一", "AB12345678",
          240000000, 12000000, 252000000});
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "乙品", "3", "100", "300", "備二", "AB12345678",
          240000000, 12000000, 252000000});
    const 列印陣列 列 = b.陣列();
    QVector<QVector<QVariant>> 單據列;
    QVector<QVariant> 單據;
    for (const QString& n : 單據欄名) {
        const int i = 欄名.indexOf(n);
        單據 << (i >= 0 ? 列.值(i, 0) : QVariant(QString()));
    }
    單據列 << 單據;
    for (const QString& 名稱 : 請款版面名稱()) {
        SCOPED_TRACE(名稱.toStdString());
        請款明細交付 x = 交付(名稱 == u"rpt請款明細表4_xp" ? 列印陣列::由列建立(單據列, 單據欄名) : 列);
        x.公司名稱 = 長名;
        auto v = 執行(名稱, x);
        ASSERT_TRUE(v);
        const QStringList 缺失 = 文件版面缺失(*v->文件());
        EXPECT_TRUE(缺失.isEmpty()) << 缺失.join('\n').toStdString();
    }
}

TEST_F(請款版面, 家族共十五種且皆已註冊) {
    const QStringList 名稱 = 請款版面名稱();
    EXPECT_EQ(名稱.size(), 15);
    for (const QString& n : 名稱) EXPECT_TRUE(::請款版面(n)) << n.toStdString();
}

// The names the options choose are the names the family declares, each once.
TEST_F(請款版面, 選項的版面名稱即家族所宣告) {
    QStringList 表 = 請款明細::全部版面名稱();
    EXPECT_EQ(表.size(), 15);
    EXPECT_EQ(QSet<QString>(表.begin(), 表.end()).size(), 15);
    表.sort();
    EXPECT_EQ(表, 請款版面名稱());
}

// ---- Lines --------------------------------------------------------------------------------

// The return line (退貨 2 x 250, 小計 500) and a sales line's formatting.
TEST_F(請款版面, 退貨數量金額為負單價不變) {
    for (const char* n : {"rpt請款明細表小1_1_xp", "rpt請款明細表2_xp", "rpt請款明細表小3_xp",
                          "rpt請款明細表5_xp"}) {
        SCOPED_TRACE(n);
        auto v = 執行(QString::fromUtf8(n), 交付());
        const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(p);
        EXPECT_EQ(文字們(*p, QStringLiteral("txt數量")),
                  (QStringList{"1,234.5", "3", "1", "-2"}));
        EXPECT_EQ(文字們(*p, QStringLiteral("txt單價")), (QStringList{"10", "100", "55", "250"}));
        EXPECT_EQ(文字們(*p, QStringLiteral("txt金額")),
                  (QStringList{"12,345", "300", "55", "-500"}));
    }
}

// A kind from an older file read by the view's sign: a blank kind on a
// slip holding a sale's figures prints a sale's line, 退回 on one holding a
// return's a return's.
TEST_F(請款版面, 舊檔單別依檢視符號) {
    列建立器 b;
    b.加({"S1", "1130515", "11305", "C01", "", "甲品", "3", "100", "300", "", "AB1", 300, 15, 315, 1});
    b.加({"R1", "1130520", "11305", "C01", "退回", "退品", "2", "250", "500", "", "AB9", -500, -25,
          -525, -1});
    for (const char* n : {"rpt請款明細表小1_1_xp", "rpt請款明細表2_xp"}) {
        SCOPED_TRACE(n);
        auto v = 執行(QString::fromUtf8(n), 交付(b.陣列()));
        const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(p);
        EXPECT_EQ(文字們(*p, QStringLiteral("txt數量")), (QStringList{"3", "-2"}));
        EXPECT_EQ(文字們(*p, QStringLiteral("txt金額")), (QStringList{"300", "-500"}));
    }
}

// What a slip prints on its first line only, by layout and column option.
TEST_F(請款版面, 單據首行欄位依版面與選項) {
    using 欄 = 請款明細::列印欄位;
    struct 例 {
        const char* 名稱;
        欄 選項;
        QStringList 日期, 單號, 發票, 備註;
    };
    const QStringList 單號們{"S1 銷", "R1 退"};
    const 例 表[] = {
        {"rpt請款明細表小1_1_xp", 欄::備註, {"05/15", "05/20"}, 單號們, {}, {"備一", "備二", "備三", "退備"}},
        {"rpt請款明細表1_xp", 欄::發票號碼, {"05/15", "05/20"}, 單號們, {"AB123", "AB999"}, {}},
        {"rpt請款明細表小2_1_xp", 欄::備註, {"113/05/15", "113/05/20"}, 單號們, {}, {}},
        {"rpt請款明細表2_xp", 欄::發票號碼, {"05/15", "05/20"}, 單號們, {}, {}},
        // Both columns: the invoice number on the first line, every line's remark.
        {"rpt請款明細表小3_xp", 欄::備註, {"05/15", "05/20"}, 單號們, {"AB123", "AB999"},
         {"備一", "備二", "備三", "退備"}},
        {"rpt請款明細表3_1_xp", 欄::發票號碼, {"05/15", "05/20"}, 單號們, {"AB123", "AB999"},
         {"備一", "備二", "備三", "退備"}},
        {"rpt請款明細表5_xp", 欄::備註, {"113/05/15", "113/05/20"}, {}, {}, {}},
        {"rpt請款明細表4_xp", 欄::備註, {"113/05/15", "113/05/20"}, {"S1", "R1"}, {"AB123", "AB999"},
         {"單備", "單備"}},
    };
    for (const 例& c : 表) {
        SCOPED_TRACE(c.名稱);
        const QString 名稱 = QString::fromUtf8(c.名稱);
        請款明細交付 x = 交付(名稱 == u"rpt請款明細表4_xp" ? 單據樣本() : 樣本());
        x.選項.欄位 = c.選項;
        auto v = 執行(名稱, x);
        const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(p);
        EXPECT_EQ(文字們(*p, QStringLiteral("txt異動日期")), c.日期);
        EXPECT_EQ(文字們(*p, QStringLiteral("txt銷貨單號")), c.單號);
        EXPECT_EQ(文字們(*p, QStringLiteral("txt發票號碼")), c.發票);
        QStringList 備註 = 文字們(*p, QStringLiteral("txt備註"));
        備註.removeAll(QString());
        EXPECT_EQ(備註, c.備註);
    }
}

TEST_F(請款版面, 標題依選項且皆印時固定) {
    using 欄 = 請款明細::列印欄位;
    struct 例 {
        const char* 名稱;
        欄 選項;
        const char* 標題;
    } 表[] = {{"rpt請款明細表小1_1_xp", 欄::備註, "備      註"},
              {"rpt請款明細表小1_xp", 欄::發票號碼, "發票號碼"},
              {"rpt請款明細表小3_xp", 欄::備註, "發票號碼"},
              {"rpt請款明細表小3_1_xp", 欄::發票號碼, "備      註"}};
    for (const 例& c : 表) {
        請款明細交付 x = 交付();
        x.選項.欄位 = c.選項;
        auto v = 執行(QString::fromUtf8(c.名稱), x);
        EXPECT_EQ(v->文件()->頁(0).文字(QStringLiteral("lbl備註")), QString::fromUtf8(c.標題)) << c.名稱;
    }
    auto v = 執行(QStringLiteral("rpt請款明細表小2_xp"), 交付());
    EXPECT_FALSE(v->文件()->頁(0).含有(QStringLiteral("lbl備註")));
}

TEST_F(請款版面, 日期截短或全印) {
    auto 短 = 執行(QStringLiteral("rpt請款明細表小1_xp"), 交付());
    auto 全 = 執行(QStringLiteral("rpt請款明細表2_1_xp"), 交付());
    const auto a = 帳單頁(*短->文件(), QStringLiteral("94年7月"));
    const auto b = 帳單頁(*全->文件(), QStringLiteral("94年7月"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->文字(QStringLiteral("txt異動日期")), QStringLiteral("03/15"));
    EXPECT_EQ(b->文字(QStringLiteral("txt異動日期")), QStringLiteral("95/03/15"));
}

TEST_F(請款版面, 月結總表不印明細只印合計) {
    auto v = 執行(QStringLiteral("rpt請款單_xp"), 交付());
    報表文件& d = *v->文件();
    for (int i = 0; i < d.頁數(); ++i) {
        for (const char* n : {"txt產品名稱", "txt數量", "txt金額", "Label14", "Line4"})
            EXPECT_FALSE(d.頁(i).含有(QString::fromUtf8(n))) << n;
    }
    const auto p = 帳單頁(d, QStringLiteral("100年12月"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->文字(QStringLiteral("Label44")), QStringLiteral("本月銷貨金額："));
    EXPECT_EQ(p->文字(QStringLiteral("txt合計")), QStringLiteral("500"));
    EXPECT_EQ(文字們(*p, QStringLiteral("lbl備註2")), QStringList{"內附單據"});
    // Heading 2655 and the footer right under it; the remark moves up to the
    // invoice line's place.
    EXPECT_EQ(位置(*p, QStringLiteral("Label44")).y(), 400 + 2655 + 105);
    EXPECT_EQ(位置(*p, QStringLiteral("txt請款備註")).y(), 400 + 2655 + 2610);
}

// Row pitch, where the lines start, the column headings' top and the rules:
// compact rows 270 without rules, normal rows 375 with a rule under each, 表3
// 420 in 13 point; a footer's own top rule 30 below the last line.
TEST_F(請款版面, 行距欄標題與分隔線) {
    struct 例 {
        const char* 名稱;
        int 表頭高, 欄標題上, 行距, 欄上, 每行線;
        double 字型;
        const char* 頂線;  // the footer's top rule ("": none)
    } 表[] = {{"rpt請款明細表小1_1_xp", 2985, 2685, 270, 0, 0, 11, "Line37"},
              {"rpt請款明細表1_1_xp", 3030, 2735, 375, 60, 1, 11, "Line37"},
              {"rpt請款明細表1_xp", 3030, 2735, 375, 60, 1, 11, ""},
              {"rpt請款明細表小2_xp", 2985, 2685, 270, 0, 0, 11, "Line35"},
              {"rpt請款明細表2_xp", 3030, 2735, 375, 60, 1, 11, ""},
              {"rpt請款明細表小3_xp", 2985, 2685, 270, 0, 0, 10, "Line35"},
              {"rpt請款明細表3_xp", 3030, 2735, 375, 60, 1, 10, ""},
              {"rpt請款明細表2_1_xp", 3030, 2735, 375, 60, 1, 11, ""},
              {"rpt請款明細表5_xp", 3030, 2670, 420, 45, 1, 13, ""}};
    for (const 例& c : 表) {
        SCOPED_TRACE(c.名稱);
        auto v = 執行(QString::fromUtf8(c.名稱), 交付());
        const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(p);
        // The column headings and the first line stand where the layout puts
        // them, or stepped up off the rule under them by less than a tenth of
        // their type; every line stands alike.
        const int 標題上 = 位置(*p, QStringLiteral("Label14")).y();
        EXPECT_LE(標題上, 400 + c.欄標題上);
        EXPECT_GE(標題上, 400 + c.欄標題上 - c.字型 * 2);
        const auto 品名 = p->尋找(QStringLiteral("txt產品名稱"));
        ASSERT_EQ(品名.size(), 4);
        EXPECT_LE(品名[0]->區域.top(), 400 + c.表頭高 + c.欄上);
        EXPECT_GE(品名[0]->區域.top(), 400 + c.表頭高 + c.欄上 - c.字型 * 2);
        // (A line whose glyphs reach lower, a comma's or a bracket's tail,
        // steps a few twips further off the rule under it.)
        EXPECT_NEAR(品名[1]->區域.top() - 品名[0]->區域.top(), c.行距, 10);
        EXPECT_EQ(頁面問題(*p, v->文件()), QStringList{});
        EXPECT_EQ(品名[0]->字型.大小, c.字型);
        // Rules between the lines (a compact layout's footer may start with one).
        const int 頁尾 = 位置(*p, QStringLiteral("Label44")).y() - 105;
        int 線數 = 0;
        for (const 繪製項* l : p->尋找(QStringLiteral("Line35"))) 線數 += l->線段.y1() < 頁尾;
        EXPECT_EQ(線數, c.每行線 * 4);
        QStringList 頂線;
        for (const char* n : {"Line35", "Line37"})
            for (const 繪製項* l : p->尋找(QString::fromUtf8(n)))
                if (l->線段.y1() == 頁尾 + 30) 頂線 << QString::fromUtf8(n);
        EXPECT_EQ(頂線, *c.頂線 ? QStringList{QString::fromUtf8(c.頂線)} : QStringList{});
        const auto 公司 = p->尋找(QStringLiteral("txt公司名稱"));
        EXPECT_EQ(公司[0]->字型.名稱, QStringLiteral("標楷體"));
        EXPECT_EQ(公司[0]->字型.大小, 18);
    }
}

// A statement whose lines fill its page exactly: the footer goes to a page of
// its own, under the statement heading numbered 2.
// Quantities and unit prices above 10^11 print every decimal they hold, a
// return's quantity too (its sign turned).
TEST_F(請款版面, 大數量與單價不失小數) {
    列建立器 b;
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "甲品", "123456789012.3456", "987654321098.7654",
          "10", "", "", 10, 0, 10});
    b.加({"R1", "1130520", "11305", "C01", "退貨", "退品", "223456789012.5", "1", "10", "", "", -10, 0,
          -10});
    auto v = 執行(QStringLiteral("rpt請款明細表小1_xp"), 交付(b.陣列()));
    ASSERT_TRUE(v);
    const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
    ASSERT_TRUE(p);
    EXPECT_EQ(文字們(*p, QStringLiteral("txt數量")),
              QStringList({"123,456,789,012.3456", "-223,456,789,012.5"}));
    EXPECT_EQ(文字們(*p, QStringLiteral("txt單價")).value(0), QStringLiteral("987,654,321,098.7654"));
}

TEST_F(請款版面, 只有頁尾的頁也印表頭) {
    auto v = 執行(QStringLiteral("rpt請款明細表小2_xp"), 交付(樣本(46)));
    報表文件& d = *v->文件();
    ASSERT_GE(d.頁數(), 2);
    EXPECT_EQ(d.頁(0).尋找(QStringLiteral("txt產品名稱")).size(), 46);
    EXPECT_FALSE(d.頁(0).含有(QStringLiteral("txt合計")));
    EXPECT_EQ(d.頁(1).文字(QStringLiteral("txt頁次")), QStringLiteral("2"));
    EXPECT_EQ(d.頁(1).文字(QStringLiteral("txt請款月")), QStringLiteral("100年12月"));
    EXPECT_EQ(d.頁(1).文字(QStringLiteral("txt合計")), QStringLiteral("460"));
}

// ---- Footer ---------------------------------------------------------------------------------

// One statement of two lines; the footer's height read off a marker placed
// right under it.
TEST_F(請款版面, 頁尾依分支擺放並改變高度) {
    struct 例 {
        const char* 名稱;
        const char* P;
        const char* R;
        bool 發票, 備註;
        int 發票上, 備註上, 收款上, 高;
    };
    const 例 表[] = {
        {"rpt請款明細表小1_1_xp", "", "", false, true, 900, 900, 450, 1170},
        {"rpt請款明細表小1_1_xp", "", "", true, true, 900, 1170, 450, 1440},
        {"rpt請款明細表小1_1_xp", "", "", false, false, 900, -1, 450, 1440},
        {"rpt請款明細表小1_1_xp", "1", "1", true, true, 1170, 1440, 900, 1710},
        {"rpt請款明細表小1_1_xp", "1", "1", true, false, 1170, -1, 900, 1440},
        {"rpt請款明細表小1_1_xp", "1", "1", false, true, 900, 1170, 900, 1440},
        {"rpt請款明細表小1_1_xp", "1", "1", false, false, 900, -1, 900, 1170},
        {"rpt請款明細表小1_1_xp", "1", "", true, true, 900, 1170, 450, 1440},
        {"rpt請款明細表5_xp", "1", "1", true, true, 1170, 1440, 900, 1710},
        {"rpt請款明細表4_xp", "", "", false, true, 900, 900, 450, 1170},
        {"rpt請款單_xp", "", "", false, true, 2610, 2610, 450, 3150},
        {"rpt請款單_xp", "", "", true, true, 2610, 2880, 450, 3150},
        {"rpt請款單_xp", "1", "1", true, true, 2610, 2880, 900, 3150},
    };
    列建立器 b;
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "甲品", "1", "1000", "1000", "", "", 1000, 50, 1050});
    b.加({"S1", "1130515", "11305", "C01", "銷貨", "乙品", "1", "200", "200", "", "", 1000, 50, 1050});
    庫.執行("INSERT INTO 銷貨資料 (銷貨單號, 客戶代號, 請款年月, 應收總計, 已收金額) VALUES "
           "('X1', 'C01', '11304', '700', '200'), ('X2', 'C01', '11305', '300', '100')");
    for (const 例& c : 表) {
        SCOPED_TRACE(std::string(c.名稱) + " P" + c.P + " R" + c.R + " 發票" + std::to_string(c.發票) +
                     " 備註" + std::to_string(c.備註));
        庫.執行("DELETE FROM 客戶發票明細");
        if (c.發票)
            庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C01', '11305', "
                   "'AB1')");
        請款明細交付 x = 交付(b.陣列());
        x.開關.列印前期未收 = QString::fromUtf8(c.P);
        x.開關.列印本期已收 = QString::fromUtf8(c.R);
        if (!c.備註) x.備註預設值.clear();
        auto 工廠 = ::請款版面(QString::fromUtf8(c.名稱));
        std::unique_ptr<報表版面> v = 工廠(x);
        v->ReportFooter->高度 = 270;
        v->ReportFooter->新增標籤(QStringLiteral("lbl完"), QStringLiteral("完"), 0, 0, 500, 270);
        v->載入();
        v->取得欲列印陣列資料(x.列印陣列資料);
        const 報表頁& p = v->執行().頁(0);
        const int 頁尾 = 位置(p, QStringLiteral("Label44")).y() - 105;
        EXPECT_EQ(位置(p, QStringLiteral("lbl完")).y() - 頁尾, c.高);
        EXPECT_EQ(位置(p, QStringLiteral("lbl收款方式")).y() - 頁尾, c.收款上);
        if (c.發票) {
            EXPECT_EQ(p.文字(QStringLiteral("txt發票明細")), QStringLiteral("發票明細:  AB1"));
            EXPECT_EQ(位置(p, QStringLiteral("txt發票明細")).y() - 頁尾, c.發票上);
        }
        if (c.備註上 >= 0) EXPECT_EQ(位置(p, QStringLiteral("txt請款備註")).y() - 頁尾, c.備註上);
        const bool P = *c.P == '1', R = *c.R == '1';
        EXPECT_EQ(p.含有(QStringLiteral("txt前期未收")), P);
        EXPECT_EQ(p.含有(QStringLiteral("txt本期已收")), R);
        if (P) EXPECT_EQ(p.文字(QStringLiteral("txt前期未收")), QStringLiteral("500"));
        if (R) EXPECT_EQ(p.文字(QStringLiteral("txt本期已收")), QStringLiteral("100"));
        if (P && R) {
            EXPECT_EQ(位置(p, QStringLiteral("txt前期未收")).x(), 400 + 1170);
            // 1200 + 60 tax + 500 - 100
            EXPECT_EQ(p.文字(QStringLiteral("txt本期總計")), QStringLiteral("1,660"));
        } else if (P) {
            EXPECT_EQ(位置(p, QStringLiteral("txt前期未收")).x(), 400 + 5040);
            EXPECT_EQ(p.文字(QStringLiteral("txt本期總計")), QStringLiteral("1,760"));
        }
        if (QString::fromUtf8(c.名稱) == u"rpt請款單_xp" && P && R)
            EXPECT_EQ(位置(p, QStringLiteral("lbl備註1")).y() - 頁尾, 1260);
    }
}

TEST_F(請款版面, 統編下移與地址加寬) {
    struct 例 {
        const char* 名稱;
        const char* P;
        bool 下移;
        int 地址寬;
    } 表[] = {{"rpt請款明細表小1_1_xp", "", true, 7650},   {"rpt請款明細表1_xp", "", true, 7740},
              {"rpt請款明細表小3_xp", "", true, 7920},     {"rpt請款單_xp", "", true, 7650},
              {"rpt請款明細表小1_1_xp", "1", false, 4950}, {"rpt請款明細表5_xp", "1", false, 5040}};
    for (const 例& c : 表) {
        SCOPED_TRACE(std::string(c.名稱) + c.P);
        請款明細交付 x = 交付();
        x.選項.統編 = true;
        x.開關.列印前期未收 = QString::fromUtf8(c.P);
        auto v = 執行(QString::fromUtf8(c.名稱), x);
        const auto 頁 = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(頁);
        const 報表頁& p = *頁;
        EXPECT_EQ(p.含有(QStringLiteral("txt統一編號")), !c.下移);
        EXPECT_EQ(p.含有(QStringLiteral("lbl統一編號")), !c.下移);
        EXPECT_EQ(p.尋找(QStringLiteral("txt客戶地址"))[0]->區域.width(), c.地址寬);
        EXPECT_EQ(p.含有(QStringLiteral("txt統編")), c.下移);
        if (c.下移) EXPECT_EQ(p.文字(QStringLiteral("txt統編")), QStringLiteral("12345678"));
    }
}

TEST_F(請款版面, 不印附註時發票與備註加寬到右緣) {
    struct 例 {
        const char* 名稱;
        int 寬;
    } 表[] = {{"rpt請款明細表小1_1_xp", 10710}, {"rpt請款明細表小3_xp", 10980},
              {"rpt請款明細表3_xp", 10980},      {"rpt請款明細表小3_1_xp", 10710},
              {"rpt請款單_xp", 10710}};
    for (const 例& c : 表) {
        請款明細交付 x = 交付();
        x.開關.不印系統設定 = QStringLiteral("1");
        庫.執行("DELETE FROM 客戶發票明細");
        庫.執行("INSERT INTO 客戶發票明細 (客戶代號, 請款年月, 發票明細) VALUES ('C01', '10012', 'AB1')");
        auto v = 執行(QString::fromUtf8(c.名稱), x);
        const auto p = 帳單頁(*v->文件(), QStringLiteral("100年12月"));
        ASSERT_TRUE(p);
        // The long statement's footer is on its second page.
        const 報表頁& 尾 = p->含有(QStringLiteral("txt發票明細")) ? *p : v->文件()->頁(p->頁碼);
        EXPECT_FALSE(尾.含有(QStringLiteral("lbl系統設定"))) << c.名稱;
        EXPECT_EQ(尾.尋找(QStringLiteral("txt發票明細"))[0]->區域.width(), c.寬) << c.名稱;
        EXPECT_EQ(尾.尋找(QStringLiteral("txt請款備註"))[0]->區域.width(), c.寬) << c.名稱;
    }
}

// A 稅率別 none of 外稅, 內稅, 零稅 counts as 外稅: the footer never keeps the
// previous statement's figures.
TEST_F(請款版面, 未知稅率別以外稅計算) {
    auto v = 執行(QStringLiteral("rpt請款明細表小1_1_xp"), 交付(樣本(50, QStringLiteral("免稅"))));
    const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->文字(QStringLiteral("txt合計")), QStringLiteral("12,200"));
    EXPECT_EQ(p->文字(QStringLiteral("txt稅額")), QStringLiteral("610"));
    EXPECT_EQ(p->文字(QStringLiteral("txt總計")), QStringLiteral("12,810"));
}

TEST_F(請款版面, 稅額分開計算取單據合計每單一次) {
    for (const char* n : {"rpt請款明細表小1_1_xp", "rpt請款明細表4_xp", "rpt請款單_xp"}) {
        請款明細交付 x = 交付(QString::fromUtf8(n) == u"rpt請款明細表4_xp" ? 單據樣本() : 樣本());
        x.開關.稅額分開計算 = QStringLiteral("1");
        auto v = 執行(QString::fromUtf8(n), x);
        const auto p = 帳單頁(*v->文件(), QStringLiteral("113年5月"));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->文字(QStringLiteral("txt合計")), QStringLiteral("12,200")) << n;
        EXPECT_EQ(p->文字(QStringLiteral("txt稅額")), QStringLiteral("610")) << n;
        EXPECT_EQ(p->文字(QStringLiteral("txt總計")), QStringLiteral("12,810")) << n;
    }
}

// A failed invoice or balance read ends the run before anything prints.
TEST_F(請款版面, 查詢失敗時不印) {
    for (const char* 開關 : {"", "1"}) {
        測試庫 壞庫;
        壞庫.執行(*開關 ? "DROP VIEW 銷貨未銷明細" : "DROP TABLE 客戶發票明細");
        請款明細交付 x = 交付();
        x.連線字串 = 壞庫.連線字串();
        x.開關.列印前期未收 = QString::fromUtf8(開關);
        auto v = ::請款版面(QStringLiteral("rpt請款明細表小1_1_xp"))(x);
        v->載入();
        EXPECT_THROW(v->取得欲列印陣列資料(x.列印陣列資料), 資料庫錯誤) << 開關;
    }
}

// ---- Pages and paper --------------------------------------------------------------------------

TEST_F(請款版面, 半張紙與A4的紙張與邊界) {
    for (const char* 紙 : {"A4", "中一刀"}) {
        請款明細交付 x = 交付();
        x.紙張 = QString::fromUtf8(紙);
        auto v = 執行(QStringLiteral("rpt請款明細表小1_1_xp"), x);
        const 頁面設定& s = v->文件()->頁(0).設定;
        const bool A4 = x.紙張 == u"A4";
        EXPECT_EQ(s.頁面大小(), A4 ? 紙張代碼大小(紙張代碼::A4) : QSize(半張紙寬, 半張紙高)) << 紙;
        EXPECT_EQ(s.上邊界, 400);
        EXPECT_EQ(s.下邊界, A4 ? 1000 : 500);
        EXPECT_EQ(s.左邊界, 400);
        EXPECT_EQ(s.右邊界, 200);
        EXPECT_EQ(s.方向, 紙張方向::直式);
    }
}

TEST_F(請款版面, 半張紙結束時改用記錄的紙張代碼) {
    g().g半張紙 = QStringLiteral("130");
    請款明細交付 x = 交付();
    x.紙張 = QStringLiteral("中一刀");
    auto v = 執行(QStringLiteral("rpt請款明細表小2_xp"), x);
    EXPECT_EQ(v->頁面().紙張, 130);
    g().g半張紙.clear();
}

// A statement of 30 compact lines on half sheets runs over three pages
// numbered 1, 2, 3; the next statement starts again at 1 on a new page, and
// the continued lines of the slip print no date or number.
TEST_F(請款版面, 每張帳單自行計頁並另起新頁) {
    請款明細交付 x = 交付(樣本(30));
    x.紙張 = QStringLiteral("中一刀");
    auto v = 執行(QStringLiteral("rpt請款明細表小1_1_xp"), x);
    報表文件& d = *v->文件();
    QStringList 頁次, 月;
    for (int i = 0; i < d.頁數(); ++i) {
        頁次 << d.頁(i).文字(QStringLiteral("txt頁次"));
        月 << d.頁(i).文字(QStringLiteral("txt請款月"));
    }
    EXPECT_EQ(頁次, (QStringList{"1", "2", "3", "1", "1"}));
    EXPECT_EQ(月, (QStringList{"100年12月", "100年12月", "100年12月", "113年5月", "94年7月"}));
    EXPECT_EQ(d.頁(0).尋找(QStringLiteral("txt異動日期")).size(), 1);
    EXPECT_EQ(d.頁(1).尋找(QStringLiteral("txt異動日期")).size(), 0);
    EXPECT_EQ(d.頁(1).尋找(QStringLiteral("txt產品名稱")).size(), 14);
}

}  // namespace
