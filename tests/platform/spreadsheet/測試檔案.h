/*
 * Turns values a test can write by hand into file bytes: a map of named parts becomes a zip
 * archive, and rows of QVariant cells become a record stream that is then wrapped in sectors. The
 * stream is built by appending little-endian fields, so the order of the calls is the file layout.
 * Sheet offsets, unknown while the workbook's own records are written, start as zero and are
 * patched once each sheet's place is known. The stream, the wrapped file and the write to disk are
 * separate steps, so a test can alter the bytes between them.
 */
#pragma once
// Builds small workbook files for the reader tests: .xlsx parts zipped with
// libzip, and a minimal BIFF8 .xls in a compound file.

#include <zip.h>

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QMap>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtEndian>
#include <cstring>

// A file that cannot be opened and an empty file both give an empty array.
inline QByteArray 讀檔(const QString& 路徑) {
    QFile f(路徑);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline bool 寫檔(const QString& 路徑, const QByteArray& 內容) {
    QFile f(路徑);
    return f.open(QIODevice::WriteOnly) && f.write(內容) == 內容.size();
}

// Writes the parts (name -> content) as a zip file.
inline bool 寫入壓縮檔(const QString& 路徑, const QMap<QString, QByteArray>& 部件) {
    int 錯誤 = 0;
    // Truncating starts from an empty archive, so parts of an earlier file at this path do not
    // linger.
    zip_t* z = zip_open(QFile::encodeName(路徑).constData(), ZIP_CREATE | ZIP_TRUNCATE, &錯誤);
    if (!z) return false;
    for (auto it = 部件.cbegin(); it != 部件.cend(); ++it) {
        const QByteArray& 資料 = it.value();
        // libzip reads the buffer at zip_close, after this loop, so each part needs a copy that
        // lives until then. The final 1 below lets libzip release it with free(), hence malloc. An
        // empty part asks for one byte because malloc(0) may return null.
        void* 複本 = malloc(資料.size() ? 資料.size() : 1);
        memcpy(複本, 資料.constData(), 資料.size());
        zip_source_t* src = zip_source_buffer(z, 複本, 資料.size(), 1);
        if (!src || zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_OVERWRITE) < 0) {
            // The source belongs to the caller until zip_file_add succeeds; from then on the
            // archive frees it.
            if (src) zip_source_free(src);
            zip_discard(z);
            return false;
        }
    }
    return zip_close(z) == 0;
}

// Reads one part of a zip file ("" when missing).
inline QByteArray 讀取部件(const QString& 路徑, const QString& 名稱) {
    int 錯誤 = 0;
    zip_t* z = zip_open(QFile::encodeName(路徑).constData(), ZIP_RDONLY, &錯誤);
    if (!z) return {};
    QByteArray 結果;
    zip_stat_t st;
    if (zip_stat(z, 名稱.toUtf8().constData(), 0, &st) == 0) {
        zip_file_t* f = zip_fopen(z, 名稱.toUtf8().constData(), 0);
        if (f) {
            結果.resize(st.size);
            zip_fread(f, 結果.data(), st.size);
            zip_fclose(f);
        }
    }
    zip_discard(z);
    return 結果;
}

