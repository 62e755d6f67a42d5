#pragma once
// A tiny writer of Jet files, version 4 (Access 2000, 4 KiB pages) or
// version 3 (Access 97, 2 KiB pages), for the tests only: the header page, a
// page of usage-map rows, the catalogue table with its definition and data
// page, then for each table its definition page and data pages. No indexes,
// texts as plain UCS-2 (version 4) or Big5 (version 3), memos and long
// binaries inline, or on long-value pages of their own at the end of the
// file when larger than 長值門檻 bytes; version-3 rows under 256 bytes. Enough for libmdb to read
// the tables back.
//
// Values by column kind: QString for text and memo (a QByteArray is stored
// as it is: bytes that are no Big5), integers, double, QDate or QDateTime
// for dates, bool, QByteArray for binary and long binary, an invalid
// QVariant for null.

#include <mdbtools.h>

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVector>
#include <QtEndian>
#include <cstring>
#include <utility>

#include "platform/system/系統.h"

namespace Jet測試檔 {

struct 欄 {
    QString 名稱;
    int 型;  // MDB_TEXT, MDB_MEMO, MDB_LONGINT, ...
};

struct 表 {
    QString 名稱;
    QVector<欄> 欄們;
    QVector<QVector<QVariant>> 列們;
};

namespace 細節 {

// What differs between the two versions.
struct 格式 {
    bool 版本3;
    int 頁長() const { return 版本3 ? 2048 : 4096; }
    int 列數位置() const { return 版本3 ? 8 : 12; }  // the data page's row count
    int 寬() const { return 版本3 ? 1 : 2; }         // counts and offsets inside a row
};

inline void 放16(QByteArray& b, int 位置, quint16 v) { qToLittleEndian(v, b.data() + 位置); }
inline void 放32(QByteArray& b, int 位置, quint32 v) { qToLittleEndian(v, b.data() + 位置); }
inline QByteArray 小端16(quint16 v) {
    QByteArray b(2, '\0');
    放16(b, 0, v);
    return b;
}

inline QByteArray 小端(int 寬, quint16 v) { return 寬 == 1 ? QByteArray(1, char(v)) : 小端16(v); }

inline QByteArray UCS2(const QString& s) {
    QByteArray b;
    for (QChar c : s) b += 小端16(c.unicode());
    return b;
}

inline QByteArray 文字(const 格式& f, const QVariant& v) {
    if (v.typeId() == QMetaType::QByteArray) return v.toByteArray();
    return f.版本3 ? Big5::編碼(v.toString()) : UCS2(v.toString());
}

// The header's block from 0x18 is stored under RC4 with a fixed key.
inline void RC4(QByteArray& b, int 起, int 長) {
    const quint8 鑰[4] = {0xc7, 0xda, 0x39, 0x6b};
    quint8 S[256];
    for (int i = 0; i < 256; ++i) S[i] = quint8(i);
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + S[i] + 鑰[i % 4]) & 255;
        std::swap(S[i], S[j]);
    }
    for (int k = 0, i = 0, j = 0; k < 長; ++k) {
        i = (i + 1) & 255;
        j = (j + S[i]) & 255;
        std::swap(S[i], S[j]);
        b[起 + k] = char(quint8(b[起 + k]) ^ S[(S[i] + S[j]) & 255]);
    }
}

inline int 固定長(int 型) {
    switch (型) {
        case MDB_BOOL:
            return 0;
        case MDB_BYTE:
            return 1;
        case MDB_INT:
            return 2;
        case MDB_LONGINT:
        case MDB_FLOAT:
            return 4;
        case MDB_MONEY:
        case MDB_DOUBLE:
        case MDB_DATETIME:
            return 8;
        default:
            return -1;  // variable
    }
}

inline double 日數(const QVariant& v) {
    const QDateTime t =
        v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
    const qint64 日 = QDate(1899, 12, 30).daysTo(t.date());
    return double(日) + double(QTime(0, 0).secsTo(t.time())) / 86400.0;
}

