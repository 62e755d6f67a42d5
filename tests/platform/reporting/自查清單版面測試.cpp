// Layouts that run their own query in their initialisation, with the report
// criteria of the session as bound parameters: the open receivables with slip
// lines (landscape, a page heading repeated on every page, a slip group whose
// footer prints the slip's columns, totals that count each slip once though the
// engine also sums them), and the monthly totals (engine sums per month, a new
// page after each month, page numbers counted within the month).
#include <gtest/gtest.h>

#include "PDF文字檢查.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表查詢來源.h"
#include "platform/reporting/報表版面.h"
#include "support/暫存資料庫.h"

namespace {

// Loading builds the query and remembers the first row's customer and slip. A test then hands over
// the same rows as an array, which the detail handler uses to look one row ahead. The detail
// handler decides which fields are first lines, the slip footer adds each slip to the running
// totals, and the closing footer prints them.
class rpt未收款明細表_印明細測試 : public 報表版面 {
  public:
    // Read when the query is built and again when the heading is formatted, so set it before
    // loading and leave it alone until the run ends; otherwise the heading would describe another
    // date column than the one filtered.
    bool 月模式 = true;    // the dialog's option: by billing month, else by slip date
    bool chk列印 = false;  // settled slips too

    rpt未收款明細表_印明細測試() {
        列印寬度 = 14880;
        // A group without a field has no value to break on, so it spans the whole report: its
        // heading serves as page heading and its footer holds the grand totals.
        GroupHeader1 = 新增群組();
        GroupHeader1->高度 = 1365;
        GroupHeader1->重複 = 重複方式::每頁;
        txt公司名稱 = GroupHeader1->新增欄位(QStringLiteral("txt公司名稱"), 0, 0, 14880, 400);
        txt頁次 = GroupHeader1->新增欄位(QStringLiteral("txt頁次"), 13500, 450, 1300, 270);
        txt印表日期 = GroupHeader1->新增欄位(QStringLiteral("txt印表日期"), 13500, 720, 1300, 270);
        lbl日期 = GroupHeader1->新增標籤(QStringLiteral("lbl日期"), {}, 0, 720, 1100, 270);
        txt日期_起 = GroupHeader1->新增欄位(QStringLiteral("txt日期_起"), 1100, 720, 1000, 270);
        txt日期_末 = GroupHeader1->新增欄位(QStringLiteral("txt日期_末"), 2400, 720, 1000, 270);

        GroupHeader2 = 新增群組(QStringLiteral("銷貨單號"));
        Detail->高度 = 360;
        txt客戶簡稱 = Detail->新增欄位(QStringLiteral("txt客戶簡稱"), 0, 0, 1400, 360,
                                       QStringLiteral("客戶簡稱"));
        txt銷貨單號 = Detail->新增欄位(QStringLiteral("txt銷貨單號"), 1400, 0, 1300, 360,
                                       QStringLiteral("銷貨單號"));
        txt單別 =
            Detail->新增欄位(QStringLiteral("txt單別"), 2700, 0, 600, 360, QStringLiteral("單別"));
        Detail->新增欄位(QStringLiteral("txt產品代號"), 3300, 0, 1500, 360,
                         QStringLiteral("產品代號"));
        txt數量 = Detail->新增欄位(QStringLiteral("txt數量"), 7600, 0, 900, 360,
                                   QStringLiteral("應收數量"));
        txt數量->輸出格式 = QStringLiteral("#,##0");
        // Has no output format because the detail handler writes the finished text: 500.5 stays
        // "500.5" and 1500 becomes "1,500".
        txt單價 =
            Detail->新增欄位(QStringLiteral("txt單價"), 8500, 0, 1100, 360, QStringLiteral("單價"));
        txt小計 = Detail->新增欄位(QStringLiteral("txt小計"), 10800, 0, 1300, 360,
                                   QStringLiteral("應收小計"));
        txt小計->輸出格式 = QStringLiteral("#,##0");

        GroupFooter2 = 群組尾(2);
        GroupFooter2->高度 = 465;
        // The order of the entries is a rule: 單據欄 and 合計欄 are matched by position, and index 3
        // must stay 未收金額 because the customer's total is built from it.
        for (const auto& [名稱, 欄, 左] : {std::tuple{"txt應收稅額", "應收稅額", 9600},
                                           std::tuple{"txt應收總計", "應收總計", 10800},
                                           std::tuple{"txt已收金額", "已收金額", 12100},
                                           std::tuple{"txt未收金額", "未收金額", 13300}}) {
            // Without an aggregate the field shows the column of one row. A slip of 3 lines stores
            // 3150 on each of them and prints 3,150, not 9,450.
            auto* f = GroupFooter2->新增欄位(QString::fromUtf8(名稱), 左, 90, 1200, 300,
                                             QString::fromUtf8(欄));
            f->輸出格式 = QStringLiteral("#,##0");
            單據欄.push_back(f);
        }
        // Unbound and without a number format, so 3800 prints without a separator.
        txt客戶總計 = GroupFooter2->新增欄位(QStringLiteral("txt客戶總計"), 14500, 90, 380, 300);

        GroupFooter1 = 群組尾(1);
        GroupFooter1->高度 = 510;
        // Same column order as the slip footer's list above, since the totals are copied over by
        // index.
        for (const auto& [名稱, 欄, 左] : {std::tuple{"txt應收稅額合計", "應收稅額", 9600},
                                           std::tuple{"txt應收總計合計", "應收總計", 10800},
                                           std::tuple{"txt已收金額合計", "已收金額", 12100},
                                           std::tuple{"txt未收金額合計", "未收金額", 13300}}) {
            auto* f = GroupFooter1->新增欄位(QString::fromUtf8(名稱), 左, 90, 1200, 300,
                                             QString::fromUtf8(欄));
            // Declared as the engine's sums of their columns as well; the value the
            // footer sets is the one printed.
            f->彙總 = 彙總類型::合計;
            f->範圍 = 彙總範圍::群組;
            f->輸出格式 = QStringLiteral("#,##0");
            合計欄.push_back(f);
        }
    }

