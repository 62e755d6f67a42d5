#include "platform/spreadsheet/xls紀錄.h"

#include <QDataStream>
#include <QHash>
#include <QFile>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

namespace {

constexpr qint64 最大串流位元組 = 256LL * 1024 * 1024;
constexpr quint32 鏈尾 = 0xFFFFFFFE;

quint16 讀16(const QByteArray& b, qint64 i) {
    return qFromLittleEndian<quint16>(b.constData() + i);
}
quint32 讀32(const QByteArray& b, qint64 i) {
    return qFromLittleEndian<quint32>(b.constData() + i);
}

// ---- the compound file: its Workbook (BIFF8) or Book (BIFF5) stream

class 複合檔 {
  public:
    explicit 複合檔(QByteArray 內容) : 檔_(std::move(內容)) {}

    std::optional<QByteArray> 活頁簿串流() {
        if (檔_.size() < 512 || !檔_.startsWith(QByteArray::fromHex("D0CF11E0A1B11AE1"))) return {};
        const int 位移 = 讀16(檔_, 0x1E);
        if (位移 != 9 && 位移 != 12) return {};
        扇區_ = qint64(1) << 位移;
        const int 小位移 = 讀16(檔_, 0x20);
        if (小位移 < 2 || 小位移 > 位移) return {};
        小扇區_ = qint64(1) << 小位移;
        if (!讀配置表()) return {};

        const auto 目錄 = 鏈(讀32(檔_, 0x30), 配置_, 扇區_, &檔_, 扇區_);
        if (!目錄) return {};
        const quint32 小界限 = 讀32(檔_, 0x38);
        std::optional<QByteArray> 根;  // the mini stream's container
        qint64 活頁簿項 = -1;
        for (qint64 i = 0; i + 128 <= 目錄->size(); i += 128) {
            const int 名長 = 讀16(*目錄, i + 64);
            const quint8 型 = static_cast<quint8>(目錄->at(i + 66));
            if (名長 < 2 || 名長 > 64) continue;
            const QString 名 = QString::fromUtf16(
                reinterpret_cast<const char16_t*>(目錄->constData() + i), 名長 / 2 - 1);
            if (型 == 5 && i == 0) {
                根 = 鏈(讀32(*目錄, i + 116), 配置_, 扇區_, &檔_, 扇區_);
                if (根) 根->truncate(qMin<qint64>(根->size(), 讀32(*目錄, i + 120)));
            } else if (型 == 2) {
                if (名.compare(QLatin1String("Workbook"), Qt::CaseInsensitive) == 0 ||
                    (活頁簿項 < 0 && 名.compare(QLatin1String("Book"), Qt::CaseInsensitive) == 0))
                    活頁簿項 = i;
            }
        }
        if (活頁簿項 < 0) {
            無活頁簿_ = true;
            return {};
        }
        const quint32 起 = 讀32(*目錄, 活頁簿項 + 116);
        const quint32 大小 = 讀32(*目錄, 活頁簿項 + 120);
        if (大小 > 最大串流位元組) return {};
        std::optional<QByteArray> 串流;
        if (大小 < 小界限) {
            if (!根 || !讀小配置表()) return {};
            串流 = 鏈(起, 小配置_, 小扇區_, &*根, 0);
        } else {
            串流 = 鏈(起, 配置_, 扇區_, &檔_, 扇區_);
        }
        if (!串流 || 串流->size() < 大小) return {};
        串流->truncate(大小);
        return 串流;
    }

    // The directory was read and names no workbook stream (a document of
    // another program).
    bool 無活頁簿() const { return 無活頁簿_; }

  private:
    // The sectors of a chain, from 來源 where sector n starts at 起點 + n * 大小.
    std::optional<QByteArray> 鏈(quint32 起, const QVector<quint32>& 表, qint64 大小,
                                 const QByteArray* 來源, qint64 起點) const {
        QByteArray 結果;
        qint64 步 = 0;
        for (quint32 s = 起; s != 鏈尾; s = 表[s]) {
            if (s >= static_cast<quint32>(表.size()) || ++步 > 表.size()) return {};
            const qint64 位 = 起點 + static_cast<qint64>(s) * 大小;
            if (位 + 大小 > 來源->size()) {
                // The file's last sector may be stored short.
                if (位 >= 來源->size() || 表[s] != 鏈尾) return {};
                結果.append(來源->mid(位));
                break;
            }
            結果.append(來源->constData() + 位, 大小);
            if (結果.size() > 最大串流位元組 + 大小) return {};
        }
        return 結果;
    }