inline QByteArray 固定值(int 型, const QVariant& v) {
    QByteArray b(固定長(型), '\0');
    if (!v.isValid()) return b;
    switch (型) {
        case MDB_BYTE:
            b[0] = char(v.toInt());
            break;
        case MDB_INT:
            放16(b, 0, quint16(qint16(v.toInt())));
            break;
        case MDB_LONGINT:
            放32(b, 0, quint32(qint32(v.toLongLong())));
            break;
        case MDB_MONEY: {
            const qint64 x = qRound64(v.toDouble() * 10000);
            std::memcpy(b.data(), &x, 8);
            break;
        }
        case MDB_FLOAT: {
            const float x = v.toFloat();
            std::memcpy(b.data(), &x, 4);
            break;
        }
        case MDB_DOUBLE: {
            const double x = v.toDouble();
            std::memcpy(b.data(), &x, 8);
            break;
        }
        case MDB_DATETIME: {
            const double x = 日數(v);
            std::memcpy(b.data(), &x, 8);
            break;
        }
        default:
            break;
    }
    return b;
}

// Long values kept on pages of their own, one row a page: the next row's
// page and row (0 at the last), then a piece of the value.
inline constexpr int 長值門檻 = 2000;
struct 長值頁們 {
    quint32 起頁 = 0;  // the page of the first piece
    QVector<QByteArray> 列們;
};

inline QByteArray 變動值(const 格式& f, int 型, const QVariant& v, 長值頁們* 長 = nullptr) {
    switch (型) {
        case MDB_TEXT:
            return 文字(f, v);
        case MDB_BINARY:
            return v.toByteArray();
        case MDB_MEMO:
        case MDB_OLE: {
            // Inline long value: its length with the inline flag, eight zero
            // bytes, the value.
            const QByteArray 值 = 型 == MDB_MEMO ? 文字(f, v) : v.toByteArray();
            QByteArray b(12, '\0');
            if (長 && 值.size() > 長值門檻) {
                // Its length without flags, the first piece's page and row.
                const int 片長 = f.頁長() - f.列數位置() - 2 - 2 - 4;
                放32(b, 0, quint32(值.size()));
                放32(b, 4, (長->起頁 + quint32(長->列們.size())) << 8);
                for (int 位 = 0; 位 < 值.size(); 位 += 片長) {
                    const bool 末 = 位 + 片長 >= 值.size();
                    QByteArray 片(4, '\0');
                    if (!末) 放32(片, 0, (長->起頁 + quint32(長->列們.size()) + 1) << 8);
                    長->列們 << 片 + 值.mid(位, 片長);
                }
                return b;
            }
            放32(b, 0, quint32(值.size()) | 0x80000000u);
            return b + 值;
        }
        default:
            return {};
    }
}

// The offset of each fixed column inside the row's fixed area, and the
// number of each variable column among them.
struct 佈局 {
    QVector<int> 位置;
    int 固定總長 = 0, 變動數 = 0;
    explicit 佈局(const QVector<欄>& 欄們) {
        for (const 欄& c : 欄們) {
            const int n = 固定長(c.型);
            if (n >= 0) {
                位置 << 固定總長;
                固定總長 += n;
            } else {
                位置 << 變動數++;
            }
        }
    }
};

inline QByteArray 列(const 格式& f, const QVector<欄>& 欄們, const QVector<QVariant>& 值們,
                     長值頁們* 長 = nullptr) {
    const 佈局 L(欄們);
    const int n = 欄們.size();
    QByteArray 固定(L.固定總長, '\0'), 變動, 空值((n + 7) / 8, '\0');
    QVector<int> 起點;
    for (int i = 0; i < n; ++i) {
        const int 型 = 欄們[i].型;
        const QVariant v = 值們.value(i);
        const bool 有 = 型 == MDB_BOOL ? v.toBool() : v.isValid();
        if (有) 空值[i / 8] = char(quint8(空值[i / 8]) | (1 << (i % 8)));
        if (固定長(型) >= 0) {
            if (型 != MDB_BOOL) 固定.replace(L.位置[i], 固定長(型), 固定值(型, v));
        } else {
            起點 << f.寬() + L.固定總長 + 變動.size();
            if (v.isValid()) 變動 += 變動值(f, 型, v, 長);
        }
    }
    QByteArray r = 小端(f.寬(), quint16(n)) + 固定 + 變動;
    if (L.變動數 > 0) {
        r += 小端(f.寬(), quint16(f.寬() + L.固定總長 + 變動.size()));  // end of the data
        for (int k = 起點.size() - 1; k >= 0; --k) r += 小端(f.寬(), quint16(起點[k]));
        r += 小端(f.寬(), quint16(起點.size()));
    }
    r += 空值;
    Q_ASSERT(!f.版本3 || r.size() < 256);  // no jump table
    return r;
}

