#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include "DBF測試檔.h"
#include "masters/convert/客戶轉檔.h"
#include "masters/convert/轉檔執行.h"
#include "platform/legacy/文字編碼.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "support/查詢計畫.h"
#include "support/測試庫.h"

using namespace 客戶轉檔;

namespace {

const QVector<DBF測試欄> 客戶欄 = {
    {"CUST", 12}, {"NAME"},     {"COMPANY", 120}, {"DATE", 8, 'D'}, {"PAY"},  {"NAM1"},
    {"NAM2"},     {"RATE"},     {"TEL1"},         {"TEL2"},         {"DAY", 2}, {"TEL3"},
    {"FAX"},      {"TNO"},      {"ADD1", 120},    {"ADD2"},         {"ADD3"}, {"REM"}};

// A source record by field name, the other fields empty. Texts are written
// in Big5 as the older system kept them; bytes that are not UTF-8 (a broken
// Big5 pair) go in as they are.
QVector<QByteArray> 記錄(std::initializer_list<std::pair<const char*, QByteArray>> 值,
                        const QVector<DBF測試欄>& 欄 = 客戶欄) {
    QVector<QByteArray> r(欄.size());
    for (const auto& [名, v] : 值) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        const QString t = utf8.decode(v);
        const QByteArray b = utf8.hasError() ? v : Big5::編碼(t);
        for (int i = 0; i < 欄.size(); ++i)
            if (qstrcmp(欄[i].名, 名) == 0) r[i] = b;
    }
    return r;
}

class 客戶轉檔測試 : public ::testing::Test {
  protected:
    客戶轉檔測試() { 系統時鐘::固定(QDateTime(QDate(2024, 3, 5), QTime(9, 0))); }
    ~客戶轉檔測試() override { 系統時鐘::解除固定(); }

    測試庫 庫;
    QTemporaryDir 目錄;

    QString 來源(const QVector<QVector<QByteArray>>& 列, const QVector<DBF測試欄>& 欄 = 客戶欄) {
        const QString p = 目錄.filePath("cust.dbf");
        QFile::remove(p);
        EXPECT_TRUE(寫DBF檔(p, 欄, 列));
        return p;
    }
    轉檔::轉檔結果 轉(const QString& 來源路徑, const QString& 目標 = {}) {
        const 連線設定 c = 連線設定::解析(庫.連線字串());
        return 匯入客戶DBF資料({來源路徑, 目標.isEmpty() ? c.檔案 : 目標, c.密碼});
    }
    QString 值(const QString& 代號, const QString& 欄) {
        const QVariant v = 庫.單值("SELECT \"" + 欄 + "\" FROM 客戶資料 WHERE 客戶代號 = ?", {代號});
        return v.isNull() ? QStringLiteral("<null>") : v.toString();
    }
    QStringList 代號們() {
        資料庫連線 cn(庫.連線字串());
        資料集 rs = cn.查詢("SELECT 客戶代號 FROM 客戶資料 ORDER BY 客戶代號");
        QStringList l;
        for (; !rs.eof(); rs.MoveNext()) l << rs.文字("客戶代號");
        return l;
    }
};

