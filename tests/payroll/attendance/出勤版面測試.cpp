// The attendance layouts through the page model: page numbers restarting
// with each employee and a page per employee, the sums of a run (minutes
// "#,##0", hours "0.00", days and hours rolled over at 8 hours), a 5-digit
// pay month shown "113/05", the leave slip's weekday line and half sheet,
// and the annual-leave list's empty zeros and sums.

#include <gtest/gtest.h>

#include <QApplication>
#include <functional>

#include "payroll/attendance/rpt出勤報表.h"
#include "payroll/attendance/rpt特休明細表.h"
#include "payroll/attendance/特休明細.h"
#include "platform/database/資料庫.h"
#include "platform/reporting/報表文件.h"
#include "support/暫存資料庫.h"
#include "support/版面檢查.h"

namespace {

class 出勤版面測試 : public ::testing::Test {
  protected:
    void 執行(const QString& sql) {
        資料庫連線 cn(庫.連線字串());
        cn.執行(sql);
    }
    // The layout of a panel's choice on the fixture's file, loaded.
    std::unique_ptr<報表版面> 載入版面(出勤種類 種類, const 出勤列印條件& c,
                                       const QString& 公司 = "公司") {
        auto v = 出勤報表::建立(種類, c, 公司, 庫.連線字串());
        v->載入();
        return v;
    }
    // Every text of a control, page by page.
    static QVector<QStringList> 頁(報表版面& v, const QString& 控制項) {
        v.載入();
        報表文件& d = v.執行();
        QVector<QStringList> r;
        for (int i = 0; i < d.頁數(); ++i) {
            QStringList t;
            for (const auto* x : d.頁(i).尋找(控制項)) t << d.解析文字(*x);
            r << t;
        }
        return r;
    }
    暫存資料庫 庫;
};

// Every choice of each panel's list builds the layout of that name.
TEST_F(出勤版面測試, 每個選項的版面名稱) {
    const struct {
        出勤種類 種類;
        QStringList 標題, 名稱;
    } 例[] = {
        {出勤種類::加班,
         {"加班明細表", "加班確認單", "加班總表"},
         {"rpt加班明細表", "rpt加班確認單", "rpt加班總表"}},
        {出勤種類::請假,
         {"請假單", "請假明細表", "請假確認單"},
         {"rpt請假單_xp", "rpt請假明細表", "rpt請假確認單"}},
        {出勤種類::遲到, {"遲到明細表", "遲到確認單"}, {"rpt遲到明細表", "rpt遲到確認單"}},
    };
    for (const auto& e : 例) {
        EXPECT_EQ(出勤報表::版面名稱(e.種類), e.標題);
        QStringList 名稱;
        for (int i = 0; i < e.標題.size(); ++i) {
            出勤列印條件 c;
            c.版面 = i;
            名稱 << 出勤報表::建立(e.種類, c, "公司", 庫.連線字串())->objectName();
            EXPECT_EQ(出勤報表陳述::版面表(e.種類).value(i).名稱, e.名稱.value(i));
        }
        EXPECT_EQ(名稱, e.名稱);
    }
}

TEST_F(出勤版面測試, 加班明細表每位員工自第一頁起) {
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 開始時, "
        "開始分, 結束時, 結束分, "
        "加班時間, 加班工時, 類別2, 加班時間2, 加班工時2) VALUES "
        "('1130503001', 'A01', '王', '1130503', '1130605', '加班費1', '18', '00', '19', '30', "
        "'90', '1.5', '加班費2', '', ''), "
        "('1130504001', 'A01', '王', '1130504', '1130605', '加班費1', '18', '00', '19', '40', "
        "'100', '1.67', '加班費2', '', ''), "
        "('1130505001', 'B01', '李', '1130505', '1130605', '加班費1', '18', '00', '20', '00', "
        "'120', '2', '加班費2', '', '')");
    出勤列印條件 c{.版面 = 0, .日起 = "1130501", .日末 = "1130531"};
    auto v = 出勤報表::建立(出勤種類::加班, c, "公司", 庫.連線字串());
    EXPECT_EQ(v->objectName(), "rpt加班明細表");
    const auto 頁次 = 頁(*v, "txt頁次");
    ASSERT_EQ(頁次.size(), 2);  // a page per employee
    EXPECT_EQ(頁次[0], QStringList({"1"}));
    EXPECT_EQ(頁次[1], QStringList({"1"}));
    auto& d = v->執行();
    EXPECT_EQ(d.文字(0, "txt開始"), "18：00");
    EXPECT_EQ(d.文字(0, "txt件數"), "2 件");
    EXPECT_EQ(d.文字(0, "txt合計分鐘"), "190");
    EXPECT_EQ(d.文字(0, "txt合計工時"), "3.17");
    EXPECT_EQ(d.文字(1, "txt合計工時"), "2.00");
}

