// The sales detail layouts through the page model: each layout on a small
// book (a three-line slip, a return, a slip of another customer and
// salesperson), what its first page shows and how it counts; a new page
// repeats the heading; the texts of a line stand apart.
#include <QDateTime>
#include <QFontMetricsF>
#include <QMap>
#include <QSet>
#include <algorithm>
#include <functional>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "platform/system/系統.h"
#include "reports/salesdetail/銷貨明細版面.h"
#include "reports/版面測試工具.h"
#include "support/版面檢查.h"
#include "銷貨明細測試資料.h"

namespace {

class 銷貨明細版面測試 : public 銷貨明細資料 {
  protected:
    void SetUp() override {
        確保圖形程式();
        銷貨明細資料::SetUp();
        系統時鐘::固定(QDateTime(QDate(2025, 3, 31), QTime(9, 0)));
        加單("S01", "1140301", "C1", "E1",
             {{.產品代號 = "P1", .數量 = "2", .單價 = "1234.5", .小計 = "2469", .成本 = 1000},
              {.產品代號 = "P2", .數量 = "1", .單價 = "100", .小計 = "100", .成本 = 50},
              {.產品代號 = "P3", .數量 = "1", .單價 = "31", .小計 = "31", .成本 = 10}},
             "銷貨", "Y");
        加單("S02", "1140305", "C1", "E1", {{.數量 = "1", .小計 = "200", .成本 = 120}}, "退貨");
        加單("S03", "1140310", "C2", "E2", {{.小計 = "500", .成本 = 300}});
    }
    void TearDown() override { 系統時鐘::解除固定(); }

