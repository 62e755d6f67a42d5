#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QSysInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/安裝設定.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "登入測試環境.h"

namespace {
int 權限(const QString& 路徑) {
    struct stat st {};
    ::stat(QFile::encodeName(路徑).constData(), &st);
    return st.st_mode & 0777;
}
}  // namespace

TEST(安裝設定, 沒有檔案時以亂數建立且僅擁有者可讀) {
    QTemporaryDir d1, d2;
    bool 新建 = false;
    const 安裝設定 a = 安裝設定::讀取或建立(d1.path(), &新建);
    EXPECT_TRUE(新建);
    const QString 路徑 = d1.path() + "/Tallyforge.ini";
    ASSERT_TRUE(QFile::exists(路徑));
    EXPECT_EQ(權限(路徑), 0600);
    const 安裝設定 b = 安裝設定::讀取或建立(d2.path());
    for (const QString* v : {&a.資料庫密碼, &a.管理者初始密碼, &a.服務密碼})
        EXPECT_TRUE(QRegularExpression("^[A-Za-z2-9]{12,}$").match(*v).hasMatch())
            << v->toStdString();
    EXPECT_GE(a.資料庫密碼.size(), 32);
    EXPECT_NE(a.資料庫密碼, b.資料庫密碼);
    EXPECT_NE(a.管理者初始密碼, b.管理者初始密碼);
    EXPECT_NE(a.資料庫密碼, a.管理者初始密碼);
    EXPECT_FALSE(a.公司名稱.isEmpty());

    // Read again: the same values, the file left as it is.
    const 安裝設定 c = 安裝設定::讀取或建立(d1.path(), &新建);
    EXPECT_FALSE(新建);
    EXPECT_EQ(c.資料庫密碼, a.資料庫密碼);
    EXPECT_EQ(c.管理者初始密碼, a.管理者初始密碼);
    EXPECT_EQ(c.服務密碼, a.服務密碼);
}

TEST(安裝設定, 隨機密碼不重複且不含易混字元) {
    QSet<QString> 已見;
    for (int i = 0; i < 200; ++i) {
        const QString p = 隨機密碼(12);
        EXPECT_EQ(p.size(), 12);
        EXPECT_FALSE(p.contains(QRegularExpression("[0O1lI]")));
        已見.insert(p);
    }
    EXPECT_EQ(已見.size(), 200);
}

TEST(安裝設定, 讀取手寫的檔案與多行文字) {
    QTemporaryDir d;
    安裝設定 s = 安裝設定::產生();
    s.公司名稱 = "大同 = 貿易";
    s.公司附註 = "第一行\n第二行 \\ 結尾";
    s.簡訊主機 = "sms.example.com";
    const QString 路徑 = 安裝設定::檔案路徑(d.path());
    s.建立檔案(路徑);
    const 安裝設定 r = 安裝設定::讀取(路徑);
    EXPECT_EQ(r.公司名稱, s.公司名稱);
    EXPECT_EQ(r.公司附註, s.公司附註);
    EXPECT_EQ(r.簡訊主機, "sms.example.com");
    EXPECT_THROW(s.建立檔案(路徑), 安裝設定錯誤);  // never overwritten

    QFile f(d.path() + "/hand.ini");
    f.open(QIODevice::WriteOnly);
    f.write("; comment\r\n[database]\r\n password = abc=def \r\n[Login]\nInitialAdminPassword=x\n");
    f.close();
    const 安裝設定 h = 安裝設定::讀取(d.path() + "/hand.ini");
    // The blanks around the value are the layout's, not the key's.
    EXPECT_EQ(h.資料庫密碼, "abc=def");
    EXPECT_EQ(h.管理者初始密碼, "x");
}

TEST(安裝設定, 缺少資料庫密碼或無法讀取時拒絕) {
    QTemporaryDir d;
    QFile f(安裝設定::檔案路徑(d.path()));
    f.open(QIODevice::WriteOnly);
    f.write("[Database]\nPassword=\n");
    f.close();
    // An empty key would leave the database file unencrypted.
    EXPECT_THROW(安裝設定::讀取或建立(d.path()), 安裝設定錯誤);
    EXPECT_THROW(安裝設定::讀取(d.path() + "/missing.ini"), 安裝設定錯誤);
}