namespace 測試xls {

inline void u16(QByteArray& b, quint16 v) {
    char c[2];
    qToLittleEndian(v, c);
    b.append(c, 2);
}
inline void u32(QByteArray& b, quint32 v) {
    char c[4];
    qToLittleEndian(v, c);
    b.append(c, 4);
}
// The length field has 16 bits, so the data must stay within 65535 bytes. Nothing is split here: a
// caller wanting a CONTINUE record adds it itself.
inline void 紀錄(QByteArray& b, quint16 型, const QByteArray& 資料) {
    u16(b, 型);
    u16(b, static_cast<quint16>(資料.size()));
    b.append(資料);
}
inline QByteArray utf16(const QString& s) {
    // Units are copied in host byte order, which is the file's order on a little-endian machine. A
    // character outside the basic plane takes two units, in step with the size() used for length
    // fields.
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// A formula cell: the result Excel stored with it (double, QString, bool, or
// 錯誤碼). A text result of more than 分段 characters (0: never) goes on in a
// CONTINUE record, its characters there in two bytes each.
struct 公式 {
    QVariant 結果;
    int 分段 = 0;
};
struct 錯誤碼 {
    quint8 碼;
};
// A number under an elapsed-time format: the built-in [h]:mm:ss (46), or the
// workbook's own "[hh]:mm:ss".
struct 經過時間 {
    double 數;
    bool 自訂 = false;
};

// One sheet: 種類 as BOUNDSHEET gives it (0 worksheet, 2 chart), 隱藏 its
// visibility (1 hidden). Cells: QString (shared strings), double, QDate (a
// number under the built-in date format), bool, 錯誤碼, or 公式.
struct 表 {
    QString 名稱;
    QVector<QVector<QVariant>> 列們;
    quint8 種類 = 0;
    quint8 隱藏 = 0;
    bool 對話 = false;  // a worksheet whose WSBOOL carries the dialog-sheet flag
};

// The BIFF8 workbook stream of the sheets.
inline QByteArray 工作簿串流(const QVector<表>& 表們) {
    // Each distinct cell text once, in order of first appearance; cells store its index. Text
    // results of formulas are not collected, as they travel in STRING records.
    QStringList 字串;
    for (const 表& t : 表們)
        for (const auto& 列 : t.列們)
            for (const QVariant& v : 列)
                if (v.typeId() == QMetaType::QString && !字串.contains(v.toString()))
                    字串 << v.toString();

    QByteArray 全域;
    QByteArray bof;
    u16(bof, 0x0600), u16(bof, 0x0005), u16(bof, 0x0DBB), u16(bof, 0x07CC), u32(bof, 0),
        u32(bof, 6);
    紀錄(全域, 0x0809, bof);
    QByteArray cp;
    u16(cp, 1200);
    紀錄(全域, 0x0042, cp);
    QByteArray dm;
    u16(dm, 0);
    紀錄(全域, 0x0022, dm);
    // Formats come before the cells in the stream, so the cells are searched for elapsed times
    // first.
    bool 有經過時間 = false;
    for (const 表& t : 表們)
        for (const auto& 列 : t.列們)
            for (const QVariant& v : 列)
                有經過時間 = 有經過時間 || v.metaType() == QMetaType::fromType<經過時間>();
    if (有經過時間) {
        QByteArray f;
        const QString 碼 = QStringLiteral("[hh]:mm:ss");
        u16(f, 164), u16(f, 碼.size()), f.append('\1'), f.append(utf16(碼));
        紀錄(全域, 0x041E, f);
    }
    // Cell formats 0 (General), 1 (a date); with elapsed times 2 and 3.
    for (int 格式 : 有經過時間 ? QVector<int>{0, 14, 46, 164} : QVector<int>{0, 14}) {
        QByteArray xf(20, '\0');
        // Cells name a format by its position in this list, so reordering it means changing the
        // indexes written with the cells below.
        qToLittleEndian<quint16>(static_cast<quint16>(格式), xf.data() + 2);
        紀錄(全域, 0x00E0, xf);
    }
    QVector<int> 表位置欄;
    for (const 表& t : 表們) {
        // Taken before the record is appended: the 4 skips its kind and length, leaving the
        // position of the sheet offset field.
        表位置欄 << 全域.size() + 4;
        QByteArray bs;
        u32(bs, 0), bs.append(char(t.隱藏)), bs.append(char(t.種類)),
            bs.append(char(t.名稱.size())), bs.append('\1');
        bs.append(utf16(t.名稱));
        紀錄(全域, 0x0085, bs);
    }
    QByteArray sst;
    u32(sst, 字串.size()), u32(sst, 字串.size());
    // The whole table goes into one record, so the texts together must fit its length field.
    for (const QString& s : 字串) u16(sst, s.size()), sst.append('\1'), sst.append(utf16(s));
    紀錄(全域, 0x00FC, sst);
    紀錄(全域, 0x000A, {});

    QByteArray 串流 = 全域;
    for (int i = 0; i < 表們.size(); ++i) {
        const 表& t = 表們[i];
        // The stream's present size is where this sheet's BOF will land, so the patch must come
        // before the sheet is appended. The stream grows at its end, which keeps the saved field
        // positions valid.
        qToLittleEndian<quint32>(static_cast<quint32>(串流.size()), 串流.data() + 表位置欄[i]);
        // Within the rest of this loop body the name means this buffer, not the struct.
        QByteArray 表;
        QByteArray bof2;
        u16(bof2, 0x0600), u16(bof2, t.種類 == 2 ? 0x0020 : 0x0010), u16(bof2, 0x0DBB),
            u16(bof2, 0x07CC), u32(bof2, 0), u32(bof2, 6);
        紀錄(表, 0x0809, bof2);
        int 欄數 = 0;
        for (const auto& 列 : t.列們) 欄數 = qMax(欄數, static_cast<int>(列.size()));
        QByteArray dim;
        // The upper bounds are one past the last row and column: 3 rows, the widest of 2 cells,
        // give 0, 3, 0, 2.
        u32(dim, 0), u32(dim, t.列們.size()), u16(dim, 0), u16(dim, 欄數), u16(dim, 0);
        if (t.種類 != 2) 紀錄(表, 0x0200, dim);
        if (t.對話) 紀錄(表, 0x0081, QByteArray::fromHex("1004"));
        for (int r = 0; r < t.列們.size(); ++r) {
            for (int c = 0; c < t.列們[r].size(); ++c) {
                const QVariant& v = t.列們[r][c];
                QByteArray d;
                u16(d, r), u16(d, c);
                // Appends to d, so the row, column and format index must already be there.
                const auto 數字 = [&](double x) {
                    char 位元[8];
                    qToLittleEndian(x, 位元);
                    d.append(位元, 8);
                };
                if (v.typeId() == QMetaType::QString) {
                    u16(d, 0), u32(d, 字串.indexOf(v.toString()));
                    紀錄(表, 0x00FD, d);
                } else if (v.typeId() == QMetaType::Bool) {
                    u16(d, 0), d.append(char(v.toBool())), d.append('\0');
                    紀錄(表, 0x0205, d);
                } else if (v.metaType() == QMetaType::fromType<錯誤碼>()) {
                    u16(d, 0), d.append(char(v.value<錯誤碼>().碼)), d.append('\1');
                    紀錄(表, 0x0205, d);
                } else if (v.metaType() == QMetaType::fromType<公式>()) {
                    const 公式 f = v.value<公式>();
                    const QVariant& 果 = f.結果;
                    u16(d, 0);
                    // Held back because the text must follow the FORMULA record, which is not
                    // finished yet.
                    QByteArray 字串紀錄;
                    if (果.typeId() == QMetaType::QString) {
                        // In the eight-byte result, a closing ffff says it is not a number, and
                        // the first byte says what it is: 0 text, 1 boolean, 2 error, 3 empty
                        // text.
                        d.append(QByteArray::fromHex("000000000000ffff"));
                        const QString 文 = 果.toString();
                        if (!文.isEmpty()) {
                            const int 前 = f.分段 > 0 ? qMin<int>(f.分段, 文.size()) : 文.size();
                            QByteArray s;
                            // The count covers the whole text, not just this piece. With 分段 3,
                            // "abcdef" gives a STRING of count 6 holding "abc", and "def" goes to
                            // the CONTINUE.
                            u16(s, 文.size()), s.append('\1'), s.append(utf16(文.left(前)));
                            紀錄(字串紀錄, 0x0207, s);
                            if (前 < 文.size()) {
                                // The rest in one byte a character where it fits.
                                const QString 後 = 文.mid(前);
                                QByteArray c;
                                bool 窄 = true;
                                // One character of 256 or above makes the whole rest two bytes
                                // wide. The CONTINUE opens with its own width flag: "xyz" takes 4
                                // bytes in all, "台灣" takes 5.
                                for (const QChar ch : 後) 窄 = 窄 && ch.unicode() < 256;
                                c.append(窄 ? '\0' : '\1');
                                c.append(窄 ? 後.toLatin1() : utf16(後));
                                紀錄(字串紀錄, 0x003C, c);
                            }
                        } else {
                            d[d.size() - 8] = 3;  // an empty text: no STRING record
                        }
                    } else if (果.typeId() == QMetaType::Bool) {
                        d.append(QByteArray::fromHex("010000000000ffff"));
                        // The result is the last thing appended so far, so this is its third byte,
                        // which holds the value.
                        d[d.size() - 6] = char(果.toBool());
                    } else if (果.metaType() == QMetaType::fromType<錯誤碼>()) {
                        d.append(QByteArray::fromHex("020000000000ffff"));
                        d[d.size() - 6] = char(果.value<錯誤碼>().碼);
                    } else {
                        數字(果.toDouble());
                    }
                    u16(d, 0), u32(d, 0);
                    const QByteArray 式 = QByteArray::fromHex("1e0100");  // =1: never evaluated
                    u16(d, 式.size()), d.append(式);
                    紀錄(表, 0x0006, d);
                    表.append(字串紀錄);
                } else if (v.metaType() == QMetaType::fromType<經過時間>()) {
                    const 經過時間 e = v.value<經過時間>();
                    u16(d, e.自訂 ? 3 : 2);
                    數字(e.數);
                    紀錄(表, 0x0203, d);
                } else if (v.isValid()) {
                    const bool 日期 = v.typeId() == QMetaType::QDate;
                    u16(d, 日期 ? 1 : 0);
                    // Counting from 1899-12-30 makes 1900-03-01 day 61, as in Excel's 1900 date
                    // system.
                    數字(日期 ? QDate(1899, 12, 30).daysTo(v.toDate()) : v.toDouble());
                    紀錄(表, 0x0203, d);
                }
            }
        }
        紀錄(表, 0x000A, {});
        串流 += 表;
    }
    return 串流;
}

inline QByteArray 工作簿串流(const QString& 表名, const QVector<QVector<QVariant>>& 列們) {
    return 工作簿串流(QVector<表>{{表名, 列們}});
}

// The stream in a version-3 compound file with 512-byte sectors.
inline QByteArray 複合檔(QByteArray 串流) {
    // Streams shorter than the 4096 cutoff given in the header would belong in a mini stream,
    // which is not built here; padding avoids needing one.
    if (串流.size() < 4096) 串流.append(QByteArray(4096 - 串流.size(), '\0'));
    // Rounds up to whole sectors: 4096 bytes give 8, 4097 give 9.
    const int n = (串流.size() + 511) / 512;
    串流.append(QByteArray(n * 512 - 串流.size(), '\0'));
    const quint32 結束 = 0xFFFFFFFE, 空 = 0xFFFFFFFF;
    QByteArray 檔;
    檔.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    檔.append(QByteArray(16, '\0'));
    u16(檔, 0x003E), u16(檔, 3), u16(檔, 0xFFFE), u16(檔, 9), u16(檔, 6);
    檔.append(QByteArray(6, '\0'));
    // Sector 0 is the allocation table, 1 to n the stream and n + 1 the directory, whose place is
    // given here.
    u32(檔, 0), u32(檔, 1), u32(檔, n + 1), u32(檔, 0), u32(檔, 4096), u32(檔, 結束), u32(檔, 0),
        u32(檔, 結束), u32(檔, 0);
    // The first of 109 table locations points to sector 0 and the others are unused; together they
    // fill the header to 512 bytes.
    u32(檔, 0);
    for (int i = 1; i < 109; ++i) u32(檔, 空);
    // FAT
    QByteArray fat;
    u32(fat, 0xFFFFFFFD);
    // Each entry names the next sector. With n = 8, entries 1 to 7 hold 2 to 8, entry 8 ends the
    // chain, and the entry after it ends the directory's. The single table sector has 128 entries,
    // so n may be at most 126, a stream of 64512 bytes.
    for (int i = 1; i <= n; ++i) u32(fat, i == n ? 結束 : i + 1);
    u32(fat, 結束);
    while (fat.size() < 512) u32(fat, 空);
    檔.append(fat);
    檔.append(串流);
    // Directory
    auto 項 = [&](const QString& 名, quint8 型, quint32 子, quint32 起, quint32 大小) {
        // Each entry comes to 128 bytes, provided the name has at most 31 characters and so leaves
        // room for its ending zero.
        QByteArray e = utf16(名);
        e.append(QByteArray(64 - e.size(), '\0'));
        // The length is in bytes and counts the ending zero: "Workbook" gives 18.
        u16(e, 名.isEmpty() ? 0 : (名.size() + 1) * 2);
        e.append(char(型)), e.append(char(名.isEmpty() ? 0 : 1));
        u32(e, 空), u32(e, 空), u32(e, 子);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        u32(e, 起), u32(e, 大小), u32(e, 0);
        return e;
    };
    檔.append(項(QStringLiteral("Root Entry"), 5, 1, 結束, 0));
    // Entry 1, which the root names as its child. The stream starts at sector 1, and its size
    // includes the padding.
    檔.append(項(QStringLiteral("Workbook"), 2, 空, 1, 串流.size()));
    // Two unused entries fill the directory's 512-byte sector.
    檔.append(項(QString(), 0, 空, 0, 0));
    檔.append(項(QString(), 0, 空, 0, 0));
    return 檔;
}

inline bool 寫入(const QString& 路徑, const QString& 表名, const QVector<QVector<QVariant>>& 列們) {
    QFile f(路徑);
    if (!f.open(QIODevice::WriteOnly)) return false;
    return f.write(複合檔(工作簿串流(表名, 列們))) > 0;
}

}  // namespace 測試xls
