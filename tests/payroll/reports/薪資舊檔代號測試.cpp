// An older file whose employee codes, pay dates and slip numbers carry
// blanks before or after them, upgraded: every slip joins its employee, so
// the bank file pays it under its name, the salary reports name it and the
// payslip print's range finds it; codes whose trim another record already
// holds keep both records; the bank file names every slip it cannot pay
// (no employee on record, an employee paid twice on the date).

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "data/資料模型.h"
#include "payroll/payslip/發薪資料庫.h"
#include "payroll/reports/薪資報表陳述.h"
#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace {

class 舊檔代號 : public ::testing::Test {
  protected:
    void SetUp() override {
        QList<資料模型::遷移> 舊;
        for (const auto& m : 資料模型::全部遷移())
            if (m.版本 < 820) 舊 << m;
        資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
        資料庫連線 cn(cs);
        // Employees: E01 saved again since (trimmed) while its slips kept
        // the blank, E03 with a blank before it, E02 twice (the older record
        // kept a blank), E04 as a new file has it.
        cn.執行(
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 轉帳帳號, 身份證號) VALUES "
            "('E01', '王小明', '12345678901', 'A123456789'), (' E03', '陳三', '333', 'C1'), "
            "('E02', '李二', '222', 'B1'), ('E02 ', '李二舊', '999', 'B2'), "
            "('E04', '林四', '444', 'D1')");
        const auto 單 = [&](const char* 號, const char* 月, const char* 代, const char* 實發) {
            cn.執行(
                "INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 實發金額) VALUES (?, ?, ?, ?)",
                {號, 月, 代, 實發});
        };
        單("1130305E01 ", "1130305", "E01 ", "36500");
        單("1130305E03", " 1130305", " E03", "1000");
        單("1130305E04", "1130305", "E04", "100");
        // A second slip of E04 on one pay date, its number kept a blank.
        單("1130405E04", "1130405", "E04", "100");
        單("1130405E04 ", "1130405", "E04 ", "50");
        // The older E02's slip and the newer E02's on one pay date.
        單("1130505E02", "1130505", "E02", "500");
        單("1130505E02 ", "1130505", "E02 ", "600");
        // A slip whose employee is in no record.
        單("1130605Z9 ", "1130605", "Z9 ", "70");
        // Attendance under the padded code and pay date.
        cn.執行(
            "INSERT INTO 加班資料 (加班單號, 員工代號, 發薪月份, 加班日期, 加班時間, 加班時間2) "
            "VALUES "
            "('1130301001 ', 'E01 ', '1130305 ', '1130301', '60', '0')");
        cn.執行(
            "INSERT INTO 遲到資料 (遲到單號, 員工代號, 發薪月份, 遲到日期, 遲到時間) VALUES "
            "('1130302001', 'E01', '1130305', '1130302', '5'), "
            "('1130302001 ', ' E01', '1130305', '1130302', '7')");
        cn.執行(
            "INSERT INTO 請假資料 (請假單號, 員工代號, 發薪月份, 請假日期, 請假類別, 請假工時1, "
            "請假工時2) "
            "VALUES ('1130303001', 'E01  ', ' 1130305', '1130303 ', '事假', '1', '0')");
        // The employees' lists.
        cn.執行(
            "INSERT INTO 員工特休 (員工代號, 年度, 特休天數, 已休天數, 剩餘天數) VALUES "
            "('E01 ', '113 ', '7', '1', '6')");
        cn.執行(
            "INSERT INTO 員工家庭 (員工代號, 序, 姓名) VALUES ('E01 ', 1, '甲'), ('E01', 1, '乙'), "
            "(' E03', 2, '丙')");
        cn.執行("INSERT INTO 員工學歷 (員工代號, 序, 學校名稱) VALUES ('E02 ', 1, '舊校')");
    }

    // Up to the version before padded twins got codes of their own (0940):
    // the trims of 0820 as the readers met them.
    void 升級() {
        資料庫::清空連線池(cs);
        QList<資料模型::遷移> 至;
        for (const auto& m : 資料模型::全部遷移())
            if (m.版本 < 940) 至 << m;
        資料模型::準備資料庫(db.檔案(), db.密碼(), 至);
    }

    QStringList 列(const QString& sql) {
        資料庫連線 cn(cs);
        QStringList r;
        for (auto rs = cn.查詢(sql); !rs.eof(); rs.MoveNext()) {
            QStringList 欄;
            for (int i = 0; i < rs.欄位數(); ++i) 欄 << rs.文字(i);
            r << 欄.join('|');
        }
        return r;
    }

    QStringList 問題(const 薪資媒體檔::匯出結果& r) {
        QStringList 行;
        for (const auto& p : r.問題) 行 << p.員工代號 + '|' + p.欄位 + '|' + p.值 + '|' + p.原因;
        行.sort();  // one code's slips come in no set order
        return 行;
    }

    暫存資料庫 db{false};
    QString cs = db.連線字串();
    QTemporaryDir 夾;
    QString 路徑 = QDir(夾.path()).filePath(薪資媒體檔::檔名());
};