    // Every text on every page, in drawing order.
    static QStringList 文字們(const 報表文件& d) {
        QStringList r;
        for (int i = 0; i < d.頁數(); ++i)
            for (const 繪製項& x : d.頁(i).項目)
                if (x.類 == 繪製項::種類::文字 && !d.解析文字(x).isEmpty()) r << d.解析文字(x);
        return r;
    }
};

TEST_F(銷貨明細版面測試, 每個版面) {
    using 建 = std::function<std::unique_ptr<銷貨明細版面>(const 銷貨明細條件&)>;
    struct 例 {
        const char* 名稱;
        bool 總表;
        建 建立;
        QString 標題;
        QString 共計;      // the count and its unit, printed apart after "共："
        QStringList 應有;  // texts the pages show
        QStringList 不應有 = {};
    };
    const QString 公司 = "測試公司", 連 = db.連線字串();
    const QVector<例> 例們 = {
        {"rpt銷貨明細表依日期",
         false,
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依日期>(c, 公司, 連); },
         "銷貨明細表(依日期)",
         "3件",
         // The slip's figures once in its footer; the whole run signed.
         {"1,234.5", "2,469", "2,600", "130", "2,730", "-200", "2,900"}},
        {"rpt銷貨明細表依業務",
         false,
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依業務>(c, 公司, 連); },
         "銷貨明細表(依業務)",
         "2人",
         {"王", "李", "業務小計：", "2,400"}},
        {"rpt銷貨明細表依日期_總表",
         true,
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依日期_總表>(c, 公司, 連);
         },
         "銷貨總表(依日期)",
         "3件",
         {"114/03/01", "小計：", "1,060", "1,540", "-80", "1,660"}},
        {"rpt銷貨明細表依業務_總表",
         true,
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依業務_總表>(c, 公司, 連);
         },
         "業務客戶別銷貨明細表",
         "2人",
         {"甲公司", "乙公司", "業務小計：", "小計："}},
        {"rpt銷貨明細表依客戶",
         false,
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依客戶>(c, 公司, 連); },
         "銷貨明細表(依客戶)",
         "2件",
         {"TEL:02-1111", "FAX:03-2223", "甲", "乙"},
         {"C1"}},
        {"rpt銷貨明細表依客戶_橫印",
         false,
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依客戶_橫印>(c, 公司, 連);
         },
         "銷貨明細表(依客戶)",
         "2件",
         {"C1", "C2", "TEL:03-2222"}},
        {"rpt銷貨明細表依客戶_總表",
         true,
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依客戶_總表>(c, 公司, 連);
         },
         "銷貨總表(依客戶)",
         "2件",
         {"出貨成本", "出貨毛利", "C1", "小計："}},
        {"rpt銷貨明細表依客戶_總表1",
         true,
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依客戶_總表1>(c, 公司, 連);
         },
         "銷貨總表(依客戶)",
         "2件",
         {"C1"},
         {"出貨成本", "出貨毛利", "1,540"}},
    };
    for (const 例& e : 例們) {
        auto 版面 = e.建立(全部(e.總表));
        EXPECT_EQ(版面->objectName(), e.名稱);
        版面->載入();
        const 報表文件& d = 版面->執行();
        ASSERT_TRUE(d.錯誤().isEmpty()) << e.名稱 << d.錯誤().toStdString();
        ASSERT_EQ(d.頁數(), 1) << e.名稱;
        // Landscape layouts print their title after the company name.
        const bool 橫 = QString(e.名稱).contains("依業務") || QString(e.名稱).contains("橫印");
        EXPECT_EQ(d.文字(0, "txt公司名稱"), 橫 ? 公司 + " " + e.標題 : 公司) << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl標題"), 橫 ? QString() : e.標題) << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl日期"), "銷貨日期：") << e.名稱;
        EXPECT_EQ(d.文字(0, "txt日期_起"), "") << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl至"), "～") << e.名稱;
        EXPECT_EQ(d.文字(0, "txt日期_末"), "999/99/99") << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl頁次"), "頁　　次：") << e.名稱;
        EXPECT_EQ(d.文字(0, "txt頁次"), "1") << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl印表日期"), "印表日期：") << e.名稱;
        EXPECT_EQ(d.文字(0, "txt印表日期"), "114/3/31") << e.名稱;
        EXPECT_EQ(d.文字(0, "lbl共"), "共：") << e.名稱;
        EXPECT_EQ(d.文字(0, "txt筆數") + d.文字(0, "lbl計數單位"), e.共計) << e.名稱;
        const QStringList 問題 = 頁面問題(d.頁(0), &d);
        EXPECT_TRUE(問題.isEmpty()) << e.名稱 << "\n" << 問題.join('\n').toStdString();
        const QStringList 全 = 文字們(d);
        for (const QString& t : e.應有) EXPECT_TRUE(全.contains(t)) << e.名稱 << " " << t.toStdString();
        for (const QString& t : e.不應有) EXPECT_FALSE(全.contains(t)) << e.名稱 << " " << t.toStdString();
    }
}

TEST_F(銷貨明細版面測試, 單據首行才印單號且產品篩選只留一行) {
    rpt銷貨明細表依日期 r(全部(), "測試公司", db.連線字串());
    r.載入();
    const 報表文件& d = r.執行();
    EXPECT_EQ(名為(d, "txt銷貨單號"), (QStringList{"S01", "", "", "S02", "S03"}));
    EXPECT_EQ(名為(d, "txt請款"), (QStringList{"Y", "", "", "", ""}));
    EXPECT_EQ(名為(d, "txt小計"), (QStringList{"2,469", "100", "31", "-200", "500"}));
    // One line of a three-line slip: the slip's figures still whole, once.
    銷貨明細輸入 in;
    in.起產品 = "P2";
    in.末產品 = "P2";
    rpt銷貨明細表依日期 一行(建立銷貨明細條件(in), "測試公司", db.連線字串());
    一行.載入();
    const 報表文件& d1 = 一行.執行();
    EXPECT_EQ(名為(d1, "txt銷貨單號"), QStringList{"S01"});
    EXPECT_EQ(名為(d1, "txt產品代號"), QStringList{"P2"});
    EXPECT_EQ(名為(d1, "txt合計0"), QStringList{"2,600"});
}

