#include "platform/reporting/PDF文字對照.h"

#include <QRawFont>
#include <QVector>
#include <algorithm>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表頁.h"

namespace {

QString 字型鍵(const QFont& 字型) {
    return 字型.family() + QLatin1Char('|') + QString::number(字型.weight()) + QLatin1Char('|') +
           QString::number(int(字型.style()));
}

constexpr QByteArrayView 區段開始 = "beginbfrange";
constexpr QByteArrayView 區段結束 = "endbfrange";
// A map is a few kilobytes; a "section" this long is no map (its end was lost).
constexpr qsizetype 區段上限 = 64 * 1024 * 1024;

int 十六進位值(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

void 文字對照收集::加入(const 報表頁& 頁, const 報表文件& 文件) {
    for (const 繪製項& 項 : 頁.項目)
        if (項.類 == 繪製項::種類::文字) 加入(報表繪製字型(項.字型), 文件.解析文字(項));
}

void 文字對照收集::加入(const QFont& 字型, const QString& 文字) {
    // ASCII is never drawn with another character's glyph.
    const auto 非ASCII =
        std::find_if(文字.cbegin(), 文字.cend(), [](QChar c) { return c.unicode() >= 0x80; });
    if (非ASCII == 文字.cend()) return;
    const QString 鍵 = 字型鍵(字型);
    auto it = 字型們_.find(鍵);
    if (it == 字型們_.end()) it = 字型們_.insert(鍵, {字型, {}});
    for (auto c = 非ASCII; c != 文字.cend(); ++c)
        if (c->unicode() >= 0x80 && !c->isSurrogate()) it->字元.insert(c->unicode());
}

QHash<char16_t, char16_t> 文字對照收集::替換表() const {
    QHash<char16_t, char16_t> 替換;
    // Every character of the basic plane but the surrogates, in order.
    static const QVector<QChar> 全部 = [] {
        QVector<QChar> v;
        v.reserve(0xFFFF - 0x800);
        for (int u = 1; u <= 0xFFFF; ++u)
            if (u < 0xD800 || u > 0xDFFF) v.push_back(QChar(u));
        return v;
    }();
    const auto 索引 = [](char16_t u) { return u < 0xD800 ? u - 1 : u - 1 - 0x800; };
    for (const 字型字元& f : 字型們_) {
        const QRawFont 字 = QRawFont::fromFont(f.字型);
        if (!字.isValid()) continue;
        QVector<quint32> 字形(全部.size());
        int 數 = 字形.size();
        if (!字.glyphIndexesForChars(全部.constData(), 全部.size(), 字形.data(), &數) ||
            數 != 全部.size())
            continue;
        // The writer's map: each glyph to the lowest character drawn with it.
        QHash<quint32, char16_t> 最低;
        最低.reserve(f.字元.size());
        QSet<quint32> 要的;
        for (const char16_t c : f.字元)
            if (const quint32 g = 字形[索引(c)]; g != 0) 要的.insert(g);
        for (int i = 0; i < 全部.size(); ++i)
            if (const quint32 g = 字形[i]; 要的.contains(g) && !最低.contains(g))
                最低.insert(g, 全部[i].unicode());
        QList<char16_t> 依序(f.字元.cbegin(), f.字元.cend());
        std::sort(依序.begin(), 依序.end());
        for (const char16_t c : 依序) {
            const quint32 g = 字形[索引(c)];
            if (g == 0) continue;
            const char16_t 低 = 最低.value(g, c);
            // A character drawn with its own lowest code point's glyph maps to
            // itself; of two drawn with one glyph, the later (the ideograph
            // rather than the radical) is kept.
            if (低 != c) 替換.insert(低, c);
        }
    }
    return 替換;
}

文字對照修正::文字對照修正(QIODevice* 目標, std::function<QHash<char16_t, char16_t>()> 替換)
    : 目標_(目標), 取得替換_(std::move(替換)) {}

文字對照修正::~文字對照修正() = default;

bool 文字對照修正::送出(const QByteArray& 位元組) {
    if (失敗_ || !目標_) return false;
    if (!位元組.isEmpty() && 目標_->write(位元組) != 位元組.size()) 失敗_ = true;
    return !失敗_;
}

qint64 文字對照修正::writeData(const char* 資料, qint64 長度) {
    暫留_.append(資料, 長度);
    for (;;) {
        if (!區段中_) {
            const qsizetype 起 = 暫留_.indexOf(區段開始);
            if (起 < 0) {
                // Keep what could be the start of a marker the next write ends.
                const qsizetype 可送 = qMax<qsizetype>(0, 暫留_.size() - (區段開始.size() - 1));
                if (!送出(暫留_.left(可送))) return -1;
                暫留_.remove(0, 可送);
                return 長度;
            }
            const qsizetype 止 = 起 + 區段開始.size();
            if (!送出(暫留_.left(止))) return -1;
            暫留_.remove(0, 止);
            區段中_ = true;
        } else {
            const qsizetype 止 = 暫留_.indexOf(區段結束);
            if (止 < 0) {
                if (暫留_.size() > 區段上限) {
                    if (!送出(暫留_)) return -1;
                    暫留_.clear();
                    區段中_ = false;
                }
                return 長度;
            }
            QByteArray 區段 = 暫留_.left(止);
            修正區段(區段);
            if (!送出(區段)) return -1;
            暫留_.remove(0, 止);
            區段中_ = false;
        }
    }
}

bool 文字對照修正::完成() {
    const bool 成功 = 送出(暫留_);
    暫留_.clear();
    return 成功;
}

// The entries of one section: "<lo> <hi> [<v> <v> ...]" (a value for each
// code) or "<lo> <hi> <v>" (consecutive values from v). Values are replaced;
// a run of consecutive values is left as it is (one value cannot be changed
// without the others), as are the codes.
void 文字對照修正::修正區段(QByteArray& 區段) {
    if (!已取得_) {
        替換_ = 取得替換_ ? 取得替換_() : QHash<char16_t, char16_t>{};
        已取得_ = true;
    }
    if (替換_.isEmpty()) return;
    enum { 首碼, 末碼, 值, 陣列 } 狀態 = 首碼;
    quint32 首 = 0, 末 = 0;
    const auto 讀 = [&](qsizetype 起, qsizetype 止) {
        quint32 v = 0;
        for (qsizetype k = 起; k < 止; ++k) v = v * 16 + quint32(qMax(0, 十六進位值(區段[k])));
        return v;
    };
    const auto 換 = [&](qsizetype 起, qsizetype 止) {
        if (止 - 起 != 4) return;
        for (qsizetype k = 起; k < 止; ++k)
            if (十六進位值(區段[k]) < 0) return;
        const auto it = 替換_.constFind(char16_t(讀(起, 止)));
        if (it == 替換_.cend()) return;
        static constexpr char 位[] = "0123456789ABCDEF";
        for (int k = 0; k < 4; ++k) 區段[起 + k] = 位[(*it >> (12 - 4 * k)) & 0xF];
    };
    for (qsizetype i = 0; i < 區段.size(); ++i) {
        const char c = 區段[i];
        if (c == '<') {
            const qsizetype 止 = 區段.indexOf('>', i + 1);
            if (止 < 0) return;
            switch (狀態) {
                case 首碼:
                    首 = 讀(i + 1, 止);
                    狀態 = 末碼;
                    break;
                case 末碼:
                    末 = 讀(i + 1, 止);
                    狀態 = 值;
                    break;
                case 值:
                    if (首 == 末) 換(i + 1, 止);
                    狀態 = 首碼;
                    break;
                case 陣列:
                    換(i + 1, 止);
                    break;
            }
            i = 止;
        } else if (c == '[' && 狀態 == 值) {
            狀態 = 陣列;
        } else if (c == ']' && 狀態 == 陣列) {
            狀態 = 首碼;
        }
    }
}