TEST(安裝設定, 他人可讀的檔案改為僅擁有者可讀) {
    QTemporaryDir d;
    const QString 路徑 = 安裝設定::檔案路徑(d.path());
    安裝設定::產生().建立檔案(路徑);
    ::chmod(QFile::encodeName(路徑).constData(), 0644);
    安裝設定::讀取或建立(d.path());
    EXPECT_EQ(權限(路徑), 0600);
}

// A firm prepares the file before the first start with its company (and
// perhaps its SMS host) alone: the first start adds the secrets it leaves
// out, keeps every line the firm wrote, and reads the company as written.
// With a database already beside it, a file without the database key opens
// nothing: refused and left alone. A key written empty stays the user's.
TEST(安裝設定, 只有公司資料的手寫檔案在第一次啟動時補齊) {
    const QByteArray 手寫 =
        "; 大成貿易的設定\n"
        "[Company]\n"
        "Name=大成貿易有限公司\n"
        "Address=台北市中山北路一段1號\n"
        "Phone=02-2345-6789\n"
        "Fax=02-2345-6780\n"
        "TaxId=12345675\n"
        "Note=本公司帳號：台灣銀行中山分行 012-345678\\n請於25日前匯款\n"
        "[SMS]\n"
        "GatewayHost=sms.example.com";  // no line break at the end
    const struct {
        const char* 名稱;
        QByteArray 內容;
        QByteArray 資料庫;  // null: no database file
        bool 補齊;
        const char* 公司名稱;
    } 案例[] = {
        {"only [Company] and [SMS]", 手寫, {}, true, "大成貿易有限公司"},
        {"an empty database file", 手寫, QByteArray(""), true, "大成貿易有限公司"},
        {"a company without a name", "[Company]\nPhone=02-1\n", {}, true, "Tallyforge"},
        {"saved with a byte-order mark and CRLF", "\xEF\xBB\xBF[Company]\r\nName=乙商行\r\n", {},
         true, "乙商行"},
        {"a database beside it", 手寫, QByteArray("SQLite format 3\0", 16), false, ""},
        {"a database key written empty", "[Database]\nPassword=\n[Company]\nName=甲\n", {},
         false, ""},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        QTemporaryDir d;
        const QString 路徑 = 安裝設定::檔案路徑(d.path());
        {
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.內容);
        }
        ::chmod(QFile::encodeName(路徑).constData(), 0644);
        if (!c.資料庫.isNull()) {
            QFile db(d.path() + "/Tallyforge.mdb");
            ASSERT_TRUE(db.open(QIODevice::WriteOnly));
            db.write(c.資料庫);
        }
        bool 新建 = false;
        if (!c.補齊) {
            EXPECT_THROW(安裝設定::讀取或建立(d.path(), &新建), 安裝設定錯誤);
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), c.內容);
            continue;
        }
        const 安裝設定 s = 安裝設定::讀取或建立(d.path(), &新建);
        EXPECT_TRUE(新建);
        EXPECT_EQ(權限(路徑), 0600);
        for (const QString* v : {&s.資料庫密碼, &s.管理者初始密碼, &s.服務密碼})
            EXPECT_TRUE(QRegularExpression("^[A-Za-z2-9]{12,}$").match(*v).hasMatch())
                << v->toStdString();
        EXPECT_GE(s.資料庫密碼.size(), 32);
        EXPECT_EQ(s.公司名稱, QString::fromUtf8(c.公司名稱));
        if (c.內容 == 手寫) {
            EXPECT_EQ(s.公司地址, "台北市中山北路一段1號");
            EXPECT_EQ(s.公司電話, "02-2345-6789");
            EXPECT_EQ(s.公司傳真, "02-2345-6780");
            EXPECT_EQ(s.公司統一編號, "12345675");
            EXPECT_EQ(s.公司附註, "本公司帳號：台灣銀行中山分行 012-345678\n請於25日前匯款");
            EXPECT_EQ(s.簡訊主機, "sms.example.com");
        }
        // The firm's lines come first, as written; nothing is left beside the file.
        QFile f(路徑);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray 全文 = f.readAll();
        EXPECT_TRUE(全文.startsWith(c.內容));
        // The lines added end as the firm's own lines do.
        const bool CRLF = c.內容.contains("\r\n");
        for (qsizetype i = 0; i < 全文.size(); ++i)
            if (全文[i] == '\n') {
                ASSERT_EQ(i > 0 && 全文[i - 1] == '\r', CRLF) << "at byte " << i;
            }
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden),
                  c.資料庫.isNull() ? QStringList{"Tallyforge.ini"}
                                    : QStringList({"Tallyforge.ini", "Tallyforge.mdb"}));
        // The next start reads the same secrets and adds nothing.
        const QByteArray 補後 = [&] {
            f.seek(0);
            return f.readAll();
        }();
        const 安裝設定 再讀 = 安裝設定::讀取或建立(d.path(), &新建);
        EXPECT_FALSE(新建);
        EXPECT_EQ(再讀.資料庫密碼, s.資料庫密碼);
        EXPECT_EQ(再讀.管理者初始密碼, s.管理者初始密碼);
        EXPECT_EQ(再讀.服務密碼, s.服務密碼);
        QFile g(路徑);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll(), 補後);
    }
}

