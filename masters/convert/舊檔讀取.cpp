#include "masters/convert/舊檔讀取.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <memory>
#include <type_traits>
#include <shapefil.h>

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

// The header and field descriptors, checked against each other and against
// the file's size before shapelib reads anything.
讀取結果 檢查DBF表頭(QFile& 檔) {
    const qint64 大小 = 檔.size();
    const QString 非DBF = QStringLiteral("不是 DBF 檔");
    if (大小 > 檔案上限) return 失敗於(失敗::過大, QStringLiteral("檔案超過 512 MiB"));
    const QByteArray 頭 = 檔.read(32);
    if (頭.size() < 32) return 失敗於(失敗::損毀, 非DBF);
    const quint8 版本 = quint8(頭[0]) & 0x07;
    const qint64 筆數 = 小端(頭, 4, 4);
    const int 表頭長 = int(小端(頭, 8, 2));
    const int 記錄長 = int(小端(頭, 10, 2));
    if (版本 != 3 || 表頭長 < 33 || 記錄長 < 1 || 表頭長 > 大小) return 失敗於(失敗::損毀, 非DBF);
    const QByteArray 欄 = 檔.read(表頭長 - 32);
    if (欄.size() != 表頭長 - 32) return 失敗於(失敗::損毀, 非DBF);
    int 總長 = 1;  // the deletion mark
    int 欄數 = 0;
    for (int p = 0; p + 32 <= 欄.size() && quint8(欄[p]) != 0x0D; p += 32) {
        總長 += quint8(欄[p + 16]);
        ++欄數;
    }
    if (欄數 == 0 || 總長 != 記錄長) return 失敗於(失敗::損毀, 非DBF);
    const qint64 完整筆數 = (大小 - 表頭長) / 記錄長;
    if (完整筆數 < 筆數)
        return 失敗於(失敗::損毀, QStringLiteral("第 %1 筆之後的資料不完整").arg(完整筆數));
    return {};
}

}  // namespace