TEST_F(客戶轉檔測試, 欄位值規則) {
    const QString p = 來源({
        記錄({{"CUST", "A1"}, {"NAME", "ShortNameThatIsTooLong"}, {"COMPANY", "甲中文"},
              {"DATE", "20030507"}, {"RATE", "0.125"}, {"TEL1", " 02-1 "}, {"DAY", "5"},
              {"ADD1", "1004812 Main St"}, {"ADD2", "B"}, {"REM", "r"}}),
        記錄({{"CUST", "A2"}, {"COMPANY", "乙"}, {"RATE", "12345678901"}, {"ADD1", " 100 Road"}}),
        記錄({{"CUST", "A3"}, {"COMPANY", "丙"}, {"DATE", "19110101"}}),
        記錄({{"CUST", "A4"}, {"COMPANY", "丁"}, {"DATE", "20241301"}}),
        記錄({{"CUST", "A5"}, {"COMPANY", "戊"}, {"ADD1", "x"}, {"TNO", QByteArray::fromHex("ff41")}}),
    });
    const 轉檔::轉檔結果 r = 轉(p);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 5);
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(r.重複, 3);
    EXPECT_EQ(r.清單, QStringList({"丙「日期錯誤」", "丁「日期錯誤」", "戊「TNO（FF 41）文字無法以 Big5 解讀」"}));
    struct 例 {
        const char* 代號;
        const char* 欄;
        QString 值;
    } 例表[] = {
        {"A1", "客戶簡稱", "ShortNameThatIs"},  // 15 bytes
        {"A1", "客戶全銜", "甲中文"},
        {"A1", "建檔日期", "0920507"},
        {"A1", "發票稅率", "0.125"},  // never cut to a width
        {"A1", "稅率別", "外稅"},
        {"A1", "月結發票", "0"},
        {"A1", "隨貨附發票", "0"},
        {"A1", "電話1", "02-1"},
        {"A1", "結帳日", "5"},
        {"A1", "郵遞區號", "10048"},
        {"A1", "通訊地址", "12 Main St"},
        {"A1", "送貨地址1", "B"},
        {"A1", "備註", "r"},
        {"A1", "業務員代號", ""},
        {"A2", "建檔日期", "1130305"},  // empty: today
        {"A2", "發票稅率", "12345678901"},
        {"A2", "結帳日", "31"},
        {"A2", "郵遞區號", ""},  // a blank first: no postcode
        {"A2", "通訊地址", "100 Road"},
    };
    for (const 例& e : 例表) EXPECT_EQ(值(e.代號, e.欄), e.值) << e.代號 << " " << e.欄;
}

// DATE kept in a character field: read in the text forms of a date, a
// Gregorian one of eight digits or with separators, or a ROC one; what is
// no date is refused as before.
TEST_F(客戶轉檔測試, 文字欄位的日期) {
    QVector<DBF測試欄> 欄 = 客戶欄;
    for (DBF測試欄& f : 欄)
        if (qstrcmp(f.名, "DATE") == 0) f = {"DATE", 10, 'C'};
    struct 例 {
        const char* 代號;
        QByteArray 日期;
        QString 期望;  // empty: refused
    } 例表[] = {
        {"D1", "20030507", "0920507"},
        {"D2", "2003/5/7", "0920507"},
        {"D3", "2003-05-07", "0920507"},
        {"D4", " 20120101 ", "1010101"},
        {"D5", "0920507", "0920507"},
        {"D6", "920507", "0920507"},
        {"D7", "", "1130305"},
        {"D8", "20031301", ""},
        {"D9", "2003/02/30", ""},
        {"DA", "19110101", ""},
        {"DB", "May 7", ""},
    };
    QVector<QVector<QByteArray>> 列;
    for (const 例& e : 例表)
        列 << 記錄({{"CUST", e.代號}, {"COMPANY", e.代號}, {"DATE", e.日期}}, 欄);
    const 轉檔::轉檔結果 r = 轉(來源(列, 欄));
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    for (const 例& e : 例表) {
        if (e.期望.isEmpty())
            EXPECT_TRUE(r.清單.contains(QString(e.代號) + "「日期錯誤」")) << e.代號;
        else
            EXPECT_EQ(值(e.代號, "建檔日期"), e.期望) << e.代號;
    }
    EXPECT_EQ(r.已匯入, 7);
}