// What a hand-written file holds is read as written or refused by its line:
// blanks around a value dropped, a backslash that starts no known escape
// kept, a file in the system code page read as Big5, a file that is neither
// UTF-8 nor Big5 throughout (or mixes them, or ends a line in a character cut
// short) refused, never turned into U+FFFD; lines that read both ways and
// that no line proves refused, never guessed.
TEST(安裝設定, 手寫檔案的編碼空白與跳脫) {
    const QByteArray 大同 = Big5::編碼("大同貿易");
    const QByteArray 頭 = "[Database]\nPassword=k1\n[Company]\n";
    const QByteArray 蘇羅簡 = Big5::編碼("蘇羅簡");
    {
        QStringDecoder d(QStringDecoder::Utf8);
        ASSERT_EQ(QString(d.decode(蘇羅簡)), QStringLiteral("Ĭù²"));
        ASSERT_FALSE(d.hasError());
    }
    const auto UTF16 = [](const QString& t) {
        return QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    };
    const struct {
        const char* 名稱;
        QByteArray 內容;
        const char* 公司名稱;  // nullptr: refused
        const char* 附註;
        const char* 錯誤;
    } 案例[] = {
        {"blanks around values", 頭 + "Name = Firm A \t\nNote=  \\n 行  \n", "Firm A", "\n 行", ""},
        {"unknown escape kept", 頭 + "Name=A\nNote=C:\\tmp\\new\\\\x\\\n", "A", "C:\\tmp\new\\x\\",
         ""},
        {"big5 throughout", 頭 + "Name=" + 大同 + "\nNote=" + Big5::編碼("附註") + "\n", "大同貿易",
         "附註", ""},
        {"utf-8", 頭 + "Name=大同貿易\n", "大同貿易", "", ""},
        {"not utf-8 nor big5", 頭 + "Name=ok\nNote=\xff\xfe\n", nullptr, "",
         "第 5 行不是 UTF-8 文字"},
        {"big5 beside utf-8", 頭 + "Name=大同\nNote=" + 大同 + "\n", nullptr, "",
         "第 5 行不是 UTF-8 文字"},
        {"too large", 頭 + "Note=" + QByteArray(2 * 1024 * 1024, 'x') + "\n", nullptr, "",
         "超過 1 MiB"},
        // A line that reads both ways follows the lines that prove an
        // encoding, or the BOM; alone, or beside lines that read both ways
        // too, it is named, whichever way it leans.
        {"big5 that reads as utf-8 alone", 頭 + "Name=" + 蘇羅簡 + "\n", nullptr, "",
         "第 4 行以 UTF-8 或 Big5 都能讀取"},
        {"such big5 beside big5", 頭 + "Name=" + 蘇羅簡 + "\nNote=" + Big5::編碼("附註") + "\n",
         "蘇羅簡", "附註", ""},
        {"accented latin alone", 頭 + "Name=José\nNote=Müller\n", nullptr, "",
         "第 4、5 行以 UTF-8 或 Big5 都能讀取"},
        {"accented latin beside utf-8", 頭 + "Name=Müller\nNote=大同\n", "Müller", "大同", ""},
        {"accented latin after a bom", "\xEF\xBB\xBF" + 頭 + "Name=José\n", "José", "", ""},
        {"cyrillic after a bom", "\xEF\xBB\xBF" + 頭 + "Name=Сабина\n", "Сабина", "", ""},
        {"signs alone", 頭 + "Name=Acme®\nNote=±5\n", nullptr, "", "第 4、5 行"},
        {"cyrillic alone", 頭 + "Name=Сабина\n", nullptr, "", "第 4 行以 UTF-8 或 Big5 都能讀取"},
        {"JoséMaría alone", 頭 + "Name=JoséMaría\n", nullptr, "", "請以 UTF-8（含 BOM）編碼存檔"},
        {"three utf-8 lines, two leaning to big5", 頭 + "Name=Müller\nNote=Яна\nAddress=Сабина\n",
         nullptr, "", "第 4、5、6 行"},
        {"big5 羅簡 and Amy羅, a tie", 頭 + "Name=" + Big5::編碼("羅簡") + "\nNote=" +
                                        Big5::編碼("Amy羅") + "\n",
         nullptr, "", "第 4、5 行"},
        {"a secret's line is named, not shown", "[Database]\nPassword=" + 蘇羅簡 + "\n", nullptr,
         "", "第 2 行以"},
        // A line ending in a character cut short reads in neither.
        {"latin-1 É ending the key", "[Database]\nPassword=\xC9\n[Company]\nName=A\n", nullptr,
         "", "第 2 行不是 UTF-8 文字"},
        {"latin-1 É ending the last line", 頭 + "Name=A\nNote=Jos\xC9", nullptr, "",
         "第 5 行不是 UTF-8 文字"},
        {"utf-8 cut in the last line", 頭 + "Name=" + QString("台北市").toUtf8().left(8), nullptr,
         "", "第 4 行不是 UTF-8 文字"},
        {"utf-8 cut, lines ending in CR LF",
         QByteArray(頭).replace("\n", "\r\n") + "Name=" + QString("台北市").toUtf8().left(8) +
             "\r\n",
         nullptr, "", "第 4 行不是 UTF-8 文字"},
        // Big5 lines that read as UTF-8 too, but not as anything written
        // ("ĬK Trading", "౤j"): beside a line only Big5 reads they follow it.
        {"big5 蘇K beside big5", 頭 + "Note=" + Big5::編碼("台北市") + "\nName=" +
                                  Big5::編碼("蘇K Trading") + "\n",
         "蘇K Trading", "台北市", ""},
        {"big5 鈺大 alone", 頭 + "Name=" + Big5::編碼("鈺大") + "\n", nullptr, "", "第 4 行"},
        {"big5 鈺大 beside big5",
         頭 + "Note=" + Big5::編碼("台北市") + "\nName=" + Big5::編碼("鈺大") + "\n", "鈺大",
         "台北市", ""},
        {"utf-16 with its mark",
         UTF16(QStringLiteral("\uFEFF") + QString::fromUtf8(頭) + "Name=A\n"), nullptr, "",
         "是 UTF-16 文字"},
        {"utf-16 without a mark", UTF16(QString::fromUtf8(頭) + "Name=A\n"), nullptr, "",
         "是 UTF-16 文字"},
        {"a stray nul", 頭 + QByteArray("Name=A\0B\n", 9), nullptr, "", "NUL"},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        QTemporaryDir d;
        const QString 路徑 = d.path() + "/hand.ini";
        {
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.內容);
        }
        if (!c.公司名稱) {
            try {
                安裝設定::讀取(路徑);
                ADD_FAILURE() << "read";
            } catch (const 安裝設定錯誤& e) {
                EXPECT_TRUE(e.訊息().contains(路徑)) << e.訊息().toStdString();
                EXPECT_TRUE(e.訊息().contains(QString::fromUtf8(c.錯誤))) << e.訊息().toStdString();
                // Nothing of a value is shown: not the key, not a reading.
                EXPECT_FALSE(e.訊息().contains(QStringLiteral("Ĭ"))) << e.訊息().toStdString();
                EXPECT_FALSE(e.訊息().contains(QStringLiteral("蘇"))) << e.訊息().toStdString();
            }
            continue;
        }
        const 安裝設定 s = 安裝設定::讀取(路徑);
        EXPECT_EQ(s.資料庫密碼, "k1");
        EXPECT_EQ(s.公司名稱, QString::fromUtf8(c.公司名稱));
        EXPECT_EQ(s.公司附註, QString::fromUtf8(c.附註));
    }
}

