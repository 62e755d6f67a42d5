#include "core/資料庫搶救.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMessageAuthenticationCode>
#include <QSet>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <limits>

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"
#include "platform/database/錯誤說明.h"

namespace {

constexpr qint64 最小列號 = std::numeric_limits<qint64>::min();
constexpr qint64 最大列號 = std::numeric_limits<qint64>::max();

QString 識別名(const QString& 名稱) {
    return QLatin1Char('"') + QString(名稱).replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QString 文字(sqlite3_stmt* st, int c) {
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                             sqlite3_column_bytes(st, c));
}

class 陳述 {
  public:
    陳述(sqlite3* db, const QString& sql) {
        const QByteArray u = sql.toUtf8();
        rc_ = sqlite3_prepare_v2(db, u.constData(), u.size(), &st_, nullptr);
    }
    ~陳述() { sqlite3_finalize(st_); }
    陳述(const 陳述&) = delete;
    陳述& operator=(const 陳述&) = delete;
    bool 可用() const { return rc_ == SQLITE_OK && st_; }
    sqlite3_stmt* operator*() const { return st_; }

  private:
    sqlite3_stmt* st_ = nullptr;
    int rc_ = SQLITE_ERROR;
};

// A handle that closes itself.
struct 控制代碼 {
    sqlite3* db = nullptr;
    ~控制代碼() {
        if (db) sqlite3_close_v2(db);
    }
};

// The engine's text with its explanation in words.
QString 錯誤(sqlite3* db) {
    return 錯誤說明::加上說明(QString::fromUtf8(sqlite3_errmsg(db)), sqlite3_extended_errcode(db),
                              sqlite3_system_errno(db));
}

// Opens the damaged file read-only. The schema may be read only in part: with
// writable_schema the engine keeps what it parsed before the damage.
sqlite3* 開啟來源(const QString& 檔案, const QString& 密碼) {
    if (!QFileInfo(檔案).isFile()) throw 搶救失敗(QStringLiteral("找不到資料庫檔案 %1").arg(檔案));
    sqlite3* db = nullptr;
    const QByteArray path = QFile::encodeName(檔案), key = 密碼.toUtf8();
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_key(db, key.constData(), key.size());
    if (rc != SQLITE_OK) {
        const QString m =
            db ? 錯誤(db) : 錯誤說明::加上說明(QString::fromUtf8(sqlite3_errstr(rc)), rc);
        sqlite3_close_v2(db);
        throw 搶救失敗(m);
    }
    sqlite3_busy_timeout(db, 資料庫::忙碌逾時());
    sqlite3_exec(db, "PRAGMA writable_schema = ON", nullptr, nullptr, nullptr);
    return db;
}

// Reads the file's version from its first page; a file whose first page
// cannot be read yields nothing.
int 讀取版本(sqlite3* db) {
    // The first statement may fail on a damaged schema; the next one sees
    // what was parsed before the damage.
    for (int 次 = 0; 次 < 2; ++次) {
        陳述 st(db, QStringLiteral("PRAGMA user_version"));
        if (st.可用() && sqlite3_step(*st) == SQLITE_ROW) {
            const int v = sqlite3_column_int(*st, 0);
            陳述 試(db, QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 0"));
            if (試.可用()) return v;
        }
    }
    throw 搶救失敗(錯誤(db));
}

// Walks a table of the source by rowid, handing every row that can be read to
// 處理 (which gets the statement positioned on the row: column 0 is the rowid,
// then the columns asked for). Rows that cannot be read are skipped: where a
// page fails, the next readable rowid is found by seeking, first in growing
// steps, then by halving back to the first rowid the seek reaches again.
// Answers whether anything was skipped.
template <class F>
bool 逐列讀取(sqlite3* db, const QString& 表, const QStringList& 欄, F 處理) {
    QStringList 選 = {QStringLiteral("rowid")};
    for (const QString& c : 欄) 選 << 識別名(c);
    陳述 讀(db, QStringLiteral("SELECT %1 FROM %2 WHERE rowid >= ? ORDER BY rowid")
                    .arg(選.join(QLatin1Char(',')), 識別名(表)));
    陳述 探(db, QStringLiteral("SELECT rowid FROM %1 WHERE rowid >= ? ORDER BY rowid LIMIT 1")
                    .arg(識別名(表)));
    if (!讀.可用() || !探.可用()) return true;

    // Whether a seek to x succeeds; *有 and *下一 tell the first rowid >= x.
    auto 探測 = [&](qint64 x, bool* 有, qint64* 下一) {
        sqlite3_reset(*探);
        sqlite3_bind_int64(*探, 1, x);
        const int rc = sqlite3_step(*探);
        *有 = rc == SQLITE_ROW;
        if (*有) *下一 = sqlite3_column_int64(*探, 0);
        sqlite3_reset(*探);
        return rc == SQLITE_ROW || rc == SQLITE_DONE;
    };

    bool 跳過 = false;
    qint64 位置 = 最小列號;
    for (;;) {
        sqlite3_reset(*讀);
        sqlite3_bind_int64(*讀, 1, 位置);
        int rc;
        bool 到底 = false;
        while ((rc = sqlite3_step(*讀)) == SQLITE_ROW) {
            const qint64 id = sqlite3_column_int64(*讀, 0);
            處理(*讀);
            if (id == 最大列號) {
                到底 = true;
                break;
            }
            位置 = id + 1;
        }
        sqlite3_reset(*讀);
        if (到底 || rc == SQLITE_DONE) return 跳過;
        跳過 = true;
        bool 有 = false;
        qint64 下一 = 0;
        if (探測(位置, &有, &下一)) {
            // The seek reaches the next row but the row itself cannot be read.
            if (!有 || 下一 == 最大列號) return 跳過;
            位置 = 下一 + 1;
            continue;
        }
        // The page holding 位置 cannot be read: find a rowid past it.
        qint64 失敗 = 位置, 成功 = 位置;
        bool 找到 = false;
        for (qint64 步 = 1;; 步 *= 2) {
            成功 = 失敗 > 最大列號 - 步 ? 最大列號 : 失敗 + 步;
            if (探測(成功, &有, &下一)) {
                找到 = true;
                break;
            }
            if (成功 == 最大列號) break;
            失敗 = 成功;
            if (步 > 最大列號 / 4) 步 = 最大列號 / 4;
        }
        if (!找到) return 跳過;
        while (成功 - 失敗 > 1) {
            const qint64 中 = 失敗 + (成功 - 失敗) / 2;
            if (探測(中, &有, &下一))
                成功 = 中;
            else
                失敗 = 中;
        }
        位置 = 成功;
    }
}

struct 結構列 {
    QString 種類, 名稱, 表名, sql;
    qint64 根頁 = 0;
};

// The schema rows that can be read, walked by rowid like any table.
QVector<結構列> 讀取結構(sqlite3* db, bool* 受損) {
    QVector<結構列> 列;
    *受損 = 逐列讀取(db, QStringLiteral("sqlite_master"),
                     {QStringLiteral("type"), QStringLiteral("name"), QStringLiteral("tbl_name"),
                      QStringLiteral("sql"), QStringLiteral("rootpage")},
                     [&](sqlite3_stmt* st) {
                         列.append({文字(st, 1), 文字(st, 2), 文字(st, 3), 文字(st, 4),
                                    sqlite3_column_int64(st, 5)});
                     });
    return 列;
}

QStringList 欄位(sqlite3* db, const QString& 結構, const QString& 表) {
    QStringList r;
    陳述 st(db, QStringLiteral("PRAGMA %1.table_info(%2)").arg(結構, 識別名(表)));
    while (st.可用() && sqlite3_step(*st) == SQLITE_ROW) r << 文字(*st, 1);
    return r;
}

bool 可查詢(sqlite3* db, const QString& 表) {
    陳述 st(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 0").arg(識別名(表)));
    return st.可用();
}

bool 是內部名稱(const QString& 名稱) {
    return 名稱.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

void 執行(sqlite3* db, const QString& sql) {
    if (sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        throw 搶救失敗(錯誤(db));
}

QStringList 目標資料表(sqlite3* db) {
    QStringList r;
    陳述 st(db,
            QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
    while (st.可用() && sqlite3_step(*st) == SQLITE_ROW) {
        const QString n = 文字(*st, 0);
        if (!是內部名稱(n)) r << n;
    }
    return r;
}

// Copies the readable rows of the source table 來源表 into the table 表 of
// the new file, each column of 來源欄 into the column of 目標欄 at the same
// place.
搶救表結果 複製資料表(sqlite3* 來源, sqlite3* 目標, const QString& 來源表,
                      const QStringList& 來源欄, const QString& 表, const QStringList& 目標欄) {
    搶救表結果 r;
    r.表 = 表;
    {
        陳述 數(來源, QStringLiteral("SELECT count(*) FROM %1").arg(識別名(來源表)));
        if (數.可用() && sqlite3_step(*數) == SQLITE_ROW) r.原有 = sqlite3_column_int64(*數, 0);
    }
    QStringList 欄 = {QStringLiteral("rowid")}, 問號 = {QStringLiteral("?")};
    for (const QString& c : 目標欄) {
        欄 << 識別名(c);
        問號 << QStringLiteral("?");
    }
    // The rows a migration seeds (default charts and lists) give way to the
    // file's own.
    執行(目標, QStringLiteral("DELETE FROM main.%1").arg(識別名(表)));
    陳述 寫(目標, QStringLiteral("INSERT INTO main.%1 (%2) VALUES (%3)")
                      .arg(識別名(表), 欄.join(QLatin1Char(',')), 問號.join(QLatin1Char(','))));
    if (!寫.可用()) throw 搶救失敗(錯誤(目標));
    qint64 寫入失敗 = 0;
    const bool 跳過 = 逐列讀取(來源, 來源表, 來源欄, [&](sqlite3_stmt* st) {
        sqlite3_reset(*寫);
        for (int i = 0; i <= 目標欄.size(); ++i)
            sqlite3_bind_value(*寫, i + 1, sqlite3_column_value(st, i));
        if (sqlite3_step(*寫) == SQLITE_DONE)
            ++r.救回;
        else
            ++寫入失敗;  // a row the new file's constraints refuse
        sqlite3_reset(*寫);
    });
    r.部分遺失 = 跳過 || 寫入失敗 > 0 || (r.原有 >= 0 && r.原有 > r.救回);
    r.無法讀取 = r.救回 == 0 && 跳過;
    if (r.無法讀取) r.部分遺失 = false;
    return r;
}

// The key SQLCipher derives from the passphrase and a file's salt (its first
// 16 bytes): PBKDF2 with HMAC-SHA1, 64000 rounds, 32 bytes, the settings of
// the files this program writes.
QByteArray 衍生金鑰(const QByteArray& 密碼, const QByteArray& 鹽) {
    const int 輪數 = 64000;
    QByteArray 結果;
    for (quint32 區塊 = 1; 結果.size() < 32; ++區塊) {
        QByteArray 序(4, 0);
        qToBigEndian(區塊, 序.data());
        QByteArray u = QMessageAuthenticationCode::hash(鹽 + 序, 密碼, QCryptographicHash::Sha1);
        QByteArray t = u;
        QMessageAuthenticationCode mac(QCryptographicHash::Sha1, 密碼);
        for (int i = 1; i < 輪數; ++i) {
            mac.reset();
            mac.addData(u);
            u = mac.result();
            for (int j = 0; j < t.size(); ++j) t[j] = char(t[j] ^ u[j]);
        }
        結果 += t;
    }
    return 結果.left(32);
}

// A second way into the damaged file when its schema cannot be loaded: a
// scratch copy whose first page is that of a new file under the same key and
// salt, its schema holding one row at a time: the lost table's root page and
// a plain definition of its columns. The other pages are the damaged file's,
// so the engine walks the table's own pages. Both scratch files are removed
// at the end.
class 另立結構 {
  public:
    另立結構(const QString& 來源, const QString& 目標, const QString& 密碼)
        : 新檔_(目標 + QStringLiteral(".schema")), 拼檔_(目標 + QStringLiteral(".pages")) {
        QFile f(來源);
        if (!f.open(QIODevice::ReadOnly)) return;
        原頁_ = f.readAll();
        if (原頁_.size() < 2 * 頁大小) return;
        const QByteArray 鹽 = 原頁_.left(16);
        金鑰_ = QByteArray("x'") + (衍生金鑰(密碼.toUtf8(), 鹽) + 鹽).toHex() + "'";
        QFile::remove(新檔_);
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(新檔_).constData(), &db,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
            sqlite3_key(db, 金鑰_.constData(), 金鑰_.size()) != SQLITE_OK) {
            sqlite3_close_v2(db);
            return;
        }
        新_.db = db;
        // As many pages as the damaged file, so that the engine reads all of
        // its pages; then an empty schema.
        const QString 墊 = QStringLiteral(
                               "PRAGMA page_size = %1; CREATE TABLE 墊 (x); INSERT INTO 墊 "
                               "VALUES (zeroblob(%2)); DROP TABLE 墊; PRAGMA writable_schema = ON;")
                               .arg(頁大小)
                               .arg(原頁_.size() + 4 * 頁大小);
        可用_ = sqlite3_exec(db, 墊.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~另立結構() {
        sqlite3_close_v2(新_.db);
        新_.db = nullptr;
        QFile::remove(新檔_);
        QFile::remove(拼檔_);
    }

    搶救表結果 讀取(const 結構列& t, sqlite3* 目標) {
        搶救表結果 失敗;
        失敗.表 = t.名稱;
        失敗.無法讀取 = true;
        if (!可用_) return 失敗;
        // The columns in their order, from the stored definition; the rowid
        // alias stays one, since its value lives in the rowid.
        控制代碼 記憶;
        if (sqlite3_open(":memory:", &記憶.db) != SQLITE_OK ||
            sqlite3_exec(記憶.db, t.sql.toUtf8().constData(), nullptr, nullptr, nullptr) !=
                SQLITE_OK)
            return 失敗;
        QStringList 原欄, 定義, 代欄;
        {
            陳述 st(記憶.db, QStringLiteral("PRAGMA table_info(%1)").arg(識別名(t.名稱)));
            QVector<int> 主鍵;
            QStringList 型別;
            while (st.可用() && sqlite3_step(*st) == SQLITE_ROW) {
                原欄 << 文字(*st, 1);
                型別 << 文字(*st, 2);
                主鍵 << sqlite3_column_int(*st, 5);
            }
            const bool 單一主鍵 =
                std::count_if(主鍵.begin(), 主鍵.end(), [](int k) { return k > 0; }) == 1;
            for (int i = 0; i < 原欄.size(); ++i) {
                代欄 << QStringLiteral("c%1").arg(i);
                const bool 別名 =
                    單一主鍵 && 主鍵[i] == 1 &&
                    型別[i].compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
                定義 << 代欄.last() + (別名 ? QStringLiteral(" INTEGER PRIMARY KEY") : QString());
            }
        }
        const QStringList 目標欄 = 欄位(目標, QStringLiteral("main"), t.名稱);
        QStringList 來源欄, 寫入欄;
        for (int i = 0; i < 原欄.size(); ++i)
            for (const QString& c : 目標欄)
                if (c.compare(原欄[i], Qt::CaseInsensitive) == 0) {
                    來源欄 << 代欄[i];
                    寫入欄 << c;
                }
        // The new file's schema: this one table only, on its own first page.
        陳述 清(新_.db, QStringLiteral("DELETE FROM sqlite_master"));
        陳述 加(新_.db, QStringLiteral("INSERT INTO sqlite_master (type, name, tbl_name, rootpage, "
                                       "sql) VALUES ('table', 't', 't', ?, ?)"));
        if (!清.可用() || !加.可用() || sqlite3_step(*清) != SQLITE_DONE) return 失敗;
        const QByteArray sql =
            QStringLiteral("CREATE TABLE t (%1)").arg(定義.join(QLatin1Char(','))).toUtf8();
        sqlite3_bind_int64(*加, 1, t.根頁);
        sqlite3_bind_text(*加, 2, sql.constData(), sql.size(), SQLITE_TRANSIENT);
        if (sqlite3_step(*加) != SQLITE_DONE) return 失敗;
        // Only a first page that holds it all: an overflow page would be one
        // of the damaged file's.
        if (sql.size() > 頁大小 / 2) return 失敗;
        QFile 新(新檔_);
        if (!新.open(QIODevice::ReadOnly)) return 失敗;
        QByteArray 拼 = 新.readAll();
        if (拼.size() < 原頁_.size()) return 失敗;
        拼.replace(頁大小, 原頁_.size() - 頁大小, 原頁_.mid(頁大小));
        QFile 出(拼檔_);
        if (!出.open(QIODevice::WriteOnly | QIODevice::Truncate) || 出.write(拼) != 拼.size())
            return 失敗;
        出.close();
        控制代碼 拼檔;
        if (sqlite3_open_v2(QFile::encodeName(拼檔_).constData(), &拼檔.db, SQLITE_OPEN_READONLY,
                            nullptr) != SQLITE_OK ||
            sqlite3_key(拼檔.db, 金鑰_.constData(), 金鑰_.size()) != SQLITE_OK ||
            !可查詢(拼檔.db, QStringLiteral("t")))
            return 失敗;
        搶救表結果 r = 複製資料表(拼檔.db, 目標, QStringLiteral("t"), 來源欄, t.名稱, 寫入欄);
        // Rows that could not be counted are not known to be all there.
        if (!r.無法讀取 && r.原有 < 0) r.部分遺失 = true;
        return r;
    }

  private:
    static constexpr int 頁大小 = 1024;
    QString 新檔_, 拼檔_;
    QByteArray 原頁_, 金鑰_;
    控制代碼 新_;
    bool 可用_ = false;
};

}  // namespace

QVector<搶救表結果> 搶救結果::遺失() const {
    QVector<搶救表結果> r;
    for (const 搶救表結果& t : 表)
        if (!t.完整()) r << t;
    return r;
}

const 搶救表結果* 搶救結果::找(const QString& 名稱) const {
    for (const 搶救表結果& t : 表)
        if (t.表.compare(名稱, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

搶救結果 搶救資料庫(const QString& 來源檔, const QString& 目標檔, const QString& 密碼) {
    if (QFileInfo::exists(目標檔)) throw 搶救失敗(QStringLiteral("檔案已存在: %1").arg(目標檔));
    控制代碼 來源{開啟來源(來源檔, 密碼)};
    搶救結果 結果;
    結果.版本 = 讀取版本(來源.db);
    if (結果.版本 > 資料模型::目前版本()) throw 搶救失敗(資料模型::版本過新訊息(結果.版本));
    const QVector<結構列> 結構 = 讀取結構(來源.db, &結果.結構受損);

    // The new file: the data model's tables at the file's version, so that
    // tables whose stored definition is lost still exist (empty).
    QList<資料模型::遷移> 清單;
    for (const 資料模型::遷移& m : 資料模型::全部遷移())
        if (m.版本 <= 結果.版本) 清單 << m;
    控制代碼 目標;
    try {
        if (清單.isEmpty())
            資料模型::建立空資料庫(目標檔, 密碼);
        else
            資料模型::準備資料庫(目標檔, 密碼, 清單);
        資料庫::清空檔案連線(目標檔);
        目標.db = 資料庫::開啟新連線(目標檔, 密碼);
    } catch (const 資料庫錯誤& e) {
        資料庫::清空檔案連線(目標檔);
        QFile::remove(目標檔);
        throw 搶救失敗(e.訊息());
    }

    try {
        執行(目標.db, QStringLiteral("BEGIN"));
        QSet<QString> 已有;
        for (const QString& t : 目標資料表(目標.db)) 已有.insert(t.toLower());
        // Tables the stored schema holds beyond the data model's.
        for (const 結構列& s : 結構)
            if (s.種類 == QLatin1String("table") && !是內部名稱(s.名稱) &&
                !已有.contains(s.名稱.toLower()) && !s.sql.isEmpty()) {
                if (sqlite3_exec(目標.db, s.sql.toUtf8().constData(), nullptr, nullptr, nullptr) ==
                    SQLITE_OK)
                    已有.insert(s.名稱.toLower());
            }

        QHash<QString, 搶救表結果> 各表;
        for (const QString& 表 : 目標資料表(目標.db)) {
            if (!可查詢(來源.db, 表)) {
                搶救表結果 r;
                r.表 = 表;
                r.無法讀取 = true;
                各表.insert(表, r);
                continue;
            }
            const QStringList 來源欄 = 欄位(來源.db, QStringLiteral("main"), 表);
            QStringList 共同;
            for (const QString& c : 欄位(目標.db, QStringLiteral("main"), 表))
                if (來源欄.contains(c, Qt::CaseInsensitive)) 共同 << c;
            各表.insert(表, 複製資料表(來源.db, 目標.db, 表, 共同, 表, 共同));
        }
        // Tables whose schema row was read but which the engine could not
        // load (the damage came before them in the schema): read through a
        // schema of their own.
        {
            QVector<結構列> 未載入;
            for (const 結構列& t : 結構)
                if (t.種類 == QLatin1String("table") && !是內部名稱(t.名稱) && t.根頁 > 1 &&
                    各表.contains(t.名稱) && 各表.value(t.名稱).無法讀取 &&
                    !可查詢(來源.db, t.名稱))
                    未載入 << t;
            if (!未載入.isEmpty()) {
                另立結構 另(來源檔, 目標檔, 密碼);
                for (const 結構列& t : 未載入) {
                    搶救表結果 r = 另.讀取(t, 目標.db);
                    if (!r.無法讀取) 各表.insert(t.名稱, r);
                }
            }
        }
        // AUTOINCREMENT counters: never lower than what the rows hold.
        if (可查詢(來源.db, QStringLiteral("sqlite_sequence")) &&
            可查詢(目標.db, QStringLiteral("sqlite_sequence"))) {
            陳述 刪(目標.db, QStringLiteral("DELETE FROM main.sqlite_sequence WHERE name = ?"));
            陳述 加(目標.db,
                    QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) VALUES (?, ?)"));
            逐列讀取(來源.db, QStringLiteral("sqlite_sequence"),
                     {QStringLiteral("name"), QStringLiteral("seq")}, [&](sqlite3_stmt* st) {
                         sqlite3_reset(*刪);
                         sqlite3_bind_value(*刪, 1, sqlite3_column_value(st, 1));
                         sqlite3_step(*刪);
                         sqlite3_reset(*加);
                         sqlite3_bind_value(*加, 1, sqlite3_column_value(st, 1));
                         sqlite3_bind_value(*加, 2, sqlite3_column_value(st, 2));
                         sqlite3_step(*加);
                     });
        }
        // Indexes, views and triggers of the stored schema that the data
        // model does not make: built anew from their definitions.
        for (const 結構列& s : 結構) {
            if (s.種類 == QLatin1String("table") || 是內部名稱(s.名稱) || s.sql.isEmpty()) continue;
            陳述 有(目標.db, QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
            const QByteArray n = s.名稱.toUtf8();
            sqlite3_bind_text(*有, 1, n.constData(), n.size(), SQLITE_TRANSIENT);
            if (sqlite3_step(*有) == SQLITE_ROW) continue;
            sqlite3_exec(目標.db, s.sql.toUtf8().constData(), nullptr, nullptr, nullptr);
        }
        // Rows derived from others, which the copy's triggers added to or
        // took from in table order: refilled from what was salvaged.
        if (可查詢(目標.db, QStringLiteral("科目月計")) && 可查詢(目標.db, QStringLiteral("科目月計_重算"))) {
            執行(目標.db, QStringLiteral("DELETE FROM main.科目月計"));
            執行(目標.db, QStringLiteral("INSERT INTO main.科目月計 (會計科目, 年月, 借方, 貸方, 筆數) "
                                        "SELECT 會計科目, 年月, 借方, 貸方, 筆數 FROM main.科目月計_重算"));
        }
        if (可查詢(目標.db, QStringLiteral("科目名稱月計")) &&
            可查詢(目標.db, QStringLiteral("科目名稱月計_重算"))) {
            執行(目標.db, QStringLiteral("DELETE FROM main.科目名稱月計"));
            執行(目標.db, QStringLiteral("INSERT INTO main.科目名稱月計 (會計科目, 科目名稱, 年月, 借方, "
                                        "貸方, 筆數) SELECT 會計科目, 科目名稱, 年月, 借方, 貸方, 筆數 "
                                        "FROM main.科目名稱月計_重算"));
        }
        // The sales rankings' sums (each table and its view share their
        // columns' order).
        for (const char* 表 : {"銷貨排行月計_產品", "銷貨排行年計_產品", "銷貨排行月計_客戶業務",
                               "銷貨排行總計_產品"}) {
            const QString t = QString::fromUtf8(表);
            if (!可查詢(目標.db, t) || !可查詢(目標.db, t + QStringLiteral("_重算"))) continue;
            執行(目標.db, QStringLiteral("DELETE FROM main.") + t);
            執行(目標.db, QStringLiteral("INSERT INTO main.%1 SELECT * FROM main.%1_重算").arg(t));
        }
        執行(目標.db, QStringLiteral("PRAGMA main.user_version = %1").arg(結果.版本));
        執行(目標.db, QStringLiteral("COMMIT"));
        QStringList 名稱 = 各表.keys();
        std::sort(名稱.begin(), 名稱.end());
        for (const QString& n : 名稱) 結果.表 << 各表.value(n);
    } catch (...) {
        sqlite3_close_v2(目標.db);
        目標.db = nullptr;
        QFile::remove(目標檔);
        QFile::remove(目標檔 + QStringLiteral("-journal"));
        throw;
    }
    return 結果;
}

bool 完整檢查(const QString& 檔案, const QString& 密碼, QString* 原因) {
    控制代碼 h;
    try {
        h.db = 資料庫::開啟新連線(檔案, 密碼);
    } catch (const 資料庫錯誤& e) {
        if (原因) *原因 = e.訊息();
        return false;
    }
    陳述 st(h.db, QStringLiteral("PRAGMA integrity_check"));
    QStringList 結果;
    int rc = SQLITE_ERROR;
    if (st.可用())
        while ((rc = sqlite3_step(*st)) == SQLITE_ROW) 結果 << 文字(*st, 0);
    if (rc != SQLITE_DONE) {
        if (原因) *原因 = 錯誤(h.db);
        return false;
    }
    if (結果 != QStringList{QStringLiteral("ok")}) {
        if (原因) *原因 = QStringLiteral("資料庫檔案已損壞: ") + 結果.value(0);
        return false;
    }
    return true;
}
