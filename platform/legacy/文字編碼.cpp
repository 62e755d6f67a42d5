#include "platform/legacy/文字編碼.h"

#include <QStringDecoder>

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

bool ASCII字母(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// Every character beyond ASCII is a letter standing beside an ASCII letter,
// as in a Latin word (José, Müller); what Big5 pairs read as in UTF-8 stand
// alone or beside each other ("Ĭù²").
bool 拉丁字詞(const QString& t) {
    bool 有 = false;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i].unicode() < 0x80) continue;
        有 = true;
        const bool 旁有字母 =
            (i > 0 && ASCII字母(t[i - 1])) || (i + 1 < t.size() && ASCII字母(t[i + 1]));
        if (!t[i].isLetter() || !旁有字母) return false;
    }
    return 有;
}

// A character UTF-8 writes in three bytes or more (every Chinese one).
bool 有三位元組字(const QString& t) {
    for (QChar c : t)
        if (c.unicode() >= 0x800) return true;
    return false;
}

}  // namespace

QString 解碼(const QByteArray& 位元組, 編碼 e, bool* 好) {
    if (e == 編碼::Big5) {
        const Big5::嚴格結果 t = Big5::嚴格解碼(位元組);
        if (!t.完整) *好 = false;
        return t.文字;
    }
    QStringDecoder d(QStringDecoder::Utf8);
    const QString 文字 = d.decode(位元組);  // decodes only when made a QString
    if (d.hasError()) *好 = false;
    return 文字;
}

判讀 判讀記錄(const QVector<QByteArray>& 值們) {
    bool 非ASCII = false, u好 = true, b好 = true, 三位元組 = false, 拉丁 = true;
    for (const QByteArray& b : 值們) {
        if (!有非ASCII(b)) continue;
        非ASCII = true;
        bool 此u好 = true;
        const QString u = 解碼(b, 編碼::UTF8, &此u好);
        u好 = u好 && 此u好;
        if (此u好) {
            三位元組 = 三位元組 || 有三位元組字(u);
            拉丁 = 拉丁 && 拉丁字詞(u);
        }
        b好 = b好 && Big5::嚴格解碼(b).完整;
    }
    if (!非ASCII) return 判讀::ASCII;
    if (u好 && b好) return 三位元組 || 拉丁 ? 判讀::兩可似UTF8 : 判讀::兩可似Big5;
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

QString 十六進位(const QByteArray& 位元組) {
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
    if (檔 == 編碼::UTF8) return 編碼::Big5;
    if (檔 == 編碼::Big5) return 編碼::UTF8;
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