// Lines that read both ways and that no line proves: a start that can ask
// shows both readings of each (a secret's value never) and keeps the answer
// by saving the file as UTF-8 with a BOM, so the next start asks nothing;
// cancelled, the file stays as it was and is refused naming its lines.
TEST(安裝設定, 兩種讀法的行先問再改存) {
    using 文字編碼::編碼;
    const QByteArray 蘇羅簡 = Big5::編碼("蘇羅簡");
    struct 例 {
        const char* 名;
        QByteArray 內容;
        編碼 答;
        QStringList 問題含;  // lines the question holds
        編碼 建議;
        const char* 公司名稱;  // after the answer; nullptr: refused
        const char* 附註;
    } 例表[] = {
        {"cyrillic read as utf-8",
         "[Company]\nName=Сабина\n",
         編碼::UTF8,
         {"第 2 行：UTF-8 讀作「Name=Сабина」，Big5 讀作「Name=苤訄訇邽郇訄」"},
         編碼::Big5,
         "Сабина",
         ""},
        {"big5 羅簡 and Amy羅 read as big5",
         "[Company]\r\nName=" + Big5::編碼("羅簡") + "\r\nNote=" + Big5::編碼("Amy羅") + "\r\n",
         編碼::Big5,
         {"第 2 行：UTF-8 讀作「Name=ù²」，Big5 讀作「Name=羅簡」",
          "第 3 行：UTF-8 讀作「Note=Amyù」，Big5 讀作「Note=Amy羅」"},
         編碼::Big5,
         "羅簡",
         "Amy羅"},
        {"a secret's line",
         "[Database]\nPassword=" + 蘇羅簡 + "\n[Company]\nName=José\n",
         編碼::UTF8,
         {"第 2 行（Password，密碼不顯示）", "第 4 行：UTF-8 讀作「Name=José」"},
         編碼::UTF8,
         "José",
         ""},
        {"cancelled",
         "[Company]\nName=JoséMaría\n",
         編碼::未定,
         {"第 2 行："},
         編碼::Big5,
         nullptr,
         ""},
    };
    for (const 例& e : 例表) {
        SCOPED_TRACE(e.名);
        QTemporaryDir d;
        const QString 路徑 = d.path() + "/Tallyforge.ini";
        {
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(e.內容);
        }
        QStringList 問題;
        編碼 建議 = 編碼::未定;
        const auto 問 = [&](const QString& 內容, 編碼 b) {
            問題 << 內容;
            建議 = b;
            return e.答;
        };
        if (!e.公司名稱) {
            try {
                安裝設定::讀取或建立(d.path(), nullptr, 問);
                ADD_FAILURE() << "read";
            } catch (const 安裝設定錯誤& x) {
                EXPECT_TRUE(x.訊息().contains("第 2 行以 UTF-8 或 Big5 都能讀取"))
                    << x.訊息().toStdString();
            }
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), e.內容);
        } else {
            const 安裝設定 s = 安裝設定::讀取或建立(d.path(), nullptr, 問);
            EXPECT_EQ(s.公司名稱, QString::fromUtf8(e.公司名稱));
            EXPECT_EQ(s.公司附註, QString::fromUtf8(e.附註));
            QFile f(路徑);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().startsWith(QByteArray("\xEF\xBB\xBF[")));
            EXPECT_EQ(權限(路徑), 0600);
            // The next start reads the same without a question.
            const 安裝設定 再讀 = 安裝設定::讀取或建立(d.path(), nullptr, [](const QString&, 編碼) {
                ADD_FAILURE() << "asked again";
                return 編碼::未定;
            });
            EXPECT_EQ(再讀.公司名稱, s.公司名稱);
            EXPECT_EQ(再讀.資料庫密碼, s.資料庫密碼);
        }
        ASSERT_EQ(問題.size(), 1);
        for (const QString& t : e.問題含) EXPECT_TRUE(問題[0].contains(t)) << 問題[0].toStdString();
        EXPECT_FALSE(問題[0].contains("Ĭ")) << 問題[0].toStdString();
        EXPECT_FALSE(問題[0].contains("蘇")) << 問題[0].toStdString();
        EXPECT_EQ(int(建議), int(e.建議));
    }
}