TEST_F(舊檔代號, 升級後銀行檔付給每張薪資單) {
    // As the older file reads, E01's 36,500 finds no employee: named by its
    // code as stored and the code on record it differs from by blanks, and
    // E03's 1,000 under its padded pay date by the date as stored: neither
    // left out of the file without a word.
    const auto 前 = 薪資媒體檔::匯出(cs, "1130305", "1", 路徑);
    ASSERT_EQ(前.狀態, 薪資媒體檔::匯出結果::資料不符);
    EXPECT_EQ(問題(前), (QStringList{"E01|員工代號|E01 |" + 薪資媒體檔::空白不符訊息("E01"),
                                    "E03|薪資月份| 1130305|" + 薪資媒體檔::日期空白訊息()}));

    升級();
    const auto r = 薪資媒體檔::匯出(cs, "1130305", "1", 路徑);
    ASSERT_EQ(r.狀態, 薪資媒體檔::匯出結果::完成) << 問題(r).join('\n').toStdString();
    EXPECT_EQ(r.筆數, 3);
    const auto 列 = 薪資媒體檔::讀取(cs, "1130305", "1");
    QStringList 誰;
    for (const auto& x : 列)
        誰 << x.員工代號 + ' ' + x.員工姓名 + ' ' + x.轉帳帳號 + ' ' + x.實發金額;
    EXPECT_EQ(
        誰, QStringList({"E01 王小明 12345678901 36500", "E03 陳三 333 1000", "E04 林四 444 100"}));
}

// After the upgrade an older station (or a hand edit) stores a pay date with
// blanks around it: the bank file of the date names the slip as stored, not
// leaving its pay out with success; the other slips alone write no file.
TEST_F(舊檔代號, 升級後有空白的發薪日期在該日銀行檔中列出) {
    升級();
    {
        資料庫連線 cn(cs);
        cn.執行("INSERT INTO 員工資料 (員工代號, 員工姓名, 轉帳帳號, 身份證號) VALUES "
                "('E05', '周五', '555', 'E1'), ('E06', '吳六', '666', 'F1')");
        cn.執行("INSERT INTO 發薪資料 (薪資單號, 薪資月份, 員工代號, 實發金額) VALUES "
                "('1130305E05', '1130305 ', 'E05', '200'), ('1130305E06', ' 1130305', 'E06', '300'), "
                "('11303050E06', '11303050', 'E06', '1')");
    }
    const auto r = 薪資媒體檔::匯出(cs, "1130305", "1", 路徑);
    ASSERT_EQ(r.狀態, 薪資媒體檔::匯出結果::資料不符);
    EXPECT_EQ(問題(r), (QStringList{"E05|薪資月份|1130305 |" + 薪資媒體檔::日期空白訊息(),
                                   "E06|薪資月份| 1130305|" + 薪資媒體檔::日期空白訊息()}));
    EXPECT_FALSE(QFile::exists(路徑));
}

TEST_F(舊檔代號, 銀行檔列出無法付款的薪資單) {
    升級();
    using 結果 = 薪資媒體檔::匯出結果;
    struct 例 {
        const char* 日期;
        const char* 模式;
        QStringList 問題;
    } 表[] = {
        // The second slip kept its padded number: both are named.
        {"1130405",
         "1",
         {"E04|薪資單號|1130405E04 |" + 薪資媒體檔::重複訊息(),
          "E04|薪資單號|1130405E04|" + 薪資媒體檔::重複訊息()}},
        // Two records of one code, each with its slip: both named.
        {"1130505",
         "0",
         {"E02|薪資單號|1130505E02 |" + 薪資媒體檔::重複訊息(),
          "E02|薪資單號|1130505E02|" + 薪資媒體檔::重複訊息()}},
        // No employee on record: named in the file of every account mode.
        {"1130605", "1", {"Z9|員工代號|Z9|" + 薪資媒體檔::無員工訊息()}},
        {"1130605", "2", {"Z9|員工代號|Z9|" + 薪資媒體檔::無員工訊息()}},
        {"1130605", "0", {"Z9|員工代號|Z9|" + 薪資媒體檔::無員工訊息()}},
    };
    for (const auto& e : 表) {
        SCOPED_TRACE(std::string(e.日期) + " " + e.模式);
        const 結果 r = 薪資媒體檔::匯出(cs, e.日期, e.模式, 路徑);
        EXPECT_EQ(r.狀態, 結果::資料不符);
        EXPECT_EQ(問題(r), e.問題);
    }
    const 結果 r = 薪資媒體檔::匯出(cs, "1130605", "1", 路徑);
    EXPECT_EQ(
        薪資媒體檔::不符說明(r.問題),
        "下列資料無法寫入媒體檔，未產生檔案:\nZ9  員工代號：「Z9」，" + 薪資媒體檔::無員工訊息());
    EXPECT_FALSE(QFile::exists(路徑));
}

