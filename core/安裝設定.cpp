#include "core/安裝設定.h"

#include <fcntl.h>
#include <signal.h>
#include <sodium.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QStringList>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "core/修復資料庫.h"
#include "core/共用模式.h"
#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/database/錯誤說明.h"
#include "platform/legacy/文字編碼.h"
#include "platform/system/系統.h"

namespace {

struct 鍵 {
    const char* 段;
    const char* 名;
    QString 安裝設定::*欄;
};

// The file's keys, in the order they are written.
const 鍵 全部鍵[] = {
    {"Database", "Password", &安裝設定::資料庫密碼},
    {"Login", "InitialAdminPassword", &安裝設定::管理者初始密碼},
    {"SMS", "GatewayHost", &安裝設定::簡訊主機},
    {"Service", "Password", &安裝設定::服務密碼},
    {"Company", "Name", &安裝設定::公司名稱},
    {"Company", "Address", &安裝設定::公司地址},
    {"Company", "Phone", &安裝設定::公司電話},
    {"Company", "Fax", &安裝設定::公司傳真},
    {"Company", "TaxId", &安裝設定::公司統一編號},
    {"Company", "Note", &安裝設定::公司附註},
};

QString 跳脫(const QString& v) {
    QString r;
    for (QChar c : v) {
        if (c == QLatin1Char('\\'))
            r += QLatin1String("\\\\");
        else if (c == QLatin1Char('\n'))
            r += QLatin1String("\\n");
        else if (c == QLatin1Char('\r'))
            r += QLatin1String("\\r");
        else
            r += c;
    }
    return r;
}

// The escapes 跳脫 writes (\\, \n, \r) read back; any other backslash is
// the text's own and stays (a folder "C:\tmp" in a note reads as written).
QString 還原(const QString& v) {
    QString r;
    for (int i = 0; i < v.size(); ++i) {
        const QChar n = i + 1 < v.size() ? v[i + 1] : QChar();
        if (v[i] == QLatin1Char('\\') &&
            (n == QLatin1Char('\\') || n == QLatin1Char('n') || n == QLatin1Char('r'))) {
            r += n == QLatin1Char('n') ? QChar('\n') : n == QLatin1Char('r') ? QChar('\r') : n;
            ++i;
        } else {
            r += v[i];
        }
    }
    return r;
}

// A settings file is a few hundred bytes; anything this large is not one.
constexpr qint64 檔案上限 = 1024 * 1024;

// A file an editor saved as UTF-16 ("Unicode"): its byte-order mark, or the
// NUL that stands beside every ASCII character, on one side of each pair.
bool 像UTF16(const QByteArray& 位元組) {
    if (位元組.startsWith("\xFF\xFE") || 位元組.startsWith("\xFE\xFF")) return true;
    qsizetype 偶 = 0, 奇 = 0;
    for (qsizetype i = 0; i < 位元組.size(); ++i)
        if (位元組[i] == '\0') ++(i % 2 ? 奇 : 偶);
    return (偶 + 奇) * 8 >= 位元組.size() && qMax(偶, 奇) * 10 >= (偶 + 奇) * 9;
}

// The file's text: UTF-8 (a BOM allowed), or Big5 as an editor saves it in
// the system code page. Its lines are judged together as the conversions
// judge a file's records (文字編碼::判定): a line that only one encoding
// reads proves it (a character cut short at its end is none); a line that
// reads both ways follows the lines that prove (the BOM proves UTF-8). When
// none proves, such a line is never guessed at ("Name=José" is Big5
// "Jos矇" too, "Name=Сабина" Big5 "苤訄訇邽郇訄"): the file is refused
// naming its lines, to be saved as UTF-8 with a BOM (a start that can show
// a window asks first: 問定編碼). A line neither reads,
// or a Big5 line in a file that other lines (or the BOM) prove UTF-8, is
// named. A UTF-16 file is named as such. Nothing is ever replaced by
// U+FFFD.
struct 行的判定 {
    QByteArray 本文;  // without the BOM
    QList<QByteArray> 行列;
    文字編碼::判定 判;
    bool 有非ASCII = false;
};

// The lines judged: a UTF-16 file, a NUL, a line neither encoding reads or
// a Big5 line where UTF-8 is proven refused by name.
行的判定 判讀行們(QByteArray 位元組, const QString& 路徑) {
    if (像UTF16(位元組))
        throw 安裝設定錯誤(
            QStringLiteral("安裝設定檔 %1 是 UTF-16 文字，請以 UTF-8 編碼存檔").arg(路徑));
    if (位元組.contains('\0'))
        throw 安裝設定錯誤(QStringLiteral("安裝設定檔 %1 含有 NUL 位元組，不是文字檔").arg(路徑));
    const bool 有BOM = 位元組.startsWith("\xEF\xBB\xBF");
    if (有BOM) 位元組.remove(0, 3);
    const auto 不是UTF8 = [&](int 行) {
        return 安裝設定錯誤(
            QStringLiteral("安裝設定檔 %1 第 %2 行不是 UTF-8 文字，請以 UTF-8 編碼存檔")
                .arg(路徑)
                .arg(行));
    };
    using 文字編碼::判讀;
    行的判定 j{位元組, 位元組.split('\n'), 文字編碼::判定(有BOM)};
    for (int i = 0; i < j.行列.size(); ++i) {
        const 判讀 r = 文字編碼::判讀文字(j.行列[i]);
        if (r == 判讀::ASCII) continue;
        if (r == 判讀::皆非) throw 不是UTF8(i + 1);
        j.有非ASCII = true;
        j.判.加入(i + 1, {j.行列[i]}, r);
    }
    if (j.判.不一致()) throw 不是UTF8(j.判.只能樣本(文字編碼::編碼::Big5).first().序號);
    return j;
}

// Lines that read both ways while none proves an encoding (檔案編碼 未定).
bool 編碼未定(const 行的判定& j) { return j.有非ASCII && j.判.檔案編碼() == 文字編碼::編碼::未定; }

QString 設定檔文字(const QByteArray& 位元組, const QString& 路徑) {
    using 文字編碼::編碼;
    const 行的判定 j = 判讀行們(位元組, 路徑);
    const 文字編碼::判定& 判 = j.判;
    if (!j.有非ASCII) return QString::fromLatin1(j.本文);
    const 編碼 e = 判.檔案編碼();
    if (e == 編碼::未定) {
        QStringList 行號;
        for (const 文字編碼::樣本& x : 判.疑問樣本()) 行號 << QString::number(x.序號);
        const qint64 其餘 = 判.疑問筆數() - 行號.size();
        throw 安裝設定錯誤(
            QStringLiteral("安裝設定檔 %1 第 %2 行%3以 UTF-8 或 Big5 都能讀取，讀法不同，"
                           "無法確定文字的編碼；請以 UTF-8（含 BOM）編碼存檔")
                .arg(路徑, 行號.join(QStringLiteral("、")),
                     其餘 > 0 ? QStringLiteral("等 %1 行").arg(判.疑問筆數()) : QString()));
    }
    if (e == 編碼::UTF8) return QString::fromUtf8(j.本文);
    return Big5::嚴格解碼(j.本文).文字;
}

// The keys the first start fills in with fresh secrets when a file prepared
// by hand leaves them out.
const 鍵 產生的鍵[] = {
    {"Database", "Password", &安裝設定::資料庫密碼},
    {"Login", "InitialAdminPassword", &安裝設定::管理者初始密碼},
    {"Service", "Password", &安裝設定::服務密碼},
    {"Company", "Name", &安裝設定::公司名稱},
};

QString 鍵名(const 鍵& k) { return QLatin1String(k.段) + QLatin1Char('/') + QLatin1String(k.名); }

// The settings a file holds, and which keys it names (an empty value
// included), as "段/名" in the spelling of 全部鍵.
安裝設定 讀取內容(const QString& 路徑, QSet<QString>* 有的鍵 = nullptr);

void 寫滿(int fd, const QByteArray& 位元組, bool* ok) {
    qsizetype 已寫 = 0;
    while (*ok && 已寫 < 位元組.size()) {
        const ssize_t w = ::write(fd, 位元組.constData() + 已寫, 位元組.size() - 已寫);
        if (w < 0) {
            if (errno == EINTR) continue;
            *ok = false;
        } else {
            已寫 += w;
        }
    }
}

// The folder of 路徑 synced, so that a file created, renamed or removed in it
// stays so after a power cut: 0, or the errno of the failure (a file system
// that cannot sync a folder counts as synced).
int 同步資料夾(const QString& 路徑) {
    const int fd = ::open(QFile::encodeName(QFileInfo(路徑).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int e = 0;
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) e = errno;
    ::close(fd);
    return e;
}

// The file replaced whole by 內容 (never half written): a new file beside
// it, synced, renamed over it; mode 0600, 0640 in a folder shared by a group.
void 替換檔案(const QString& 路徑, const QByteArray& 內容, bool 共用, const QString& 失敗說明) {
    const QString 暫存 = 路徑 + QStringLiteral(".new");
    const QByteArray 暫存名 = QFile::encodeName(暫存);
    ::unlink(暫存名.constData());  // one a failed start left behind
    const int 權限 = 共用 ? 0640 : 0600;
    const int fd = ::open(暫存名.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 權限);
    if (fd < 0) throw 安裝設定錯誤(錯誤說明::檔案錯誤(失敗說明, 路徑, errno));
    ::fchmod(fd, 權限);
    bool ok = true;
    寫滿(fd, 內容, &ok);
    if (ok && ::fsync(fd) != 0) ok = false;
    int e = errno;
    ::close(fd);
    if (ok && ::rename(暫存名.constData(), QFile::encodeName(路徑).constData()) != 0)
        ok = false, e = errno;
    if (!ok) {
        ::unlink(暫存名.constData());
        throw 安裝設定錯誤(錯誤說明::檔案錯誤(失敗說明, 路徑, e));
    }
    // The rename is the folder's: until the folder is synced a power cut
    // may bring the old file back, or none.
    if (const int r = 同步資料夾(路徑); r != 0) throw 安裝設定錯誤(錯誤說明::檔案錯誤(失敗說明, 路徑, r));
}

void 確保亂數() {
    if (sodium_init() < 0) throw 安裝設定錯誤(QStringLiteral("無法初始化亂數來源"));
}

}  // namespace

QString 隨機密碼(int 長度) {
    確保亂數();
    static const char 字母[] = "ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz23456789";
    const uint32_t n = sizeof 字母 - 1;
    QString r;
    r.reserve(長度);
    for (int i = 0; i < 長度; ++i) r += QLatin1Char(字母[randombytes_uniform(n)]);
    return r;
}

QString 安裝設定::檔案名稱() { return QStringLiteral("Tallyforge.ini"); }

QString 安裝設定::檔案路徑(const QString& 程式資料夾) {
    return QDir(程式資料夾).filePath(檔案名稱());
}

安裝設定 安裝設定::產生() {
    安裝設定 s;
    s.資料庫密碼 = 隨機密碼(40);
    s.管理者初始密碼 = 隨機密碼(12);
    s.服務密碼 = 隨機密碼(12);
    s.簡訊主機 = QString();
    s.公司名稱 = QStringLiteral("Tallyforge");
    return s;
}

void 安裝設定::建立檔案(const QString& 路徑, int 權限) const {
    QString 內容 = QStringLiteral(
        "# Tallyforge installation settings. Keep this file private: it holds the\n"
        "# database password and the initial administrator password.\n");
    QString 段;
    for (const 鍵& k : 全部鍵) {
        if (段 != QLatin1String(k.段)) {
            段 = QLatin1String(k.段);
            內容 += QStringLiteral("\n[%1]\n").arg(段);
        }
        內容 += QLatin1String(k.名) + QLatin1Char('=') + 跳脫(this->*k.欄) + QLatin1Char('\n');
    }
    const QByteArray 位元組 = 內容.toUtf8();
    const QByteArray p = QFile::encodeName(路徑);
    // Created with its final rights from the first byte on: never a moment
    // others could read it.
    int fd = ::open(p.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 權限 & 0640);
    if (fd < 0)
        throw 安裝設定錯誤(錯誤說明::檔案錯誤(QStringLiteral("無法建立安裝設定檔"), 路徑, errno));
    ::fchmod(fd, 權限 & 0640);  // whatever the umask took away
    bool ok = true;
    寫滿(fd, 位元組, &ok);
    if (ok && ::fsync(fd) != 0) ok = false;
    int e = errno;
    ::close(fd);
    if (ok && (e = 同步資料夾(路徑)) != 0) ok = false;
    if (!ok) {
        ::unlink(p.constData());
        throw 安裝設定錯誤(錯誤說明::檔案錯誤(QStringLiteral("無法寫入安裝設定檔"), 路徑, e));
    }
}

namespace {

安裝設定 讀取內容(const QString& 路徑, QSet<QString>* 有的鍵) {
    const int fd = ::open(QFile::encodeName(路徑).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        throw 安裝設定錯誤(錯誤說明::檔案錯誤(QStringLiteral("無法讀取安裝設定檔"), 路徑, errno));
    QFile f;
    if (!f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        throw 安裝設定錯誤(QStringLiteral("無法讀取安裝設定檔 %1").arg(路徑));
    }
    const QByteArray 位元組 = f.read(檔案上限 + 1);
    if (位元組.size() > 檔案上限)
        throw 安裝設定錯誤(QStringLiteral("安裝設定檔 %1 超過 1 MiB，不是安裝設定檔").arg(路徑));
    const QStringList 行列 = 設定檔文字(位元組, 路徑).split(QLatin1Char('\n'));
    安裝設定 s;
    QString 段;
    for (QString 行 : 行列) {
        if (行.endsWith(QLatin1Char('\r'))) 行.chop(1);
        const QString t = 行.trimmed();
        if (t.isEmpty() || t.startsWith(QLatin1Char('#')) || t.startsWith(QLatin1Char(';')))
            continue;
        if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
            段 = t.mid(1, t.size() - 2).trimmed();
            continue;
        }
        const int eq = 行.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString 名 = 行.left(eq).trimmed();
        for (const 鍵& k : 全部鍵) {
            if (段.compare(QLatin1String(k.段), Qt::CaseInsensitive) == 0 &&
                名.compare(QLatin1String(k.名), Qt::CaseInsensitive) == 0) {
                // "Name = Firm A": the blanks around the value are the layout's.
                s.*k.欄 = 還原(行.mid(eq + 1).trimmed());
                if (k.欄 == &安裝設定::資料庫密碼) {
                    const QString 原樣 = 還原(行.mid(eq + 1));
                    s.資料庫密碼原樣 = 原樣 != s.資料庫密碼 ? 原樣 : QString();
                }
                if (有的鍵) 有的鍵->insert(鍵名(k));
            }
        }
    }
    return s;
}

// A file prepared by hand before the first start (its [Company] section, its
// [SMS] host) gets the secrets it leaves out, and the company name a new file
// has when it names none, while no database stands beside it: they are
// appended, the user's lines kept as written, and the file replaced whole
// (never half written). Under a lock, so that two workstations starting at
// once on a shared folder add one set of secrets. A key written with an empty
// value is the user's and stays: the reading refuses an empty database key.
void 補齊手寫檔案(const QString& 程式資料夾, const QString& 路徑, bool 共用, bool* 補過) {
    const auto 缺少 = [&](安裝設定* 目前) {
        QSet<QString> 有的鍵;
        *目前 = 讀取內容(路徑, &有的鍵);
        QVector<const 鍵*> 缺;
        if (有的鍵.contains(QStringLiteral("Database/Password")) && 目前->資料庫密碼.isEmpty())
            return 缺;  // refused as it is
        for (const 鍵& k : 產生的鍵)
            if (!有的鍵.contains(鍵名(k))) 缺 << &k;
        return 缺;
    };
    const QFileInfo 資料庫(資料庫檔案路徑(程式資料夾));
    if (資料庫.exists() && 資料庫.size() > 0) return;  // its key is the one the file had
    安裝設定 目前;
    if (缺少(&目前).isEmpty()) return;

    安裝設定鎖 鎖(路徑, 共用);
    if (!鎖.取得())
        throw 安裝設定錯誤(QStringLiteral("無法補齊安裝設定檔 %1: 另一個程式正在寫入它").arg(路徑));
    // Read again under the lock: another copy may have completed it.
    const QVector<const 鍵*> 缺 = 缺少(&目前);
    if (缺.isEmpty()) return;
    const 安裝設定 新 = 安裝設定::產生();
    QFile 原檔(路徑);
    if (!原檔.open(QIODevice::ReadOnly))
        throw 安裝設定錯誤(QStringLiteral("無法讀取安裝設定檔 %1").arg(路徑));
    QByteArray 內容 = 原檔.readAll();
    原檔.close();
    // The lines added end as the file's own do (its first line's ending).
    const qsizetype 首行末 = 內容.indexOf('\n');
    const QByteArray 行尾 = 首行末 > 0 && 內容[首行末 - 1] == '\r' ? "\r\n" : "\n";
    if (!內容.isEmpty() && !內容.endsWith('\n')) 內容 += 行尾;
    QString 補 = QStringLiteral(
        "\n# Added by the first start: keep this file private, it holds the\n"
        "# database password and the initial administrator password.\n");
    for (const 鍵* k : 缺)
        補 += QStringLiteral("[%1]\n%2=%3\n").arg(QLatin1String(k->段), QLatin1String(k->名),
                                                  跳脫(新.*(k->欄)));
    內容 += 補.toUtf8().replace("\n", 行尾);
    // What the next start reads must stay within what it accepts.
    if (內容.size() > 檔案上限)
        throw 安裝設定錯誤(
            QStringLiteral("安裝設定檔 %1 補上密碼後會超過 1 MiB，無法補齊；請刪去不需要的內容")
                .arg(路徑));

    替換檔案(路徑, 內容, 共用, QStringLiteral("無法補齊安裝設定檔"));
    if (補過) *補過 = true;
}

// The secrets' keys, whose values no question shows.
bool 是密碼鍵(const QString& 段, const QString& 名) {
    for (const 鍵& k : 產生的鍵)
        if (k.欄 != &安裝設定::公司名稱 &&
            段.compare(QLatin1String(k.段), Qt::CaseInsensitive) == 0 &&
            名.compare(QLatin1String(k.名), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Lines that read both as UTF-8 and as Big5 while no line proves either:
// with 問, the reading is asked (both readings of each line shown, a
// secret's value never), and the answer kept by saving the file as UTF-8
// with a BOM, its text as read that way, under the lock and replaced whole.
// No answer leaves the file as it is (the reading refuses it).
void 問定編碼(const QString& 路徑, bool 共用, const 安裝設定編碼詢問& 問) {
    if (!問) return;
    const auto 讀 = [&] {
        QFile f(路徑);
        return f.open(QIODevice::ReadOnly) ? f.read(檔案上限 + 1) : QByteArray();
    };
    const QByteArray 原 = 讀();
    if (原.isEmpty() || 原.size() > 檔案上限) return;
    行的判定 j;
    try {
        j = 判讀行們(原, 路徑);
    } catch (const 安裝設定錯誤&) {
        return;  // refused by the reading, by its line
    }
    if (!編碼未定(j)) return;
    QStringList 行;
    QString 段;
    for (int i = 0, 樣 = 0; i < j.行列.size() && 樣 < 文字編碼::判定::樣本上限; ++i) {
        const QByteArray t = j.行列[i].trimmed();
        if (t.startsWith('[') && t.endsWith(']'))
            段 = QString::fromLatin1(t.mid(1, t.size() - 2)).trimmed();
        const 文字編碼::判讀 r = 文字編碼::判讀文字(j.行列[i]);
        if (!文字編碼::兩可(r)) continue;
        ++樣;
        const qsizetype eq = j.行列[i].indexOf('=');
        const QString 名 = eq < 0 ? QString() : QString::fromLatin1(j.行列[i].left(eq)).trimmed();
        if (是密碼鍵(段, 名)) {
            行 << QStringLiteral("第 %1 行（%2，密碼不顯示）").arg(i + 1).arg(名);
            continue;
        }
        bool 好 = true;
        const QByteArray v = j.行列[i].endsWith('\r') ? j.行列[i].chopped(1) : j.行列[i];
        行 << QStringLiteral("第 %1 行：UTF-8 讀作「%2」，Big5 讀作「%3」")
                  .arg(i + 1)
                  .arg(文字編碼::解碼(v, 文字編碼::編碼::UTF8, &好),
                       文字編碼::解碼(v, 文字編碼::編碼::Big5, &好));
    }
    const 文字編碼::編碼 答 = 問(
        QStringLiteral(
            "安裝設定檔 %1 有 %2 行以 UTF-8 或 Big5 都能讀取，讀法不同，沒有其他行能確定編碼：\n")
                .arg(路徑)
                .arg(j.判.疑問筆數()) +
            行.join(u'\n') +
            QStringLiteral(
                "\n\n按「是」以 UTF-8 讀取，按「否」以 Big5 讀取，檔案會改存成 UTF-8（含 "
                "BOM）；按「取消」不啟動程式。"),
        j.判.建議());
    if (答 == 文字編碼::編碼::未定) return;

    安裝設定鎖 鎖(路徑, 共用);
    if (!鎖.取得())
        throw 安裝設定錯誤(QStringLiteral("無法改存安裝設定檔 %1: 另一個程式正在寫入它").arg(路徑));
    // Another copy may have saved it in between: only the file asked about is changed.
    if (讀() != 原) return;
    const QString 文字 =
        答 == 文字編碼::編碼::UTF8 ? QString::fromUtf8(j.本文) : Big5::嚴格解碼(j.本文).文字;
    替換檔案(路徑, "\xEF\xBB\xBF" + 文字.toUtf8(), 共用, QStringLiteral("無法改存安裝設定檔"));
}

}  // namespace

// ---- The lock of a rewrite --------------------------------------------------

namespace {

// The native lock on the open lock file, never waited for: false when another
// open file holds it. A file system without native locks leaves the
// lock file's own rules alone to judge.
bool 原生鎖(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
    return errno != EWOULDBLOCK && errno != EAGAIN && errno != EINTR;
}

// The open file is still the one the folder holds under 路徑.
bool 仍在資料夾(int fd, const QByteArray& 路徑) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::stat(路徑.constData(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// The holder's lines, as Qt's lock files write them: pid, program, host.
bool 寫入持有者(int fd) {
    const QByteArray 內容 = QByteArray::number(qint64(::getpid())) + "\nTallyforge\n" +
                            QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(fd, 0) != 0) return false;
    qsizetype 已寫 = 0;
    while (已寫 < 內容.size()) {
        const ssize_t w = ::pwrite(fd, 內容.constData() + 已寫, 內容.size() - 已寫, 已寫);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        已寫 += w;
    }
    return true;
}

// A lock file nobody holds natively that its holder left behind (see
// 安裝設定鎖): empty for a second, naming a process of this computer that
// does not run, or 30 seconds old.
bool 是留下的鎖(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const qint64 修改 = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
    const qint64 歲 = qAbs(QDateTime::currentMSecsSinceEpoch() - 修改);
    char 緩衝[512];
    const ssize_t n = ::pread(fd, 緩衝, sizeof 緩衝, 0);
    if (n < 0) return false;
    const QByteArray 內容 = QByteArray(緩衝, n).trimmed();
    if (內容.isEmpty()) return 歲 > 1000;  // its writer may be between creating and writing it
    if (歲 > 30000) return true;
    const QList<QByteArray> 行 = 內容.split('\n');
    const QByteArray 主機 = 行.value(2).trimmed();
    if (!主機.isEmpty() && 主機 != QSysInfo::machineHostName().toUtf8()) return false;
    bool 是數 = false;
    const qint64 pid = 行.value(0).trimmed().toLongLong(&是數);
    if (!是數 || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return true;  // names none
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

QString 安裝設定鎖::鎖檔路徑(const QString& 設定檔) { return 設定檔 + QStringLiteral(".lock"); }

安裝設定鎖::安裝設定鎖(const QString& 設定檔, bool 共用) : 路徑_(鎖檔路徑(設定檔)), 共用_(共用) {}

安裝設定鎖::~安裝設定鎖() {
    if (fd_ < 0) return;
    // Out of the folder before the native lock is let go: a start that gets
    // the native lock then finds its file no longer the folder's.
    const QByteArray p = QFile::encodeName(路徑_);
    if (仍在資料夾(fd_, p)) ::unlink(p.constData());
    ::close(fd_);
}

bool 安裝設定鎖::取得(int 等待毫秒) {
    QElapsedTimer 計時;
    計時.start();
    for (int 歇 = 5;; 歇 = std::min(歇 * 2, 100)) {
        if (fd_ >= 0 || 試取()) return true;
        const qint64 剩 = 等待毫秒 - 計時.elapsed();
        if (剩 <= 0) return false;
        QThread::msleep(std::min<qint64>(歇, 剩));
    }
}

bool 安裝設定鎖::試取() {
    const QByteArray p = QFile::encodeName(路徑_);
    const int 權限 = 共用_ ? 0660 : 0600;
    const auto 無法 = [&](int e) {
        return 安裝設定錯誤(錯誤說明::檔案錯誤(QStringLiteral("無法建立安裝設定檔的鎖"), 路徑_, e));
    };
    int fd = ::open(p.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 權限);
    if (fd >= 0) {
        ::fchmod(fd, 權限);
        // A start that found it still empty may have taken it over already.
        if (!原生鎖(fd) || !仍在資料夾(fd, p)) {
            ::close(fd);
            return false;
        }
        if (!寫入持有者(fd)) {
            const int e = errno;
            ::unlink(p.constData());
            ::close(fd);
            throw 無法(e);
        }
        fd_ = fd;
        return true;
    }
    if (errno != EEXIST) throw 無法(errno);
    // Someone's lock: taken over in place when left behind, under its
    // native lock, and only while it is still the folder's file.
    fd = ::open(p.constData(), O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == EACCES || errno == EPERM) return false;  // gone; or not ours to take
        throw 無法(errno);
    }
    if (原生鎖(fd) && 仍在資料夾(fd, p) && 是留下的鎖(fd)) {
        if (!寫入持有者(fd)) {
            const int e = errno;
            ::close(fd);
            throw 無法(e);
        }
        if (仍在資料夾(fd, p)) {
            fd_ = fd;
            return true;
        }
    }
    ::close(fd);
    return false;
}

安裝設定 安裝設定::讀取(const QString& 路徑) {
    安裝設定 s = 讀取內容(路徑);
    // An empty key would leave the database unencrypted.
    if (s.資料庫密碼.isEmpty())
        throw 安裝設定錯誤(QStringLiteral("安裝設定檔 %1 缺少資料庫密碼").arg(路徑));
    return s;
}

安裝設定 安裝設定::讀取或建立(const QString& 程式資料夾, bool* 已新建, const 安裝設定編碼詢問& 問) {
    const QString 路徑 = 檔案路徑(程式資料夾);
    if (已新建) *已新建 = false;
    const QByteArray p = QFile::encodeName(路徑);
    struct stat st {};
    // In a folder shared by a group, the group's accounts read the file too.
    const bool 共用 = 共用模式::是共用資料夾(程式資料夾);
    if (::stat(p.constData(), &st) != 0) {
        if (errno != ENOENT)
            throw 安裝設定錯誤(
                錯誤說明::檔案錯誤(QStringLiteral("無法讀取安裝設定檔"), 路徑, errno));
        try {
            產生().建立檔案(路徑, 共用 ? 0640 : 0600);
            if (已新建) *已新建 = true;
        } catch (const 安裝設定錯誤&) {
            // Another copy may have created it in between; read that one.
            if (!QFileInfo::exists(路徑)) throw;
        }
    } else {
        if (st.st_uid == ::geteuid()) {
            const mode_t 應有 = (st.st_mode & 0700) | (共用 ? 0040 : 0);
            if ((st.st_mode & 0777) != 應有) ::chmod(p.constData(), 應有);
        }
        問定編碼(路徑, 共用, 問);
        補齊手寫檔案(程式資料夾, 路徑, 共用, 已新建);
    }
    return 讀取(路徑);
}

選定密碼 選擇資料庫密碼(const QString& 檔案, const 安裝設定& 設定) {
    const 選定密碼 照讀{設定.資料庫密碼, false};
    if (設定.資料庫密碼原樣.isEmpty()) return 照讀;
    const QFileInfo 資訊(檔案);
    if (!資訊.exists() || 資訊.size() == 0) return 照讀;
    // Whether the key opens the file; false only when the file says the key
    // is wrong (any other failure is no answer either way).
    const auto 打不開 = [&](const QString& 密碼) {
        try {
            資料模型::檔案版本(檔案, 密碼);
            return false;
        } catch (const 資料庫錯誤& e) {
            return 錯誤說明::判斷(e.原生碼()) == 錯誤情形::金鑰不符;
        }
    };
    if (!打不開(設定.資料庫密碼)) return 照讀;
    try {
        資料模型::檔案版本(檔案, 設定.資料庫密碼原樣);
        return {設定.資料庫密碼原樣, true};
    } catch (const 資料庫錯誤&) {
        return 照讀;
    }
}

QString 原樣密碼說明(const QString& 設定檔) {
    return QStringLiteral(
               "安裝設定檔 %1 的資料庫密碼前後有空白, 去掉空白的密碼打不開資料庫, "
               "已用檔案中原樣 (含空白) 的密碼開啟, 程式照常使用這個密碼, 備份檔也以它開啟。"
               "請保留設定檔中密碼原來的寫法。")
        .arg(設定檔);
}