// A firm's "Password = k1" written by hand, which an older reading keyed " k1"
// (blanks kept): the key the file gives is "k1", the value as written is
// kept beside it, and the database and its backups keyed " k1" still open
// with it; a file the trimmed key opens is read with that one.
TEST(安裝設定, 密碼兩旁有空白的手寫檔案仍打得開原來的資料庫) {
    QTemporaryDir d;
    const QString 設定檔 = d.path() + "/Tallyforge.ini";
    {
        QFile f(設定檔);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Database]\nPassword = k1\n[Company]\nName=A\n");
    }
    const 安裝設定 s = 安裝設定::讀取(設定檔);
    EXPECT_EQ(s.資料庫密碼, "k1");
    EXPECT_EQ(s.資料庫密碼原樣, " k1");

    const QString 原檔 = d.path() + "/Tallyforge.mdb", 備份 = d.path() + "/備份.mdb",
                  新檔 = d.path() + "/新.mdb", 他檔 = d.path() + "/他.mdb";
    資料模型::建立空資料庫(原檔, " k1");
    ASSERT_TRUE(QFile::copy(原檔, 備份));
    資料模型::建立空資料庫(新檔, "k1");
    資料模型::建立空資料庫(他檔, "other");
    const struct {
        QString 檔案;
        QString 密碼;
        bool 用原樣;
    } 案例[] = {
        {原檔, " k1", true},
        {備份, " k1", true},
        {新檔, "k1", false},
        {他檔, "k1", false},  // neither opens it: the usual refusal follows
        {d.path() + "/無.mdb", "k1", false},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.檔案.toStdString());
        const 選定密碼 k = 選擇資料庫密碼(c.檔案, s);
        EXPECT_EQ(k.密碼, c.密碼);
        EXPECT_EQ(k.用原樣, c.用原樣);
    }
    資料庫::清空連線池();
    // The file is left keyed as it was.
    EXPECT_EQ(資料模型::檔案版本(原檔, " k1"), 0);
    EXPECT_THROW(資料模型::檔案版本(原檔, "k1"), 資料庫錯誤);

    // No blanks around the value: nothing else to try.
    const struct {
        const char* 行;
        const char* 原樣;
    } 寫法[] = {{"Password=k1", ""},
                {"Password =k1", ""},
                {"Password=k1 \t", "k1 \t"},
                {"Password=\t k1", "\t k1"}};
    for (const auto& w : 寫法) {
        QFile f(設定檔);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("[Database]\n") + w.行 + "\n");
        f.close();
        EXPECT_EQ(安裝設定::讀取(設定檔).資料庫密碼原樣, QString::fromUtf8(w.原樣)) << w.行;
    }
    資料庫::清空連線池();
}