// Codes: duplicates are refused without a reason; a codeless customer gets
// the next code of the target by number, unless its phone, fax or (with
// neither) its full name is the target's already.
TEST_F(客戶轉檔測試, 代號與重複) {
    庫.執行("INSERT INTO 客戶資料 (客戶代號, 客戶全銜, 電話1, 傳真號碼) VALUES "
            "('C9', '舊九', '02-9', '03-9'), ('C10', '舊十', NULL, NULL)");
    const QString p = 來源({
        記錄({{"CUST", "C9"}, {"COMPANY", "重九"}}),
        記錄({{"COMPANY", "新甲"}}),
        記錄({{"COMPANY", "新乙"}, {"TEL1", "02-9"}}),
        記錄({{"COMPANY", "新丙"}, {"FAX", "03-9"}}),
        記錄({{"COMPANY", "新丁"}, {"TEL1", "02-7"}}),
        記錄({{"COMPANY", "新戊"}, {"TEL1", "02-7"}}),
        記錄({{"CUST", "LONGCODE12345"}, {"COMPANY", "長一"}}),
        記錄({{"CUST", "LONGCODE12999"}, {"COMPANY", "長二"}}),
    });
    轉檔::轉檔結果 r = 轉(p);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 8);
    EXPECT_EQ(r.已匯入, 3);  // 新甲, 新丁, 長一
    EXPECT_EQ(r.重複, 5);
    // Codeless records come first (empty CUST sorts first), in file order.
    EXPECT_EQ(r.清單, QStringList({"新乙「電話或傳真已存在」", "新丙「電話或傳真已存在」",
                                   "新戊「電話或傳真已存在」", "重九", "長二"}));
    EXPECT_EQ(值("C11", "客戶全銜"), "新甲");
    EXPECT_EQ(值("C12", "客戶全銜"), "新丁");
    EXPECT_EQ(值("LONGCODE12", "客戶全銜"), "長一");
    // A second run adds nothing: the codeless customer is known by its name.
    r = 轉(p);
    EXPECT_EQ(r.已匯入, 0);
    EXPECT_TRUE(r.清單.contains("新甲「客戶全銜已存在」"));
    EXPECT_EQ(代號們().size(), 5);
}

TEST_F(客戶轉檔測試, 代號流水號邊界) {
    struct 例 {
        QStringList 既有;
        QString 期望, 原因;
    } 例表[] = {
        {{}, "00001", ""},
        {{"00001"}, "00002", ""},
        {{"9", "10"}, "11", ""},
        {{"ABC"}, "", "無法產生客戶代號"},
        {{"9999999999"}, "", "無法產生客戶代號"},  // 11 characters
    };
    for (const 例& e : 例表) {
        測試庫 庫2;
        for (const QString& c : e.既有) 庫2.執行("INSERT INTO 客戶資料 (客戶代號) VALUES (?)", {c});
        資料庫連線 cn(庫2.連線字串());
        QString 原因;
        EXPECT_EQ(客戶代號流水號(cn, e.既有, "", "", true, "某", &原因), e.期望) << e.既有.join(",").toStdString();
        EXPECT_EQ(原因, e.原因);
    }
}

TEST_F(客戶轉檔測試, 失敗) {
    const QString 好 = 來源({記錄({{"CUST", "A1"}, {"COMPANY", "甲"}})});
    QVector<DBF測試欄> 缺欄 = 客戶欄;
    缺欄.removeAt(1);  // NAME
    const QString 缺 = 目錄.filePath("缺/cust.dbf");
    QDir(目錄.path()).mkdir("缺");
    寫DBF檔(缺, 缺欄, {});
    const QString 壞 = 目錄.filePath("壞/cust.dbf");
    QDir(目錄.path()).mkdir("壞");
    {
        QFile f(壞);
        f.open(QIODevice::WriteOnly);
        f.write("not a table at all, not a table at all");
    }
    const QString 他庫 = 目錄.filePath("他.mdb");
    {
        QFile f(他庫);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096, 'x'));
    }
    struct 例 {
        const char* 名;
        QString 來源路徑, 目標;
        QString 錯誤;
    } 例表[] = {
        {"no folder", 目錄.filePath("無/cust.dbf"), {}, "資料庫路徑錯誤!"},
        {"no file", 目錄.filePath("CUST2.DBF"), {}, "客戶檔路徑錯誤!"},
        {"missing field", 缺, {}, "客戶檔格式錯誤!\n缺少欄位：NAME"},
        {"damaged", 壞, {}, "「cust.dbf」不是 DBF 檔"},
        {"no target", 好, 目錄.filePath("無此庫.mdb"), "資料庫路徑錯誤!"},
        {"not a database", 好, 他庫, "資料庫路徑錯誤!"},
    };
    for (const 例& e : 例表) {
        const 轉檔::轉檔結果 r = 轉(e.來源路徑, e.目標);
        EXPECT_FALSE(r.完成) << e.名;
        EXPECT_EQ(r.錯誤, e.錯誤) << e.名;
    }
    EXPECT_FALSE(QFile::exists(目錄.filePath("無此庫.mdb")));  // never created
    EXPECT_TRUE(代號們().isEmpty());
}