    bool 讀配置表() {
        QVector<quint32> 配置扇區;
        const quint32 數 = 讀32(檔_, 0x2C);
        // The table's sectors are sectors of the file: a header that counts
        // more (a chain of extension sectors that runs in a circle collects
        // any number) is damaged, never a list grown to that count.
        if (數 > 檔_.size() / 扇區_) return false;
        for (int k = 0; k < 109 && static_cast<quint32>(配置扇區.size()) < 數; ++k)
            配置扇區 << 讀32(檔_, 0x4C + 4 * k);
        quint32 延伸 = 讀32(檔_, 0x44);
        for (quint32 n = 0; 延伸 < 0xFFFFFFFA && static_cast<quint32>(配置扇區.size()) < 數; ++n) {
            const qint64 位 = (static_cast<qint64>(延伸) + 1) * 扇區_;
            if (n > 數 || 位 + 扇區_ > 檔_.size()) return false;
            for (qint64 j = 0; j < 扇區_ / 4 - 1 && static_cast<quint32>(配置扇區.size()) < 數; ++j)
                配置扇區 << 讀32(檔_, 位 + 4 * j);
            延伸 = 讀32(檔_, 位 + 扇區_ - 4);
        }
        if (配置扇區.isEmpty()) return false;
        for (const quint32 s : std::as_const(配置扇區)) {
            const qint64 位 = (static_cast<qint64>(s) + 1) * 扇區_;
            if (s >= 0xFFFFFFFA || 位 + 扇區_ > 檔_.size()) return false;
            for (qint64 j = 0; j < 扇區_ / 4; ++j) 配置_ << 讀32(檔_, 位 + 4 * j);
        }
        return true;
    }

    bool 讀小配置表() {
        const auto 表 = 鏈(讀32(檔_, 0x3C), 配置_, 扇區_, &檔_, 扇區_);
        if (!表) return false;
        for (qint64 j = 0; j + 4 <= 表->size(); j += 4) 小配置_ << 讀32(*表, j);
        return true;
    }

    QByteArray 檔_;
    qint64 扇區_ = 512;
    qint64 小扇區_ = 64;
    QVector<quint32> 配置_;
    QVector<quint32> 小配置_;
    bool 無活頁簿_ = false;
};

// ---- the BIFF records

struct 紀錄 {
    quint16 型 = 0;
    QByteArray 資料;
};

class 紀錄讀者 {
  public:
    explicit 紀錄讀者(const QByteArray& 串流) : 串_(串流) {}
    void 移到(qint64 位) { 位_ = 位; }
    bool 下一筆(紀錄* r) {
        if (位_ < 0 || 位_ + 4 > 串_.size()) return false;
        r->型 = 讀16(串_, 位_);
        const quint16 長 = 讀16(串_, 位_ + 2);
        if (位_ + 4 + 長 > 串_.size()) return false;
        r->資料 = 串_.mid(位_ + 4, 長);
        位_ += 4 + 長;
        return true;
    }
    // The type of the record that follows, without reading it.
    int 下一型() const { return 位_ + 4 <= 串_.size() ? 讀16(串_, 位_) : -1; }

  private:
    const QByteArray& 串_;
    qint64 位_ = 0;
};

constexpr quint16 BOF = 0x0809, BOF舊 = 0x0409, 結尾 = 0x000A, 表目錄 = 0x0085, 代碼頁 = 0x0042,
                  加密 = 0x002F, 公式 = 0x0006, 公式字串 = 0x0207, 布林錯誤 = 0x0205, 接續 = 0x003C,
                  表選項 = 0x0081;

QString 錯誤文字(quint8 碼) {
    switch (碼) {
        case 0x00:
            return QStringLiteral("#NULL!");
        case 0x07:
            return QStringLiteral("#DIV/0!");
        case 0x0F:
            return QStringLiteral("#VALUE!");
        case 0x17:
            return QStringLiteral("#REF!");
        case 0x1D:
            return QStringLiteral("#NAME?");
        case 0x24:
            return QStringLiteral("#NUM!");
        case 0x2A:
            return QStringLiteral("#N/A");
        default:
            return QStringLiteral("#N/A");
    }
}

// Text in a BIFF5 file is in the workbook's code page.
class 舊文字 {
  public:
    void 設定代碼頁(quint16 頁) {
        if (頁 == 1200 || 頁 == 0x016F || 頁 == 1252 || 頁 == 0x8000) return;
        const QByteArray 名 = 頁 == 950   ? QByteArrayLiteral("Big5")
                              : 頁 == 936 ? QByteArrayLiteral("GBK")
                              : 頁 == 932 ? QByteArrayLiteral("Shift_JIS")
                                          : QByteArrayLiteral("windows-") + QByteArray::number(頁);
        QStringDecoder d(名.constData());
        if (d.isValid()) 名稱_ = 名;
    }
    QString 解碼(const QByteArray& b) const {
        if (名稱_.isEmpty()) return QString::fromLatin1(b);
        QStringDecoder d(名稱_.constData());
        return d.decode(b);
    }

