#include "masters/convert/Jet資料庫.h"

#include <mdbtools.h>

#include <QDataStream>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "masters/convert/舊資料庫.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"

namespace 舊檔 {

namespace {

// A table of customers or products reads in seconds; a reader silent for
// this long is taken as hung.
constexpr int 讀取逾時毫秒 = 120000;
constexpr size_t 備註緩衝 = size_t(值上限);  // a memo's text, UTF-8
constexpr unsigned long 目錄定義頁 = 2;       // the catalogue's definition page
constexpr size_t 一般緩衝 = 16384;            // a text of one page, UTF-8

讀取結果 失敗為(失敗 種類, const QString& 說明) {
    讀取結果 r;
    r.種類 = 種類;
    r.說明 = 說明;
    return r;
}

// What the child sends, piece by piece: the table's heading, batches of
// rows, and last how the reading ended.
enum 塊種 : qint8 { 表頭塊 = 1, 列塊 = 2, 結尾塊 = 3 };
// A batch is sent once it holds this many bytes (or 批次列數 rows).
constexpr qsizetype 批次位元組 = qsizetype(1) << 20;

// A row as bytes: its number, its values each behind a kind (null, text,
// bytes), its refusal. The same form goes to the sorted reading's
// temporary file.
enum 值種 : quint8 { 空值 = 0, 文字值 = 1, 位元組值 = 2 };

void 寫列(QDataStream& s, const 讀取列& 列) {
    s << qint32(列.序號) << quint32(列.值.size());
    for (const QVariant& v : 列.值) {
        if (v.isNull())
            s << quint8(空值);
        else if (v.typeId() == QMetaType::QByteArray)
            s << quint8(位元組值) << v.toByteArray();
        else
            s << quint8(文字值) << v.toString();
    }
    s << 列.拒絕原因;
}

QByteArray 列位元組(const 讀取列& 列) {
    QByteArray b;
    QDataStream s(&b, QIODevice::WriteOnly);
    寫列(s, 列);
    return b;
}

qint64 剩餘(const QDataStream& s) { return s.device() ? s.device()->bytesAvailable() : 0; }

// A row read back; false when the bytes are not one (欄數: the values it
// must hold, -1 for any number the bytes can carry).
bool 讀列(QDataStream& s, int 欄數, 讀取列& 列) {
    列 = 讀取列();
    qint32 序號 = 0;
    quint32 n = 0;
    s >> 序號 >> n;
    // Each value takes one byte at least: a count beyond the bytes left is a lie.
    if (s.status() != QDataStream::Ok || 序號 < 0 || qint64(n) > 剩餘(s) ||
        (欄數 >= 0 && n != quint32(欄數)))
        return false;
    列.序號 = 序號;
    列.值.reserve(int(n));
    for (quint32 i = 0; i < n; ++i) {
        quint8 種 = 0xFF;
        s >> 種;
        if (種 == 空值) {
            列.值 << QVariant();
        } else if (種 == 文字值) {
            QString t;
            s >> t;
            列.值 << QVariant(t);
        } else if (種 == 位元組值) {
            QByteArray b;
            s >> b;
            列.值 << QVariant(b);
        } else {
            return false;
        }
        if (s.status() != QDataStream::Ok) return false;
    }
    s >> 列.拒絕原因;
    return s.status() == QDataStream::Ok;
}

// ----- in the child: libmdb -----

struct 關閉資料庫 {
    void operator()(MdbHandle* h) const { mdb_close(h); }
};
struct 釋放資料表 {
    void operator()(MdbTableDef* t) const { mdb_free_tabledef(t); }
};
using 資料庫把手 = std::unique_ptr<MdbHandle, 關閉資料庫>;
using 資料表把手 = std::unique_ptr<MdbTableDef, 釋放資料表>;

資料庫把手 開啟(const QString& 路徑) {
    // Version-3 texts are Big5; libmdb reads the code page from here when
    // the file is opened. Version 4 keeps UCS-2 and ignores it.
    ::setenv("MDB_JET3_CHARSET", "CP950", 1);
    資料庫把手 mdb(mdb_open(QFile::encodeName(路徑).constData(), MDB_NOFLAGS));
    if (mdb) {
        mdb_set_boolean_fmt_numbers(mdb.get());
        mdb_set_bind_size(mdb.get(), 備註緩衝);
    }
    return mdb;
}

// The user tables; nothing when the catalogue is damaged: libmdb stops at a
// page it cannot read, so fewer entries than the catalogue's definition
// counts means it lost some.
std::optional<QVector<MdbCatalogEntry*>> 使用者資料表(MdbHandle* mdb) {
    if (!mdb_read_catalog(mdb, MDB_ANY)) return {};
    const unsigned 讀到 = mdb->num_catalog;
    if (mdb_read_pg(mdb, 目錄定義頁) != mdb->fmt->pg_size ||
        讀到 < unsigned(mdb_get_int32(mdb->pg_buf, mdb->fmt->tab_num_rows_offset)))
        return {};
    QVector<MdbCatalogEntry*> 表們;
    for (unsigned i = 0; i < 讀到; ++i) {
        auto* e = static_cast<MdbCatalogEntry*>(g_ptr_array_index(mdb->catalog, i));
        if (e->object_type == MDB_TABLE && !mdb_is_system_table(e)) 表們 << e;
    }
    return 表們;
}

char 種類字母(int 型) {
    switch (型) {
        case MDB_TEXT:
            return 'C';
        case MDB_MEMO:
            return 'M';
        case MDB_BOOL:
            return 'L';
        case MDB_DATETIME:
            return 'D';
        case MDB_BINARY:
        case MDB_OLE:
            return 'B';
        case MDB_REPID:
            return 'C';
        default:
            return 'N';
    }
}

template <typename T>
T 原值(const unsigned char* p) {
    T v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// Days since 1899-12-30; the fraction is the time of day, also for days
// before it (-1.25 is 1899-12-29 06:00).
QString 日期文字(double v) {
    if (!std::isfinite(v) || std::fabs(v) > 3e6) return {};
    const double 日 = std::trunc(v);
    qint64 秒 = qint64(std::llround(std::fabs(v - 日) * 86400.0));
    QDate d = QDate(1899, 12, 30).addDays(qint64(日));
    if (秒 >= 86400) {
        d = d.addDays(1);
        秒 -= 86400;
    }
    QString t = d.toString(QStringLiteral("yyyy/MM/dd"));
    if (秒)
        t += QLatin1Char(' ') + QTime(0, 0).addSecs(int(秒)).toString(QStringLiteral("HH:mm:ss"));
    return t;
}

QVariant 數字(double v) { return QVariant(資料庫::數字文字(v)); }

// A long value whose 12-byte head is in the column's bound buffer.
QByteArray 長值(MdbHandle* mdb, MdbColumn* c) {
    size_t n = 0;
    void* b = mdb_ole_read_full(mdb, c, &n);
    QByteArray v = b ? QByteArray(static_cast<const char*>(b), qsizetype(n)) : QByteArray();
    std::free(b);
    return v;
}

// 壞: the bytes, when they are no Big5.
QString 嚴格文字(const QByteArray& 位元組, QByteArray* 壞) {
    const Big5::嚴格結果 t = Big5::嚴格解碼(位元組);
    if (!t.完整) *壞 = 位元組;
    return t.文字;
}

// A version-4 text: UCS-2, or, behind the mark FF FE, runs of one byte a
// character (the high byte 0) and of two, each zero byte switching between them.
QString Jet4文字(const QByteArray& b) {
    if (b.size() < 2 || uchar(b[0]) != 0xFF || uchar(b[1]) != 0xFE)
        return QString::fromUtf16(reinterpret_cast<const char16_t*>(b.constData()), b.size() / 2);
    QString t;
    t.reserve(b.size());
    bool 一位元組 = true;
    for (qsizetype i = 2; i < b.size();) {
        if (b[i] == 0) {
            一位元組 = !一位元組;
            ++i;
        } else if (一位元組) {
            t += QChar(uchar(b[i]));
            ++i;
        } else if (i + 1 < b.size()) {
            t += QChar(qFromLittleEndian<quint16>(b.constData() + i));
            i += 2;
        } else {
            break;
        }
    }
    return t;
}

// One column's value of the row just fetched: fixed values and version-3
// texts straight from the page (libmdb leaves the row's page in pg_buf),
// the others as libmdb converted them into the bound buffer.
QVariant 欄值(MdbHandle* mdb, MdbColumn* c, const char* 綁定, bool 版本3, QByteArray* 壞) {
    if (c->col_type == MDB_BOOL) return QVariant(QString::fromLatin1(綁定 ? 綁定 : ""));
    if (c->cur_value_len <= 0) return {};
    const int 起 = c->cur_value_start, 長 = c->cur_value_len;
    if (起 < 0 || 起 + 長 > mdb->fmt->pg_size) return {};
    const unsigned char* p = mdb->pg_buf + 起;
    auto 夠 = [&](int n) { return 長 >= n; };
    switch (c->col_type) {
        case MDB_BYTE:
            return 夠(1) ? 數字(p[0]) : QVariant();
        case MDB_INT:
            return 夠(2) ? 數字(原值<qint16>(p)) : QVariant();
        case MDB_LONGINT:
            return 夠(4) ? 數字(原值<qint32>(p)) : QVariant();
        case MDB_MONEY:
            return 夠(8) ? 數字(double(原值<qint64>(p)) / 10000.0) : QVariant();
        case MDB_FLOAT:
            return 夠(4) ? 數字(原值<float>(p)) : QVariant();
        case MDB_DOUBLE:
            return 夠(8) ? 數字(原值<double>(p)) : QVariant();
        case MDB_NUMERIC:
            return 數字(資料庫::val(QString::fromUtf8(綁定)));
        case MDB_DATETIME: {
            if (!夠(8)) return {};
            const QString t = 日期文字(原值<double>(p));
            return t.isEmpty() ? QVariant() : QVariant(t);
        }
        case MDB_BINARY:
            return QByteArray(reinterpret_cast<const char*>(p), 長);
        case MDB_OLE:
            return 長值(mdb, c);
        case MDB_TEXT:
            return 版本3 ? 嚴格文字(QByteArray(reinterpret_cast<const char*>(p), 長), 壞)
                         : QString::fromUtf8(綁定);
        case MDB_MEMO:
            // A memo as its bytes (inline or on its own pages), read as a long
            // binary from its 12-byte head, and decoded here: libmdb's own
            // text of a memo stops at its fixed 16 KiB, whatever the bind size.
            if (長 >= MDB_MEMO_OVERHEAD && c->bind_ptr) {
                std::memcpy(c->bind_ptr, p, MDB_MEMO_OVERHEAD);
                const QByteArray 位元組 = 長值(mdb, c);
                return 版本3 ? 嚴格文字(位元組, 壞) : Jet4文字(位元組);
            }
            return QString::fromUtf8(綁定);
        default:
            return QString::fromUtf8(綁定);
    }
}

// The rows of 表 in file order, as 逐列讀取Jet資料表 hands them over (run
// in the child).
讀取結果 逐列讀表(const QString& 路徑, const QString& 表, const 表頭回呼& 表頭,
                  const 列回呼& 每列) {
    資料庫把手 mdb = 開啟(路徑);
    if (!mdb) return 失敗為(失敗::損毀, 舊資料庫損毀);
    // Jet files are whole pages: anything else was cut short or is no Jet file.
    if (QFileInfo(路徑).size() % mdb->fmt->pg_size != 0) return 失敗為(失敗::損毀, 舊資料庫損毀);
    const auto 表們 = 使用者資料表(mdb.get());
    if (!表們) return 失敗為(失敗::損毀, 舊資料庫損毀);
    MdbCatalogEntry* 項 = nullptr;
    for (MdbCatalogEntry* e : *表們)
        if (!項 && QString::fromUtf8(e->object_name).compare(表, Qt::CaseInsensitive) == 0) 項 = e;
    if (!項) return 失敗為(失敗::無此資料表, 表);
    資料表把手 t(mdb_read_table(項));
    if (!t || !mdb_read_columns(t.get())) return 失敗為(失敗::損毀, 舊資料庫損毀);
    讀取結果 r;
    std::vector<std::vector<char>> 緩衝(t->num_cols);
    for (unsigned i = 0; i < t->num_cols; ++i) {
        auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
        r.欄位 << QString::fromUtf8(c->name);
        r.型別 << 種類字母(c->col_type);
        // Fixed values and version-3 texts are read from the page; libmdb
        // converts the others into a buffer, cut at the bind size (a memo's).
        const bool 長 = c->col_type == MDB_MEMO || c->col_type == MDB_OLE;
        if (!長 && c->col_type != MDB_BOOL && c->col_type != MDB_TEXT &&
            c->col_type != MDB_NUMERIC && c->col_type != MDB_REPID)
            continue;
        緩衝[i].assign(長 ? 備註緩衝 + 1 : 一般緩衝, '\0');
        mdb_bind_column(t.get(), int(i) + 1, 緩衝[i].data(), nullptr);
    }
    r.總列數 = qint64(t->num_rows);
    if (!表頭(r)) return r;
    const bool 版本3 = mdb->f->jet_version == MDB_VER_JET3;
    mdb_rewind_table(t.get());
    int n = 0;
    while (mdb_fetch_row(t.get())) {
        讀取列 列;
        列.序號 = ++n;
        for (unsigned i = 0; i < t->num_cols; ++i) {
            auto* c = static_cast<MdbColumn*>(g_ptr_array_index(t->columns, i));
            QByteArray 壞;
            列.值 << 欄值(mdb.get(), c, 緩衝[i].empty() ? "" : 緩衝[i].data(), 版本3, &壞);
            // The undecodable texts are left empty; the first is named.
            if (!壞.isNull() && 列.拒絕原因.isEmpty())
                列.拒絕原因 = 無法解讀的值(r.欄位[int(i)], 壞, 無法解讀);
        }
        if (!每列(列)) return r;
    }
    // libmdb ends a table at the first page it cannot read: fewer rows than
    // the definition counts means pages were lost.
    if (qint64(n) < qint64(t->num_rows)) return 失敗為(失敗::損毀, 舊資料庫損毀);
    return r;
}

// The child's work: the heading, the rows in batches, then how it ended;
// false once the parent stopped listening.
bool 送出資料表(const QString& 路徑, const QString& 表,
                const std::function<bool(const QByteArray&)>& 送出) {
    QByteArray 批;
    qint32 批中 = 0;
    const auto 送批 = [&] {
        if (批中 == 0) return true;
        QByteArray 塊;
        QDataStream(&塊, QIODevice::WriteOnly) << qint8(列塊) << 批中;
        塊 += 批;
        批.clear();
        批中 = 0;
        return 送出(塊);
    };
    bool 斷 = false;
    const 讀取結果 r = 逐列讀表(
        路徑, 表,
        [&](const 讀取結果& 頭) {
            斷 = !送出(Jet塊::表頭(頭));
            return !斷;
        },
        [&](讀取列& 列) {
            批 += 列位元組(列);
            if (++批中 >= 批次列數 || 批.size() >= 批次位元組) 斷 = !送批();
            return !斷;
        });
    if (斷 || !送批()) return false;
    return 送出(Jet塊::結尾(r.種類, r.說明));
}

讀取結果 讀表名(const QString& 路徑) {
    資料庫把手 mdb = 開啟(路徑);
    if (!mdb) return 失敗為(失敗::損毀, 舊資料庫損毀);
    const auto 表們 = 使用者資料表(mdb.get());
    if (!表們) return 失敗為(失敗::損毀, 舊資料庫損毀);
    讀取結果 r;
    for (MdbCatalogEntry* e : *表們) r.欄位 << QString::fromUtf8(e->object_name);
    return r;
}

// A file that is not there or cannot be read; nothing when it can.
std::optional<讀取結果> 不能讀取(const QString& 路徑) {
    QFile f(路徑);
    if (!QFileInfo(路徑).isFile() || !f.open(QIODevice::ReadOnly))
        return 失敗為(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    return {};
}

}  // namespace

bool 是Jet檔(const QString& 路徑) {
    QFile f(路徑);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray 頭 = f.read(32);
    return 頭.mid(4).startsWith("Standard Jet DB") || 頭.mid(4).startsWith("Standard ACE DB");
}

讀取結果 逐列讀取Jet資料表(const QString& 路徑, const QString& 表, const 表頭回呼& 表頭,
                           const 列回呼& 每列) {
    if (auto 不能 = 不能讀取(路徑)) return *不能;
    Jet塊::解讀 解(表頭, 每列);
    const 子程序結果 結 = 在子程序串流(
        [&](const 送出函式& 送出) { return 送出資料表(路徑, 表, 送出); },
        [&](const QByteArray& 塊) { return 解.收到(塊); }, 讀取逾時毫秒);
    if (解.呼叫者停止) return 解.頭;
    if (結 != 子程序結果::完成 || !解.有尾) return 失敗為(失敗::損毀, 舊資料庫損毀);
    if (!解.尾.成功()) return 解.尾;
    return 解.有頭 ? 解.頭 : 失敗為(失敗::損毀, 舊資料庫損毀);
}

逐列來源 開啟排序Jet資料表(const QString& 路徑, const QString& 表, const QString& 排序欄) {
    struct 暫存 {
        QTemporaryFile 檔;
        struct 位 {
            bool 空;
            QString 鍵;
            qint64 起;
        };
        std::vector<位> 位們;
        size_t 下個 = 0;
    };
    auto t = std::make_shared<暫存>();
    if (!t->檔.open())
        return 失敗來源(失敗::損毀, QStringLiteral("無法建立暫存檔：") + t->檔.errorString());
    讀取結果 頭;
    int 排序 = -1;
    std::optional<讀取錯誤> 超過;
    const 讀取結果 r = 逐列讀取Jet資料表(
        路徑, 表,
        [&](const 讀取結果& h) {
            頭 = h;
            排序 = 頭.欄位索引(排序欄);
            if (排序 >= 0 && 頭.總列數 > 筆數上限)
                超過 = 讀取錯誤{失敗::過大, 筆數過多說明(路徑, 頭.總列數)};
            return 排序 >= 0 && !超過;
        },
        [&](讀取列& 列) {
            if (qint64(t->位們.size()) >= 筆數上限) {
                超過 = 讀取錯誤{失敗::過大, 筆數過多說明(路徑, -1)};
                return false;
            }
            const QVariant& 鍵 = 列.值.value(排序);
            t->位們.push_back({鍵.isNull(), 鍵.isNull() ? QString() : 鍵.toString(), t->檔.pos()});
            const QByteArray b = 列位元組(列);
            QByteArray 長;
            QDataStream(&長, QIODevice::WriteOnly) << qint32(b.size());
            if (t->檔.pos() + b.size() > 檔案上限) {
                超過 = 讀取錯誤{失敗::過大, QStringLiteral("「%1」的資料表「%2」超過 512 MiB")
                                                .arg(QFileInfo(路徑).fileName(), 表)};
                return false;
            }
            if (t->檔.write(長 + b) != 長.size() + b.size()) {
                超過 =
                    讀取錯誤{失敗::損毀, QStringLiteral("無法寫入暫存檔：") + t->檔.errorString()};
                return false;
            }
            return true;
        });
    if (超過) return 失敗來源(超過->種類, 超過->說明);
    if (!r.成功()) return 失敗來源(r.種類, r.說明);
    if (排序 < 0) return 失敗來源(失敗::無此欄位, 排序欄);
    // Nulls first, then by text; rows of equal keys keep their file order.
    std::stable_sort(t->位們.begin(), t->位們.end(), [](const 暫存::位& a, const 暫存::位& b) {
        if (a.空 || b.空) return a.空 && !b.空;
        return a.鍵 < b.鍵;
    });
    for (auto& p : t->位們) p.鍵 = QString();  // the keys are no longer needed
    頭.列.clear();
    頭.總列數 = qint64(t->位們.size());
    逐列來源 來源;
    來源.表頭 = 頭;
    來源.下一列 = [t](讀取列& 列) {
        if (t->下個 >= t->位們.size()) return false;
        const qint64 起 = t->位們[t->下個++].起;
        QDataStream s(&t->檔);
        qint32 長 = 0;
        if (!t->檔.seek(起) || (s >> 長, s.status() != QDataStream::Ok) || 長 < 0)
            throw 讀取錯誤{失敗::損毀, 舊資料庫損毀};
        const QByteArray b = t->檔.read(長);
        QDataStream r(b);
        if (b.size() != 長 || !讀列(r, -1, 列)) throw 讀取錯誤{失敗::損毀, 舊資料庫損毀};
        return true;
    };
    return 來源;
}

讀取結果 讀取Jet資料表(const QString& 路徑, const QString& 表, const QString& 排序欄) {
    return 全部讀取(開啟排序Jet資料表(路徑, 表, 排序欄));
}

讀取結果 讀取Jet資料表名稱(const QString& 路徑) {
    if (auto 不能 = 不能讀取(路徑)) return *不能;
    const std::optional<QByteArray> 答 = 在子程序執行(
        [&] {
            const 讀取結果 r = 讀表名(路徑);
            QByteArray b;
            QDataStream(&b, QIODevice::WriteOnly) << int(r.種類) << r.說明 << r.欄位;
            return b;
        },
        讀取逾時毫秒);
    if (!答) return 失敗為(失敗::損毀, 舊資料庫損毀);
    QDataStream s(*答);
    讀取結果 r;
    int 種類 = -1;
    s >> 種類 >> r.說明 >> r.欄位;
    if (s.status() != QDataStream::Ok || 種類 < 0 || 種類 > int(最後失敗))
        return 失敗為(失敗::損毀, 舊資料庫損毀);
    r.種類 = 失敗(種類);
    return r;
}

namespace Jet塊 {

QByteArray 表頭(const 讀取結果& 頭) {
    QByteArray 塊;
    QDataStream s(&塊, QIODevice::WriteOnly);
    s << qint8(表頭塊) << quint32(頭.欄位.size());
    for (const QString& 名 : 頭.欄位) s << 名;
    s << QByteArray(頭.型別.constData(), 頭.型別.size()) << 頭.總列數;
    return 塊;
}

QByteArray 列批(const QVector<讀取列>& 列們) {
    QByteArray 塊;
    QDataStream s(&塊, QIODevice::WriteOnly);
    s << qint8(列塊) << qint32(列們.size());
    for (const 讀取列& 列 : 列們) 寫列(s, 列);
    return 塊;
}

QByteArray 結尾(失敗 種類, const QString& 說明) {
    QByteArray 塊;
    QDataStream(&塊, QIODevice::WriteOnly) << qint8(結尾塊) << int(種類) << 說明;
    return 塊;
}

bool 解讀::收到(const QByteArray& 塊) {
    QDataStream s(塊);
    qint8 種 = 0;
    s >> 種;
    if (有尾 || 呼叫者停止) return false;
    if (種 == 表頭塊 && !有頭) {
        quint32 n = 0;
        s >> n;
        // A name takes four bytes at least.
        if (s.status() != QDataStream::Ok || qint64(n) > 剩餘(s) / 4) return false;
        for (quint32 i = 0; i < n; ++i) {
            QString 名;
            s >> 名;
            if (s.status() != QDataStream::Ok) return false;
            頭.欄位 << 名;
        }
        QByteArray 型別;
        s >> 型別 >> 頭.總列數;
        if (s.status() != QDataStream::Ok || 頭.總列數 < 0 || 型別.size() != 頭.欄位.size() ||
            !s.atEnd())
            return false;
        頭.型別 = QVector<char>(型別.cbegin(), 型別.cend());
        有頭 = true;
        呼叫者停止 = !表頭_(頭);
        return !呼叫者停止;
    }
    if (種 == 列塊 && 有頭) {
        qint32 k = 0;
        s >> k;
        if (s.status() != QDataStream::Ok || k < 0 || k > 批次列數) return false;
        for (qint32 i = 0; i < k; ++i) {
            讀取列 列;
            if (!讀列(s, int(頭.欄位.size()), 列)) return false;
            if (!每列_(列)) {
                呼叫者停止 = true;
                return false;
            }
        }
        return s.atEnd();
    }
    if (種 == 結尾塊) {
        int k = -1;
        s >> k >> 尾.說明;
        if (s.status() != QDataStream::Ok || k < 0 || k > int(最後失敗)) return false;
        尾.種類 = 失敗(k);
        有尾 = true;
        return true;
    }
    return false;
}

}  // namespace Jet塊

}  // namespace 舊檔