// A hand-written file just under the size a settings file may have: the
// secrets the first start would append would carry it past that, and every
// later start would refuse it. It is refused at once and left as it was.
TEST(安裝設定, 補齊後會超過上限的手寫檔案不補) {
    QTemporaryDir d;
    const QString 路徑 = 安裝設定::檔案路徑(d.path());
    const QByteArray 頭 = "[Company]\nName=A\nNote=";
    const QByteArray 內容 = 頭 + QByteArray(1024 * 1024 - 頭.size() - 40, 'x') + "\n";
    ASSERT_LT(內容.size(), 1024 * 1024);
    {
        QFile f(路徑);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(內容);
    }
    try {
        安裝設定::讀取或建立(d.path());
        ADD_FAILURE() << "completed";
    } catch (const 安裝設定錯誤& e) {
        EXPECT_TRUE(e.訊息().contains(路徑)) << e.訊息().toStdString();
        EXPECT_TRUE(e.訊息().contains("超過 1 MiB")) << e.訊息().toStdString();
    }
    QFile f(路徑);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), 內容);
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tallyforge.ini"});
}

// ---- Syncing the folder -------------------------------------------------------

// The calls the settings make that put a file in place, as the test binary
// sees them: this file's fsync and rename stand before the C library's and
// pass every call on, noting what they touched while 同步記錄::開 is set.
namespace 同步記錄 {
std::mutex 互斥;
bool 開 = false;
std::vector<std::string> 記錄;  // "fsync <path>", "rename <from> <to>"

void 記下(const std::string& 事) {
    std::lock_guard<std::mutex> g(互斥);
    if (開) 記錄.push_back(事);
}

std::string 路徑(int fd) {
    char 緩衝[4096];
    const ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), 緩衝, sizeof 緩衝);
    return n > 0 ? std::string(緩衝, n) : std::string();
}
}  // namespace 同步記錄

extern "C" int fsync(int fd) {
    static const auto 原本 = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    同步記錄::記下("fsync " + 同步記錄::路徑(fd));
    return 原本(fd);
}

extern "C" int rename(const char* 從, const char* 到) {
    static const auto 原本 =
        reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    同步記錄::記下(std::string("rename ") + 從 + " " + 到);
    return 原本(從, 到);
}