  private:
    QByteArray 名稱_;
};

// A BIFF8 string of 字數 characters at 位 in the record's pieces (the record
// and its CONTINUE records): each continuing piece starts with its own flag
// byte saying whether its characters take one byte or two.
QString 讀BIFF8字串(const QVector<QByteArray>& 片, qint64 位, int 字數, quint8 旗標) {
    QString 文;
    int 片號 = 0;
    bool 寬 = 旗標 & 1;
    while (文.size() < 字數 && 片號 < 片.size()) {
        const QByteArray& p = 片[片號];
        if (位 >= p.size()) {
            if (++片號 >= 片.size() || 片[片號].isEmpty()) break;
            寬 = 片[片號][0] & 1;
            位 = 1;
            continue;
        }
        if (寬) {
            if (位 + 2 > p.size()) break;
            文 += QChar(讀16(p, 位));
            位 += 2;
        } else {
            文 += QChar(static_cast<uchar>(p[位]));
            位 += 1;
        }
    }
    return 文;
}

// What the workbook globals hold that the cells name: the shared strings
// and the cell formats (XF records).
struct 全域資訊 {
    bool biff8 = true;
    qint64 字串數 = -1;  // -1: no shared string table
    qint64 格式數 = 0;
    std::vector<bool> 空字串;  // for each shared string: whether it is ""
    QHash<int, QString> 格式碼;  // the workbook's own number formats by number
    QVector<int> XF格式;         // each cell format's number format
    QStringList 字串;            // the shared strings, kept when one of them is ""
    bool 留儲存格 = false;       // every cell's value kept (a file FreeXL cannot read)
    // The elapsed-time format of a cell format, or an empty text.
    QString 經過時間(int xf) const {
        if (xf < 0 || xf >= XF格式.size()) return {};
        const int 號 = XF格式[xf];
        // Of the built-in formats only 46 counts elapsed time.
        const QString 碼 = 格式碼.contains(號) ? 格式碼.value(號)
                           : 號 == 46        ? QStringLiteral("[h]:mm:ss")
                                             : QString();
        return 是經過時間格式(碼) ? 碼 : QString();
    }
};

// An RK value: a number in 30 bits, an integer or the high bits of a
// double, perhaps a hundredth.
double RK值(quint32 rk) {
    double v;
    if (rk & 0x02) {
        v = static_cast<double>(static_cast<qint32>(rk) >> 2);
    } else {
        const quint64 位元 = static_cast<quint64>(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&v, &位元, sizeof v);
    }
    return (rk & 0x01) ? v / 100 : v;
}

// The bytes a record must hold for the fields read from it, here or by the
// library the file goes to after (0: none). A record of Excel 97 and later
// is never shorter than one of Excel 5 and 95: with biff8 false, the
// smallest either may be.
qint64 最少長度(quint16 型, bool biff8) {
    switch (型) {
        case BOF:
        case BOF舊:
            return 4;  // version, kind
        case 公式:
            return 22;  // row, column, format, result, flags, cache, formula length
        case 0x0203:
            return 14;  // NUMBER
        case 0x027E:
            return 10;  // RK
        case 0x00BD:
            return 12;  // MULRK: row, first column, one format and value, last column
        case 0x00BE:
            return 8;  // MULBLANK
        case 0x0201:
            return 6;  // BLANK
        case 0x00FD:
            return 10;  // LABELSST
        case 0x0204:
        case 0x00D6:
            return biff8 ? 9 : 8;  // LABEL, RSTRING: the length and (BIFF8) its flags
        case 布林錯誤:
            return 8;
        case 0x0200:
            return biff8 ? 12 : 10;  // DIMENSIONS
        case 表目錄:
            return biff8 ? 8 : 7;
        case 0x00E0:
            return 16;  // XF
        case 0x041E:
            return 3;  // FORMAT
        case 代碼頁:
        case 0x0022:
            return 2;  // CODEPAGE, DATEMODE
        case 公式字串:
            return 2;
        case 0x00FC:
            return 8;  // SST
        case 表選項:
            return 1;
        default:
            return 0;
    }
}

// Whether a record of a worksheet is a cell (and so names a row, a column
// and a cell format in its first six bytes).
bool 是儲存格(quint16 型) {
    switch (型) {
        case 0x0203:  // NUMBER
        case 0x027E:  // RK
        case 0x00BD:  // MULRK
        case 0x00FD:  // LABELSST
        case 0x0204:  // LABEL
        case 0x00D6:  // RSTRING
        case 0x0201:  // BLANK
        case 0x00BE:  // MULBLANK
        case 布林錯誤:
        case 公式:
            return true;
        default:
            return false;
    }
}

// Whether a cell record's fields name what is there: a column of the sheet,
// a cell format the globals list, a shared string of the table; a run of
// cells (MULRK, MULBLANK) whose last column agrees with its count; a text
// that fits its record.
bool 儲存格完整(quint16 型, const QByteArray& d, const 全域資訊& 全域) {
    constexpr int 最大欄數 = 256;
    // Row, column and format: every cell record starts with them.
    if (d.size() < qMax<qint64>(6, 最少長度(型, 全域.biff8))) return false;
    const int 欄 = 讀16(d, 2);
    if (欄 >= 最大欄數) return false;
    const auto 格式可用 = [&](int xf) { return 全域.格式數 == 0 || xf < 全域.格式數; };
    if (型 == 0x00BD || 型 == 0x00BE) {
        const int 每格 = 型 == 0x00BD ? 6 : 2;
        if (d.size() < 6 || (d.size() - 6) % 每格 != 0) return false;
        const int 格數 = (d.size() - 6) / 每格;
        const int 末欄 = 讀16(d, d.size() - 2);
        if (格數 < 1 || 末欄 != 欄 + 格數 - 1 || 末欄 >= 最大欄數) return false;
        for (int k = 0; k < 格數; ++k)
            if (!格式可用(讀16(d, 4 + k * 每格))) return false;
        return true;
    }
    if (!格式可用(讀16(d, 4))) return false;
    if (型 == 0x00FD) return qint64(讀32(d, 6)) < 全域.字串數;
    if (型 == 0x0204 || 型 == 0x00D6) {
        const qint64 字數 = 讀16(d, 6);
        if (!全域.biff8) return 8 + 字數 <= d.size();
        return 9 + 字數 * ((d[8] & 1) ? 2 : 1) <= d.size();
    }
    // The formula's tokens, of the length it gives.
    if (型 == 公式) return 22 + qint64(讀16(d, 20)) <= d.size();
    return true;
}

quint32 格位(quint32 列, quint32 欄) { return 列 << 8 | 欄; }

// The cells a complete cell record holds a value in (a formula's comes
// with its result).
void 記下有值格(quint16 型, const QByteArray& d, const 全域資訊& 全域, QVector<quint32>* 格) {
    const quint32 列 = 讀16(d, 0), 欄 = 讀16(d, 2);
    switch (型) {
        case 0x0203:  // NUMBER
            if (std::isfinite(qFromLittleEndian<double>(d.constData() + 6))) 格->push_back(格位(列, 欄));
            break;
        case 0x027E:  // RK
        case 布林錯誤:
            格->push_back(格位(列, 欄));
            break;
        case 0x00BD:  // MULRK
            for (qint64 k = 0; k < (d.size() - 6) / 6; ++k)
                格->push_back(格位(列, 欄 + static_cast<quint32>(k)));
            break;
        case 0x00FD: {  // LABELSST
            const quint32 索引 = 讀32(d, 6);
            if (索引 >= 全域.空字串.size() || !全域.空字串[索引]) 格->push_back(格位(列, 欄));
            break;
        }
        case 0x0204:  // LABEL
        case 0x00D6:  // RSTRING
            if (讀16(d, 6) > 0) 格->push_back(格位(列, 欄));
            break;
        default:  // BLANK, MULBLANK: no value
            break;
    }
}

// The numbers of a complete cell record that are under an elapsed-time format.
void 記下經過時間(quint16 型, const QByteArray& d, const 全域資訊& 全域, QVector<xls儲存值>* 值們) {
    const int 列 = 讀16(d, 0), 欄 = 讀16(d, 2);
    const auto 記 = [&](int 第, int xf, double 數) {
        const QString 碼 = 全域.經過時間(xf);
        if (碼.isEmpty() || !std::isfinite(數)) return;
        xls儲存值 v;
        v.列 = 列 + 1;
        v.欄 = 第 + 1;
        v.型 = xls儲存值::種類::數字;
        v.數 = 數;
        v.文 = 碼;
        值們->push_back(v);
    };
    if (型 == 0x0203)
        記(欄, 讀16(d, 4), qFromLittleEndian<double>(d.constData() + 6));
    else if (型 == 0x027E)
        記(欄, 讀16(d, 4), RK值(讀32(d, 6)));
    else if (型 == 0x00BD)
        for (qint64 k = 0; k < (d.size() - 6) / 6; ++k)
            記(欄 + int(k), 讀16(d, 4 + 6 * k), RK值(讀32(d, 6 + 6 * k)));
}

// The value of a complete number or text cell record, as stored.
void 記下儲存格(quint16 型, const QByteArray& d, const 全域資訊& 全域, const 舊文字& 舊,
                QVector<xls儲存值>* 值們) {
    const int 列 = 讀16(d, 0), 欄 = 讀16(d, 2);
    const auto 格式號 = [&](int xf) { return xf >= 0 && xf < 全域.XF格式.size() ? 全域.XF格式[xf] : 0; };
    // A number that is none (NaN, an infinity) is kept for the reader to say.
    const auto 數 = [&](int 第, int xf, double x) {
        xls儲存值 v;
        v.列 = 列 + 1, v.欄 = 第 + 1, v.型 = xls儲存值::種類::數字, v.數 = x, v.格式號 = 格式號(xf);
        值們->push_back(v);
    };
    const auto 文 = [&](QString t) {
        xls儲存值 v;
        v.列 = 列 + 1, v.欄 = 欄 + 1, v.型 = xls儲存值::種類::文字;
        v.文 = t.isNull() ? QStringLiteral("") : t;
        v.格式號 = 格式號(讀16(d, 4));
        值們->push_back(v);
    };
    switch (型) {
        case 0x0203:
            數(欄, 讀16(d, 4), qFromLittleEndian<double>(d.constData() + 6));
            break;
        case 0x027E:
            數(欄, 讀16(d, 4), RK值(讀32(d, 6)));
            break;
        case 0x00BD:
            for (qint64 k = 0; k < (d.size() - 6) / 6; ++k)
                數(欄 + int(k), 讀16(d, 4 + 6 * k), RK值(讀32(d, 6 + 6 * k)));
            break;
        case 0x00FD:
            文(全域.字串.value(static_cast<int>(讀32(d, 6))));
            break;
        case 0x0204:
        case 0x00D6: {
            const int 字數 = 讀16(d, 6);
            文(全域.biff8 ? 讀BIFF8字串({d}, 9, 字數, static_cast<quint8>(d[8]))
                          : 舊.解碼(d.mid(8, 字數)));
            break;
        }
        default:
            break;
    }
}

// Whether a sheet's DIMENSIONS record gives a range a sheet can have.
bool 範圍合理(const QByteArray& d, bool biff8) {
    QDataStream s(d);
    s.setByteOrder(QDataStream::LittleEndian);
    quint32 首列 = 0, 末列 = 0;
    quint16 首欄 = 0, 末欄 = 0;
    if (biff8) {
        s >> 首列 >> 末列;
    } else {
        quint16 首 = 0, 末 = 0;
        s >> 首 >> 末;
        首列 = 首, 末列 = 末;
    }
    s >> 首欄 >> 末欄;
    return s.status() == QDataStream::Ok && 首列 <= 末列 && 末列 <= 65536 && 首欄 <= 末欄 &&
           末欄 <= 256;
}

// The shared string table (SST and its CONTINUE records) walked string by
// string: how many strings it holds, or -1 when a string runs past its end.
qint64 共用字串數(const QVector<QByteArray>& 片, std::vector<bool>* 空字串, QStringList* 字串 = nullptr) {
    if (片.isEmpty() || 片[0].size() < 8) return -1;
    const quint32 宣告數 = 讀32(片[0], 4);
    int 片號 = 0;
    qint64 位 = 8;
    // Bytes that are no characters go on in the next piece as they are.
    const auto 跳過 = [&](qint64 n) {
        while (n > 0) {
            if (片號 >= 片.size()) return false;
            const qint64 可 = qMin<qint64>(n, 片[片號].size() - 位);
            位 += 可;
            n -= 可;
            if (n > 0) ++片號, 位 = 0;
        }
        return true;
    };
    qint64 數 = 0;
    while (static_cast<quint32>(數) < 宣告數) {
        if (位 >= 片[片號].size()) {
            if (片號 + 1 >= 片.size()) break;  // no more strings
            ++片號, 位 = 0;
        }
        const QByteArray& p = 片[片號];
        if (位 + 3 > p.size()) return -1;
        qint64 剩 = 讀16(p, 位);
        空字串->push_back(剩 == 0);
        QString 文;
        const quint8 旗標 = static_cast<quint8>(p[位 + 2]);
        位 += 3;
        qint64 格式段 = 0, 延伸 = 0;
        if (旗標 & 0x08) {
            if (位 + 2 > p.size()) return -1;
            格式段 = 讀16(p, 位);
            位 += 2;
        }
        if (旗標 & 0x04) {
            if (位 + 4 > p.size()) return -1;
            延伸 = 讀32(p, 位);
            位 += 4;
        }
        // The characters: a piece that goes on with them starts with a flag
        // byte of its own (one byte or two a character).
        bool 寬 = 旗標 & 1;
        while (剩 > 0) {
            if (位 >= 片[片號].size()) {
                if (++片號 >= 片.size() || 片[片號].isEmpty()) return -1;
                寬 = 片[片號][0] & 1;
                位 = 1;
            }
            const qint64 可 = qMin<qint64>(剩, (片[片號].size() - 位) / (寬 ? 2 : 1));
            if (可 == 0) return -1;  // half a character
            if (字串)
                for (qint64 k = 0; k < 可; ++k)
                    文 += 寬 ? QChar(讀16(片[片號], 位 + 2 * k))
                             : QChar(static_cast<uchar>(片[片號][位 + k]));
            位 += 可 * (寬 ? 2 : 1);
            剩 -= 可;
        }
        if (!跳過(格式段 * 4) || !跳過(延伸)) return -1;
        if (字串) *字串 << 文;
        ++數;
    }
    return 數;
}

bool 讀工作表(紀錄讀者& 讀, const 全域資訊& 全域, const 舊文字& 舊, xls工作表紀錄* 表) {
    const bool biff8 = 全域.biff8;
    紀錄 r;
    if (!讀.下一筆(&r) || (r.型 != BOF && r.型 != BOF舊) || r.資料.size() < 4) return false;
    const quint16 子型 = 讀16(r.資料, 2);
    if (子型 == 0x0020)
        表->種類 = Excel工作表種類::圖表;
    else if (子型 != 0x0010)
        表->種類 = Excel工作表種類::其他;
    const bool 有儲存格 = 子型 == 0x0010;
    int 層 = 1;
    int 待字串 = -1;  // the formula whose text result follows in a STRING record
    bool 有範圍 = false, 見過儲存格 = false;
    while (層 > 0 && 讀.下一筆(&r)) {
        if (r.型 == BOF || r.型 == BOF舊) {
            ++層;
            continue;
        }
        if (r.型 == 結尾) {
            --層;
            continue;
        }
        if (層 != 1) continue;  // a chart inside the sheet
        const QByteArray& d = r.資料;
        // A worksheet's records are refused shorter than their fields (a
        // sheet's substream need not be where the walk of the whole stream
        // checked them); those of other sheets are read where long enough.
        if (有儲存格 && d.size() < 最少長度(r.型, biff8)) return false;
        // A formula's text result comes right after it (a shared or array
        // formula's definition may come between): anything else, or a
        // result with no formula before it, is a record lost or changed.
        if (待字串 >= 0 && r.型 != 公式字串 && r.型 != 0x04BC && r.型 != 0x0221 && r.型 != 0x0236)
            return false;
        if (!有儲存格) {
        } else if (r.型 == 0x0200) {  // DIMENSIONS: once, before the cells
            if (有範圍 || 見過儲存格) return false;
            有範圍 = true;
            if (!範圍合理(d, biff8)) return false;
        } else if (是儲存格(r.型)) {
            見過儲存格 = true;
            if (!儲存格完整(r.型, d, 全域)) return false;
            記下有值格(r.型, d, 全域, &表->有值格);
            記下經過時間(r.型, d, 全域, &表->經過時間);
            if (全域.留儲存格) 記下儲存格(r.型, d, 全域, 舊, &表->儲存格);
        } else if (r.型 == 公式字串 && 待字串 < 0) {
            return false;
        }
        if (r.型 == 表選項 && d.size() >= 1 && (d[0] & 0x10) &&
            表->種類 == Excel工作表種類::工作表) {
            表->種類 = Excel工作表種類::其他;  // a dialog sheet
        } else if (r.型 == 公式 && d.size() >= 20) {
            xls儲存值 v;
            v.列 = 讀16(d, 0) + 1;
            v.欄 = 讀16(d, 2) + 1;
            待字串 = -1;
            if (static_cast<uchar>(d[12]) == 0xFF && static_cast<uchar>(d[13]) == 0xFF) {
                switch (static_cast<uchar>(d[6])) {
                    case 0:
                        v.型 = xls儲存值::種類::文字;
                        待字串 = static_cast<int>(表->儲存值.size());
                        break;
                    case 1:
                        v.型 = xls儲存值::種類::布林;
                        v.數 = d[8] ? 1 : 0;
                        break;
                    case 2:
                        v.型 = xls儲存值::種類::錯誤;
                        v.文 = 錯誤文字(static_cast<quint8>(d[8]));
                        break;
                    case 3:  // an empty text, with no STRING record after it
                        v.型 = xls儲存值::種類::文字;
                        break;
                    default:
                        v.型 = xls儲存值::種類::空白;
                }
            } else {
                v.型 = xls儲存值::種類::數字;
                v.數 = qFromLittleEndian<double>(d.constData() + 6);
            }
            if (有儲存格 && v.型 != xls儲存值::種類::空白 && v.型 != xls儲存值::種類::文字 &&
                (v.型 != xls儲存值::種類::數字 || std::isfinite(v.數)))
                表->有值格.push_back(格位(v.列 - 1, v.欄 - 1));
            表->儲存值.push_back(v);
        } else if (r.型 == 公式字串 && 待字串 >= 0) {
            xls儲存值& v = 表->儲存值[待字串];
            待字串 = -1;
            if (d.size() < 2) return false;
            const int 字數 = 讀16(d, 0);
            if (biff8) {
                if (字數 > 0 && d.size() < 3) return false;
                const quint8 旗標 = 字數 > 0 ? static_cast<quint8>(d[2]) : 0;
                QVector<QByteArray> 片{d};
                while (讀.下一型() == 接續 && 讀.下一筆(&r)) 片 << r.資料;  // r, d: the next
                v.文 = 讀BIFF8字串(片, 3, 字數, 旗標);
                if (v.文.size() < 字數) return false;  // characters past the record
            } else {
                if (2 + 字數 > d.size()) return false;
                v.文 = 舊.解碼(d.mid(2, 字數));
            }
            if (有儲存格 && !v.文.isEmpty()) 表->有值格.push_back(格位(v.列 - 1, v.欄 - 1));
        } else if (r.型 == 布林錯誤 && d.size() >= 8) {
            xls儲存值 v;
            v.列 = 讀16(d, 0) + 1;
            v.欄 = 讀16(d, 2) + 1;
            if (d[7]) {
                v.型 = xls儲存值::種類::錯誤;
                v.文 = 錯誤文字(static_cast<quint8>(d[6]));
            } else {
                v.型 = xls儲存值::種類::布林;
                v.數 = d[6] ? 1 : 0;
            }
            表->儲存值.push_back(v);
        }
    }
    // A text result whose STRING record never came: a record lost.
    return 層 == 0 && 待字串 < 0;
}

// Whether a record is shorter than the fields every reader takes from it, or
// runs past the end of the stream.
bool 有損壞紀錄(const QByteArray& 串流) {
    for (qint64 i = 0; i + 4 <= 串流.size();) {
        const quint16 型 = 讀16(串流, i);
        const qint64 長 = 讀16(串流, i + 2);
        if (i + 4 + 長 > 串流.size()) return true;
        if (長 < 最少長度(型, false)) return true;
        if (型 == 0x00BD && (長 - 6) % 6 != 0) return true;
        i += 4 + 長;
    }
    return false;
}

// Whether each of 位置 is where a record starts, walking the stream from its
// first record: a sheet's substream found elsewhere (inside another record)
// holds records the walk of the whole stream never checked.
bool 在紀錄起點(const QByteArray& 串流, QVector<quint32> 位置) {
    std::sort(位置.begin(), 位置.end());
    qint64 i = 0;
    for (const quint32 位 : std::as_const(位置)) {
        while (i < 位 && i + 4 <= 串流.size()) i += 4 + 讀16(串流, i + 2);
        if (i != 位) return false;
    }
    return true;
}

}  // namespace