讀取結果 讀取DBF(const QString& 路徑) {
    QFile 檔(路徑);
    if (QFileInfo(路徑).isDir() || !檔.open(QIODevice::ReadOnly))
        return 失敗於(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    讀取結果 r = 檢查DBF表頭(檔);
    檔.close();
    if (!r.成功()) return r;
    struct 關閉 {
        void operator()(DBFHandle h) const { DBFClose(h); }
    };
    std::unique_ptr<std::remove_pointer_t<DBFHandle>, 關閉> h(DBFOpen(QFile::encodeName(路徑).constData(), "rb"));
    if (!h) return 失敗於(失敗::損毀, QStringLiteral("不是 DBF 檔"));
    const int 欄數 = DBFGetFieldCount(h.get());
    QVector<int> 起點, 寬度;
    int 位置 = 1;  // after the deletion mark
    for (int i = 0; i < 欄數; ++i) {
        char 名[XBASE_FLDNAME_LEN_READ + 1] = {};
        int 寬 = 0, 小數 = 0;
        DBFGetFieldInfo(h.get(), i, 名, &寬, &小數);
        r.欄位 << QString::fromLatin1(名).toUpper();
        r.型別 << DBFGetNativeFieldType(h.get(), i);
        起點 << 位置;
        寬度 << 寬;
        位置 += 寬;
    }
    const int 筆數 = DBFGetRecordCount(h.get());
    for (int n = 0; n < 筆數; ++n) {
        if (DBFIsRecordDeleted(h.get(), n)) continue;
        // The record's bytes as stored: values keep their leading blanks
        // (an address's postcode is read from them), the padding is dropped.
        const char* 記錄 = DBFReadTuple(h.get(), n);
        if (!記錄)
            return 失敗於(失敗::損毀, QStringLiteral("第 %1 筆之後的資料不完整").arg(n));
        讀取列 列;
        列.序號 = n + 1;
        for (int i = 0; i < 欄數; ++i) {
            QByteArray 位元組(記錄 + 起點[i], 寬度[i]);
            while (!位元組.isEmpty() && (位元組.back() == ' ' || 位元組.back() == '\0')) 位元組.chop(1);
            const char 型 = r.型別[i];
            if (型 != 'C') 位元組 = 位元組.trimmed();
            列.原始 << 位元組;
            // An empty date is blanks, or zeros as shapelib writes a null one.
            if (位元組.trimmed().isEmpty() || (型 == 'D' && 位元組 == "00000000")) {
                列.值 << QVariant();
                continue;
            }
            if (型 == 'D') {
                列.值 << QVariant(QDate::fromString(QString::fromLatin1(位元組), QStringLiteral("yyyyMMdd")));
                continue;
            }
            const Big5::嚴格結果 t = Big5::嚴格解碼(位元組);
            if (!t.完整) 列.拒絕原因 = 無法解讀;
            列.值 << QVariant(t.文字);
        }
        r.列 << 列;
    }
    return r;
}

namespace {

bool 是UTF8(const QByteArray& b) {
    QStringDecoder d(QStringDecoder::Utf8);
    const QString 文字 = d.decode(b);  // decodes only when made a QString
    return !d.hasError();
}

bool 有非ASCII(const QByteArray& b) {
    for (char c : b)
        if (quint8(c) >= 0x80) return true;
    return false;
}

}  // namespace

讀取結果 讀取文字檔(const QString& 路徑) {
    QFile 檔(路徑);
    if (QFileInfo(路徑).isDir() || !檔.open(QIODevice::ReadOnly))
        return 失敗於(失敗::無法開啟, QStringLiteral("無法開啟 ") + 路徑);
    if (檔.size() > 檔案上限) return 失敗於(失敗::過大, QStringLiteral("檔案超過 512 MiB"));
    QByteArray 內容 = 檔.readAll();
    bool utf8 = false;
    if (內容.startsWith("\xEF\xBB\xBF")) {
        內容.remove(0, 3);
        utf8 = true;
    } else
        utf8 = 有非ASCII(內容) && 是UTF8(內容);

    // Records of raw fields; the bytes that end a field or a record are
    // ASCII and never the second byte of a Big5 character.
    struct 原始紀錄 {
        int 行 = 0;
        QVector<QByteArray> 值;
    };
    QVector<原始紀錄> 紀錄;
    const int n = 內容.size();
    int 行 = 1, i = 0;
    while (i < n) {
        原始紀錄 rec;
        rec.行 = 行;
        QByteArray 值;
        bool 空行 = true;
        int 行首 = i;
        for (;;) {
            if (i >= n) break;
            const char c = 內容[i];
            if (c == '"' && 值.isEmpty()) {
                空行 = false;
                const int 起行 = 行;
                ++i;
                for (;;) {
                    if (i >= n)
                        return 失敗於(失敗::損毀, QStringLiteral("第 %1 行的引號未結束").arg(起行));
                    if (內容[i] == '"') {
                        if (i + 1 < n && 內容[i + 1] == '"') {
                            值 += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        break;
                    }
                    if (內容[i] == '\n') ++行;
                    值 += 內容[i++];
                    if (值.size() > 行上限)
                        return 失敗於(失敗::過大, QStringLiteral("第 %1 行超過 1 MiB").arg(起行));
                }
                continue;
            }
            if (c == ',') {
                空行 = false;
                rec.值 << 值;
                值.clear();
                ++i;
                continue;
            }
            if (c == '\n' || (c == '\r' && i + 1 < n && 內容[i + 1] == '\n')) {
                i += c == '\r' ? 2 : 1;
                ++行;
                break;
            }
            空行 = false;
            值 += c;
            ++i;
            if (i - 行首 > 行上限)
                return 失敗於(失敗::過大, QStringLiteral("第 %1 行超過 1 MiB").arg(rec.行));
        }
        if (空行) continue;
        rec.值 << 值;
        紀錄 << rec;
    }

    讀取結果 r;
    auto 解 = [&](const QByteArray& b, bool* 好) {
        if (utf8) return QString::fromUtf8(b);
        const Big5::嚴格結果 t = Big5::嚴格解碼(b);
        if (!t.完整) *好 = false;
        return t.文字;
    };
    for (int k = 0; k < 紀錄.size(); ++k) {
        bool 好 = true;
        QStringList 值;
        for (const QByteArray& b : 紀錄[k].值) 值 << 解(b, &好);
        if (k == 0) {
            if (!好) return 失敗於(失敗::損毀, QStringLiteral("第 1 行") + 無法解讀);
            for (const QString& t : 值) r.欄位 << t.trimmed();
            continue;
        }
        讀取列 列;
        列.序號 = 紀錄[k].行;
        for (int c = 0; c < r.欄位.size(); ++c) 列.值 << QVariant(值.value(c));
        if (!好) 列.拒絕原因 = 無法解讀;
        r.列 << 列;
    }
    return r;
}

}  // namespace 舊檔
