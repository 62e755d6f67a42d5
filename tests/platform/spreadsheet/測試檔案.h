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
    zip_t* z = zip_open(QFile::encodeName(路徑).constData(), ZIP_CREATE | ZIP_TRUNCATE, &錯誤);
    if (!z) return false;
    for (auto it = 部件.cbegin(); it != 部件.cend(); ++it) {
        const QByteArray& 資料 = it.value();
        void* 複本 = malloc(資料.size() ? 資料.size() : 1);
        memcpy(複本, 資料.constData(), 資料.size());
        zip_source_t* src = zip_source_buffer(z, 複本, 資料.size(), 1);
        if (!src || zip_file_add(z, it.key().toUtf8().constData(), src, ZIP_FL_OVERWRITE) < 0) {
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
inline void 紀錄(QByteArray& b, quint16 型, const QByteArray& 資料) {
    u16(b, 型);
    u16(b, static_cast<quint16>(資料.size()));
    b.append(資料);
}
inline QByteArray utf16(const QString& s) {
    return QByteArray(reinterpret_cast<const char*>(s.utf16()), s.size() * 2);
}

// The BIFF8 workbook stream of one sheet. Cells: QString (shared strings),
// double, or QDate (a number under the built-in date format).
inline QByteArray 工作簿串流(const QString& 表名, const QVector<QVector<QVariant>>& 列們) {
    QStringList 字串;
    for (const auto& 列 : 列們)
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
    for (int 格式 : {0, 14}) {
        QByteArray xf(20, '\0');
        qToLittleEndian<quint16>(static_cast<quint16>(格式), xf.data() + 2);
        紀錄(全域, 0x00E0, xf);
    }
    const int 表位置欄 = 全域.size() + 4;
    QByteArray bs;
    u32(bs, 0), bs.append('\0'), bs.append('\0'), bs.append(char(表名.size())), bs.append('\1');
    bs.append(utf16(表名));
    紀錄(全域, 0x0085, bs);
    QByteArray sst;
    u32(sst, 字串.size()), u32(sst, 字串.size());
    for (const QString& s : 字串) u16(sst, s.size()), sst.append('\1'), sst.append(utf16(s));
    紀錄(全域, 0x00FC, sst);
    紀錄(全域, 0x000A, {});
    qToLittleEndian<quint32>(static_cast<quint32>(全域.size()), 全域.data() + 表位置欄);

    QByteArray 表;
    QByteArray bof2;
    u16(bof2, 0x0600), u16(bof2, 0x0010), u16(bof2, 0x0DBB), u16(bof2, 0x07CC), u32(bof2, 0),
        u32(bof2, 6);
    紀錄(表, 0x0809, bof2);
    int 欄數 = 0;
    for (const auto& 列 : 列們) 欄數 = qMax(欄數, static_cast<int>(列.size()));
    QByteArray dim;
    u32(dim, 0), u32(dim, 列們.size()), u16(dim, 0), u16(dim, 欄數), u16(dim, 0);
    紀錄(表, 0x0200, dim);
    for (int r = 0; r < 列們.size(); ++r) {
        for (int c = 0; c < 列們[r].size(); ++c) {
            const QVariant& v = 列們[r][c];
            QByteArray d;
            u16(d, r), u16(d, c);
            if (v.typeId() == QMetaType::QString) {
                u16(d, 0), u32(d, 字串.indexOf(v.toString()));
                紀錄(表, 0x00FD, d);
            } else if (v.isValid()) {
                const bool 日期 = v.typeId() == QMetaType::QDate;
                const double x = 日期 ? QDate(1899, 12, 30).daysTo(v.toDate()) : v.toDouble();
                u16(d, 日期 ? 1 : 0);
                char 位元[8];
                qToLittleEndian(x, 位元);
                d.append(位元, 8);
                紀錄(表, 0x0203, d);
            }
        }
    }
    紀錄(表, 0x000A, {});
    return 全域 + 表;
}

// The stream in a version-3 compound file with 512-byte sectors.
inline QByteArray 複合檔(QByteArray 串流) {
    if (串流.size() < 4096) 串流.append(QByteArray(4096 - 串流.size(), '\0'));
    const int n = (串流.size() + 511) / 512;
    串流.append(QByteArray(n * 512 - 串流.size(), '\0'));
    const quint32 結束 = 0xFFFFFFFE, 空 = 0xFFFFFFFF;
    QByteArray 檔;
    檔.append(QByteArray::fromHex("D0CF11E0A1B11AE1"));
    檔.append(QByteArray(16, '\0'));
    u16(檔, 0x003E), u16(檔, 3), u16(檔, 0xFFFE), u16(檔, 9), u16(檔, 6);
    檔.append(QByteArray(6, '\0'));
    u32(檔, 0), u32(檔, 1), u32(檔, n + 1), u32(檔, 0), u32(檔, 4096), u32(檔, 結束), u32(檔, 0),
        u32(檔, 結束), u32(檔, 0);
    u32(檔, 0);
    for (int i = 1; i < 109; ++i) u32(檔, 空);
    // FAT
    QByteArray fat;
    u32(fat, 0xFFFFFFFD);
    for (int i = 1; i <= n; ++i) u32(fat, i == n ? 結束 : i + 1);
    u32(fat, 結束);
    while (fat.size() < 512) u32(fat, 空);
    檔.append(fat);
    檔.append(串流);
    // Directory
    auto 項 = [&](const QString& 名, quint8 型, quint32 子, quint32 起, quint32 大小) {
        QByteArray e = utf16(名);
        e.append(QByteArray(64 - e.size(), '\0'));
        u16(e, 名.isEmpty() ? 0 : (名.size() + 1) * 2);
        e.append(char(型)), e.append(char(名.isEmpty() ? 0 : 1));
        u32(e, 空), u32(e, 空), u32(e, 子);
        e.append(QByteArray(16 + 4 + 16, '\0'));
        u32(e, 起), u32(e, 大小), u32(e, 0);
        return e;
    };
    檔.append(項(QStringLiteral("Root Entry"), 5, 1, 結束, 0));
    檔.append(項(QStringLiteral("Workbook"), 2, 空, 1, 串流.size()));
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