// Every layout's column captions, left to right, and the fields of its
// detail line in that order; no text of the first page cut or lying over
// another.
TEST_F(出勤版面測試, 欄標題文字) {
    using 標對 = std::pair<QString, QString>;
    const struct {
        出勤種類 種類;
        int 版面;
        QVector<標對> 標;
        QStringList 欄;        // the detail's fields, left to right
        QVector<int> 寬 = {};  // their widths, where the layout sets them
    } 例[] = {
        {出勤種類::加班,
         0,
         {{"lbl發薪日期", "發薪日期"},
          {"lbl加班日期", "加班日期"},
          {"lbl類別", "類　別"},
          {"lbl開始", "開始時間"},
          {"lbl結束", "結束時間"},
          {"lbl加班時間", "加班時間(分)"},
          {"lbl加班工時", "加班工時(時)"},
          {"lbl備註", "備　　註"}},
         {"txt發薪日期", "txt加班日期", "txt類別", "txt開始", "txt結束", "txt加班時間",
          "txt加班工時", "txt備註"},
         {1080, 1080, 1080, 1080, 1080, 1440, 1440, 1710}},
        {出勤種類::加班,
         1,
         {{"lbl員工代號", "員工代號"},
          {"lbl員工姓名", "員工姓名"},
          {"lbl加班日期", "加班日期"},
          {"lbl類別", "類　別"},
          {"lbl開始", "開始時間"},
          {"lbl結束", "結束時間"},
          {"lbl加班時間", "加班時間(分)"},
          {"lbl加班工時", "加班工時(時)"},
          {"lbl確認", "確　認"}},
         {"txt員工代號", "txt員工姓名", "txt加班日期", "txt類別", "txt開始", "txt結束",
          "txt加班時間", "txt加班工時"},
         {1080, 1080, 1080, 990, 1080, 1080, 1440, 1440}},
        {出勤種類::加班,
         2,
         {{"lbl員工代號", "員 工 代 號"},
          {"lbl員工姓名", "員  工  姓  名"},
          {"lbl加班工時", "加 班 工 時 １ (時)"},
          {"lbl加班工時2", "加 班 工 時 ２ (時)"}},
         {"txt員工代號", "txt員工姓名", "txt加班工時", "txt加班工時2"},
         {1620, 2160, 1800, 1800}},
        {出勤種類::請假,
         0,
         {{"lbl發薪日期", "發薪日期："}, {"lbl請假單號", "請假單號："}},
         {"txt發薪日期", "txt請假單號"}},
        {出勤種類::請假,
         1,
         {{"lbl發薪日期", "發薪日期"},
          {"lbl請假日期", "請假日期"},
          {"lbl請假類別", "請假類別"},
          {"lbl天", "請  假   工  時"},
          {"lbl請假原因", "說　　　　　明"}},
         {"txt發薪日期", "txt請假日期", "txt請假類別", "txt天", "txt時", "txt請假原因"}},
        {出勤種類::請假,
         2,
         {{"lbl員工代號", "員工代號"},
          {"lbl員工姓名", "員工姓名"},
          {"lbl請假日期", "請假日期"},
          {"lbl請假類別", "請假類別"},
          {"lbl天", "請假工時"},
          {"lbl請假原因", "說　　　明"},
          {"lbl確認", "確　認"}},
         {"txt員工代號", "txt員工姓名", "txt請假日期", "txt請假類別", "txt天", "txt時",
          "txt請假原因"}},
    };
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 開始時, "
        "開始分, "
        "結束時, 結束分, 加班時間, 加班工時, 備註) "
        "VALUES ('1130503001', 'A01', '王小明', '1130503', '1130605', '加班費1', '18', '00', '19', "
        "'30', '1290', '21.5', '趕貨')");
    執行(
        "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別, "
        "請假工時1, 請假工時2, 請假原因) "
        "VALUES ('1130503001', '1130503', '1130605', 'A01', '王小明', '事假', '12', '7.5', "
        "'家事')");
    for (const auto& e : 例) {
        出勤列印條件 c{.版面 = e.版面, .日起 = "1130501", .日末 = "1130531"};
        auto v = 載入版面(e.種類, c);
        const std::string 名稱 = v->objectName().toStdString();
        報表文件& d = v->執行();
        int 左 = -1;
        for (const auto& [名, 文] : e.標) {
            const auto t = d.頁(0).尋找(名);
            ASSERT_EQ(t.size(), 1) << 名稱 << " " << 名.toStdString();
            EXPECT_EQ(d.解析文字(*t[0]), 文) << 名稱 << " " << 名.toStdString();
            EXPECT_GT(t[0]->區域.left(), 左) << 名稱 << " " << 名.toStdString();
            左 = t[0]->區域.left();
        }
        左 = -1;
        for (int i = 0; i < e.欄.size(); ++i) {
            const QString& 名 = e.欄[i];
            const auto t = d.頁(0).尋找(名);
            ASSERT_FALSE(t.isEmpty()) << 名稱 << " " << 名.toStdString();
            EXPECT_GT(t[0]->區域.left(), 左) << 名稱 << " " << 名.toStdString();
            左 = t[0]->區域.left();
            if (i < e.寬.size()) {
                EXPECT_EQ(t[0]->區域.width(), e.寬[i]) << 名稱 << " " << 名.toStdString();
            }
        }
        const QStringList 問題 = 頁面問題(d.頁(0), &d);
        EXPECT_TRUE(問題.isEmpty()) << 名稱 << "\n" << 問題.join('\n').toStdString();
    }
}