inline QByteArray 資料頁(const 格式& f, quint32 定義頁, const QVector<QByteArray>& 列們) {
    QByteArray p(f.頁長(), '\0');
    p[0] = 1;
    p[1] = 1;
    放32(p, 4, 定義頁);
    const int 數 = f.列數位置();
    放16(p, 數, quint16(列們.size()));
    int 末 = f.頁長();
    for (int i = 0; i < 列們.size(); ++i) {
        末 -= 列們[i].size();
        p.replace(末, 列們[i].size(), 列們[i]);
        放16(p, 數 + 2 + 2 * i, quint16(末));
    }
    放16(p, 2, quint16(末 - 數 - 2 - 2 * 列們.size()));
    return p;
}

inline int 列所需(const QByteArray& 列) { return 列.size() + 2; }

// The definition block: version 4 has a longer head and 25-byte column
// entries, version 3 18-byte ones; the positions inside an entry differ.
inline QByteArray 定義頁(const 格式& f, const 表& t, bool 系統, quint32 使用圖, quint32 空間圖) {
    const 佈局 L(t.欄們);
    const bool v3 = f.版本3;
    QByteArray p(f.頁長(), '\0');
    p[0] = 2;
    p[1] = 1;
    const int 頭 = v3 ? 20 : 40;  // the table type; counts and maps follow
    放32(p, v3 ? 12 : 16, quint32(t.列們.size()));
    p[頭] = char(系統 ? 0x53 : 0x4e);
    放16(p, 頭 + 1, quint16(t.欄們.size()));
    放16(p, 頭 + 3, quint16(L.變動數));
    放16(p, 頭 + 5, quint16(t.欄們.size()));
    放32(p, 頭 + 15, 使用圖);
    放32(p, 頭 + 19, 空間圖);
    int 位 = 頭 + 23;
    for (int i = 0; i < t.欄們.size(); ++i) {
        const 欄& c = t.欄們[i];
        const bool 固定 = 固定長(c.型) >= 0;
        p[位] = char(c.型);
        放16(p, 位 + (v3 ? 1 : 5), quint16(i));                     // number
        放16(p, 位 + (v3 ? 3 : 7), quint16(固定 ? 0 : L.位置[i]));  // among the variable ones
        放16(p, 位 + (v3 ? 5 : 9), quint16(i));                     // in the row
        if (c.型 == MDB_TEXT || c.型 == MDB_MEMO) 放16(p, 位 + (v3 ? 9 : 11), 0x409);
        p[位 + (v3 ? 13 : 15)] = char(固定 ? 0x03 : 0x02);
        放16(p, 位 + (v3 ? 14 : 21), quint16(固定 ? L.位置[i] : 0));
        const int 長 = 固定                 ? 固定長(c.型)
                       : c.型 == MDB_TEXT   ? (v3 ? 255 : 510)
                       : c.型 == MDB_BINARY ? 255
                                            : 0;
        放16(p, 位 + (v3 ? 16 : 23), quint16(長));
        位 += v3 ? 18 : 25;
    }
    for (const 欄& c : t.欄們) {
        const QByteArray 名 = 文字(f, c.名稱);
        if (v3)
            p[位] = char(名.size());
        else
            放16(p, 位, quint16(名.size()));
        p.replace(位 + f.寬(), 名.size(), 名);
        位 += f.寬() + 名.size();
    }
    放32(p, 8, quint32(位 - 8));
    if (v3)
        p.replace(2, 2, "VC");
    else
        放16(p, 2, quint16(f.頁長() - 位 - 8));
    return p;
}

}  // namespace 細節