// A failure in the middle ends the run: what was committed stays, and the
// message names the record it stopped at.
TEST_F(客戶轉檔測試, 中途失敗保留已認可) {
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    轉檔::執行設定 s;
    s.目標路徑 = c.檔案;
    s.密碼 = c.密碼;
    s.表 = "客戶資料";
    s.鍵欄 = "客戶代號";
    s.筆數 = 60;
    s.準備 = [](資料庫連線&, int i) {
        if (i == 49) throw 轉檔::轉檔失敗{"讀取失敗"};
        轉檔::暫存記錄 x;
        x.設("客戶代號", QString::number(i + 1));
        x.清單項 = QString::number(i + 1);
        return x;
    };
    const 轉檔::轉檔結果 r = 轉檔::執行(s);
    EXPECT_FALSE(r.完成);
    EXPECT_EQ(r.錯誤, "讀取失敗\n（停在第 50 筆）");
    EXPECT_EQ(r.已匯入, 49);
    EXPECT_EQ(庫.筆數("客戶資料"), 49);
}

TEST_F(客戶轉檔測試, 寬度檢查) {
    const QHash<QString, int> 寬 = {{"客戶代號", 10}, {"業務員名稱", 4}};
    struct 例 {
        QVector<QPair<QString, QVariant>> 欄;
        QString 原因;
    } 例表[] = {
        {{{"客戶代號", "  "}}, "代號空白"},
        {{{"客戶代號", "A"}, {"業務員名稱", "王小明華陳"}}, "業務員名稱過長"},
        {{{"客戶代號", "A"}, {"業務員名稱", "王小明華"}}, ""},
        {{{"客戶代號", "A"}, {"經驗傳承", QString(5000, 'x')}}, ""},
    };
    for (const 例& e : 例表) {
        轉檔::暫存記錄 x;
        x.欄 = e.欄;
        EXPECT_EQ(轉檔::檢查寬度(x, 寬, "客戶代號"), e.原因);
    }
}

// A text-file line of 32 values by position (1-based); the others empty.
QByteArray 文字列(std::initializer_list<std::pair<int, QString>> 值) {
    QStringList v(32);
    for (const auto& [位置, t] : 值) v[位置 - 1] = t;
    return Big5::編碼(v.join(u',')) + "\r\n";
}

QByteArray 標題列() {
    QStringList h;
    for (int i = 1; i <= 33; ++i) h << QStringLiteral("F%1").arg(i);
    return h.join(u',').toLatin1() + "\r\n";
}