TEST_F(出勤版面測試, 加班總表零時數空白) {
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 加班工時, "
        "加班工時2) VALUES "
        "('1130503001', 'A01', '王', '1130503', '1130605', '1.5', ''), "
        "('1130504001', 'A01', '王', '1130504', '1130605', '2', ''), "
        "('1130505001', 'B01', '李', '1130505', '1130605', '', '0.5'), "
        "('1130506001', 'C01', '陳', '1130506', '1130605', '0', '0')");
    出勤列印條件 c{.版面 = 2, .日起 = "1130501", .日末 = "1130531"};
    auto v = 出勤報表::建立(出勤種類::加班, c, "公司", 庫.連線字串());
    EXPECT_EQ(v->objectName(), "rpt加班總表");
    EXPECT_EQ(頁(*v, "txt員工代號")[0], QStringList({"A01", "B01"}));  // no hours: left out
    EXPECT_EQ(頁(*v, "txt加班工時")[0], QStringList({"3.50", ""}));
    EXPECT_EQ(頁(*v, "txt加班工時2")[0], QStringList({"", "0.50"}));
    auto& d = v->執行();
    EXPECT_EQ(d.文字(0, "txt件數"), "2 件");  // employees, not slips
    EXPECT_EQ(d.文字(0, "txt合計加班工時"), "3.50");
    EXPECT_EQ(d.文字(0, "txt合計加班工時2"), "0.50");
}

TEST_F(出勤版面測試, 請假確認單天時進位與發薪月份) {
    執行(
        "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別, "
        "請假工時1, 請假工時2) VALUES "
        "('1130503001', '1130503', '11305', 'A01', '王', '事假', '2', '5.5'), "
        "('1130504001', '1130504', '11305', 'A01', '王', '病假', '0', '4'), "
        "('1130505001', '1130505', '11305', 'B01', '李', '事假', '0', '16')");
    出勤列印條件 c{.版面 = 2, .日起 = "1130501", .日末 = ""};
    auto v = 出勤報表::建立(出勤種類::請假, c, "公司", 庫.連線字串());
    EXPECT_EQ(v->objectName(), "rpt請假確認單");
    const auto 群 = 頁(*v, "txt群組");
    ASSERT_EQ(群.size(), 1);
    EXPECT_EQ(群[0], QStringList({"發薪日期：113/05"}));
    EXPECT_EQ(頁(*v, "txt合計天")[0], QStringList({"3 天", "2 天"}));
    EXPECT_EQ(頁(*v, "txt合計時")[0], QStringList({"1.5 時", "0 時"}));
    // Code and name on the first line of each employee only.
    EXPECT_EQ(頁(*v, "txt員工代號")[0], QStringList({"A01", "", "B01"}));
}