// The whole file.
inline QByteArray 寫Jet(const QVector<表>& 表們, bool 版本3) {
    using namespace 細節;
    const 格式 f{版本3};
    const int 頁長 = f.頁長();
    const int 頁首 = f.列數位置() + 2;
    // Pages: 0 header, 1 usage maps, 2 catalogue definition, 3 catalogue
    // rows, then each table's definition and data pages.
    // Lay the pages out.
    QVector<quint32> 定義頁號(表們.size());
    QVector<QVector<quint32>> 資料頁號(表們.size());
    QVector<QVector<QVector<QByteArray>>> 頁列(表們.size());
    quint32 下一頁 = 4;
    長值頁們 長;
    // Twice: the long-value pages follow the tables' pages, whose number is
    // known once the rows are laid out (a row's size does not depend on it).
    for (int 次 = 0; 次 < 2; ++次) {
        長.起頁 = 下一頁;
        長.列們.clear();
        下一頁 = 4;
        for (int k = 0; k < 表們.size(); ++k) {
            頁列[k].clear();
            資料頁號[k].clear();
            定義頁號[k] = 下一頁++;
            QVector<QByteArray> 本頁;
            int 用 = 頁首;
            for (const auto& 值們 : 表們[k].列們) {
                const QByteArray r = 列(f, 表們[k].欄們, 值們, &長);
                if (用 + 列所需(r) > 頁長 && !本頁.isEmpty()) {
                    頁列[k] << 本頁;
                    本頁.clear();
                    用 = 頁首;
                }
                本頁 << r;
                用 += 列所需(r);
            }
            if (!本頁.isEmpty()) 頁列[k] << 本頁;
            for (int i = 0; i < 頁列[k].size(); ++i) 資料頁號[k] << 下一頁++;
        }
    }
    const quint32 頁數 = 下一頁 + quint32(長.列們.size());
    // Usage maps (type 0: the first page, then one bit per page), each table
    // a map of its pages and an empty map of pages with free space.
    auto 圖 = [&](const QVector<quint32>& 頁們) {
        QByteArray m(5 + int((頁數 + 7) / 8), '\0');
        for (quint32 p : 頁們) m[5 + int(p / 8)] = char(quint8(m[5 + int(p / 8)]) | (1 << (p % 8)));
        return m;
    };
    QVector<QByteArray> 圖列;
    圖列 << 圖({3}) << 圖({});
    for (int k = 0; k < 表們.size(); ++k) 圖列 << 圖(資料頁號[k]) << 圖({});
    auto 圖指標 = [](int 列號) { return quint32((1u << 8) | quint32(列號)); };

    // The catalogue: one row per table.
    表 目錄{QStringLiteral("MSysObjects"),
            {{QStringLiteral("Id"), MDB_LONGINT},
             {QStringLiteral("Name"), MDB_TEXT},
             {QStringLiteral("Type"), MDB_INT},
             {QStringLiteral("Flags"), MDB_LONGINT},
             {QStringLiteral("LvProp"), MDB_OLE}},
            {}};
    for (int k = 0; k < 表們.size(); ++k)
        目錄.列們 << QVector<QVariant>{qint64(定義頁號[k]), 表們[k].名稱, MDB_TABLE, 0, QVariant()};
    QVector<QByteArray> 目錄列;
    for (const auto& 值們 : 目錄.列們) 目錄列 << 列(f, 目錄.欄們, 值們);

    QByteArray 檔;
    QByteArray 頭(頁長, '\0');
    頭[1] = 1;
    頭.replace(4, 16, QByteArray("Standard Jet DB\0", 16));
    放32(頭, 0x14, 版本3 ? 0 : 1);
    放16(頭, 0x3c, 版本3 ? 950 : 1252);
    RC4(頭, 0x18, 版本3 ? 126 : 128);
    檔 += 頭;
    檔 += 資料頁(f, 0, 圖列);
    檔 += 定義頁(f, 目錄, true, 圖指標(0), 圖指標(1));
    檔 += 資料頁(f, 2, 目錄列);
    for (int k = 0; k < 表們.size(); ++k) {
        檔 += 定義頁(f, 表們[k], false, 圖指標(2 + 2 * k), 圖指標(3 + 2 * k));
        for (const auto& 本頁 : 頁列[k]) 檔 += 資料頁(f, 定義頁號[k], 本頁);
    }
    for (const QByteArray& r : std::as_const(長.列們)) 檔 += 資料頁(f, 定義頁號.value(0), {r});
    return 檔;
}

inline QByteArray 寫Jet4(const QVector<表>& 表們) { return 寫Jet(表們, false); }
inline QByteArray 寫Jet3(const QVector<表>& 表們) { return 寫Jet(表們, true); }

}  // namespace Jet測試檔