xls活頁簿紀錄 解析xls串流(const QByteArray& 串流) {
    xls活頁簿紀錄 結果;
    // Damaged: nothing of what was read so far is handed out.
    const auto 損壞 = [] {
        xls活頁簿紀錄 壞;
        壞.損壞 = true;
        return 壞;
    };
    if (有損壞紀錄(串流)) return 損壞();
    紀錄讀者 讀(串流);
    紀錄 r;
    if (!讀.下一筆(&r) || r.型 != BOF || r.資料.size() < 4) return 結果;
    const quint16 版本 = 讀16(r.資料, 0);
    if (版本 != 0x0600 && 版本 != 0x0500) return 結果;
    全域資訊 全域;
    全域.biff8 = 結果.biff8 = 版本 == 0x0600;
    const bool biff8 = 全域.biff8;
    舊文字 舊;
    QVector<quint32> 位置;
    while (讀.下一筆(&r) && r.型 != 結尾) {
        const QByteArray& d = r.資料;
        if (r.型 == BOF || r.型 == BOF舊) return {};  // the globals never ended
        if (r.型 == 加密) {                         // nothing readable without the password
            xls活頁簿紀錄 密;
            密.加密 = true;
            return 密;
        }
        if (d.size() < 最少長度(r.型, biff8)) return 損壞();
        if (r.型 == 代碼頁) 舊.設定代碼頁(讀16(d, 0));
        if (r.型 == 0x0022) 結果.日期1904 = 讀16(d, 0) == 1;
        if (r.型 == 0x00E0) {
            ++全域.格式數;
            全域.XF格式 << 讀16(d, 2);
        }
        if (r.型 == 0x041E && d.size() >= 3) {  // FORMAT: a number format's code
            const int 號 = 讀16(d, 0);
            if (biff8 && d.size() >= 5)
                全域.格式碼.insert(號, 讀BIFF8字串({d}, 5, 讀16(d, 2), static_cast<quint8>(d[4])));
            else if (!biff8)
                全域.格式碼.insert(號, 舊.解碼(d.mid(3, static_cast<uchar>(d[2]))));
        }
        if (r.型 == 0x00FC && biff8) {
            if (全域.字串數 >= 0) return {};  // a second table
            QVector<QByteArray> 片{d};
            while (讀.下一型() == 接續 && 讀.下一筆(&r)) 片 << r.資料;
            全域.字串數 = 共用字串數(片, &全域.空字串);
            if (全域.字串數 < 0) return 損壞();
            結果.有空字串 =
                std::find(全域.空字串.begin(), 全域.空字串.end(), true) != 全域.空字串.end();
            // Such a file is read without FreeXL: its strings are kept.
            if (結果.有空字串) {
                std::vector<bool> 再;  // the flags were counted above
                共用字串數(片, &再, &全域.字串);
                全域.留儲存格 = true;
            }
            continue;
        }
        if (r.型 != 表目錄) continue;
        xls工作表紀錄 表;
        表.隱藏 = (d[4] & 0x03) != 0;
        const quint8 型 = static_cast<quint8>(d[5]);
        表.種類 = 型 == 0   ? Excel工作表種類::工作表
                  : 型 == 2 ? Excel工作表種類::圖表
                            : Excel工作表種類::其他;
        const int 字數 = static_cast<uchar>(d[6]);
        // A name that runs past its record: a sheet no reader can name.
        if (biff8) {
            表.名稱 = 讀BIFF8字串({d}, 8, 字數, static_cast<quint8>(d[7]));
            if (表.名稱.size() < 字數) return 損壞();
        } else {
            if (7 + 字數 > d.size()) return 損壞();
            表.名稱 = 舊.解碼(d.mid(7, 字數));
        }
        位置 << 讀32(d, 0);
        結果.工作表.push_back(表);
    }
    if (r.型 != 結尾 || 結果.工作表.isEmpty()) return {};
    if (!在紀錄起點(串流, 位置)) return 損壞();
    結果.格式碼 = 全域.格式碼;
    for (int i = 0; i < 結果.工作表.size(); ++i) {
        xls工作表紀錄& 表 = 結果.工作表[i];
        const Excel工作表種類 登記 = 表.種類;
        讀.移到(位置[i]);
        if (!讀工作表(讀, 全域, 舊, &表)) return 損壞();
        // Excel 4.0 macro sheets and modules are listed as such even where
        // their substream looks like a worksheet's.
        if (登記 != Excel工作表種類::工作表) 表.種類 = 登記;
        if (表.種類 != Excel工作表種類::工作表)
            表.儲存值.clear(), 表.有值格.clear(), 表.經過時間.clear(), 表.儲存格.clear();
    }
    結果.成功 = true;
    return 結果;
}