TEST_F(舊檔代號, 升級後報表與薪資單列印找到員工) {
    升級();
    資料庫連線 cn(cs);
    // The payslip print's range from the first to the last code on record.
    const auto 員工 = 發薪資料庫::全部員工(cn);
    ASSERT_FALSE(員工.isEmpty());
    EXPECT_EQ(員工.first().first, "E01");
    const 薪資報表::狀況條件 c{"1130305", "1130305", 員工.first().first, 員工.last().first};
    const 語法 月 = 薪資報表::月報陳述(c).查詢語法();
    QStringList 月報;
    for (auto rs = cn.查詢(月.sql, 月.參數); !rs.eof(); rs.MoveNext())
        月報 << rs.文字("員工代號") + ' ' + rs.文字("員工姓名");
    EXPECT_EQ(月報, QStringList({"E01 王小明", "E03 陳三", "E04 林四"}));
    EXPECT_TRUE(發薪資料庫::列印資料(cs, 發薪資料庫::整理範圍({"1130305", "1130305", "E01", "E01"}))
                    .RecordCount() == 1);
    // The yearly summary names each employee; the older E02 stays apart.
    const auto 年 = 薪資報表::年報陳述({"1130301", "1130531", "", ""});
    const 語法 年語法 = 年.查詢語法();
    QStringList 年報;
    for (auto rs = cn.查詢(年語法.sql, 年語法.參數); !rs.eof(); rs.MoveNext())
        年報 << rs.文字("員工代號") + ' ' + rs.文字("員工姓名") + ' ' + rs.文字("實發金額");
    EXPECT_EQ(年報, QStringList({"E01 王小明 36500", "E02 李二 500", "E02  李二舊 600",
                                 "E03 陳三 1000", "E04 林四 250"}));
    // The attendance of the pay date is E01's.
    const auto a = 發薪資料庫::讀取出勤(cn, "E01", "1130305");
    EXPECT_EQ(a.加班1分, 60);
    EXPECT_EQ(a.遲到筆數, 2);
    EXPECT_EQ(a.請假日[0], 1);
}

TEST_F(舊檔代號, 去空白不合併任何兩筆) {
    升級();
    EXPECT_EQ(列("SELECT 員工代號 FROM 員工資料 ORDER BY 員工代號"),
              QStringList({"E01", "E02", "E02 ", "E03", "E04"}));
    EXPECT_EQ(
        列("SELECT 薪資單號, 薪資月份, 員工代號 FROM 發薪資料 ORDER BY 薪資單號"),
        QStringList({"1130305E01|1130305|E01", "1130305E03|1130305|E03", "1130305E04|1130305|E04",
                     "1130405E04|1130405|E04", "1130405E04 |1130405|E04", "1130505E02|1130505|E02",
                     "1130505E02 |1130505|E02 ", "1130605Z9|1130605|Z9"}));
    EXPECT_EQ(列("SELECT 遲到單號, 員工代號 FROM 遲到資料 ORDER BY 遲到單號"),
              QStringList({"1130302001|E01", "1130302001 |E01"}));
    EXPECT_EQ(列("SELECT 加班單號, 員工代號, 發薪月份 FROM 加班資料"),
              QStringList({"1130301001|E01|1130305"}));
    EXPECT_EQ(列("SELECT 請假單號, 員工代號, 發薪月份, 請假日期 FROM 請假資料"),
              QStringList({"1130303001|E01|1130305|1130303"}));
    EXPECT_EQ(列("SELECT 員工代號, 年度, 已休天數 FROM 員工特休"), QStringList({"E01|113|1"}));
    EXPECT_EQ(列("SELECT 員工代號, 序, 姓名 FROM 員工家庭 ORDER BY 姓名"),
              QStringList({"E03|2|丙", "E01|1|乙", "E01 |1|甲"}));
    EXPECT_EQ(列("SELECT 員工代號 FROM 員工學歷"), QStringList({"E02 "}));
}

}  // namespace
