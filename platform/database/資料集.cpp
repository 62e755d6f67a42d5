// The result set of a query: field names and rows, read by name or position.
#include "platform/database/資料庫.h"

#include <algorithm>

// Reads by name resolve to a position through 欄位索引, ignoring case, and then to the cell under the
// cursor. An unknown name throws there, while a cursor off the rows gives an invalid value. 文字()
// and Find share one conversion to text, so Find matches what 文字() would return.
資料集::資料集(QStringList 欄位, QVector<QVector<QVariant>> 列)
    : 欄位_(std::move(欄位)), 列_(std::move(列)) {}

int 資料集::欄位索引(const QString& 名稱) const {
    for (int i = 0; i < 欄位_.size(); ++i)
        if (欄位_[i].compare(名稱, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QVariant 資料集::值(int 欄) const {
    if (bof() || eof() || 欄 < 0 || 欄 >= 欄位_.size()) return {};
    return 列_[位置_][欄];
}

QVariant 資料集::值(const QString& 欄位) const {
    int i = 欄位索引(欄位);
    if (i < 0) throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("找不到欄位: ") + 欄位);
    return 值(i);
}

namespace {
QString 值的文字(const QVariant& v) {
    // Null becomes empty text, so a Find for null also stops at cells holding "".
    if (v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return 資料庫::數字文字(v.toDouble());
    return v.toString();
}
}  // namespace

QString 資料集::文字(int 欄) const { return 值的文字(值(欄)); }

QString 資料集::文字(const QString& 欄位) const { return 值的文字(值(欄位)); }

double 資料集::數值(const QString& 欄位) const {
    QVariant v = 值(欄位);
    if (v.isNull()) return 0;
    if (v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Double) return v.toDouble();
    // Text such as "12abc" reads as 12.
    return 資料庫::val(v.toString());
}

QByteArray 資料集::位元組(const QString& 欄位) const { return 值(欄位).toByteArray(); }

bool 資料集::Find(const QString& 欄位, const QVariant& 值) {
    int c = 欄位索引(欄位);
    if (c < 0) return false;
    const QString want = 值的文字(值);
    // The current row is tested too: call MoveNext before searching for the next match.
    for (int r = std::max(0, 位置_); r < 列_.size(); ++r) {
        if (值的文字(列_[r][c]) == want) {
            位置_ = r;
            return true;
        }
    }
    位置_ = 列_.size();
    return false;
}