bool 是經過時間格式(const QString& 格式碼) {
    bool 引號內 = false;
    for (int i = 0; i < 格式碼.size(); ++i) {
        const QChar c = 格式碼[i];
        if (c == u'"') {
            引號內 = !引號內;
        } else if (引號內) {
        } else if (c == u'\\' || c == u'_' || c == u'*') {
            ++i;  // the next character is literal (or a fill or a space)
        } else if (c == u'[') {
            const int 末 = 格式碼.indexOf(u']', i);
            if (末 < 0) return false;
            const QString 內 = 格式碼.mid(i + 1, 末 - i - 1).toLower();
            if (!內.isEmpty() && (內.count(內[0]) == 內.size()) &&
                (內[0] == u'h' || 內[0] == u'm' || 內[0] == u's'))
                return true;
            i = 末;
        }
    }
    return false;
}

xls活頁簿紀錄 讀取xls紀錄(const QString& 路徑) {
    QFile 檔(路徑);
    if (!檔.open(QIODevice::ReadOnly) || 檔.size() > 2 * 最大串流位元組) return {};
    複合檔 複(檔.readAll());
    const auto 串流 = 複.活頁簿串流();
    if (串流) return 解析xls串流(*串流);
    xls活頁簿紀錄 結果;
    結果.無活頁簿 = 複.無活頁簿();
    return 結果;
}