// The footers of the detail lists add up the listed lines' quantities
// beside the slips' figures: by date each slip and the report, by
// salesperson each customer (under no caption) and each salesperson.
TEST_F(銷貨明細版面測試, 明細表的頁尾印出數量合計) {
    加單("S04", "1140311", "C2", "E2",
         {{.數量 = "2.5", .小計 = "250"}, {.數量 = "1200", .小計 = "1200"}});
    rpt銷貨明細表依日期 日(全部(), "測試公司", db.連線字串());
    日.載入();
    const 報表文件& d = 日.執行();
    EXPECT_EQ(名為(d, "lbl數量1"), QStringList(4, "數量："));
    EXPECT_EQ(名為(d, "txt數量1"), (QStringList{"4", "-1", "1", "1,202.5"}));
    EXPECT_EQ(名為(d, "txt合計1").value(3), "1,450");
    EXPECT_EQ(名為(d, "lbl數量0"), QStringList{"數量："});
    EXPECT_EQ(名為(d, "txt數量0"), QStringList{"1,206.5"});
    EXPECT_EQ(名為(d, "lbl合計0"), QStringList{"合計："});
    // A rule under every line, from the product column to the content's end.
    const 報表頁 首頁 = d.頁(0);
    EXPECT_EQ(首頁.尋找("lin明細").size(), 名為(d, "txt產品代號", 0).size());
    for (const auto* x : 首頁.尋找("lin明細")) {
        EXPECT_EQ(x->線段.x1() - 首頁.設定.左邊界,
                  首頁.尋找("lbl產品代號").value(0)->區域.left() - 首頁.設定.左邊界);
        EXPECT_EQ(x->線段.x2() - 首頁.設定.左邊界, 11070);
    }

    rpt銷貨明細表依業務 業(全部(), "測試公司", db.連線字串());
    業.載入();
    const 報表文件& b = 業.執行();
    EXPECT_EQ(名為(b, "txt數量2"), (QStringList{"3", "1,203.5"}));  // per customer
    EXPECT_EQ(名為(b, "txt數量1"), (QStringList{"3", "1,203.5"}));  // per salesperson
    EXPECT_EQ(名為(b, "txt數量0"), QStringList{"1,206.5"});
    EXPECT_EQ(名為(b, "lbl小計1"), (QStringList{"業務小計：", "業務小計："}));
    for (const QString& t : 名為(b, "lbl小計2"))
        EXPECT_TRUE(t.trimmed().isEmpty()) << t.toStdString();
    EXPECT_EQ(名為(b, "lbl客戶簡稱"), QStringList{"客戶名稱"});
    // The salesperson's rule runs across the content, 90 to 14775, as the
    // heading's; the customer's from the customer column.
    const 報表頁 末頁 = b.頁(b.頁數() - 1);
    const int 客戶欄 = 末頁.尋找("lbl客戶簡稱").value(0)->區域.left() - 末頁.設定.左邊界;
    for (const auto& [名, 左] : {std::pair{"lin小計1", 90}, std::pair{"lin小計2", 客戶欄}})
        for (const auto* x : 末頁.尋找(名)) {
            EXPECT_EQ(x->線段.x1() - 末頁.設定.左邊界, 左) << 名;
            EXPECT_EQ(x->線段.x2() - 末頁.設定.左邊界, 14775) << 名;
        }
    EXPECT_FALSE(末頁.尋找("lin小計1").isEmpty());
    EXPECT_FALSE(末頁.尋找("lin小計2").isEmpty());
    for (int i = 0; i < b.頁數(); ++i) {
        const QStringList 問題 = 頁面問題(b.頁(i), &b);
        EXPECT_TRUE(問題.isEmpty()) << 問題.join('\n').toStdString();
    }
}

