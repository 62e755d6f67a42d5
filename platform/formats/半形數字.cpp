/*
 * Maps characters one UTF-16 unit at a time, so the text keeps its length and positions.
 */
#include "platform/formats/半形數字.h"

int 半形數字字元(int 字元) {
    if (字元 >= 0xFF10 && 字元 <= 0xFF19) return '0' + (字元 - 0xFF10);
    switch (字元) {
        case 0xFF0B:  // ＋
            return '+';
        case 0xFF0D:  // －
        case 0x2212:  // −
            return '-';
        case 0xFF0C:  // ，
            return ',';
        case 0xFF0E:  // ．
            return '.';
        case 0xFF05:  // ％
            return '%';
        case 0x3000:
            return ' ';
        default:
            return 字元;
    }
}

QString 半形數字(const QString& 文字) {
    QString t = 文字;
    // Surrogate halves match no case above, so characters outside the BMP pass through whole.
    for (QChar& c : t) c = QChar(static_cast<char16_t>(半形數字字元(c.unicode())));
    return t;
}