    void 取得欲列印陣列資料(const 列印陣列& 陣列) override {
        報表版面::取得欲列印陣列資料(陣列);
        // The highest row index, counted from 0. It stays 0 if no array is handed over, and the
        // detail handler's bookkeeping then covers the first row only.
        最後列_ = 陣列.列上限();
    }

    報表區段 *GroupHeader1, *GroupHeader2, *GroupFooter2, *GroupFooter1;
    報表欄位 *txt公司名稱, *txt頁次, *txt印表日期, *txt日期_起, *txt日期_末, *txt客戶簡稱,
        *txt銷貨單號, *txt單別, *txt數量, *txt單價, *txt小計, *txt客戶總計;
    報表標籤* lbl日期;
    QVector<報表欄位*> 單據欄, 合計欄;

  protected:
    void ActiveReport_Initialize() override {
        // A placeholder can bind a value but not a column name, so the column is put into the SQL
        // text, chosen from two fixed names.
        const QString 期間欄 = 月模式 ? QStringLiteral("請款年月") : QStringLiteral("異動日期");
        QString sql = QStringLiteral(
                          "SELECT * FROM 未收款明細表_印明細 WHERE 客戶代號 BETWEEN ? AND ? "
                          "AND 銷貨單號 BETWEEN ? AND ? AND %1 BETWEEN ? AND ?")
                          .arg(期間欄);
        // A slip is settled when the amount received equals its total, such as 1050 of 1050.
        if (!chk列印) sql += QStringLiteral(" AND 應收總計 <> 已收金額");
        // The handlers depend on this order: a customer's slips must be adjacent for the
        // customer's total, and a slip's lines adjacent for its group and first-line test.
        sql += QStringLiteral(" ORDER BY 客戶代號, %1, 銷貨單號, 序").arg(期間欄);
        const 工作階段& s = g();
        // The values follow the order of the placeholders. Trimming lets a criterion typed as "
        // C01 " still find C01.
        設定資料來源(std::make_unique<查詢資料來源>(
            s.g連線字串, sql,
            QVariantList{s.g列印參數1.trimmed(), s.g列印參數2.trimmed(), s.g列印參數3.trimmed(),
                         s.g列印參數4.trimmed(), s.g列印參數5.trimmed(), s.g列印參數6.trimmed()}));
        移至第一筆();
        // Remembering the first row's keys makes the first detail line count as a match, which
        // takes its line counter from 0 to 1 and so shows the fields.
        客戶_ = 欄位文字(QStringLiteral("客戶代號"));
        單號_ = 欄位文字(QStringLiteral("銷貨單號"));
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::橫式;
        // Top, bottom and left come first, in twips: a field at 0, 0 lands at x 300, y 400 on the
        // page.
        頁面().設定邊界(400, 500, 300, 200);
        列_ = 0;
        頁數_ = 0;
        for (double& v : 合計_) v = 0;
    }
    void GroupHeader1_Format() override {
        // The heading is formatted again for each page it repeats on, so counting its calls
        // numbers the pages.
        txt頁次->設定文字(QString::number(++頁數_));
        txt公司名稱->設定文字(g().g公司名稱 + QStringLiteral("　未收款明細表"));
        txt印表日期->設定文字(今日日期斜線());
        lbl日期->設定標題(月模式 ? QStringLiteral("請款年月：") : QStringLiteral("銷貨日期："));
        // The masks split digit strings: 11401 becomes 114/01, and a full date such as 1140310
        // becomes 114/03/10.
        const QString 遮罩 = 月模式 ? QStringLiteral("###/##") : QStringLiteral("###/##/##");
        txt日期_起->輸出格式 = txt日期_末->輸出格式 = 遮罩;
        txt日期_起->設定值(g().g列印參數5);
        txt日期_末->設定值(g().g列印參數6);
    }
    void Detail_Format() override {
        // Keeps the row index inside the array and passes over a row that has no customer.
        if (列_ <= 最後列_ && !欄位值(QStringLiteral("客戶代號")).isNull()) {
            const QString 客戶 = 欄位文字(QStringLiteral("客戶代號"));
            const QString 單號 = 欄位文字(QStringLiteral("銷貨單號"));
            // The current row cannot tell whether its customer goes on, so the next one is read
            // from the array. Column 3 is 客戶代號 by position. After the last row "*" takes its
            // place, which differs from a real code and so marks the customer's end.
            const QString 下一 =
                列_ + 1 > 最後列_ ? QStringLiteral("*") : 列印資料.文字(3, 列_ + 1);
            // Keeps its value until the slip footer is formatted, so the footer sees what the
            // slip's last line found.
            客戶末_ = 下一 != 客戶;
            顯示首列(客戶, 客戶_, 客戶列數_, {txt客戶簡稱});
            顯示首列(單號, 單號_, 單據列數_, {txt銷貨單號, txt單別});
            // Must come after the look-ahead, which still needs the index of the current row.
            ++列_;
        }
        txt單價->設定文字(數字格式化(欄位文字(QStringLiteral("單價"))));
    }
    void GroupFooter2_Format() override {
        // Adds one row's columns per slip. Slips of 3, 1 and 2 lines give 3150 + 1050 + 2100 =
        // 6300, where a sum over the lines would give 14700. This relies on the footer being
        // formatted once for each slip.
        for (int i = 0; i < 4; ++i) 合計_[i] += 單據欄[i]->數值();
        客戶總計_ += 單據欄[3]->數值();
        // Only the customer's last slip shows the total. For C01 that is 3150 from S001 plus 650
        // still open on S002, so 3800.
        txt客戶總計->可見 = 客戶末_;
        if (客戶末_) {
            txt客戶總計->設定值(客戶總計_);
            // The next customer starts from zero.
            客戶總計_ = 0;
        }
    }
    void GroupFooter1_Format() override {
        // Replaces the engine's sums, which count a slip once per line.
        for (int i = 0; i < 4; ++i) 合計欄[i]->設定值(合計_[i]);
    }