TEST_F(出勤版面測試, 請假單一單一頁) {
    執行(
        "INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, 請假類別, "
        "請假工時1, 請假工時2) VALUES "
        "('1031108001', '1031108', '1031205', 'A01', '王', '事假', '1', '0'), "
        "('1031110001', '1031110', '1031205', 'A01', '王', '病假', '0', '4')");
    for (bool 點陣 : {true, false}) {
        出勤列印條件 c{.版面 = 0, .日起 = "1031101", .日末 = "1031130", .點陣 = 點陣};
        auto v = 出勤報表::建立(出勤種類::請假, c, "公司", 庫.連線字串());
        const auto 日 = 頁(*v, "txt日期");
        ASSERT_EQ(日.size(), 2);
        EXPECT_EQ(日[0], QStringList({"103 年 11 月 8 日   ( 六 )"}));
        EXPECT_EQ(日[1], QStringList({"103 年 11 月 10 日   ( 一 )"}));
        EXPECT_EQ(v->頁面().紙寬, 點陣 ? 12240 : 0);
        EXPECT_EQ(v->頁面().下邊界, 點陣 ? 0 : 5000);
        auto& d = v->執行();
        EXPECT_EQ(d.文字(0, "txt發薪日期"), "103/12/05");
        EXPECT_EQ(d.文字(0, "txt員工"), "A01　王");
        // The box's captions, top to bottom, and the signatures' box.
        int 上 = -1;
        for (const char* 名 :
             {"lbl員工", "lbl日期", "lbl請假類別", "lbl工時", "lbl請假原因", "lbl主管"}) {
            const auto t = d.頁(0).尋找(名);
            ASSERT_EQ(t.size(), 1) << 名;
            EXPECT_GT(t[0]->區域.top(), 上) << 名;
            上 = t[0]->區域.top();
        }
        EXPECT_EQ(d.文字(0, "lbl請假原因"), "說　　明");
        EXPECT_EQ(d.文字(0, "lbl審核"), "審　　核");
        EXPECT_FALSE(d.頁(0).含有("lbl請假人"));
    }
}

TEST_F(出勤版面測試, 特休明細表零天空白與合計) {
    執行(
        "INSERT INTO 員工資料 (員工代號, 員工姓名, 到職日期) VALUES ('A01', '甲', '1100301'), "
        "('A02', '乙', '1110401')");
    執行(
        "INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
        "('A01', '099', '10', '0', '10'), ('A02', '099', '7', '7', '0')");
    rpt特休明細表 v(特休明細::查詢("099", "", "", "0"), "099", "公司", 庫.連線字串());
    EXPECT_EQ(頁(v, "txt已休天數")[0], QStringList({"", "7"}));
    EXPECT_EQ(頁(v, "txt剩餘天數")[0], QStringList({"10", ""}));
    auto& d = v.執行();
    EXPECT_EQ(d.文字(0, "txt日期範圍"), "年　度：99 年");
    EXPECT_EQ(d.文字(0, "txt件數"), "2 件");
    EXPECT_EQ(d.文字(0, "txt合計特休天數"), "17");
    EXPECT_EQ(d.文字(0, "txt合計已休天數"), "7");
}