// Every footer of the family as its layout draws it: the band's height (a
// detail list's group 420 and totals 480, a summary's 540 and 360; a
// customer's TEL and FAX a line more), the rule under a detail list's
// figures and over a summary's, and "共：", the count and its unit as three
// texts apart, left to right on one line.
TEST_F(銷貨明細版面測試, 頁尾的高度線與計數) {
    struct 例 {
        std::function<std::unique_ptr<銷貨明細版面>()> 建立;
        QVector<int> 尾高;  // GroupFooter1, 2, ... (0: none printed)
        bool 線在下;
    };
    const QString 連 = db.連線字串();
    const QVector<例> 例們 = {
        {[&] { return std::make_unique<rpt銷貨明細表依日期>(全部(), "", 連); }, {480, 420}, true},
        {[&] { return std::make_unique<rpt銷貨明細表依業務>(全部(), "", 連); },
         {480, 420, 420, 0},
         true},
        {[&] { return std::make_unique<rpt銷貨明細表依客戶>(全部(), "", 連); },
         {480, 720, 0},
         true},
        {[&] { return std::make_unique<rpt銷貨明細表依客戶_橫印>(全部(), "", 連); },
         {480, 720, 0},
         true},
        {[&] { return std::make_unique<rpt銷貨明細表依日期_總表>(全部(true), "", 連); },
         {360, 540},
         false},
        {[&] { return std::make_unique<rpt銷貨明細表依業務_總表>(全部(true), "", 連); },
         {360, 540, 540},
         false},
        {[&] { return std::make_unique<rpt銷貨明細表依客戶_總表>(全部(true), "", 連); },
         {360, 540},
         false},
    };
    for (const 例& e : 例們) {
        auto v = e.建立();
        const std::string 名 = v->objectName().toStdString();
        for (int k = 0; k < e.尾高.size(); ++k) {
            const 報表區段* 尾 = v->群組尾(k + 1);
            EXPECT_EQ(尾->可見 ? 尾->高度 : 0, e.尾高[k]) << 名 << " GroupFooter" << k + 1;
        }
        v->載入();
        const 報表文件& d = v->執行();
        ASSERT_TRUE(d.錯誤().isEmpty()) << 名;
        const 報表頁 p = d.頁(d.頁數() - 1);
        const auto* 共 = p.尋找("lbl共").value(0);
        const auto* 數 = p.尋找("txt筆數").value(0);
        const auto* 單位 = p.尋找("lbl計數單位").value(0);
        ASSERT_TRUE(共 && 數 && 單位) << 名;
        EXPECT_EQ(共->區域.top(), 數->區域.top()) << 名;
        EXPECT_EQ(數->區域.top(), 單位->區域.top()) << 名;
        EXPECT_LE(共->區域.right(), 數->區域.left()) << 名;
        EXPECT_LE(數->區域.right(), 單位->區域.left()) << 名;
        // The totals' rule under or over the totals' texts.
        const auto* 線 = p.尋找("lin小計0").value(0);
        ASSERT_TRUE(線) << 名;
        if (e.線在下)
            EXPECT_GT(線->線段.y1(), 數->區域.bottom()) << 名;
        else
            EXPECT_LT(線->線段.y1(), 數->區域.top()) << 名;
        for (int i = 0; i < d.頁數(); ++i) {
            const QStringList 問題 = 頁面問題(d.頁(i), &d);
            EXPECT_TRUE(問題.isEmpty()) << 名 << "\n" << 問題.join('\n').toStdString();
        }
    }
}

// Each layout's captions as it spaces them.
TEST_F(銷貨明細版面測試, 欄標題依各版面的間隔) {
    struct 例 {
        std::function<std::unique_ptr<銷貨明細版面>()> 建立;
        QStringList 標題;
    };
    const QString 連 = db.連線字串();
    const QVector<例> 例們 = {
        {[&] { return std::make_unique<rpt銷貨明細表依日期>(全部(), "", 連); },
         {"銷貨單號", "單別", "客　戶", "產 品 代 號", "產　品　名　稱", "數  量", "單位", "單  價",
          "小　計", "發票號碼", "請款"}},
        {[&] { return std::make_unique<rpt銷貨明細表依業務>(全部(), "", 連); },
         {"業務員", "客戶名稱", "銷貨日期", "銷貨單號", "單別", "產 品 代 號", "產　品　名　稱",
          "數  量", "單位", "單  價", "小  計", "發票號碼", "請款"}},
    };
    for (const 例& e : 例們) {
        auto v = e.建立();
        v->載入();
        const 報表文件& d = v->執行();
        QStringList 標題;
        for (const 繪製項& x : d.頁(0).項目)
            if (x.名稱.startsWith("lbl") &&
                x.區域.top() == d.頁(0).尋找("lbl銷貨單號").value(0)->區域.top())
                標題 << x.內容;
        EXPECT_EQ(標題, e.標題) << v->objectName().toStdString();
    }
}

