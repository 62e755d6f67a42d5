#include "platform/legacy/文字編碼.h"

#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

#include "platform/system/系統.h"

namespace 文字編碼 {

QString 名稱(編碼 e) {
    switch (e) {
        case 編碼::UTF8:
            return QStringLiteral("UTF-8");
        case 編碼::Big5:
            return QStringLiteral("Big5");
        case 編碼::未定:
            break;
    }
    return {};
}

namespace {

bool 有非ASCII(const QByteArray& b) {
    for (char c : b)
        if (quint8(c) >= 0x80) return true;
    return false;
}

bool ASCII字母(char32_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool ASCII英數(char32_t c) { return ASCII字母(c) || (c >= u'0' && c <= u'9'); }

// Chinese as this system's texts hold it: Han, CJK punctuation and the
// full-width forms, each a character Big5 has (the older system wrote Big5).
// What Big5 pairs read as in UTF-8 is mostly some other script ("౤" from
// 鈺, E0 B1) or a Han character Big5 lacks.
bool 中文字(char32_t c) {
    const bool 範圍 = (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) ||
                      (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF) ||
                      (c >= 0x3000 && c <= 0x303F) || (c >= 0xFF01 && c <= 0xFF60) ||
                      (c >= 0xFFE0 && c <= 0xFFE6);
    if (!範圍) return false;
    const QString 字 = QString::fromUcs4(&c, 1);
    return Big5::編碼(字) != "?";
}

// The letters beyond ASCII that names in Latin letters hold: Latin-1's, and
// those of Latin Extended-A, Romanian and Vietnamese that living languages
// write. Left out are the rare ones that Big5 pairs read as (Ĭ from 蘇, C4 AC;
// Ĩ, Ĳ, ĸ, Ŀ, Ŧ, ſ and the Esperanto letters).
bool 拉丁名字母(char32_t c) {
    if (c >= 0xC0 && c <= 0xFF) return c != 0xD7 && c != 0xF7;
    if (c >= 0x100 && c <= 0x17F) {
        static const char16_t 不收[] = u"ĈĉĔĕĜĝĤĥĨĩĬĭĲĳĴĵĸĿŀŉŊŋŎŏŜŝŦŧŨũŬŭſ";
        for (char16_t x : 不收)
            if (x == c) return false;
        return true;
    }
    return (c >= 0x218 && c <= 0x21B) || c == 0x1A0 || c == 0x1A1 || c == 0x1AF || c == 0x1B0 ||
           (c >= 0x1EA0 && c <= 0x1EF9);
}

// The signs of Latin-1 that a text written in UTF-8 holds beside what they
// mark: Acme®, 10°, ±5, © 2020, ½, £3.
bool 拉丁符號(char32_t c) {
    static const char16_t 符號[] = u"¡¢£¥§©ª«®°±²³µ¶·¹º»¼½¾¿×÷";
    for (char16_t x : 符號)
        if (x == c) return true;
    return false;
}

bool 是字母(char32_t c) { return ASCII字母(c) || 拉丁名字母(c); }
bool ASCII數字(char32_t c) { return c >= u'0' && c <= u'9'; }
bool 大寫(char32_t c) { return QChar::isUpper(c); }

// The ASCII signs a Big5 pair's second byte can be: in a UTF-8 reading of
// two Big5 characters they stand right after a Han character (璉一, E4 B8 A6
// 40, reads "棤@"), where nobody writes them.
bool Big5尾碼符號(char32_t c) {
    return c == u'@' || (c >= u'[' && c <= u'`') || (c >= u'{' && c <= u'~');
}

// The letters beyond ASCII a Latin name ends in (José, Nováková, Martí,
// Perú, Novotný, Zoë, Miloš); a word ending in another one ("Amyù", Big5
// Amy羅; "Tomü", Big5 Tom羹) is none.
bool 可作字尾(char32_t c) {
    static const char16_t 字尾[] = u"áéíúýëš";
    const char32_t 小 = QChar::toLower(c);
    for (char16_t x : 字尾)
        if (x == 小) return true;
    return false;
}

bool 上標(char32_t c) { return c == 0xB9 || c == 0xB2 || c == 0xB3; }

// Whether a text's UTF-8 reading looks written: every character beyond
// ASCII is Chinese (never right before an ASCII sign a Big5 pair ends in),
// a letter of a Latin word, or a sign beside what it marks. A Latin word
// holds two ASCII letters or more, stands
// apart from digits, has no small letter before a capital beside the
// letter beyond ASCII ("José", "Müller", "ÅNGSTRÖM"; not "JoséMaría"), nor
// that letter small at its start, right after "y" or after two capitals,
// and ends in a letter names end in. Right after a letter only a mark
// (Acme®), a unit's superscript (m², cm³, not "Amy²") or a middle dot
// between letters stands; right before a letter a sign follows a digit
// (10°C, 5µg, not "²Amy"); any other stands beside a number, blanks between
// allowed (±5, © 2020, 10 °, not "Amy ²", Big5 Amy 簡). What Big5 pairs read
// as stand alone or beside each other, or among other letters as no name
// would ("ĬK", "ùK", "Kù", "౤j", "Amy§").
bool 像UTF8文字(const QString& t) {
    const QList<uint> u = t.toUcs4();
    const qsizetype n = u.size();
    const auto 於 = [&](qsizetype k) { return k >= 0 && k < n ? char32_t(u[k]) : char32_t(0); };
    bool 有 = false;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = u[i];
        if (c < 0x80) continue;
        有 = true;
        if (中文字(c)) {
            if (Big5尾碼符號(於(i + 1))) return false;
            continue;
        }
        if (拉丁名字母(c)) {
            qsizetype 起 = i, 末 = i + 1;
            while (起 > 0 && 是字母(u[起 - 1])) --起;
            while (末 < n && 是字母(u[末])) ++末;
            int ASCII數 = 0;
            for (qsizetype k = 起; k < 末; ++k) ASCII數 += ASCII字母(u[k]) ? 1 : 0;
            const auto 小後大 = [&](qsizetype a) {
                return a >= 起 && a + 1 < 末 && QChar::isLower(u[a]) && QChar::isUpper(u[a + 1]);
            };
            if (ASCII數 < 2 || 小後大(i - 1) || 小後大(i)) return false;
            if (ASCII數字(於(起 - 1)) || ASCII數字(於(末))) return false;
            if (i == 末 - 1 && !可作字尾(c)) return false;
            if (i == 起 && QChar::isLower(c)) return false;
            if (i > 起 && (於(i - 1) == u'y' || 於(i - 1) == u'Y')) return false;
            if (QChar::isLower(c) && i - 2 >= 起 && 大寫(u[i - 1]) && 大寫(u[i - 2])) return false;
            // A capital before a capital and a small letter ("ŽAmy", Big5 鬚Amy).
            if (大寫(c) && i + 2 < 末 && 大寫(u[i + 1]) && QChar::isLower(u[i + 2])) return false;
            continue;
        }
        if (拉丁符號(c)) {
            const char32_t 左 = 於(i - 1), 右 = 於(i + 1);
            if (ASCII字母(左)) {
                qsizetype 起 = i;
                while (起 > 0 && ASCII字母(u[起 - 1])) --起;
                // A mark after a word ("Acme®"; not "K®", "3F©").
                if (c == u'®' || c == u'©') {
                    if (i - 起 >= 2 && !ASCII數字(於(起 - 1))) continue;
                    return false;
                }
                if (c == u'·' && ASCII字母(右)) continue;
                if (!上標(c)) return false;
                for (qsizetype k = 起; k < i; ++k)
                    if (大寫(u[k])) return false;
                if (i - 起 > 2) return false;
                continue;
            }
            if (ASCII字母(右)) {
                if (ASCII數字(左)) continue;
                return false;
            }
            // Apart from letters: beside a number (not a code such as
            // "3F"), blanks between allowed.
            qsizetype 前 = i - 1, 後 = i + 1;
            while (前 >= 0 && u[前] == u' ') --前;
            while (後 < n && u[後] == u' ') ++後;
            qsizetype 前末 = 前, 後末 = 後;
            while (ASCII數字(於(前末))) --前末;
            while (ASCII數字(於(後末))) ++後末;
            if ((前末 < 前 && !ASCII字母(於(前末))) || (後末 > 後 && !ASCII字母(於(後末))))
                continue;
        }
        return false;
    }
    return 有;
}

}  // namespace

QString 解碼(const QByteArray& 位元組, 編碼 e, bool* 好) {
    if (e == 編碼::Big5) {
        const Big5::嚴格結果 t = Big5::嚴格解碼(位元組);
        if (!t.完整) *好 = false;
        return t.文字;
    }
    // Stateless: a sequence cut short at the end is an error, not a state
    // kept for bytes that never come.
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString 文字 = d.decode(位元組);  // decodes only when made a QString
    if (d.hasError()) *好 = false;
    return 文字;
}

qsizetype 完整長度(const QByteArray& 位元組, 編碼 e) {
    const qsizetype n = 位元組.size();
    if (n == 0) return 0;
    if (e == 編碼::Big5) {
        const quint8 末 = quint8(位元組[n - 1]);
        if (末 < 0x81 || 末 == 0xFF || Big5::嚴格解碼(位元組).完整) return n;
        return Big5::嚴格解碼(位元組.left(n - 1)).完整 ? n - 1 : n;
    }
    // The continuation bytes at the end, and the byte that starts them.
    qsizetype 起 = n;
    while (起 > 0 && n - 起 < 3 && (quint8(位元組[起 - 1]) & 0xC0) == 0x80) --起;
    if (起 == 0) return n;
    const quint8 首 = quint8(位元組[起 - 1]);
    const int 需 = 首 >= 0xC2 && 首 <= 0xDF   ? 2
                   : 首 >= 0xE0 && 首 <= 0xEF ? 3
                   : 首 >= 0xF0 && 首 <= 0xF4 ? 4
                                              : 0;
    if (需 == 0 || n - 起 + 1 >= 需) return n;
    // The second byte, when there is one, must be one the first allows.
    if (n - 起 >= 1) {
        const quint8 次 = quint8(位元組[起]);
        if ((首 == 0xE0 && 次 < 0xA0) || (首 == 0xED && 次 > 0x9F) || (首 == 0xF0 && 次 < 0x90) ||
            (首 == 0xF4 && 次 > 0x8F))
            return n;
    }
    bool 好 = true;
    解碼(位元組.left(起 - 1), 編碼::UTF8, &好);
    return 好 ? 起 - 1 : n;
}

判讀 判讀記錄(const QVector<QByteArray>& 值們, const QVector<bool>& 滿欄) {
    bool 非ASCII = false, u好 = true, b好 = true, 同 = true, u截 = false, b截 = false;
    QStringList UTF8讀法;
    for (qsizetype i = 0; i < 值們.size(); ++i) {
        const QByteArray& b = 值們[i];
        if (!有非ASCII(b)) continue;
        非ASCII = true;
        const bool 滿 = 滿欄.value(i);
        const qsizetype u長 = 滿 ? 完整長度(b, 編碼::UTF8) : b.size();
        const qsizetype b長 = 滿 ? 完整長度(b, 編碼::Big5) : b.size();
        u截 = u截 || u長 < b.size();
        b截 = b截 || b長 < b.size();
        bool 此u好 = true;
        UTF8讀法 << 解碼(b.left(u長), 編碼::UTF8, &此u好);
        u好 = u好 && 此u好;
        const Big5::嚴格結果 b5 = Big5::嚴格解碼(b.left(b長));
        b好 = b好 && b5.完整;
        同 = 同 && b5.文字 == UTF8讀法.back();
    }
    if (!非ASCII) return 判讀::ASCII;
    // Cut characters dropped, both read the same (ASCII): nothing to choose.
    if (u好 && b好 && 同) return 判讀::ASCII;
    if (u好 && b好) {
        // Whole in Big5 and only cut in UTF-8 (銝汕 is "並" and a lead byte):
        // the whole reading is the likelier.
        if (u截 && !b截) return 判讀::兩可似Big5;
        // Only a record that reads both ways is weighed, every value of it.
        const bool 像UTF8 = std::all_of(UTF8讀法.begin(), UTF8讀法.end(), 像UTF8文字);
        return 像UTF8 ? 判讀::兩可似UTF8 : 判讀::兩可似Big5;
    }
    if (u好) return 判讀::只UTF8;
    if (b好) return 判讀::只Big5;
    return 判讀::皆非;
}

編碼 證明(判讀 r) {
    if (r == 判讀::只UTF8) return 編碼::UTF8;
    if (r == 判讀::只Big5) return 編碼::Big5;
    return 編碼::未定;
}

編碼 傾向(判讀 r) {
    if (r == 判讀::兩可似UTF8) return 編碼::UTF8;
    if (r == 判讀::兩可似Big5) return 編碼::Big5;
    return 編碼::未定;
}

QString 十六進位(const QByteArray& 位元組, int 最多) {
    if (最多 >= 0 && 位元組.size() > 最多)
        return QString::fromLatin1(位元組.left(最多).toHex(' ').toUpper()) + QStringLiteral(" …");
    return QString::fromLatin1(位元組.toHex(' ').toUpper());
}

void 判定::類::加(int 序號, const QVector<QByteArray>& 值們) {
    ++筆數;
    if (樣本們.size() < 樣本上限) 樣本們.append({序號, 值們});
}

void 判定::加入(int 序號, const QVector<QByteArray>& 值們, 判讀 r, bool 可疑問) {
    switch (r) {
        case 判讀::只UTF8:
            只UTF8_.加(序號, 值們);
            break;
        case 判讀::只Big5:
            只Big5_.加(序號, 值們);
            break;
        case 判讀::兩可似UTF8:
            if (可疑問) 似UTF8_.加(序號, 值們);
            break;
        case 判讀::兩可似Big5:
            if (可疑問) 似Big5_.加(序號, 值們);
            break;
        case 判讀::ASCII:
        case 判讀::皆非:
            break;
    }
}

編碼 判定::檔案編碼() const {
    if (有BOM_ || 只UTF8_.筆數 > 0) return 編碼::UTF8;
    if (只Big5_.筆數 > 0) return 編碼::Big5;
    return 編碼::未定;
}

bool 判定::是疑問(判讀 r) const {
    if (!兩可(r)) return false;
    const 編碼 檔 = 檔案編碼();
    return 檔 == 編碼::未定 || 不一致() || 傾向(r) != 檔;
}

qint64 判定::疑問筆數() const {
    const 編碼 檔 = 不一致() ? 編碼::未定 : 檔案編碼();
    return (檔 != 編碼::UTF8 ? 似UTF8_.筆數 : 0) + (檔 != 編碼::Big5 ? 似Big5_.筆數 : 0);
}

QVector<樣本> 判定::疑問樣本() const {
    const 編碼 檔 = 不一致() ? 編碼::未定 : 檔案編碼();
    QVector<樣本> r;
    const QVector<樣本> 無;
    const QVector<樣本>& 甲 = 檔 != 編碼::UTF8 ? 似UTF8_.樣本們 : 無;
    const QVector<樣本>& 乙 = 檔 != 編碼::Big5 ? 似Big5_.樣本們 : 無;
    // Both leanings shown when both are in doubt, in file order.
    for (int i = 0, j = 0; r.size() < 樣本上限 && (i < 甲.size() || j < 乙.size());) {
        if (j >= 乙.size() || (i < 甲.size() && 甲[i].序號 < 乙[j].序號))
            r << 甲[i++];
        else
            r << 乙[j++];
    }
    return r;
}

編碼 判定::建議() const {
    const 編碼 檔 = 不一致() ? 編碼::未定 : 檔案編碼();
    if (檔 != 編碼::未定) return 檔;
    return 似Big5_.筆數 > 似UTF8_.筆數 ? 編碼::Big5 : 編碼::UTF8;
}

編碼 判定::記錄編碼(判讀 r) const {
    switch (r) {
        case 判讀::ASCII:
        case 判讀::只UTF8:
            return 編碼::UTF8;
        case 判讀::只Big5:
            return 編碼::Big5;
        case 判讀::皆非:
            return 檔案編碼() == 編碼::UTF8 ? 編碼::UTF8 : 編碼::Big5;
        case 判讀::兩可似UTF8:
        case 判讀::兩可似Big5:
            return 是疑問(r) ? 答_ : 檔案編碼();
    }
    return 編碼::未定;
}

}  // namespace 文字編碼