TEST_F(客戶轉檔測試, 文字檔值規則) {
    QByteArray 內容 = 標題列();
    內容 += 文字列({{1, "T1"}, {3, "甲"}, {4, "0920507"}, {8, "12.125"}, {9, " 內稅 "}, {10, "1.5"},
                    {11, "0.5"}, {19, "很長的業務員名稱也不截斷"}, {29, "  經驗\t "}, {30, "Y"},
                    {31, "Yes"}, {32, "20240305"}});
    內容 += 文字列({{1, "T2"}, {3, "乙"}, {4, "920507"}, {9, "零稅率"}, {31, "是"}});
    內容 += 文字列({{1, "T3"}, {3, "丙"}, {10, "3"}});
    內容 += 文字列({{1, "T4"}, {3, "丁"}, {32, "1130230"}});
    內容 += 文字列({{1, "T5"}, {3, "戊"}, {4, "2024030"}});
    內容 += 文字列({{1, ""}, {3, "己"}});
    內容 += 文字列({{1, "T1"}, {3, "庚"}});
    內容 += 文字列({{1, "T8"}, {3, "辛"}, {19, "王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王小明王"}});
    const QString p = 目錄.filePath("客戶.txt");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(內容);
    f.close();
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    const 轉檔::轉檔結果 r = 匯入客戶TXT資料({p, c.檔案, c.密碼});
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 8);
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(r.清單, QStringList({"丙「月結發票值錯誤」", "丁「日期錯誤」", "戊「日期錯誤」",
                                   "己「代號空白」", "庚", "辛「業務員名稱過長」"}));
    struct 例 {
        const char* 代號;
        const char* 欄;
        QString 值;
    } 例表[] = {
        {"T1", "建檔日期", "0920507"},
        {"T1", "發票稅率", "12.125"},
        {"T1", "稅率別", "內稅"},
        {"T1", "月結發票", "2"},
        {"T1", "不開發票", "0"},
        {"T1", "隨貨附發票", "0"},
        {"T1", "業務員名稱", "很長的業務員名稱也不截斷"},
        {"T1", "經驗傳承", "  經驗\t "},
        {"T1", "客戶產品", "Y"},
        {"T1", "停用日期", "1130305"},
        {"T1", "結帳日", ""},
        {"T2", "建檔日期", "0920507"},
        {"T2", "稅率別", "外稅"},
        {"T2", "發票稅率", "0"},
        {"T2", "客戶產品", ""},
        {"T2", "停用日期", ""},
    };
    for (const 例& e : 例表) EXPECT_EQ(值(e.代號, e.欄), e.值) << e.代號 << " " << e.欄;
}

// A text-file line of 32 values by position as raw bytes.
QByteArray 位元組列(std::initializer_list<std::pair<int, QByteArray>> 值) {
    QVector<QByteArray> v(32);
    for (const auto& [位置, b] : 值) v[位置 - 1] = b;
    QByteArray r;
    for (int i = 0; i < 32; ++i) r += (i ? "," : "") + v[i];
    return r + "\r\n";
}