  private:
    // Shows the fields only on the first of a run of equal keys. The caller owns the remembered
    // key and the counter, which must last from row to row: S001, S001, S001, S002 counts 1, 2, 3,
    // 1 and shows the first and the fourth.
    static void 顯示首列(const QString& 目前, QString& 記住, int& 列數, QList<報表欄位*> 欄) {
        if (目前 != 記住) {
            記住 = 目前;
            列數 = 1;
        } else {
            ++列數;
        }
        // Written on each call in both directions, because the same field objects serve all rows.
        for (報表欄位* f : 欄) f->可見 = 列數 == 1;
    }
    int 最後列_ = 0, 列_ = 0, 頁數_ = 0, 客戶列數_ = 0, 單據列數_ = 0;
    QString 客戶_, 單號_;
    bool 客戶末_ = false;
    double 合計_[4] = {};
    double 客戶總計_ = 0;
};

// Gives each test a database with two empty tables and resets the session's criteria, which the
// reports read while they load. A test that needs other criteria must set them before loading or
// running its report.
class 自查清單 : public ::testing::Test {
  protected:
    void SetUp() override {
        資料庫連線 cn(資料庫檔.連線字串());
        // 客戶代號 must stay the fourth column of the first table, because the report's look-ahead
        // reads it by index 3 from a SELECT * result.
        cn.執行腳本(QStringLiteral(
            "CREATE TABLE 未收款明細表_印明細 (異動日期 TEXT, 請款年月 TEXT, 序 INTEGER, "
            "客戶代號 TEXT, 客戶簡稱 TEXT, 銷貨單號 TEXT, 單別 TEXT, 產品代號 TEXT, 應收數量 REAL, "
            "單價 TEXT, 應收小計 REAL, 應收稅額 REAL, 應收總計 REAL, 已收金額 REAL, 未收金額 REAL);"
            "CREATE TABLE 每月請款 (請款年月 TEXT, 客戶代號 TEXT, 客戶簡稱 TEXT, 合計 REAL, 稅額 "
            "REAL, "
            "總計 REAL)"));
        g().g連線字串 = 資料庫檔.連線字串();
        g().g公司名稱 = QStringLiteral("測試有限公司");
        g().g列印參數1 = QString();
        // Criteria are compared as text, so codes such as C01 and S001 fall below this upper
        // bound.
        g().g列印參數2 = QStringLiteral("zzzzzzzzzz");
        g().g列印參數3 = QString();
        g().g列印參數4 = QStringLiteral("zzzzzzzzzz");
        // Three digits of year and two of month. The fixed width makes the text order match the
        // order in time.
        g().g列印參數5 = QStringLiteral("11401");
        g().g列印參數6 = QStringLiteral("11412");
    }
    // The session object is shared between tests, so the connection string must not outlive this
    // test's database.
    void TearDown() override { g().g連線字串.clear(); }