TEST_F(銷貨明細版面測試, 成本受限的使用者看不到成本) {
    銷貨明細條件 c = 全部(true);
    c.顯示成本 = false;
    auto r = 建立銷貨明細版面(銷貨明細依::日期, c, "測試公司", db.連線字串());
    r->載入();
    const 報表文件& d = r->執行();
    EXPECT_TRUE(名為(d, "lbl成本").isEmpty());
    EXPECT_TRUE(名為(d, "txt成本").isEmpty());
    EXPECT_TRUE(名為(d, "txt利潤0").isEmpty());
    EXPECT_EQ(名為(d, "txt合計0"), QStringList{"2,900"});
    // By customer the summary without cost takes over.
    EXPECT_EQ(建立銷貨明細版面(銷貨明細依::客戶, c, "", "")->objectName(), "rpt銷貨明細表依客戶_總表1");
    EXPECT_EQ(建立銷貨明細版面(銷貨明細依::客戶, 全部(true), "", "")->objectName(),
              "rpt銷貨明細表依客戶_總表");
    EXPECT_EQ(建立銷貨明細版面(銷貨明細依::客戶, 全部(), "", "", true)->objectName(),
              "rpt銷貨明細表依客戶_橫印");
}

TEST_F(銷貨明細版面測試, 換頁時每頁都有表頭並計頁) {
    加單("S04", "1140320", "C2", "E2", QVector<測試行>(80));
    rpt銷貨明細表依日期 r(全部(), "測試公司", db.連線字串());
    r.載入();
    const 報表文件& d = r.執行();
    ASSERT_GE(d.頁數(), 2);
    for (int i = 0; i < d.頁數(); ++i) {
        EXPECT_EQ(d.文字(i, "txt公司名稱"), "測試公司") << i;
        EXPECT_EQ(d.文字(i, "txt頁次"), QString::number(i + 1)) << i;
        EXPECT_EQ(d.文字(i, "lbl產品代號"), "產 品 代 號") << i;
    }
    EXPECT_EQ(d.文字(d.頁數() - 1, "txt筆數"), "4");
}

// On every line of a detail layout each column's text fits its box, and a
// text that does not end flush right (a figure) keeps a blank's gap before
// the next: dates of a year past 110 with their slip numbers, a return.
TEST_F(銷貨明細版面測試, 明細行的欄位不相連) {
    確保圖形程式();
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '甲乙丙丁' WHERE 客戶代號 = 'C1'");
    加單("115121801", "1151218", "C1", "E1",
         {{.產品代號 = "P1234567", .數量 = "12", .單價 = "1234", .小計 = "14808"}}, "退貨");
    constexpr double 間隔 = 45;  // twips, about a blank of the detail font
    using 建 = std::function<std::unique_ptr<銷貨明細版面>(const 銷貨明細條件&)>;
    const QString 公司 = "測試公司", 連 = db.連線字串();
    const QVector<QPair<const char*, 建>> 版面們 = {
        {"rpt銷貨明細表依客戶",
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依客戶>(c, 公司, 連); }},
        {"rpt銷貨明細表依客戶_橫印",
         [&](const 銷貨明細條件& c) {
             return std::make_unique<rpt銷貨明細表依客戶_橫印>(c, 公司, 連);
         }},
        {"rpt銷貨明細表依日期",
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依日期>(c, 公司, 連); }},
        {"rpt銷貨明細表依業務",
         [&](const 銷貨明細條件& c) { return std::make_unique<rpt銷貨明細表依業務>(c, 公司, 連); }},
    };
    for (const auto& [名稱, 建立] : 版面們) {
        auto 版面 = 建立(全部());
        版面->載入();
        const 報表文件& d = 版面->執行();
        ASSERT_TRUE(d.錯誤().isEmpty()) << 名稱;
        int 行數 = 0;
        for (int i = 0; i < d.頁數(); ++i) {
            // A column's text is "txt" + the name of its heading "lbl" + name.
            QSet<QString> 欄;
            for (const 繪製項& x : d.頁(i).項目)
                if (x.名稱.startsWith("lbl")) 欄.insert("txt" + x.名稱.mid(3));
            struct 段 {
                double 左, 右;
                bool 靠右;
                QString 名;
                bool operator<(const 段& o) const { return 左 < o.左; }
            };
            QMap<int, QVector<段>> 行;  // top → the texts' ink
            for (const 繪製項& x : d.頁(i).項目) {
                const QString t = d.解析文字(x);
                if (x.類 != 繪製項::種類::文字 || t.isEmpty() || !欄.contains(x.名稱)) continue;
                const double 寬 = QFontMetricsF(報表繪製字型(x.字型)).horizontalAdvance(t);
                const QRect& r = x.區域;
                EXPECT_LE(寬, r.width())
                    << 名稱 << " " << t.toStdString() << " in " << x.名稱.toStdString();
                const double 左 = x.對齊 == 水平對齊::靠右   ? r.right() + 1 - 寬
                                  : x.對齊 == 水平對齊::置中 ? r.left() + (r.width() - 寬) / 2
                                                             : r.left();
                行[r.top()].append({左, 左 + 寬, x.對齊 == 水平對齊::靠右, x.名稱 + ' ' + t});
            }
            for (auto 段們 : 行) {
                std::sort(段們.begin(), 段們.end());
                ++行數;
                for (int k = 1; k < 段們.size(); ++k)
                    EXPECT_GE(段們[k].左 - 段們[k - 1].右, 段們[k - 1].靠右 ? 0 : 間隔)
                        << 名稱 << ": " << 段們[k - 1].名.toStdString() << " | "
                        << 段們[k].名.toStdString();
            }
        }
        EXPECT_GE(行數, 4) << 名稱;
    }
}