// Records that read both as UTF-8 and as Big5, differently: nothing is
// written before the reading is chosen. The question shows both readings;
// without one to ask, the file is refused naming the records; cancelled,
// nothing is written; answered, the records are read so.
TEST_F(客戶轉檔測試, 文字檔兩種讀法先問再寫) {
    using 文字編碼::編碼;
    struct 例 {
        const char* 名;
        QByteArray 內容;
        QString 問題;  // a line the question holds
        編碼 建議;
        編碼 答;
        QStringList 全銜;  // by code T1, T2, ... after the answer
    } 例表[] = {
        // UTF-8 whose only text beyond ASCII is accented Latin.
        {"utf-8 latin", 標題列() + 位元組列({{1, "T1"}, {3, "José"}}) + 位元組列({{1, "T2"}, {3, "Müller"}}),
         "第 2 行 T1：UTF-8 讀作「José」，Big5 讀作「Jos矇」", 編碼::UTF8, 編碼::UTF8, {"José", "Müller"}},
        // Big5 names whose pairs are each valid two-byte UTF-8.
        {"big5 stray letters", 標題列() + 文字列({{1, "T1"}, {3, "蘇"}}) + 文字列({{1, "T2"}, {3, "羅簡"}}),
         "第 3 行 T2：UTF-8 讀作「ù²」，Big5 讀作「羅簡」", 編碼::Big5, 編碼::Big5, {"蘇", "羅簡"}},
        // A UTF-8 file with one Big5 record UTF-8 reads too.
        {"utf-8 file, one big5 record",
         標題列() + 位元組列({{1, "T1"}, {3, "中文"}}) + 文字列({{1, "T2"}, {3, "蘇"}}),
         "第 3 行 T2：UTF-8 讀作「Ĭ」，Big5 讀作「蘇」", 編碼::UTF8, 編碼::Big5, {"中文", "蘇"}},
        // A Big5 file with one UTF-8 record Big5 reads too.
        {"big5 file, one utf-8 record",
         標題列() + 文字列({{1, "T1"}, {3, "中文"}}) + 位元組列({{1, "T2"}, {3, "貿業"}}),
         "第 3 行 T2：UTF-8 讀作「貿業」，Big5 讀作「鞎踵平」", 編碼::Big5, 編碼::UTF8, {"中文", "貿業"}},
        // A UTF-8 file with Big5 records whose UTF-8 reading is another
        // script (鈺大 as "౤j") or a stray letter ("ĬK Trading").
        {"utf-8 file, big5 records reading as stray letters",
         標題列() + 位元組列({{1, "T1"}, {3, "中文"}}) + 文字列({{1, "T2"}, {3, "鈺大"}}) +
             文字列({{1, "T3"}, {3, "蘇K Trading"}}),
         "第 3 行 T2：UTF-8 讀作「౤j」，Big5 讀作「鈺大」", 編碼::UTF8, 編碼::Big5,
         {"中文", "鈺大", "蘇K Trading"}},
        // UTF-8 whose only text beyond ASCII is signs.
        {"utf-8 signs", 標題列() + 位元組列({{1, "T1"}, {3, "Acme®"}}) + 位元組列({{1, "T2"}, {3, "±5 10°"}}),
         "第 2 行 T1：UTF-8 讀作「Acme®」，Big5 讀作「Acme簧」", 編碼::UTF8, 編碼::UTF8,
         {"Acme®", "±5 10°"}},
        // Under a BOM and nothing else: the BOM is what says UTF-8.
        {"bom, one big5 record", "\xEF\xBB\xBF" + 標題列() + 文字列({{1, "T1"}, {3, "蘇"}}),
         "「客戶.txt」開頭標示為 UTF-8（BOM），但有 1 筆記錄以 UTF-8 或 Big5 都能讀取，看來是 Big5：",
         編碼::UTF8, 編碼::Big5, {"蘇"}},
        // A UTF-8 file with a record of Cyrillic names: asked, UTF-8 the default.
        {"utf-8 file, a cyrillic record",
         標題列() + 位元組列({{1, "T1"}, {3, "中文"}}) + 位元組列({{1, "T2"}, {3, "Сабина"}}),
         "的其他記錄是 UTF-8，但有 1 筆記錄以 UTF-8 或 Big5 都能讀取，看來是 Big5：", 編碼::UTF8,
         編碼::UTF8, {"中文", "Сабина"}},
    };
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    const QString p = 目錄.filePath("客戶.txt");
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        庫.執行("DELETE FROM 客戶資料");
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(e.內容);
        f.close();
        轉檔::轉檔結果 r = 匯入客戶TXT資料({p, c.檔案, c.密碼});
        EXPECT_FALSE(r.完成);
        EXPECT_TRUE(r.錯誤.contains(e.問題)) << r.錯誤.toStdString();
        EXPECT_TRUE(r.錯誤.contains("未轉檔")) << r.錯誤.toStdString();
        EXPECT_EQ(庫.筆數("客戶資料"), 0);

        QStringList 問題;
        客戶轉檔::轉檔設定 設定{p, c.檔案, c.密碼};
        編碼 建議 = 編碼::未定;
        設定.問編碼 = [&](const QString& 內容, 編碼 b) {
            問題 << 內容;
            建議 = b;
            // Asked before anything is written.
            EXPECT_EQ(庫.筆數("客戶資料"), 0);
            return 編碼::未定;
        };
        r = 匯入客戶TXT資料(設定);
        ASSERT_EQ(問題.size(), 1);
        EXPECT_TRUE(問題[0].contains(e.問題)) << 問題[0].toStdString();
        EXPECT_EQ(int(建議), int(e.建議));
        EXPECT_FALSE(r.完成);
        EXPECT_EQ(r.錯誤, 轉檔::編碼未選);
        EXPECT_EQ(庫.筆數("客戶資料"), 0);

        設定.問編碼 = [&](const QString&, 編碼) { return e.答; };
        r = 匯入客戶TXT資料(設定);
        ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
        EXPECT_EQ(r.已匯入, e.全銜.size());
        for (int i = 0; i < e.全銜.size(); ++i)
            EXPECT_EQ(值(QStringLiteral("T%1").arg(i + 1), "客戶全銜"), e.全銜[i]);
    }
}