// A settings file put in place (created, completed, saved again in one
// reading) is in the folder for good only once the folder is synced after
// the file's rename or creation: a power cut before would bring back the old
// file, or none.
TEST(安裝設定, 檔案就位後同步資料夾) {
    const struct {
        const char* 名稱;
        QByteArray 內容;  // null: no file yet
        bool 改存;        // a rename is made
    } 案例[] = {
        {"a new file", {}, false},
        {"a hand-written file completed", "[Company]\nName=甲商行\n", true},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        QTemporaryDir d;
        const std::string 資料夾 = QFileInfo(d.path()).canonicalFilePath().toStdString();
        const std::string 檔案 = 資料夾 + "/Tallyforge.ini";
        if (!c.內容.isNull()) {
            QFile f(d.path() + "/Tallyforge.ini");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.內容);
        }
        {
            std::lock_guard<std::mutex> g(同步記錄::互斥);
            同步記錄::記錄.clear();
            同步記錄::開 = true;
        }
        安裝設定::讀取或建立(d.path());
        std::vector<std::string> 記;
        {
            std::lock_guard<std::mutex> g(同步記錄::互斥);
            同步記錄::開 = false;
            記 = 同步記錄::記錄;
        }
        std::string 全部;
        for (const auto& e : 記) 全部 += e + "\n";
        SCOPED_TRACE(全部);
        const auto 位 = [&](const std::string& 事) {
            return std::find(記.begin(), 記.end(), 事) - 記.begin();
        };
        const auto 檔 = c.改存 ? 位("rename " + 資料夾 + "/Tallyforge.ini.new " + 檔案) : 位("fsync " + 檔案);
        ASSERT_LT(檔, qsizetype(記.size()));
        const auto 夾 = std::find(記.begin() + 檔, 記.end(), "fsync " + 資料夾);
        EXPECT_NE(夾, 記.end()) << "the folder is not synced after the file";
    }
}

// ---- The lock of a rewrite ----------------------------------------------------

namespace {

// A lock file as another program left it, its last change 秒前 seconds ago.
void 放鎖(const QString& 鎖檔, const QByteArray& 內容, int 秒前) {
    QFile f(鎖檔);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(內容);
    f.close();
    // To the millisecond: a whole second could date a lock just made up to
    // a second back, past the age an empty lock is taken over at.
    const qint64 t = QDateTime::currentMSecsSinceEpoch() - qint64(秒前) * 1000;
    const suseconds_t 微秒 = suseconds_t(t % 1000 * 1000);
    const struct timeval 時[2] = {{time_t(t / 1000), 微秒}, {time_t(t / 1000), 微秒}};
    ASSERT_EQ(::utimes(QFile::encodeName(鎖檔).constData(), 時), 0);
}

QByteArray 讀檔(const QString& 路徑) {
    QFile f(路徑);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The id of a process that ran and is gone.
pid_t 已結束的行程() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    int 狀態 = 0;
    ::waitpid(pid, &狀態, 0);
    return pid;
}

QByteArray 持有者(qint64 pid, const QString& 主機) {
    return QByteArray::number(pid) + "\nTallyforge\n" + 主機.toUtf8() + "\n";
}

}  // namespace

