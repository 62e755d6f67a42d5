/*
 * Gathers conditions and their bound values side by side, one value for each placeholder, so 參數
 * must be bound in the order 子句 lists them.
 */
#include "masters/accounts/查詢子句.h"

namespace {
QString 轉義(const QString& 文字) {
    QString r;
    r.reserve(文字.size());
    for (QChar c : 文字) {
        // The backslash is escaped too, or a typed one would change the character after it: "5%"
        // becomes "5\%".
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}
}  // namespace

void 查詢子句::加入樣式(const QStringList& 欄位, const QString& 樣式) {
    QStringList 各欄;
    for (const QString& f : 欄位) {
        各欄 << f + QStringLiteral(" LIKE ? ESCAPE '\\'");
        參數_ << 樣式;
    }
    // AND binds tighter than OR, so several columns need the parentheses.
    條件_ << (各欄.size() == 1
                  ? 各欄.first()
                  : QStringLiteral("(") + 各欄.join(QStringLiteral(" OR ")) + QStringLiteral(")"));
}

void 查詢子句::開頭為(const QStringList& 欄位, const QString& 文字) {
    加入樣式(欄位, 轉義(文字) + QStringLiteral("%"));
}

void 查詢子句::包含(const QString& 欄位, const QString& 文字) {
    加入樣式({欄位}, QStringLiteral("%") + 轉義(文字) + QStringLiteral("%"));
}

QString 查詢子句::子句() const {
    return 條件_.isEmpty() ? QString()
                           : QStringLiteral(" WHERE ") + 條件_.join(QStringLiteral(" AND "));
}