// The lateness detail list: an employee's slips of two pay dates in one run,
// by pay date first; the pay date printed, no slip number; minutes "#,##0"
// on the lines and in the 14 pt bold sum; the columns' captions and widths,
// 420-twip lines each with a rule under it.
TEST_F(出勤版面測試, 遲到明細表依發薪日期排序與欄位) {
    執行(
        "INSERT INTO 遲到資料 (遲到單號, 遲到日期, 發薪月份, 員工代號, 員工姓名, 遲到時間, 備註) "
        "VALUES "
        "('1130502001', '1130502', '1130705', 'A01', '王', '1227', '塞車'), "
        "('1130503001', '1130503', '1130605', 'A01', '王', '007', ''), "
        "('1130501001', '1130501', '1130605', 'A01', '王', '10', '')");
    出勤列印條件 c{.版面 = 0, .日起 = "1130501", .日末 = "1130531"};
    auto v = 出勤報表::建立(出勤種類::遲到, c, "公司", 庫.連線字串());
    ASSERT_EQ(v->objectName(), "rpt遲到明細表");
    EXPECT_EQ(頁(*v, "txt遲到日期")[0], QStringList({"113/05/01", "113/05/03", "113/05/02"}));
    EXPECT_EQ(頁(*v, "txt發薪日期")[0], QStringList({"113/06/05", "113/06/05", "113/07/05"}));
    EXPECT_EQ(頁(*v, "txt遲到時間")[0], QStringList({"10", "7", "1,227"}));
    auto& d = v->執行();
    EXPECT_EQ(d.文字(0, "txt群組"), "員工姓名：A01  王");
    EXPECT_EQ(d.文字(0, "txt合計分鐘"), "1,244");
    EXPECT_EQ(d.文字(0, "txt件數"), "3 件");
    const auto 合 = d.頁(0).尋找("txt合計分鐘");
    ASSERT_EQ(合.size(), 1);
    EXPECT_EQ(合[0]->字型.大小, 14);
    EXPECT_TRUE(合[0]->字型.粗體);
    EXPECT_FALSE(d.頁(0).含有("txt單號"));
    EXPECT_FALSE(d.頁(0).含有("lbl單號"));
    const struct {
        const char* 名稱;
        QString 標題;
        int 寬;
    } 欄[] = {{"發薪日期", "發薪日期", 1170},
              {"遲到日期", "遲到日期", 1170},
              {"遲到時間", "遲到時間(分)", 1620},
              {"備註", "備　　　　　　　　　　註", 5850}};
    for (const auto& e : 欄) {
        const QString 名 = QString::fromUtf8(e.名稱);
        EXPECT_EQ(d.文字(0, "lbl" + 名), e.標題) << e.名稱;
        const auto 格 = d.頁(0).尋找("txt" + 名);
        ASSERT_FALSE(格.isEmpty()) << e.名稱;
        EXPECT_EQ(格[0]->區域.width(), e.寬) << e.名稱;
    }
    // A rule under each of the three lines, 420 twips apart.
    const auto 線 = d.頁(0).尋找("lin明細");
    ASSERT_EQ(線.size(), 3);
    EXPECT_EQ(線[1]->線段.y1() - 線[0]->線段.y1(), 420);
    const auto 日 = d.頁(0).尋找("txt遲到日期");
    EXPECT_LT(日[0]->區域.top(), 線[0]->線段.y1());
}

// The lateness confirmation sheet: by pay date, then employee; code and name
// on a run's first line; the signature column captioned in the heading (no
// label in the footer); the sum without separators, 14 pt bold; 405-twip lines.
TEST_F(出勤版面測試, 遲到確認單欄位與合計) {
    執行(
        "INSERT INTO 遲到資料 (遲到單號, 遲到日期, 發薪月份, 員工代號, 員工姓名, 遲到時間, 備註) "
        "VALUES "
        "('1130502001', '1130502', '1130605', 'A01', '王', '1227', ''), "
        "('1130503001', '1130503', '1130605', 'A01', '王', '007', ''), "
        "('1130504001', '1130504', '1130605', 'B01', '李', '5', '')");
    出勤列印條件 c{.版面 = 1, .日起 = "1130501", .日末 = "1130531"};
    auto v = 出勤報表::建立(出勤種類::遲到, c, "公司", 庫.連線字串());
    ASSERT_EQ(v->objectName(), "rpt遲到確認單");
    EXPECT_EQ(頁(*v, "txt員工代號")[0], QStringList({"A01", "", "B01"}));
    EXPECT_EQ(頁(*v, "txt遲到時間")[0], QStringList({"1,227", "7", "5"}));
    EXPECT_EQ(頁(*v, "txt合計分鐘")[0], QStringList({"1234", "5"}));
    auto& d = v->執行();
    EXPECT_EQ(d.文字(0, "txt群組"), "發薪日期：113/06/05");
    EXPECT_EQ(d.文字(0, "lbl確認"), "確　　認");
    EXPECT_EQ(d.文字(0, "lbl遲到時間"), "遲到時間(分)");
    EXPECT_EQ(d.文字(0, "lbl備註"), "備　　　　　　註");
    EXPECT_EQ(d.頁(0).尋找("lbl確認").size(), 1);  // the heading only
    EXPECT_FALSE(d.頁(0).含有("txt單號"));
    const auto 合 = d.頁(0).尋找("txt合計分鐘");
    EXPECT_EQ(合[0]->字型.大小, 14);
    EXPECT_TRUE(合[0]->字型.粗體);
    const auto 日 = d.頁(0).尋找("txt遲到日期");
    ASSERT_EQ(日.size(), 3);
    EXPECT_EQ(日[1]->區域.top() - 日[0]->區域.top(), 405);
    const int 寬[] = {1080, 1440, 1170, 1440, 3600, 1440};
    const char* 名[] = {"lbl員工代號", "lbl員工姓名", "lbl遲到日期",
                        "lbl遲到時間", "lbl備註",     "lbl確認"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.頁(0).尋找(名[i])[0]->區域.width(), 寬[i]) << 名[i];
}