    // A slip of 行數 lines of customer 客戶; 已收 of its total 1050 per line is written off.
    void 加入單據(const QString& 客戶, const QString& 單號, int 行數, double 已收 = 0,
                  const QString& 年月 = QStringLiteral("11403")) {
        資料庫連線 cn(資料庫檔.連線字串());
        // The slip's total is stored on each of its lines: 3 lines give three rows with 3150 and a
        // tax of 150. This is what makes a plain sum over the rows too large.
        const double 總計 = 1050.0 * 行數;
        // The first line has a price with a decimal and the later ones a price above a thousand,
        // to cover both forms of the price text.
        for (int i = 1; i <= 行數; ++i)
            cn.執行(QStringLiteral("INSERT INTO 未收款明細表_印明細 VALUES "
                                   "(?, ?, ?, ?, ?, ?, '銷貨', ?, 2, ?, 1000, ?, ?, ?, ?)"),
                    {年月 + QStringLiteral("10"), 年月, i, 客戶, QStringLiteral("簡稱") + 客戶,
                     單號, QStringLiteral("P%1").arg(i),
                     i == 1 ? QStringLiteral("500.5") : QStringLiteral("1500"), 50.0 * 行數, 總計,
                     已收, 總計 - 已收});
    }
    void 加入月計(const QString& 年月, const QString& 客戶, double 合計) {
        資料庫連線 cn(資料庫檔.連線字串());
        // Tax is 5 percent, so 100 is stored with 5 and 105.
        cn.執行(QStringLiteral("INSERT INTO 每月請款 VALUES (?, ?, ?, ?, ?, ?)"),
                {年月, 客戶, QStringLiteral("簡稱") + 客戶, 合計, 合計 * 0.05, 合計 * 1.05});
    }
    static QStringList 文字們(const 報表頁& 頁, const QString& 名稱) {
        QStringList 結果;
        // Hidden fields are not on the page, so the list holds only the texts that were printed,
        // in page order.
        for (const 繪製項* 項 : 頁.尋找(名稱)) 結果 << 項->內容;
        return 結果;
    }
    暫存資料庫 資料庫檔{false};
};

TEST_F(自查清單, 橫式未收款明細每張單據只計一次) {
    加入單據(QStringLiteral("C01"), QStringLiteral("S001"), 3);
    加入單據(QStringLiteral("C01"), QStringLiteral("S002"), 1, 400);
    加入單據(QStringLiteral("C02"), QStringLiteral("S003"), 2);
    加入單據(QStringLiteral("C03"), QStringLiteral("S004"), 1, 1050);  // settled: left out
    rpt未收款明細表_印明細測試 報表;
    報表.載入();
    資料庫連線 cn(g().g連線字串);
    // The array must have the same filter and order as the report's own query, because the
    // look-ahead pairs the two by row position.
    報表.取得欲列印陣列資料(轉為列印陣列(cn.查詢(QStringLiteral(
        "SELECT * FROM 未收款明細表_印明細 WHERE 應收總計 <> 已收金額 ORDER BY 客戶代號, 請款年月, "
        "銷貨單號, 序"))));
    報表文件& 文件 = 報表.執行();
    ASSERT_EQ(文件.頁數(), 1);
    const 報表頁 頁 = 文件.頁(0);
    // Landscape A4 with the layout's margins.
    EXPECT_EQ(頁.設定.頁面大小(), QSize(16838, 11906));
    EXPECT_EQ(頁.尋找(QStringLiteral("txt公司名稱"))[0]->區域.topLeft(), QPoint(300, 400));
    EXPECT_EQ(頁.文字(QStringLiteral("txt公司名稱")), QStringLiteral("測試有限公司　未收款明細表"));
    EXPECT_EQ(頁.文字(QStringLiteral("txt日期_起")), QStringLiteral("114/01"));
    // Lines of S001, S002 and S003: 3 + 1 + 2. The settled S004 adds none.
    EXPECT_EQ(頁.尋找(QStringLiteral("txt產品代號")).size(), 6);
    // Slip number and customer name on their first lines only.
    EXPECT_EQ(
        文字們(頁, QStringLiteral("txt銷貨單號")),
        (QStringList{QStringLiteral("S001"), QStringLiteral("S002"), QStringLiteral("S003")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt客戶簡稱")),
              (QStringList{QStringLiteral("簡稱C01"), QStringLiteral("簡稱C02")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt單價")).first(), QStringLiteral("500.5"));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt單價")).at(1), QStringLiteral("1,500"));
    // The slip line shows the slip's own columns; the customer's total on its last slip.
    EXPECT_EQ(
        文字們(頁, QStringLiteral("txt應收總計")),
        (QStringList{QStringLiteral("3,150"), QStringLiteral("1,050"), QStringLiteral("2,100")}));
    EXPECT_EQ(文字們(頁, QStringLiteral("txt客戶總計")),
              (QStringList{QStringLiteral("3800"), QStringLiteral("2100")}));
    // Totals: each slip once (the engine's own sum would count every line).
    EXPECT_EQ(頁.文字(QStringLiteral("txt應收總計合計")), QStringLiteral("6,300"));
    // Only S002 has 400 received, which leaves 5,900 of 6,300 open. Tax is 50 a line, 300 for the
    // 6 lines.
    EXPECT_EQ(頁.文字(QStringLiteral("txt已收金額合計")), QStringLiteral("400"));
    EXPECT_EQ(頁.文字(QStringLiteral("txt未收金額合計")), QStringLiteral("5,900"));
    EXPECT_EQ(頁.文字(QStringLiteral("txt應收稅額合計")), QStringLiteral("300"));
}

TEST_F(自查清單, 條件以參數傳入不改變查詢) {
    加入單據(QStringLiteral("C01"), QStringLiteral("S001"), 1);
    加入單據(QStringLiteral("C02"), QStringLiteral("S002"), 1);
    struct 情況 {
        QString 起, 迄;
        int 筆數;
    };
    // Quotes and SQL words must act as plain text. In the third case the lower bound sorts after
    // the upper one, so the range is empty. In the fourth the upper bound sorts after C01 but
    // before C02, so one row remains.
    for (const 情況& c :
         QVector<情況>{{QStringLiteral("C02"), QStringLiteral("C02"), 1},
                       {QStringLiteral(" C01 "), QStringLiteral("C01"), 1},
                       {QStringLiteral("' OR 1=1 --"), QStringLiteral("'"), 0},
                       {QStringLiteral("C01"), QStringLiteral("C01' OR '1'='1"), 1}}) {
        SCOPED_TRACE(c.起.toStdString());
        g().g列印參數1 = c.起;
        g().g列印參數2 = c.迄;
        // A new report for each case, since the criteria are read when its query is built.
        rpt未收款明細表_印明細測試 報表;
        報表.載入();
        報表文件& 文件 = 報表.執行();
        int 筆數 = 0;
        for (int i = 0; i < 文件.頁數(); ++i)
            筆數 += 文件.頁(i).尋找(QStringLiteral("txt產品代號")).size();
        EXPECT_EQ(筆數, c.筆數);
        EXPECT_TRUE(文件.錯誤().isEmpty()) << 文件.錯誤().toStdString();
    }
}

TEST_F(自查清單, 跨頁時表頭重印且單據首列不重複) {
    加入單據(QStringLiteral("C01"), QStringLiteral("S001"), 40);
    rpt未收款明細表_印明細測試 報表;
    報表.載入();
    資料庫連線 cn(g().g連線字串);
    報表.取得欲列印陣列資料(轉為列印陣列(cn.查詢(QStringLiteral(
        "SELECT * FROM 未收款明細表_印明細 ORDER BY 客戶代號, 請款年月, 銷貨單號, 序"))));
    報表文件& 文件 = 報表.執行();
    // Page 1 takes 26 of the 40 lines. The other 14 and both footers need 14 * 360 + 465 + 510 =
    // 6015 twips, well within page 2.
    ASSERT_EQ(文件.頁數(), 2);
    // (11906 - 400 - 500 - 1365) / 360 lines fit the first landscape page.
    EXPECT_EQ(文件.頁(0).尋找(QStringLiteral("txt產品代號")).size(), 26);
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt頁次")), QStringLiteral("2"));
    EXPECT_FALSE(文件.頁(1).含有(QStringLiteral("txt銷貨單號")));
    EXPECT_FALSE(文件.頁(1).含有(QStringLiteral("txt客戶簡稱")));
    // 40 lines at 1050, counted as one slip.
    EXPECT_EQ(文件.頁(1).文字(QStringLiteral("txt應收總計合計")), QStringLiteral("42,000"));
}

// The monthly totals: the engine sums per month, a new page after each month's
// total line, page numbers counted within the month from the hidden month field.
class rpt每月請款總表測試 : public 報表版面 {
  public:
    rpt每月請款總表測試() {
        GroupHeader1 = 新增群組(QStringLiteral("請款年月"));
        GroupHeader1->高度 = 1800;
        GroupHeader1->重複 = 重複方式::每頁;
        txt請款年月 = GroupHeader1->新增欄位(QStringLiteral("txt請款年月"), 1350, 1200, 1440, 300,
                                             QStringLiteral("請款年月"));
        // Not printed, but bound to the month so that the heading handler can read it.
        txt請款年月->可見 = false;
        fld請款年月 = GroupHeader1->新增欄位(QStringLiteral("fld請款年月"), 1350, 900, 2000, 300);
        txt頁次 = GroupHeader1->新增欄位(QStringLiteral("txt頁次"), 9720, 600, 1000, 300);
        Detail->高度 = 300;
        Detail->新增欄位(QStringLiteral("txt客戶代號"), 90, 0, 1080, 300,
                         QStringLiteral("客戶代號"));
        auto* 合計 =
            Detail->新增欄位(QStringLiteral("txt合計"), 6525, 0, 1440, 300, QStringLiteral("合計"));
        合計->輸出格式 = QStringLiteral("#,##0");
        GroupFooter1 = 群組尾(1);
        GroupFooter1->高度 = 400;
        // Starts each month on a new page, below its total line.
        GroupFooter1->換頁 = 換頁方式::之後;
        txt筆數 = GroupFooter1->新增欄位(QStringLiteral("txt筆數"), 1350, 0, 810, 300);
        for (const auto& [名稱, 欄, 格式] : {std::tuple{"Field2", "合計", "###,###,##0"},
                                             std::tuple{"Field1", "稅額", "###,###,##0"},
                                             std::tuple{"txt總金額", "總計", "#,##0"}}) {
            auto* f = GroupFooter1->新增欄位(QString::fromUtf8(名稱), 4770, 0, 3195, 300,
                                             QString::fromUtf8(欄));
            f->彙總 = 彙總類型::合計;
            f->範圍 = 彙總範圍::群組;
            f->輸出格式 = QString::fromUtf8(格式);
        }
    }
    報表區段 *GroupHeader1, *GroupFooter1;
    報表欄位 *txt請款年月, *fld請款年月, *txt頁次, *txt筆數;

  protected:
    void ActiveReport_Initialize() override {
        const 工作階段& s = g();
        // The month range comes first in this query, so criteria 5 and 6 are bound before 1 and 2.
        設定資料來源(std::make_unique<查詢資料來源>(
            s.g連線字串,
            QStringLiteral("SELECT * FROM 每月請款 WHERE 請款年月 BETWEEN ? AND ? AND 客戶代號 "
                           "BETWEEN ? AND ? ORDER BY 請款年月, 客戶代號"),
            QVariantList{s.g列印參數5.trimmed(), s.g列印參數6.trimmed(), s.g列印參數1.trimmed(),
                         s.g列印參數2.trimmed()}));
        移至第一筆();
        // With the first month remembered, the first heading takes the branch that raises the page
        // number from 0 to 1.
        月_ = 欄位文字(QStringLiteral("請款年月"));
    }
    void ActiveReport_ReportStart() override {
        頁面().方向 = 紙張方向::直式;
        頁面().設定邊界(400, 1000, 400, 200);
        頁數_ = 0;
    }
    void GroupHeader1_Format() override {
        const QString 月 = txt請款年月->文字().trimmed();
        // A new month restarts at 1, while a repeated heading counts on: two pages of 11401 and
        // one of 11402 are numbered 1, 2, 1.
        if (月 != 月_) {
            月_ = 月;
            頁數_ = 1;
        } else {
            ++頁數_;
        }
        // Converting to a number drops the leading zero: 11401 gives 114 and 1.
        fld請款年月->設定文字(
            QStringLiteral("%1 年 %2 月").arg(月.left(3).toInt()).arg(月.mid(3, 2).toInt()));
        txt頁次->設定文字(QString::number(頁數_));
    }
    void Detail_Format() override { ++筆數_; }
    void GroupFooter1_Format() override {
        txt筆數->設定文字(QString::number(筆數_));
        // The count is per month, so it restarts once the footer has taken it.
        筆數_ = 0;
    }

  private:
    QString 月_;
    int 頁數_ = 0, 筆數_ = 0;
};

TEST_F(自查清單, 每月總表依月合計並各月換頁) {
    // 45 lines fill the first page of a month exactly, so its total line falls
    // alone onto the next page, which still gets the heading.
    for (int i = 1; i <= 45; ++i)
        加入月計(QStringLiteral("11401"), QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')),
                 100);
    加入月計(QStringLiteral("11402"), QStringLiteral("C001"), 1000);
    加入月計(QStringLiteral("11402"), QStringLiteral("C002"), 234.4);
    加入月計(QStringLiteral("11403"), QStringLiteral("C001"), 5);  // outside the range
    // Narrows the range before the run builds the query, which leaves 11403 out.
    g().g列印參數6 = QStringLiteral("11402");
    rpt每月請款總表測試 報表;
    報表文件& 文件 = 報表.執行();
    // A page has 16838 - 400 - 1000 - 1800 = 13638 twips for lines. 45 lines take 13500, and the
    // 138 left cannot hold the 400 of the footer, so 11401 needs two pages and 11402 a third.
    ASSERT_EQ(文件.頁數(), 3);
    EXPECT_EQ(文件.頁(0).尋找(QStringLiteral("txt客戶代號")).size(), 45);
    EXPECT_FALSE(文件.頁(0).含有(QStringLiteral("Field2")));
    const 報表頁 第2頁 = 文件.頁(1), 第3頁 = 文件.頁(2);
    EXPECT_FALSE(第2頁.含有(QStringLiteral("txt客戶代號")));
    EXPECT_EQ(第2頁.文字(QStringLiteral("fld請款年月")), QStringLiteral("114 年 1 月"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("txt頁次")), QStringLiteral("2"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("txt筆數")), QStringLiteral("45"));
    // The group's sum covers the 45 rows printed on the page before.
    EXPECT_EQ(第2頁.文字(QStringLiteral("Field2")), QStringLiteral("4,500"));
    EXPECT_EQ(第2頁.文字(QStringLiteral("txt總金額")), QStringLiteral("4,725"));
    EXPECT_EQ(第3頁.文字(QStringLiteral("fld請款年月")), QStringLiteral("114 年 2 月"));
    EXPECT_EQ(第3頁.文字(QStringLiteral("txt頁次")), QStringLiteral("1"));
    EXPECT_EQ(第3頁.文字(QStringLiteral("Field2")), QStringLiteral("1,234"));
    // 50 + 11.72 = 61.72, rounded by the format.
    EXPECT_EQ(第3頁.文字(QStringLiteral("Field1")), QStringLiteral("62"));
    EXPECT_EQ(第3頁.文字(QStringLiteral("txt筆數")), QStringLiteral("2"));
}

// The check list's PDF is found and copied as the pages drew it.
TEST_F(自查清單, PDF的文字可搜尋與複製) {
    需要PDFTOTEXT();
    加入單據(QStringLiteral("C01"), QStringLiteral("S001"), 3);
    加入單據(QStringLiteral("C02"), QStringLiteral("S003"), 2);
    rpt未收款明細表_印明細測試 報表;
    報表.載入();
    資料庫連線 cn(g().g連線字串);
    // Neither slip is settled, so this query without the filter returns the same rows as the
    // report's own.
    報表.取得欲列印陣列資料(轉為列印陣列(cn.查詢(QStringLiteral(
        "SELECT * FROM 未收款明細表_印明細 ORDER BY 客戶代號, 請款年月, 銷貨單號, 序"))));
    const QString 讀到 = 檢查報表PDF文字(報表);
    EXPECT_TRUE(讀到.contains(QStringLiteral("未收款明細表"))) << 讀到.toStdString();
}

}  // namespace