// Records that prove different encodings: the file is refused before
// anything is written, naming the records of the rarer one with their
// bytes; a name that cannot be read is listed by its code and its bytes.
TEST_F(客戶轉檔測試, 文字檔編碼不一致整檔拒絕) {
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    const QString p = 目錄.filePath("客戶.txt");
    auto 寫 = [&](const QByteArray& 內容) {
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(內容);
    };
    寫(標題列() + 位元組列({{1, "T1"}, {3, "中文"}}) + 文字列({{1, "T2"}, {3, "中文"}}) +
      位元組列({{1, "T3"}, {3, "客戶"}}));
    轉檔::轉檔結果 r = 匯入客戶TXT資料({p, c.檔案, c.密碼, {}, {}, [](const QString&, auto) {
                                          return 文字編碼::編碼::UTF8;
                                      }});
    EXPECT_FALSE(r.完成);
    EXPECT_EQ(r.錯誤, "「客戶.txt」的記錄編碼不一致，未轉檔：2 筆只能以 UTF-8 讀取，1 筆只能以 Big5 讀取。"
                      "只能以 Big5 讀取的記錄：\n第 3 行 T2：A4 A4 A4 E5，只能以 Big5 讀作「中文」\n"
                      "請把整個檔案存成同一種編碼後再轉一次。");
    EXPECT_EQ(庫.筆數("客戶資料"), 0);

    // A UTF-8 BOM over Big5 bytes.
    寫("\xEF\xBB\xBF" + 標題列() + 文字列({{1, "T1"}, {3, "中文"}}) + 文字列({{1, "T2"}, {3, "蘇"}}));
    r = 匯入客戶TXT資料({p, c.檔案, c.密碼});
    EXPECT_FALSE(r.完成);
    EXPECT_TRUE(r.錯誤.startsWith("「客戶.txt」開頭標示為 UTF-8（BOM），但有 1 筆記錄只能以 Big5 讀取，未轉檔："
                                  "\n第 2 行 T1：A4 A4 A4 E5，只能以 Big5 讀作「中文」"))
        << r.錯誤.toStdString();
    EXPECT_EQ(庫.筆數("客戶資料"), 0);

    // A value neither encoding reads: the record is named by its code, or
    // its name when the code is what fails, and the reason names the field
    // and the bytes that failed, never letters.
    寫(標題列() + 文字列({{1, "T1"}, {3, "中文"}}) + 位元組列({{1, "T2"}, {3, QByteArray::fromHex("ff41")}}) +
      位元組列({{1, QByteArray::fromHex("ff42")}, {3, Big5::編碼("乙商行")}}) +
      位元組列({{1, QByteArray::fromHex("ff43")}, {3, QByteArray::fromHex("ff44")}}));
    r = 匯入客戶TXT資料({p, c.檔案, c.密碼});
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.清單, QStringList({"T2「F3（FF 41）文字無法以 Big5 解讀」", "乙商行「F1（FF 42）文字無法以 Big5 解讀」",
                                   "FF 43（FF 44）「F1（FF 43）文字無法以 Big5 解讀」"}));
}

// A dBase file written in UTF-8 converts as UTF-8, its records that read
// both ways too (貿業 is "鞎踵平" in Big5).
TEST_F(客戶轉檔測試, UTF8的DBF檔) {
    QVector<QByteArray> 甲(客戶欄.size()), 乙(客戶欄.size());
    甲[0] = "U1", 甲[2] = "中文客戶", 甲[1] = "中文";
    乙[0] = "U2", 乙[2] = "貿業";
    const QString p = 來源({甲, 乙});
    const 轉檔::轉檔結果 r = 轉(p);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.已匯入, 2);
    EXPECT_EQ(值("U1", "客戶全銜"), "中文客戶");
    EXPECT_EQ(值("U1", "客戶簡稱"), "中文");
    EXPECT_EQ(值("U2", "客戶全銜"), "貿業");
}