// Rows for the frame's layouts: A01 with 40 lines (more than a page), B01
// with 2, all of one pay date, in each of the three tables, each with a
// remark; every overtime slip has one part of 30 minutes.
void 填入出勤(const std::function<void(const QString&)>& 執行) {
    for (int i = 0; i < 42; ++i) {
        const QString 員工 = i < 40 ? "A01" : "B01";
        const QString 名 = i < 40 ? "王" : "李";
        const QString 日 = QString("11305%1").arg(i % 28 + 1, 2, 10, QChar('0'));
        const QString 號 = 日 + QString("%1").arg(i, 3, 10, QChar('0'));
        執行(
            QString(
                "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, "
                "類別, 開始時, 開始分, 結束時, 結束分, 加班時間, 加班工時, 類別2, 加班工時2, 備註) "
                "VALUES ('%1', '%2', '%3', '%4', '1130605', '加班費1', '18', '00', '18', "
                "'30', '30', '0.5', '加班費2', '', '趕貨')")
                .arg(號, 員工, 名, 日));
        執行(QString("INSERT INTO 遲到資料 (遲到單號, 遲到日期, 發薪月份, 員工代號, 員工姓名, "
                     "遲到時間, 備註) VALUES ('%1', '%4', '1130605', '%2', '%3', '5', '塞車')")
                 .arg(號, 員工, 名, 日));
        執行(QString("INSERT INTO 請假資料 (請假單號, 請假日期, 發薪月份, 員工代號, 員工姓名, "
                     "請假類別, 請假工時1, 請假工時2, 請假原因) VALUES ('%1', '%4', '1130605', "
                     "'%2', '%3', '事假', '0', '1', '家事')")
                 .arg(號, 員工, 名, 日));
    }
}