TEST_F(銷貨明細版面測試, 陳述的錯誤留在文件) {
    cn.執行("DROP VIEW 請款明細1");
    rpt銷貨明細表依日期_總表 r(全部(true), "測試公司", db.連線字串());
    r.載入();
    const 報表文件& d = r.執行();
    EXPECT_FALSE(d.錯誤().isEmpty());
}

// A quantity of a million, an amount of 240 million and a customer and a
// product of twelve-character names print whole in every layout of the
// family: no box shorter than its line, no figure wider than its box or run
// into the one beside it, none under a rule or raised off its row's line.
TEST_F(銷貨明細版面測試, 百萬數量與千萬金額整個印出) {
    確保圖形程式();
    cn.執行("UPDATE 客戶資料 SET 客戶簡稱 = '大同世界科技股份有限公司' WHERE 客戶代號 = 'C1'");
    cn.執行("UPDATE 業務資料 SET 業務員名稱 = '歐陽大同世界科技股份有限' WHERE 業務員代號 = 'E1'");
    加單("S09", "1140325", "C1", "E1",
         {{.產品名稱 = "大同世界科技股份有限公司", .數量 = "1000000", .單價 = "240",
           .小計 = "240000000", .成本 = 6000000}});
    const QString 連 = db.連線字串();
    using 建 = std::function<std::unique_ptr<銷貨明細版面>()>;
    const QVector<建> 版面們 = {
        [&] { return std::make_unique<rpt銷貨明細表依日期>(全部(), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依業務>(全部(), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依客戶>(全部(), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依客戶_橫印>(全部(), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依日期_總表>(全部(true), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依業務_總表>(全部(true), "測試公司", 連); },
        [&] { return std::make_unique<rpt銷貨明細表依客戶_總表>(全部(true), "測試公司", 連, false); },
        [&] { return std::make_unique<rpt銷貨明細表依客戶_總表>(全部(true), "測試公司", 連, true); },
    };
    for (const 建& e : 版面們) {
        auto v = e();
        v->載入();
        const 報表文件& d = v->執行();
        EXPECT_EQ(裁切文字(d), QStringList{}) << v->objectName().toStdString();
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << v->objectName().toStdString() << ":\n"
                                    << 缺失.join('\n').toStdString();
    }
}

}  // namespace