// A UTF-8 dBase file with a Big5 record whose UTF-8 reading is no text
// anyone wrote (鈺大, E0 B1 A4 6A, as "౤j"): asked before anything is
// written, and read as the answer says.
TEST_F(客戶轉檔測試, UTF8的DBF檔中的Big5記錄) {
    QVector<QByteArray> 甲(客戶欄.size()), 乙(客戶欄.size());
    甲[0] = "U1", 甲[2] = "中文客戶";
    乙[0] = "U2", 乙[2] = QByteArray::fromHex("e0b1a46a");
    const QString p = 來源({甲, 乙});
    轉檔::轉檔結果 r = 轉(p);
    EXPECT_FALSE(r.完成);
    EXPECT_TRUE(r.錯誤.contains("第 2 筆 U2：UTF-8 讀作「౤j」，Big5 讀作「鈺大」")) << r.錯誤.toStdString();
    EXPECT_EQ(庫.筆數("客戶資料"), 0);

    const 連線設定 c = 連線設定::解析(庫.連線字串());
    客戶轉檔::轉檔設定 設定{p, c.檔案, c.密碼};
    int 問過 = 0;
    設定.問編碼 = [&](const QString&, 文字編碼::編碼 建議) {
        ++問過;
        // The default is what the file's other record proves.
        EXPECT_EQ(int(建議), int(文字編碼::編碼::UTF8));
        return 文字編碼::編碼::Big5;
    };
    r = 匯入客戶DBF資料(設定);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(問過, 1);
    EXPECT_EQ(值("U1", "客戶全銜"), "中文客戶");
    EXPECT_EQ(值("U2", "客戶全銜"), "鈺大");
}

// A dBase file padded after its end mark converts the records before it.
TEST_F(客戶轉檔測試, DBF結束記號後的填充) {
    const QString p = 來源({記錄({{"CUST", "A1"}, {"COMPANY", "甲"}}), 記錄({{"CUST", "A2"}, {"COMPANY", "乙"}}),
                           記錄({{"CUST", "A3"}, {"COMPANY", "丙"}})});
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray 原 = f.readAll();
        ASSERT_EQ(原.back(), '\x1A');
        f.write(QByteArray(4096 - 原.size() % 4096, '\0'));
    }
    const 轉檔::轉檔結果 r = 轉(p);
    ASSERT_TRUE(r.完成) << r.錯誤.toStdString();
    EXPECT_EQ(r.總筆數, 3);
    EXPECT_EQ(r.已匯入, 3);
    EXPECT_TRUE(r.清單.isEmpty());
    EXPECT_TRUE(r.附註.isEmpty());
}

TEST_F(客戶轉檔測試, 文字檔欄數不足) {
    const QString p = 目錄.filePath("客戶.txt");
    QFile f(p);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A,B,C\nT1,x,y\n");
    f.close();
    const 連線設定 c = 連線設定::解析(庫.連線字串());
    const 轉檔::轉檔結果 r = 匯入客戶TXT資料({p, c.檔案, c.密碼});
    EXPECT_FALSE(r.完成);
    EXPECT_EQ(r.錯誤, "客戶檔格式錯誤!\n只有 3 欄，需要 32 欄");
    EXPECT_EQ(庫.筆數("客戶資料"), 0);
}

// The lookups run once per codeless record: each stays on an index.
TEST_F(客戶轉檔測試, 查找依索引) {
    資料庫連線 cn(庫.連線字串());
    for (const char* 欄 : {"電話1", "傳真號碼", "客戶全銜"})
        EXPECT_TRUE(依索引搜尋(查詢計畫(cn, 已有值語法(QString::fromUtf8(欄)), {"x"}), "客戶資料")) << 欄;
}

TEST(郵遞區號, 拆分) {
    struct 例 {
        QString 地址, 區號, 餘;
    } 例表[] = {{"10048台北市", "10048", "台北市"}, {"1004812路", "10048", "12路"},
              {"100 台北", "100", "台北"},       {" 100台北", "", "100台北"},
              {"台北", "", "台北"},               {"", "", ""}};
    for (const 例& e : 例表) {
        const 郵遞地址 r = 拆郵遞區號(e.地址);
        EXPECT_EQ(r.郵遞區號, e.區號);
        EXPECT_EQ(r.地址, e.餘);
    }
}

}  // namespace
