// The bank media file: golden records (names of 3, 4 and 2+2 characters,
// accounts of 11 characters, net pay 0 and of 13 digits), the refusal of
// every value the record cannot carry (listing each employee), the account
// modes, no rows touching nothing, a failed write keeping the old file, a
// write killed at any moment leaving the old file or the new one whole, and
// two runs giving the same bytes.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "payroll/reports/薪資轉帳媒體檔.h"
#include "platform/system/系統.h"
#include "薪資報表夾具.h"

using namespace 薪資媒體檔;
using namespace 薪資夾具;

namespace {

QByteArray 讀檔(const QString& p) {
    QFile f(p);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void 寫檔(const QString& p, const QByteArray& b) {
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// A record built by hand from the bank's layout, the name already in Big5.
QByteArray 記錄(const char* 帳號11, const char* 身份證10, const char* 金額15, const char* 日期8,
                const QByteArray& 姓名8) {
    QByteArray r = QByteArray("1797") + QByteArray(10, ' ') + 帳號11 + 身份證10 + "2" + 金額15 +
                   "238" + "31" + "  " + 日期8 + 姓名8 + " " + "\r\n";
    EXPECT_EQ(r.size(), 77);
    return r;
}

TEST(薪資媒體檔組成, 標準位元組) {
    const QVector<轉帳列> 列{
        {"A01", "王小明", "12345678901", "A123456789", "35000"},
        {"A02", "歐陽美玲", "123", "B2", "0"},
        {"A03", "李小Jo", "00000000001", "", "1234567890123"},
        {"A04", "陳大", "9", "C1", ""},
    };
    const 組成結果 r = 組成(列, "1120105");
    ASSERT_TRUE(r.問題.isEmpty());
    // The names as the bank reads them: Big5, two bytes a character.
    QByteArray 預期;
    預期 += 記錄("12345678901", "A123456789", "000000003500000", "01120105",
                 QByteArray("\xA4\xFD\xA4\x70\xA9\xFA  ", 8));  // 王小明
    預期 += 記錄("123        ", "B2        ", "000000000000000", "01120105",
                 QByteArray("\xBC\xDA\xB6\xA7\xAC\xFC\xAC\xC2", 8));  // 歐陽美玲
    預期 += 記錄("00000000001", "          ", "123456789012300", "01120105",
                 QByteArray("\xA7\xF5\xA4\x70Jo  ", 8));  // 李小Jo
    預期 += 記錄("9          ", "C1        ", "000000000000000", "01120105",
                 QByteArray("\xB3\xAF\xA4\x6A    ", 8));  // 陳大
    EXPECT_EQ(r.位元組, 預期);
    EXPECT_FALSE(r.位元組.startsWith("\xEF\xBB\xBF"));
}

TEST(薪資媒體檔組成, 無法寫入的值全數列出) {
    struct 例 {
        const char* 名;
        轉帳列 列;
        QString 欄位;
    } 表[] = {
        {"account of 12", {"B01", "甲", "123456789012", "A1", "1"}, "轉帳帳號"},
        {"no account", {"B02", "乙", "", "A1", "1"}, "轉帳帳號"},
        {"account not ASCII", {"B03", "丙", "帳號1", "A1", "1"}, "轉帳帳號"},
        {"ID of 11", {"B04", "丁", "1", "A1234567890", "1"}, "身份證號"},
        {"net pay of 14 digits", {"B05", "戊", "1", "A1", "12345678901234"}, "實發金額"},
        {"negative", {"B06", "己", "1", "A1", "-200"}, "實發金額"},
        {"decimal", {"B07", "庚", "1", "A1", "35000.5"}, "實發金額"},
        {"not a number", {"B08", "辛", "1", "A1", "abc"}, "實發金額"},
        {"five characters", {"B09", "歐陽大小明", "1", "A1", "1"}, "員工姓名"},
        {"outside Big5", {"B10", "王😀", "1", "A1", "1"}, "員工姓名"},
        {"line break", {"B11", "王\r\n1797", "1", "A1", "1"}, "員工姓名"},
        {"tab", {"B12", "王\t明", "1", "A1", "1"}, "員工姓名"},
    };
    QVector<轉帳列> 全部{{"A01", "好", "1", "A1", "1"}};
    for (const auto& e : 表) {
        SCOPED_TRACE(e.名);
        const 組成結果 r = 組成({e.列}, "1120105");
        EXPECT_TRUE(r.位元組.isEmpty());
        ASSERT_EQ(r.問題.size(), 1);
        EXPECT_EQ(r.問題[0].員工代號, e.列.員工代號);
        EXPECT_EQ(r.問題[0].欄位, e.欄位);
        全部 << e.列;
    }
    // One refusal lists every employee at fault; the good one writes nothing.
    const 組成結果 r = 組成(全部, "1120105");
    EXPECT_TRUE(r.位元組.isEmpty());
    EXPECT_EQ(r.問題.size(), int(std::size(表)));
    EXPECT_TRUE(不符說明(r.問題).contains("B06 己 實發金額：「-200」"));

    // The file of the employees without an account: an empty account is 11
    // blanks; one that cannot be written is still refused.
    const 組成結果 無 = 組成({{"C01", "陳無", "", "C1", "1000"}}, "1120105", false);
    ASSERT_TRUE(無.問題.isEmpty());
    EXPECT_EQ(無.位元組, 記錄("           ", "C1        ", "000000000100000", "01120105",
                              QByteArray("\xB3\xAF\xB5\x4C    ", 8)));  // 陳無
    const 組成結果 長 = 組成({表[0].列}, "1120105", false);
    ASSERT_EQ(長.問題.size(), 1);
    EXPECT_EQ(長.問題[0].欄位, "轉帳帳號");

    for (const char* 日期 : {"11201", "112010", "11201055", "112a105"}) {
        SCOPED_TRACE(日期);
        const 組成結果 d = 組成({全部.first()}, 日期);
        ASSERT_EQ(d.問題.size(), 1);
        EXPECT_EQ(d.問題[0].欄位, "發薪日期");
    }
}

class 薪資媒體檔匯出 : public ::testing::Test {
  protected:
    void SetUp() override {
        員工(cs, "A01", "王小明", "12345678901", "A123456789");
        員工(cs, "A02", "李大華", "22", "B1");
        員工(cs, "A03", "陳無", QVariant(), "C1");
        薪資單(cs, "1120105", "A02", {{"實發金額", "200"}});
        薪資單(cs, "1120105", "A01", {{"實發金額", "35000"}});
        薪資單(cs, "1120205", "A01", {{"實發金額", "35000"}});
        薪資單(cs, "1120205", "A03", {{"實發金額", "1000"}});
        路徑 = QDir(夾.path()).filePath(檔名());
    }
    暫存資料庫 db;
    QString cs = db.連線字串();
    QTemporaryDir 夾;
    QString 路徑;
};

TEST_F(薪資媒體檔匯出, 依帳號模式) {
    struct 例 {
        const char* 名;
        QString 日期, 模式;
        匯出結果::種類 狀態;
        QStringList 有問題的;
        int 筆數;
    } 表[] = {
        {"with account", "1120105", "1", 匯出結果::完成, {}, 2},
        {"all, every one with account", "1120105", "0", 匯出結果::完成, {}, 2},
        {"all, one without", "1120205", "0", 匯出結果::資料不符, {"A03"}, 0},
        {"without account", "1120205", "2", 匯出結果::完成, {}, 1},
        {"without account, none", "1120105", "2", 匯出結果::查無資料, {}, 0},
        {"no slip on the date", "1120305", "1", 匯出結果::查無資料, {}, 0},
    };
    for (const auto& e : 表) {
        SCOPED_TRACE(e.名);
        寫檔(路徑, "OLD");
        const 匯出結果 r = 匯出(cs, e.日期, e.模式, 路徑);
        EXPECT_EQ(r.狀態, e.狀態);
        EXPECT_EQ(r.筆數, e.筆數);
        QStringList 誰;
        for (const auto& p : r.問題) 誰 << p.員工代號;
        EXPECT_EQ(誰, e.有問題的);
        if (e.狀態 == 匯出結果::完成)
            EXPECT_EQ(讀檔(路徑).size(), 77 * e.筆數);
        else
            EXPECT_EQ(讀檔(路徑), "OLD");  // refused or empty: the old file stays
    }
    // Without an account: the record carries 11 blanks where the account goes.
    ASSERT_EQ(匯出(cs, "1120205", "2", 路徑).狀態, 匯出結果::完成);
    EXPECT_EQ(讀檔(路徑).mid(14, 11), QByteArray(11, ' '));
    EXPECT_EQ(讀檔(路徑).mid(36, 15), "000000000100000");
    // The records in code order, the pay date as handed over.
    ASSERT_EQ(匯出(cs, "1120105", "1", 路徑).狀態, 匯出結果::完成);
    const QByteArray b = 讀檔(路徑);
    EXPECT_EQ(b.mid(14, 11), "12345678901");
    EXPECT_EQ(b.mid(77 + 14, 11), "22         ");
    EXPECT_EQ(b.mid(77 + 36, 15), "000000000020000");
}

TEST_F(薪資媒體檔匯出, 兩次相同位元組) {
    ASSERT_EQ(匯出(cs, "1120105", "0", 路徑).狀態, 匯出結果::完成);
    const QByteArray 第一次 = 讀檔(路徑);
    ASSERT_EQ(匯出(cs, "1120105", "0", 路徑).狀態, 匯出結果::完成);
    EXPECT_EQ(讀檔(路徑), 第一次);
    // Only the file itself is left in the folder: no temporary file.
    EXPECT_EQ(QDir(夾.path()).entryList(QDir::Files), QStringList{檔名()});
}

TEST_F(薪資媒體檔匯出, 寫入失敗保留舊檔) {
    // A folder that is a file: the temporary file cannot be made.
    const QString 檔夾 = QDir(夾.path()).filePath("not-a-folder");
    寫檔(檔夾, "x");
    匯出結果 r = 匯出(cs, "1120105", "1", 檔夾 + "/" + 檔名());
    EXPECT_EQ(r.狀態, 匯出結果::寫入失敗);
    // The message names the folder that is missing.
    EXPECT_EQ(r.錯誤, "資料夾不存在：" + QDir::toNativeSeparators(檔夾));
    EXPECT_EQ(讀檔(檔夾), "x");

    // The target is a folder: the rename fails and the folder stays as it was.
    ASSERT_TRUE(QDir(夾.path()).mkdir(檔名()));
    r = 匯出(cs, "1120105", "1", 路徑);
    EXPECT_EQ(r.狀態, 匯出結果::寫入失敗);
    EXPECT_TRUE(r.錯誤.contains(QDir::toNativeSeparators(路徑))) << r.錯誤.toStdString();
    EXPECT_TRUE(QFileInfo(路徑).isDir());
    EXPECT_EQ(QDir(夾.path()).entryList(QDir::Files), QStringList{"not-a-folder"});
}

// A workstation killed while it writes the file (before, during or after
// the write, the sync and the rename): the file is the old one or the new
// one, whole, every time; never a part of the new one.
TEST(薪資媒體檔寫入, 中途終止留下舊檔或完整新檔) {
    QTemporaryDir 夾;
    const QString 路徑 = QDir(夾.path()).filePath(檔名());
    const QByteArray 舊(200 * 77, 'A'), 新(60000 * 77, 'B');  // 4.6 MB: a write of some length
    // -1: not killed, the write runs to its end.
    for (const int 微秒 : {0, 50, 200, 500, 1000, 2000, 4000, 8000, 16000, 32000, -1}) {
        寫檔(路徑, 舊);
        int 管[2];
        ASSERT_EQ(::pipe(管), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(管[0]);
            const char c = 'x';
            if (::write(管[1], &c, 1) != 1) ::_exit(2);
            ::_exit(寫入(路徑, 新, nullptr) ? 0 : 1);
        }
        ::close(管[1]);
        char c = 0;
        ASSERT_EQ(::read(管[0], &c, 1), 1);
        ::close(管[0]);
        if (微秒 >= 0) {
            ::usleep(useconds_t(微秒));
            ::kill(pid, SIGKILL);
        }
        int 狀態 = 0;
        ASSERT_EQ(::waitpid(pid, &狀態, 0), pid);
        if (微秒 < 0) EXPECT_TRUE(WIFEXITED(狀態) && WEXITSTATUS(狀態) == 0);
        const QByteArray 現 = 讀檔(路徑);
        EXPECT_TRUE(現 == 舊 || 現 == 新) << 微秒 << " us: " << 現.size() << " bytes";
        if (微秒 < 0) EXPECT_EQ(現, 新);
    }
}

}  // namespace