// The frame of every list, sheet and summary, read off pages with data: the
// heading (company 標楷體 20 pt, title 標楷體 18 pt, "頁　　次：",
// "印表日期：", 2280 twips down to the first line), the date range on the
// summary alone, the lines' height and rules, the footer's height, its
// count of lines reset by each footer, the sums 14 pt bold, the page
// numbers (per employee or pay date, through the report on the summary),
// and no text cut or overlapping on any page.
TEST_F(出勤版面測試, 版面框架) {
    填入出勤([&](const QString& sql) { 執行(sql); });
    const struct {
        出勤種類 種類;
        int 版面;
        QString 標題;
        const char* 首欄;  // the detail's first field
        int 明細高;
        bool 明細線;
        int 尾層, 尾高;
        QStringList 件數, 頁次;
        QStringList 合計;  // the footers' sums, one field
        const char* 合計欄;
    } 例[] = {
        // clang-format off
        {出勤種類::加班, 0, "加班明細表", "txt發薪日期", 420, true, 1, 495,
         {"40 件", "2 件"}, {"1", "2", "1"}, {"20.00", "1.00"}, "txt合計工時"},
        {出勤種類::加班, 1, "每日加班確認單", "txt加班日期", 405, false, 2, 525,
         {"40 件", "2 件"}, {"1", "2"}, {"1,200", "60"}, "txt合計分鐘"},
        {出勤種類::加班, 2, "加班總表", "txt員工代號", 420, true, 1, 480,
         {"2 件"}, {"1"}, {"21.00"}, "txt合計加班工時"},
        {出勤種類::請假, 1, "請假明細表", "txt發薪日期", 420, true, 1, 495,
         {"40 件", "2 件"}, {"1", "2", "1"}, {"5 天", "0 天"}, "txt合計天"},
        {出勤種類::請假, 2, "每日請假確認單", "txt請假日期", 405, false, 2, 525,
         {"40 件", "2 件"}, {"1", "2"}, {"0 時", "2 時"}, "txt合計時"},
        {出勤種類::遲到, 0, "遲到明細表", "txt發薪日期", 420, true, 1, 480,
         {"40 件", "2 件"}, {"1", "2", "1"}, {"200", "10"}, "txt合計分鐘"},
        {出勤種類::遲到, 1, "每日遲到確認單", "txt遲到日期", 405, false, 2, 510,
         {"40 件", "2 件"}, {"1", "2"}, {"200", "10"}, "txt合計分鐘"},
        // clang-format on
    };
    for (const auto& e : 例) {
        出勤列印條件 c{.版面 = e.版面, .日起 = "1130501", .日末 = ""};
        auto v = 載入版面(e.種類, c, "測試公司");
        const std::string 名稱 = v->objectName().toStdString();
        報表文件& d = v->執行();
        const QStringList 缺失 = 文件版面缺失(d);
        EXPECT_TRUE(缺失.isEmpty()) << 名稱 << "\n" << 缺失.join('\n').toStdString();
        QStringList 件數, 頁次, 合計;
        for (int i = 0; i < d.頁數(); ++i) {
            const 報表頁& p = d.頁(i);
            const QStringList 問題 = 頁面問題(p, &d) + 版面檢查::頁面間距問題(p, &d, 60);
            EXPECT_TRUE(問題.isEmpty()) << 名稱 << " page " << i + 1 << "\n"
                                        << 問題.join('\n').toStdString();
            for (const auto* x : p.尋找("txt件數")) 件數 << d.解析文字(*x);
            for (const auto* x : p.尋找("txt頁次")) 頁次 << d.解析文字(*x);
            for (const auto* x : p.尋找(e.合計欄)) {
                合計 << d.解析文字(*x);
                EXPECT_EQ(x->字型.大小, 14) << 名稱;
                EXPECT_TRUE(x->字型.粗體) << 名稱;
            }
            // The heading on every page; the range on the summary's alone.
            EXPECT_EQ(p.文字("txt公司名稱"), "測試公司") << 名稱;
            EXPECT_EQ(p.文字("lbl標題"), e.標題) << 名稱;
            EXPECT_EQ(p.含有("lbl日期"), e.版面 == 2 && e.種類 == 出勤種類::加班) << 名稱;
            EXPECT_FALSE(p.含有("txt日期範圍")) << 名稱;
        }
        EXPECT_EQ(件數, e.件數) << 名稱;
        EXPECT_EQ(頁次, e.頁次) << 名稱;
        EXPECT_EQ(合計, e.合計) << 名稱;

        const 報表頁& p = d.頁(0);
        const auto 公司 = p.尋找("txt公司名稱");
        ASSERT_EQ(公司.size(), 1) << 名稱;
        EXPECT_EQ(公司[0]->字型.名稱, "標楷體") << 名稱;
        EXPECT_EQ(公司[0]->字型.大小, 20) << 名稱;
        const auto 題 = p.尋找("lbl標題");
        ASSERT_EQ(題.size(), 1) << 名稱;
        EXPECT_EQ(題[0]->字型.名稱, "標楷體") << 名稱;
        EXPECT_EQ(題[0]->字型.大小, 18) << 名稱;
        EXPECT_EQ(p.文字("lbl頁次"), "頁　　次：") << 名稱;
        EXPECT_EQ(p.文字("lbl印表日期"), "印表日期：") << 名稱;
        const auto 首 = p.尋找(e.首欄);
        ASSERT_GE(首.size(), 2) << 名稱;
        EXPECT_EQ(首[0]->字型.大小, 12) << 名稱;
        // The heading's 2280 twips from the top margin, the field 60 down its line.
        EXPECT_EQ(首[0]->區域.top(), 400 + 2280 + 60) << 名稱;
        EXPECT_EQ(首[1]->區域.top() - 首[0]->區域.top(), e.明細高) << 名稱;
        EXPECT_EQ(p.尋找("lin明細").size(), e.明細線 ? 首.size() : 0) << 名稱;
        EXPECT_EQ(v->群組尾(e.尾層)->高度, e.尾高) << 名稱;
    }
}

// A sheet's employee footer stands between the employee's last line and the
// next employee's first: its height apart from the line's.
TEST_F(出勤版面測試, 確認單合計高度) {
    執行(
        "INSERT INTO 遲到資料 (遲到單號, 遲到日期, 發薪月份, 員工代號, 員工姓名, 遲到時間) VALUES "
        "('1130502001', '1130502', '1130605', 'A01', '王', '5'), "
        "('1130503001', '1130503', '1130605', 'B01', '李', '5')");
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 加班時間, "
        "加班工時, 類別2, 加班工時2) VALUES "
        "('1130502001', 'A01', '王', '1130502', '1130605', '加班費1', '30', '0.5', '加班費2', ''), "
        "('1130503001', 'B01', '李', '1130503', '1130605', '加班費1', '30', '0.5', '加班費2', '')");
    const struct {
        出勤種類 種類;
        const char* 欄;
        int 距;
    } 例[] = {{出勤種類::加班, "txt加班日期", 405 + 525},
              {出勤種類::遲到, "txt遲到日期", 405 + 510}};
    for (const auto& e : 例) {
        出勤列印條件 c{.版面 = 1, .日起 = "1130501", .日末 = "1130531"};
        auto v = 載入版面(e.種類, c);
        const auto 日 = v->執行().頁(0).尋找(e.欄);
        ASSERT_EQ(日.size(), 2) << e.欄;
        EXPECT_EQ(日[1]->區域.top() - 日[0]->區域.top(), e.距) << e.欄;
    }
}