// A lock its holder left behind (killed between creating it and writing its
// id, or before it could remove it) is taken over at once; one a running
// program of this computer names, or another computer's, is waited for until
// it is 30 seconds old, and left as it is.
TEST(安裝設定, 留下的鎖接手而有人持有的鎖等候) {
    const QString 本機 = QSysInfo::machineHostName();
    const struct {
        const char* 名稱;
        QByteArray 內容;
        int 秒前;
        bool 接手;
    } 案例[] = {
        {"empty, left by a kill", "", 10, true},
        {"empty, just made", "", 0, false},
        {"a process that is gone", 持有者(已結束的行程(), 本機), 0, true},
        {"a process that is gone, no host", QByteArray::number(qint64(已結束的行程())) + "\n", 0, true},
        {"no process named", "Tallyforge\n", 0, true},
        {"a running process", 持有者(::getpid(), 本機), 0, false},
        {"a running process, no host", QByteArray::number(qint64(::getpid())) + "\n", 0, false},
        {"another computer's", 持有者(已結束的行程(), "st2-" + 本機), 0, false},
        {"a running process, 31 seconds old", 持有者(::getpid(), 本機), 31, true},
    };
    for (const auto& c : 案例) {
        SCOPED_TRACE(c.名稱);
        QTemporaryDir d;
        const QString 設定檔 = 安裝設定::檔案路徑(d.path());
        const QString 鎖檔 = 安裝設定鎖::鎖檔路徑(設定檔);
        EXPECT_EQ(鎖檔, 設定檔 + ".lock");
        放鎖(鎖檔, c.內容, c.秒前);
        QElapsedTimer 計時;
        計時.start();
        {
            安裝設定鎖 鎖(設定檔);
            EXPECT_EQ(鎖.取得(300), c.接手);
            if (c.接手) {
                EXPECT_LT(計時.elapsed(), 300);
                EXPECT_EQ(讀檔(鎖檔), 持有者(::getpid(), 本機));
            } else {
                EXPECT_GE(計時.elapsed(), 300);
                EXPECT_EQ(讀檔(鎖檔), c.內容);
            }
        }
        // Released, a taken-over lock is gone; one waited for stays.
        EXPECT_EQ(QFile::exists(鎖檔), !c.接手);
    }
}

// The start after a kill that left an empty lock completes a hand-written
// file at once instead of waiting 15 seconds and refusing; a lock a running
// program holds is never taken, and is free again once it lets go.
TEST(安裝設定, 啟動時接手被中斷留下的空鎖) {
    QTemporaryDir d;
    const QString 設定檔 = 安裝設定::檔案路徑(d.path());
    {
        QFile f(設定檔);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Company]\nName=甲商行\n");
    }
    放鎖(安裝設定鎖::鎖檔路徑(設定檔), "", 5);
    QElapsedTimer 計時;
    計時.start();
    bool 新建 = false;
    const 安裝設定 s = 安裝設定::讀取或建立(d.path(), &新建);
    EXPECT_LT(計時.elapsed(), 5000);
    EXPECT_TRUE(新建);
    EXPECT_EQ(s.公司名稱, "甲商行");
    EXPECT_FALSE(s.資料庫密碼.isEmpty());
    EXPECT_EQ(QDir(d.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tallyforge.ini"});

    std::optional<安裝設定鎖> 持有;
    持有.emplace(設定檔);
    ASSERT_TRUE(持有->取得(0));
    安裝設定鎖 另一個(設定檔);
    EXPECT_FALSE(另一個.取得(200));
    持有.reset();
    EXPECT_TRUE(另一個.取得(200));
}

// Starts racing for a lock left behind: one takes it over, the others wait
// for it, and no two ever hold it at once, whether the left lock is empty
// or names a process that is gone.
TEST(安裝設定, 搶留下的鎖的程式不會同時持有) {
    for (const bool 空 : {true, false}) {
        SCOPED_TRACE(空 ? "an empty lock" : "a lock of a process that is gone");
        QTemporaryDir d;
        const QString 設定檔 = 安裝設定::檔案路徑(d.path());
        放鎖(安裝設定鎖::鎖檔路徑(設定檔), 空 ? QByteArray() : 持有者(已結束的行程(), QSysInfo::machineHostName()),
             空 ? 10 : 0);
        const QByteArray 在內 = QFile::encodeName(d.path() + "/holding");
        std::vector<pid_t> 行程;
        for (int i = 0; i < 8; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                int 結果 = 0;
                for (int 回 = 0; 回 < 5 && 結果 == 0; ++回) {
                    安裝設定鎖 鎖(設定檔);
                    if (!鎖.取得(10000)) {
                        結果 = 2;
                        break;
                    }
                    // Only the holder may be inside.
                    const int fd = ::open(在內.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
                    if (fd < 0) {
                        結果 = 1;
                        break;
                    }
                    ::close(fd);
                    ::usleep(2000);
                    ::unlink(在內.constData());
                }
                ::_exit(結果);
            }
            行程.push_back(pid);
        }
        for (const pid_t pid : 行程) {
            int 狀態 = 0;
            ASSERT_EQ(::waitpid(pid, &狀態, 0), pid);
            ASSERT_TRUE(WIFEXITED(狀態));
            EXPECT_EQ(WEXITSTATUS(狀態), 0) << "1: two held it at once, 2: it was never had";
        }
        EXPECT_FALSE(QFile::exists(安裝設定鎖::鎖檔路徑(設定檔)));
    }
}
