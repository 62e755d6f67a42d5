#include "masters/convert/舊檔讀取.h"

#include <shapefil.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/system/系統.h"

namespace 舊檔 {

int 讀取結果::欄位索引(const QString& 名稱) const {
    for (int i = 0; i < 欄位.size(); ++i)
        if (欄位[i].compare(名稱, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

namespace {

讀取結果 失敗於(失敗 種類, const QString& 說明) {
    讀取結果 r;
    r.種類 = 種類;
    r.說明 = 說明;
    return r;
}

quint32 小端(const QByteArray& b, int 位置, int 長) {
    quint32 v = 0;
    for (int i = 長 - 1; i >= 0; --i) v = (v << 8) | quint8(b[位置 + i]);
    return v;
}

// A byte a writer pads a file with after its last record.
bool 填充位元組(char c) { return c == '\0' || c == 0x1A || c == ' '; }

bool 全是填充(const QByteArray& b) { return std::all_of(b.begin(), b.end(), 填充位元組); }

// Where a table's records end. A dBase writer puts an end mark (0x1A) where
// the next record's deletion mark would stand, and may pad the file after
// it to a block: the records are those before the first mark. Without a
// mark the file's whole records are read, less trailing ones past the
// header's count made of padding only; a record cut short at the end is
// left out and said.
struct DBF範圍 {
    qint64 記錄數 = 0;
    bool 有結束記號 = false;
    bool 記號後有資料 = false;  // anything but padding after the mark
    qint64 殘缺位元組 = 0;       // of a last record cut short, without a mark
};

// Whether the rest of the file from here is padding; the file stays where it was.
bool 其餘是填充(QFile& 檔) {
    const qint64 此 = 檔.pos();
    bool 是 = true;
    for (QByteArray b = 檔.read(1 << 16); 是 && !b.isEmpty(); b = 檔.read(1 << 16))
        是 = 全是填充(b);
    檔.seek(此);
    return 是;
}

// A 0x1A at the start of a whole record the header counts is that record's
// deletion mark (a damaged one), not the end: the header's count and the
// record length say where records lie. It ends the records only when it and
// all after it are padding and the file is not exactly the header's count
// of whole records (長度相符: and an end mark after them, or nothing), as a
// header counting a record its writer never wrote.
DBF範圍 找出記錄範圍(QFile& 檔, int 記錄長, qint64 表頭筆數, bool 長度相符) {
    DBF範圍 範;
    qint64 k = 0;
    qint64 最後實有 = 表頭筆數;  // the records up to here count, padding or not
    for (;; ++k) {
        // Beyond the rows a conversion takes the file is refused by its count.
        if (k > 筆數上限) return {k, false, false, 0};
        const QByteArray 記錄 = 檔.read(記錄長);
        if (記錄.isEmpty()) break;
        const bool 計入 = k < 表頭筆數 && 記錄.size() == 記錄長;
        if (記錄[0] == 0x1A && (!計入 || (!長度相符 && 全是填充(記錄.mid(1)) && 其餘是填充(檔)))) {
            範.有結束記號 = true;
            QByteArray 後 = 記錄.mid(1);
            while (!範.記號後有資料 && !後.isEmpty()) {
                範.記號後有資料 = !全是填充(後);
                後 = 檔.read(1 << 16);
            }
            break;
        }
        if (記錄.size() < 記錄長) {
            if (!全是填充(記錄)) 範.殘缺位元組 = 記錄.size();
            break;
        }
        if (k >= 表頭筆數 && !全是填充(記錄)) 最後實有 = k + 1;
    }
    範.記錄數 = 範.有結束記號 ? k : 最後實有;
    if (!範.有結束記號 && k < 表頭筆數) 範.記錄數 = k;  // fewer than the header counts
    return 範;
}

// The header and field descriptors, checked against each other and against
// the file's size before shapelib reads anything, and the records found
// (找出記錄範圍). 表頭筆數: the count the header gives.
讀取結果 檢查DBF表頭(QFile& 檔, qint64* 表頭筆數, DBF範圍* 範圍) {
    const qint64 大小 = 檔.size();
    const QString 非DBF = QStringLiteral("不是 DBF 檔");
    if (大小 > 檔案上限) return 失敗於(失敗::過大, QStringLiteral("超過 512 MiB"));
    const QByteArray 頭 = 檔.read(32);
    if (頭.size() < 32) return 失敗於(失敗::損毀, 非DBF);
    const quint8 版本 = quint8(頭[0]) & 0x07;
    const qint64 筆數 = 小端(頭, 4, 4);
    const int 表頭長 = int(小端(頭, 8, 2));
    const int 記錄長 = int(小端(頭, 10, 2));
    // A record is its deletion mark and at least one byte of a field.
    if (版本 != 3 || 表頭長 < 33 || 記錄長 < 2 || 表頭長 > 大小) return 失敗於(失敗::損毀, 非DBF);
    const QByteArray 欄 = 檔.read(表頭長 - 32);
    if (欄.size() != 表頭長 - 32) return 失敗於(失敗::損毀, 非DBF);
    int 總長 = 1;  // the deletion mark
    int 欄數 = 0;
    for (int p = 0; p + 32 <= 欄.size() && quint8(欄[p]) != 0x0D; p += 32) {
        總長 += quint8(欄[p + 16]);
        ++欄數;
    }
    if (欄數 == 0 || 總長 != 記錄長) return 失敗於(失敗::損毀, 非DBF);
    DBF範圍 範;
    const qint64 完整 = (大小 - 表頭長) / 記錄長;
    if (筆數 > 筆數上限 && 完整 >= 筆數)
        範.記錄數 = 完整;  // too many, refused by the count alone
    else {
        const qint64 餘 = 大小 - 表頭長 - 筆數 * 記錄長;
        bool 相符 = 餘 == 0;
        if (餘 == 1) {
            const qint64 此 = 檔.pos();
            相符 = 檔.seek(大小 - 1) && 檔.read(1) == QByteArray(1, '\x1A');
            if (!檔.seek(此)) return 失敗於(失敗::損毀, 非DBF);
        }
        範 = 找出記錄範圍(檔, 記錄長, 筆數, 相符);
    }
    if (範.記錄數 < 筆數)
        return 失敗於(失敗::損毀, QStringLiteral("第 %1 筆之後的資料不完整").arg(範.記錄數));
    *表頭筆數 = 筆數;
    *範圍 = 範;
    return {};
}

QString 檔名(const QString& 路徑) { return QFileInfo(路徑).fileName(); }

// A failure of the file as a source that names it.
逐列來源 檔案失敗(const QString& 路徑, 失敗 種類, const QString& 說明) {
    return 失敗來源(種類, 檔案說明(路徑, 說明));
}

struct 關閉DBF {
    void operator()(DBFHandle h) const { DBFClose(h); }
};
using DBF把手 = std::unique_ptr<std::remove_pointer_t<DBFHandle>, 關閉DBF>;

// The memo file (.DBT) beside a table with memo fields: a memo field holds
// the number of the block its text starts at. dBase III ends the text with
// 0x1A in blocks of 512 bytes; dBase IV starts the block with FF FF 08 00
// and the text's length (its 8 bytes included), in blocks of the size its
// header gives.
struct DBF備註檔 {
    bool 有 = false;
    QString 名稱;  // the memo file's name, for the messages
    QByteArray 內容;
    qint64 區塊 = 512;
};

DBF備註檔 開啟備註檔(const QString& 表路徑, bool dBase4) {
    DBF備註檔 m;
    const QFileInfo 表(表路徑);
    const QDir 資料夾 = 表.dir();
    // The name as the table's, its extension DBT in any case.
    const QString 基 = 表.completeBaseName();
    for (const QString& 名 : 資料夾.entryList(QDir::Files))
        if (QFileInfo(名).completeBaseName() == 基 &&
            QFileInfo(名).suffix().compare(QLatin1String("dbt"), Qt::CaseInsensitive) == 0)
            m.名稱 = 名;
    if (m.名稱.isEmpty()) return m;
    QFile f(資料夾.filePath(m.名稱));
    if (f.size() > 檔案上限 || !f.open(QIODevice::ReadOnly)) return m;
    m.內容 = f.readAll();
    m.有 = true;
    if (dBase4 && m.內容.size() >= 22) {
        const qint64 大小 = 小端(m.內容, 20, 2);
        if (大小 >= 32) m.區塊 = 大小;
    }
    return m;
}

// The text of the memo a field's bytes point to; false (and 原因) when the
// pointer is no block number, or points past the memo file's end, or the
// text runs past it without its end mark. Blanks or 0: no memo.
bool 讀備註(const DBF備註檔& m, const QByteArray& 指標, QByteArray* 文字, QString* 原因) {
    文字->clear();
    const QByteArray t = 指標.trimmed();
    if (t.isEmpty()) return true;
    bool 是數 = !t.isEmpty() && t.size() <= 10;
    for (const char c : t) 是數 = 是數 && c >= '0' && c <= '9';
    const qint64 號 = 是數 ? t.toLongLong() : -1;
    if (號 == 0) return true;
    if (!m.有) {
        *原因 = QStringLiteral("找不到備註檔");
        return false;
    }
    if (號 < 0) {
        *原因 = QStringLiteral("備註位置錯誤");
        return false;
    }
    const qint64 起 = 號 * m.區塊;
    if (起 >= m.內容.size()) {
        *原因 = QStringLiteral("備註位置超出備註檔「%1」").arg(m.名稱);
        return false;
    }
    if (起 + 8 <= m.內容.size() && quint8(m.內容[起]) == 0xFF && quint8(m.內容[起 + 1]) == 0xFF &&
        m.內容[起 + 2] == 0x08 && m.內容[起 + 3] == 0x00) {
        const qint64 長 = 小端(m.內容, int(起 + 4), 4);
        if (長 < 8 || 起 + 長 > m.內容.size()) {
            *原因 = QStringLiteral("備註不完整");
            return false;
        }
        *文字 = m.內容.mid(起 + 8, 長 - 8);
    } else {
        const qint64 末 = m.內容.indexOf('\x1A', 起);
        if (末 < 0 || 末 - 起 > 值上限) {
            *原因 = QStringLiteral("備註不完整");
            return false;
        }
        *文字 = m.內容.mid(起, 末 - 起);
    }
    while (!文字->isEmpty() && (文字->back() == ' ' || 文字->back() == '\0')) 文字->chop(1);
    if (文字->size() > 值上限) {
        *原因 = 值過大;
        return false;
    }
    return true;
}

// An open table: its fields and where each lies in a record.
struct DBF表 {
    DBF把手 h;
    QVector<int> 起點, 寬度;
    int 記錄數 = 0;  // in the file, deleted ones included
    DBF備註檔 備註;
};

// A record's field bytes as stored: values keep their leading blanks (an
// address's postcode is read from them), the padding is dropped.
// A memo field's bytes are its memo's text; 原因 (when given) the first
// memo that could not be read.
// 滿欄 (when given): which character values fill their field to its last byte.
QVector<QByteArray> DBF原始值(const DBF表& t, const 讀取結果& 頭, const char* 記錄,
                              QString* 原因 = nullptr, QVector<bool>* 滿欄 = nullptr) {
    QVector<QByteArray> r;
    r.reserve(t.起點.size());
    if (滿欄) 滿欄->fill(false, t.起點.size());
    for (int i = 0; i < t.起點.size(); ++i) {
        QByteArray 位元組(記錄 + t.起點[i], t.寬度[i]);
        while (!位元組.isEmpty() && (位元組.back() == ' ' || 位元組.back() == '\0')) 位元組.chop(1);
        if (滿欄 && 頭.型別[i] == 'C') (*滿欄)[i] = 位元組.size() == t.寬度[i];
        if (頭.型別[i] != 'C') 位元組 = 位元組.trimmed();
        if (頭.型別[i] == 'M') {
            QByteArray 文字;
            QString 錯;
            if (!讀備註(t.備註, 位元組, &文字, &錯) && 原因 && 原因->isEmpty())
                *原因 = 頭.欄位[i] + QStringLiteral("：") + 錯;
            位元組 = 文字;
        }
        r << 位元組;
    }
    return r;
}

// The kind of a value that may be cut: its record's judgement and the
// encodings that find it cut.
int 截斷鍵(文字編碼::判讀 讀, bool u截, bool b截) {
    return int(讀) * 4 + (u截 ? 1 : 0) + (b截 ? 2 : 0);
}

QString 無法解讀說明(文字編碼::編碼 e) {
    return e == 文字編碼::編碼::UTF8 ? 無法以UTF8解讀 : 無法解讀;
}

// A record's texts in the encoding the file's judgement gives it: a value
// that does not decode is null and the record refused with the reason,
// which names the first such value's field (欄名, "第 n 欄" beyond them)
// and bytes: "CUST（A4 FF）文字無法以 Big5 解讀". A value that fills its
// field (滿欄) is read to its last whole character.
void 解碼文字(const 文字編碼::判定& 判, const QVector<QByteArray>& 位元組們, 讀取列& 列,
              const QStringList& 欄名, const std::function<bool(int)>& 是文字 = {},
              const QVector<bool>& 滿欄 = {}) {
    const 文字編碼::判讀 r = 文字編碼::判讀記錄(位元組們, 滿欄);
    const 文字編碼::編碼 e = 判.記錄編碼(r);
    for (int i = 0; i < 列.值.size() && i < 位元組們.size(); ++i) {
        if (是文字 && !是文字(i)) continue;
        const QByteArray& b = 位元組們[i];
        if (b.isEmpty() && 列.值[i].isNull()) continue;
        bool 好 = true;
        const QByteArray 整 = 滿欄.value(i) ? b.left(文字編碼::完整長度(b, e)) : b;
        const QString t = e == 文字編碼::編碼::未定 ? QString() : 文字編碼::解碼(整, e, &好);
        if (e == 文字編碼::編碼::未定 || !好) {
            列.值[i] = QVariant();
            if (!列.拒絕原因.isEmpty()) continue;
            if (e == 文字編碼::編碼::未定) {
                列.拒絕原因 = 編碼未定;
                continue;
            }
            const QString 欄 = i < 欄名.size() && !欄名[i].isEmpty()
                                   ? 欄名[i]
                                   : QStringLiteral("第 %1 欄").arg(i + 1);
            列.拒絕原因 = 無法解讀的值(欄, b, 無法解讀說明(e));
        } else {
            列.值[i] = QVariant(t);
        }
    }
}

// One record's values from its bytes.
讀取列 解碼DBF記錄(const DBF表& t, const 讀取結果& 頭, const char* 記錄, int n) {
    讀取列 列;
    列.序號 = n + 1;
    if (記錄[0] != ' ') 列.拒絕原因 = 刪除記號錯誤;  // '*' never comes here
    QString 備註原因;
    QVector<bool> 滿欄;
    列.原始 = DBF原始值(t, 頭, 記錄, &備註原因, &滿欄);
    if (列.拒絕原因.isEmpty()) 列.拒絕原因 = 備註原因;
    const int 欄數 = t.起點.size();
    列.值.resize(欄數);
    QVector<bool> 文字欄(欄數, false);
    for (int i = 0; i < 欄數; ++i) {
        const QByteArray& 位元組 = 列.原始[i];
        const char 型 = 頭.型別[i];
        // An empty date is blanks, or zeros as shapelib writes a null one.
        if (位元組.trimmed().isEmpty() || (型 == 'D' && 位元組 == "00000000")) continue;
        if (型 == 'D')
            列.值[i] = QVariant(QDate::fromString(QString::fromLatin1(位元組), QStringLiteral("yyyyMMdd")));
        else
            文字欄[i] = true;
    }
    解碼文字(*頭.編碼, 列.原始, 列, 頭.欄位, [&](int i) { return 文字欄[i]; }, 滿欄);
    return 列;
}

// The record's key bytes, as 解碼DBF記錄 keeps them.
std::string DBF鍵(const DBF表& t, char 型, const char* 記錄, int 欄) {
    QByteArray b(記錄 + t.起點[欄], t.寬度[欄]);
    while (!b.isEmpty() && (b.back() == ' ' || b.back() == '\0')) b.chop(1);
    if (型 != 'C') b = b.trimmed();
    return b.toStdString();
}

}  // namespace

QString 無法解讀的值(const QString& 欄, const QByteArray& 位元組, const QString& 說明) {
    return 欄 + QStringLiteral("（") + 文字編碼::十六進位(位元組, 16) + QStringLiteral("）") + 說明;
}

QString 檔案說明(const QString& 路徑, const QString& 說明) {
    return QStringLiteral("「%1」").arg(檔名(路徑)) + 說明;
}

QString 筆數過多說明(const QString& 路徑, qint64 筆數) {
    if (筆數 < 0)
        return QStringLiteral("「%1」的資料超過轉檔上限 %2 筆").arg(檔名(路徑)).arg(筆數上限);
    return QStringLiteral("「%1」有 %2 筆資料，超過轉檔上限 %3 筆")
        .arg(檔名(路徑))
        .arg(筆數)
        .arg(筆數上限);
}

namespace {

// The record of a cut value as the refusal lists name it: its code as read
// (to its last whole character), in hex when it does not decode; "第 n 筆"
// when the file is not read by a key or the code is blank.
QString 截斷記錄稱呼(const 截斷值& v, 文字編碼::編碼 e) {
    const QByteArray 代號 = v.代號.trimmed();
    if (代號.isEmpty()) return QStringLiteral("第 %1 筆").arg(v.序號);
    bool 好 = true;
    const QString t = 文字編碼::解碼(代號.left(文字編碼::完整長度(代號, e)), e, &好).trimmed();
    return 好 && !t.isEmpty() ? t : 文字編碼::十六進位(代號);
}

}  // namespace

QString 截斷附註(const 讀取結果& 檔, const QString& 路徑) {
    if (!檔.截斷 || !檔.編碼) return {};
    using 文字編碼::編碼;
    qint64 筆數 = 0;
    QVector<截斷值> 樣本們;
    for (auto it = 檔.截斷->cbegin(); it != 檔.截斷->cend(); ++it) {
        const int 鍵 = it.key();
        const 文字編碼::判讀 讀 = 文字編碼::判讀(鍵 / 4);
        const 編碼 e = 檔.編碼->記錄編碼(讀);
        // A record neither encoding reads is refused, not read in part.
        if (讀 == 文字編碼::判讀::皆非) continue;
        if (!(e == 編碼::UTF8 && (鍵 & 1)) && !(e == 編碼::Big5 && (鍵 & 2))) continue;
        筆數 += it->筆數;
        樣本們 += it->樣本們;
    }
    if (筆數 == 0) return {};
    std::sort(樣本們.begin(), 樣本們.end(), [](const 截斷值& a, const 截斷值& b) {
        return a.序號 != b.序號 ? a.序號 < b.序號 : a.欄 < b.欄;
    });
    樣本們.resize(qMin<qsizetype>(樣本們.size(), 文字編碼::判定::樣本上限));
    QStringList 行;
    行 << 檔案說明(
        路徑, QStringLiteral("有 %1 個欄位值的最後一個字被欄寬截斷，只讀到前一個字：").arg(筆數));
    for (const 截斷值& v : 樣本們) {
        const 編碼 e = 檔.編碼->記錄編碼(v.判讀);
        const qsizetype 留 = 文字編碼::完整長度(v.位元組, e);
        bool 好 = true;
        const QString 讀作 = 文字編碼::解碼(v.位元組.left(留), e, &好);
        行 << QStringLiteral("%1 %2 截去 %3，讀作「%4」")
                  .arg(截斷記錄稱呼(v, e))
                  .arg(檔.欄位.value(v.欄))
                  .arg(文字編碼::十六進位(v.位元組.mid(留)))
                  .arg(讀作.trimmed());
    }
    if (筆數 > 樣本們.size()) 行 << QStringLiteral("…還有 %1 個").arg(筆數 - 樣本們.size());
    return 行.join(u'\n');
}

逐列來源 失敗來源(失敗 種類, const QString& 說明) {
    逐列來源 r;
    r.表頭 = 失敗於(種類, 說明);
    return r;
}

讀取結果 全部讀取(const 逐列來源& 來源) {
    if (!來源.成功()) return 來源.表頭;
    讀取結果 r = 來源.表頭;
    try {
        讀取列 列;
        while (來源.下一列(列)) r.列 << std::move(列);
    } catch (const 讀取錯誤& e) {
        return 失敗於(e.種類, e.說明);
    }
    return r;
}

逐列來源 開啟DBF(const QString& 路徑, const QString& 排序欄) {
    QFile 檔(路徑);
    if (QFileInfo(路徑).isDir() || !檔.open(QIODevice::ReadOnly))
        return 失敗來源(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    qint64 表頭筆數 = 0;
    DBF範圍 範;
    讀取結果 頭 = 檢查DBF表頭(檔, &表頭筆數, &範);
    const bool dBase4 = 檔.seek(0) && 檔.read(1) == QByteArray(1, char(0x8B));
    檔.close();
    if (!頭.成功()) return 檔案失敗(路徑, 頭.種類, 頭.說明);
    const qint64 完整筆數 = 範.記錄數;
    // Refused before a record is read: the count of whole records bounds the work.
    if (完整筆數 > 筆數上限) return 失敗來源(失敗::過大, 筆數過多說明(路徑, 完整筆數));
    auto t = std::make_shared<DBF表>();
    t->h.reset(DBFOpen(QFile::encodeName(路徑).constData(), "rb"));
    if (!t->h) return 檔案失敗(路徑, 失敗::損毀, QStringLiteral("不是 DBF 檔"));
    DBFHandle h = t->h.get();
    // What the file holds is read, not what its header counts: shapelib
    // reads records up to its count, so it is given the file's.
    h->nRecords = int(完整筆數);
    if (完整筆數 != 表頭筆數)
        頭.附註 << 檔案說明(路徑, QStringLiteral("的表頭記載 %1 筆，檔案中有 %2 筆完整的記錄，"
                                                  "已依檔案讀取 %2 筆")
                                       .arg(表頭筆數)
                                       .arg(完整筆數));
    if (範.記號後有資料)
        頭.附註 << 檔案說明(路徑, QStringLiteral("在第 %1 筆之後的結束記號後還有資料，未讀取")
                                       .arg(完整筆數));
    if (範.殘缺位元組 > 0)
        頭.附註 << 檔案說明(路徑, QStringLiteral("最後一筆（第 %1 筆）不完整，只有 %2 個位元組，未讀取")
                                       .arg(完整筆數 + 1)
                                       .arg(範.殘缺位元組));
    const int 欄數 = DBFGetFieldCount(h);
    int 位置 = 1;  // after the deletion mark
    for (int i = 0; i < 欄數; ++i) {
        char 名[XBASE_FLDNAME_LEN_READ + 1] = {};
        int 寬 = 0, 小數 = 0;
        DBFGetFieldInfo(h, i, 名, &寬, &小數);
        頭.欄位 << QString::fromLatin1(名).toUpper();
        頭.型別 << DBFGetNativeFieldType(h, i);
        t->起點 << 位置;
        t->寬度 << 寬;
        位置 += 寬;
    }
    t->記錄數 = DBFGetRecordCount(h);
    if (頭.型別.contains('M')) {
        t->備註 = 開啟備註檔(路徑, dBase4);
        if (!t->備註.有)
            頭.附註 << 檔案說明(
                路徑, QStringLiteral("有備註欄，但找不到備註檔（.DBT），有備註的記錄不轉入"));
    }
    const int 鍵欄 = 排序欄.isEmpty() ? -1 : 頭.欄位索引(排序欄);
    if (!排序欄.isEmpty() && 鍵欄 < 0) return 失敗來源(失敗::無此欄位, 排序欄);

    // One look at every record: the deletion marks, what the texts say of
    // their encoding and, to sort by, the keys.
    auto 順序 = std::make_shared<std::vector<int>>();
    std::vector<std::pair<std::string, int>> 鍵們;
    頭.編碼 = std::make_shared<文字編碼::判定>();
    頭.截斷 = std::make_shared<QHash<int, 讀取結果::截斷類>>();
    QVector<bool> 滿欄;
    for (int n = 0; n < t->記錄數; ++n) {
        const char* 記錄 = DBFReadTuple(h, n);
        if (!記錄) return 檔案失敗(路徑, 失敗::損毀, QStringLiteral("第 %1 筆之後的資料不完整").arg(n));
        if (記錄[0] == '*') continue;
        const QVector<QByteArray> 值們 = DBF原始值(*t, 頭, 記錄, nullptr, &滿欄);
        const 文字編碼::判讀 讀 = 文字編碼::判讀記錄(值們, 滿欄);
        頭.編碼->加入(n + 1, 值們, 讀);
        for (int i = 0; i < 值們.size(); ++i) {
            if (!滿欄[i]) continue;
            const QByteArray& b = 值們[i];
            const bool u截 = 文字編碼::完整長度(b, 文字編碼::編碼::UTF8) < b.size();
            const bool b截 = 文字編碼::完整長度(b, 文字編碼::編碼::Big5) < b.size();
            if (!u截 && !b截) continue;
            讀取結果::截斷類& 類 = (*頭.截斷)[截斷鍵(讀, u截, b截)];
            ++類.筆數;
            if (類.樣本們.size() < 文字編碼::判定::樣本上限)
                類.樣本們.append({n + 1, i, b, 讀,
                                  鍵欄 >= 0 ? QByteArray::fromStdString(DBF鍵(*t, 頭.型別[鍵欄], 記錄, 鍵欄))
                                            : QByteArray()});
        }
        if (鍵欄 >= 0)
            鍵們.emplace_back(DBF鍵(*t, 頭.型別[鍵欄], 記錄, 鍵欄), n);
        else
            順序->push_back(n);
    }
    if (鍵欄 >= 0) {
        std::stable_sort(鍵們.begin(), 鍵們.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        順序->reserve(鍵們.size());
        for (const auto& [鍵, n] : 鍵們) 順序->push_back(n);
    }
    頭.總列數 = qint64(順序->size());
    // Said now when every record's encoding is settled; else once chosen.
    if (const QString 截 = 截斷附註(頭, 路徑); !截.isEmpty() && 頭.編碼->疑問筆數() == 0)
        頭.附註 << 截;
    逐列來源 r;
    r.表頭 = 頭;
    auto 下個 = std::make_shared<size_t>(0);
    r.下一列 = [t, 順序, 下個, 頭, 路徑](讀取列& 列) {
        if (*下個 >= 順序->size()) return false;
        const int n = (*順序)[(*下個)++];
        const char* 記錄 = DBFReadTuple(t->h.get(), n);
        if (!記錄)
            throw 讀取錯誤{失敗::損毀,
                           檔案說明(路徑, QStringLiteral("第 %1 筆之後的資料不完整").arg(n))};
        列 = 解碼DBF記錄(*t, 頭, 記錄, n);
        return true;
    };
    return r;
}

讀取結果 讀取DBF(const QString& 路徑) { return 全部讀取(開啟DBF(路徑)); }

namespace {

// One record of raw values and the line it begins on.
struct 原始紀錄 {
    int 行 = 0;
    QVector<QByteArray> 值;
};

// The records of a text file read forward through a buffer of its own;
// the bytes that end a value or a record are ASCII and never the second
// byte of a Big5 character.
class 文字掃描 {
  public:
    explicit 文字掃描(const QString& 路徑) : 檔_(路徑) {}
    bool 開啟() {
        if (QFileInfo(檔_.fileName()).isDir() || !檔_.open(QIODevice::ReadOnly)) return false;
        if (看(0) == 0xEF && 看(1) == 0xBB && 看(2) == 0xBF) {
            位置_ += 3;
            有BOM_ = true;
        }
        return true;
    }
    qint64 大小() const { return 檔_.size(); }
    bool 有BOM() const { return 有BOM_; }

    // The next record into rec: true; false at the end; a failure thrown.
    bool 下一筆(原始紀錄& rec) {
        for (;;) {
            if (看(0) < 0) return false;
            rec.行 = 行_;
            rec.值.clear();
            QByteArray 值;
            bool 空行 = true;
            qint64 長 = 0;  // the record's bytes so far
            auto 計 = [&](qint64 n) {
                長 += n;
                if (長 > 行上限)
                    throw 讀取錯誤{失敗::過大, QStringLiteral("第 %1 行超過 1 MiB").arg(rec.行)};
            };
            auto 收 = [&] {
                if (rec.值.size() >= 欄數上限)
                    throw 讀取錯誤{失敗::過大,
                                   QStringLiteral("第 %1 行超過 %2 欄").arg(rec.行).arg(欄數上限)};
                rec.值 << 值;
                值.clear();
            };
            for (;;) {
                const int c = 看(0);
                if (c < 0) break;
                if (c == '"' && 值.isEmpty()) {
                    空行 = false;
                    const int 起行 = 行_;
                    前進(1);
                    計(1);
                    for (;;) {
                        const int q = 看(0);
                        if (q < 0)
                            throw 讀取錯誤{失敗::損毀,
                                           QStringLiteral("第 %1 行的引號未結束").arg(起行)};
                        if (q == '"') {
                            if (看(1) == '"') {
                                值 += '"';
                                前進(2);
                                計(2);
                                continue;
                            }
                            前進(1);
                            計(1);
                            break;
                        }
                        if (q == '\n' || (q == '\r' && 看(1) != '\n')) ++行_;
                        值 += char(q);
                        前進(1);
                        計(1);
                    }
                    continue;
                }
                if (c == ',') {
                    空行 = false;
                    收();
                    前進(1);
                    計(1);
                    continue;
                }
                // A line ends in LF, CR LF or a CR alone (a Macintosh text);
                // CRs before an LF ("\r\r\n", a text converted twice) end one line.
                if (c == '\n' || c == '\r') {
                    int k = 0;
                    while (k < 16 && 看(k) == '\r') ++k;
                    前進(看(k) == '\n' ? k + 1 : 1);
                    ++行_;
                    break;
                }
                空行 = false;
                值 += char(c);
                前進(1);
                計(1);
            }
            if (空行) continue;
            收();
            return true;
        }
    }

  private:
    // The byte k ahead, or -1 past the end.
    int 看(int k) {
        while (位置_ + k >= 緩衝_.size()) {
            if (結束_) return -1;
            緩衝_.remove(0, 位置_);
            位置_ = 0;
            const QByteArray 塊 = 檔_.read(1 << 16);
            if (塊.isEmpty()) 結束_ = true;
            緩衝_ += 塊;
        }
        return quint8(緩衝_[位置_ + k]);
    }
    void 前進(int n) { 位置_ += n; }

    QFile 檔_;
    QByteArray 緩衝_;
    qsizetype 位置_ = 0;
    bool 結束_ = false;
    bool 有BOM_ = false;
    int 行_ = 1;
};

}  // namespace

逐列來源 開啟文字檔(const QString& 路徑) {
    // The first pass: the file checked whole, its records counted and what
    // each says of its encoding judged, one record held at a time.
    qint64 紀錄數 = 0;
    std::shared_ptr<文字編碼::判定> 判;
    {
        文字掃描 掃描(路徑);
        if (!掃描.開啟()) return 失敗來源(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
        if (掃描.大小() > 檔案上限)
            return 檔案失敗(路徑, 失敗::過大, QStringLiteral("超過 512 MiB"));
        判 = std::make_shared<文字編碼::判定>(掃描.有BOM());
        try {
            原始紀錄 rec;
            while (掃描.下一筆(rec)) {
                if (++紀錄數 > 筆數上限 + 1) return 失敗來源(失敗::過大, 筆數過多說明(路徑, -1));
                // The headings prove an encoding but are never asked about.
                判->加入(rec.行, rec.值, 文字編碼::判讀記錄(rec.值), 紀錄數 > 1);
            }
        } catch (const 讀取錯誤& e) {
            return 檔案失敗(路徑, e.種類, e.說明);
        }
    }

    auto 掃描 = std::make_shared<文字掃描>(路徑);
    if (!掃描->開啟()) return 失敗來源(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    逐列來源 r;
    r.表頭.編碼 = 判;
    r.表頭.記錄單位 = QStringLiteral("行");
    try {
        原始紀錄 rec;
        if (掃描->下一筆(rec)) {
            // Headings that read both ways are read as they lean.
            const 文字編碼::判讀 讀 = 文字編碼::判讀記錄(rec.值);
            文字編碼::編碼 e = 判->記錄編碼(讀);
            if (e == 文字編碼::編碼::未定) e = 文字編碼::傾向(讀);
            bool 好 = true;
            QStringList 欄;
            for (const QByteArray& b : rec.值) 欄 << 文字編碼::解碼(b, e, &好).trimmed();
            if (!好)
                return 檔案失敗(路徑, 失敗::損毀, QStringLiteral("第 1 行") + 無法解讀說明(e));
            r.表頭.欄位 = 欄;
        }
    } catch (const 讀取錯誤& e) {
        return 檔案失敗(路徑, e.種類, e.說明);
    }
    r.表頭.總列數 = qMax<qint64>(0, 紀錄數 - 1);
    const int 欄數 = r.表頭.欄位.size();
    const QStringList 欄名 = r.表頭.欄位;
    r.下一列 = [掃描, 判, 欄數, 欄名, 路徑](讀取列& 列) {
        原始紀錄 rec;
        try {
            if (!掃描->下一筆(rec)) return false;
        } catch (const 讀取錯誤& e) {
            throw 讀取錯誤{e.種類, 檔案說明(路徑, e.說明)};
        }
        列 = 讀取列();
        列.序號 = rec.行;
        列.值 = QVector<QVariant>(欄數, QVariant(QString()));
        列.原始 = rec.值.mid(0, 欄數);
        while (列.原始.size() < 欄數) 列.原始 << QByteArray();
        // Values beyond the headings are not taken, but judged all the same.
        QVector<QByteArray> 全部 = 列.原始;
        for (int c = 欄數; c < rec.值.size(); ++c) 全部 << rec.值[c];
        列.值.resize(全部.size());
        解碼文字(*判, 全部, 列, 欄名);
        列.值.resize(欄數);
        return true;
    };
    return r;
}

讀取結果 讀取文字檔(const QString& 路徑) { return 全部讀取(開啟文字檔(路徑)); }

}  // namespace 舊檔