// The summary: one group for the report, its pages numbered 1, 2, 3 through,
// the footer on the last page with every employee counted; the range on
// every page, an empty end shown as 999/99/99.
TEST_F(出勤版面測試, 加班總表頁次連續與日期範圍) {
    QStringList 列;
    for (int i = 1; i <= 70; ++i)
        列 << QString("('1130503%1', 'E%2', '員工', '1130503', '1130605', '1', '0.25')")
                  .arg(i, 3, 10, QChar('0'))
                  .arg(i, 3, 10, QChar('0'));
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 加班工時, "
        "加班工時2) VALUES " +
        列.join(", "));
    for (const QString& 末 : {QString(), QString("1130531")}) {
        出勤列印條件 c{.版面 = 2, .日起 = "1130501", .日末 = 末};
        auto v = 出勤報表::建立(出勤種類::加班, c, "公司", 庫.連線字串());
        const auto 頁次 = 頁(*v, "txt頁次");
        ASSERT_EQ(頁次.size(), 3);
        EXPECT_EQ(頁次, QVector<QStringList>({{"1"}, {"2"}, {"3"}}));
        auto& d = v->執行();
        for (int i = 0; i < d.頁數(); ++i) {
            EXPECT_EQ(d.文字(i, "lbl日期"), "加班日期：");
            EXPECT_EQ(d.文字(i, "txt日期_起"), "113/05/01");
            EXPECT_EQ(d.文字(i, "lbl至"), "～");
            EXPECT_EQ(d.文字(i, "txt日期_末"), 末.isEmpty() ? "999/99/99" : "113/05/31");
            EXPECT_EQ(d.頁(i).含有("txt件數"), i == 2);
        }
        EXPECT_EQ(d.文字(2, "txt件數"), "70 件");
        EXPECT_EQ(d.文字(2, "txt合計加班工時"), "70.00");
        EXPECT_EQ(d.文字(2, "txt合計加班工時2"), "17.50");
    }
}

// The confirmation sheet's run goes on over a page break: an employee's
// lines continued on the next page of the pay date show no code; the next
// employee's first line shows it again.
TEST_F(出勤版面測試, 確認單跨頁不重複員工) {
    填入出勤([&](const QString& sql) { 執行(sql); });
    出勤列印條件 c{.版面 = 1, .日起 = "1130501", .日末 = ""};
    auto v = 出勤報表::建立(出勤種類::遲到, c, "公司", 庫.連線字串());
    const auto 代號 = 頁(*v, "txt員工代號");
    ASSERT_EQ(代號.size(), 2);
    EXPECT_EQ(代號[0].value(0), "A01");
    EXPECT_EQ(代號[0].count("A01"), 1);
    EXPECT_EQ(代號[1].value(0), "");
    EXPECT_EQ(代號[1].count("B01"), 1);
    EXPECT_EQ(代號[0].size() + 代號[1].size(), 42);
}

// The detail list's hours total follows the minutes, with thousands
// separators on a large total.
TEST_F(出勤版面測試, 加班明細表工時合計千分位) {
    執行(
        "INSERT INTO 加班資料 (加班單號, 員工代號, 員工姓名, 加班日期, 發薪月份, 類別, 加班時間, "
        "加班工時, 類別2, 加班工時2) VALUES "
        "('1130502001', 'A01', '王', '1130502', '1130605', '加班費1', '90000', '1', '加班費2', "
        "''), "
        "('1130503001', 'A01', '王', '1130503', '1130605', '加班費1', '-30', '1', '加班費2', '')");
    出勤列印條件 c{.版面 = 0, .日起 = "1130501", .日末 = "1130531"};
    auto v = 載入版面(出勤種類::加班, c);
    auto& d = v->執行();
    EXPECT_EQ(d.文字(0, "txt合計分鐘"), "89,970");
    EXPECT_EQ(d.文字(0, "txt合計工時"), "1,499.50");
}

}  // namespace
