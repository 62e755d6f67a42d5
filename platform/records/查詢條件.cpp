/*
 * Collects condition texts and their values in two lists that grow together. The other adding
 * methods all go through 加入, so the "?" marks and the values keep the same order, which binding by
 * position relies on.
 */
#include "platform/records/查詢條件.h"

namespace {
const QString 轉義子句 = QStringLiteral(" LIKE ? ESCAPE '\\'");
}

QString 轉義LIKE(const QString& 文字) {
    QString r;
    r.reserve(文字.size());
    for (QChar c : 文字) {
        // A typed 5%_ becomes 5\%\_. The backslash is escaped too, or it would act on the
        // character after it.
        if (c == u'\\' || c == u'%' || c == u'_') r.append(u'\\');
        r.append(c);
    }
    return r;
}

// 條件 joins the texts with a bare And, so a condition containing Or must bring its own brackets.
void 查詢條件::加入(const QString& 條件, const QVariantList& 參數) {
    條件_.append(條件);
    參數_.append(參數);
}

void 查詢條件::包含(const QString& 欄位, const QString& 文字) {
    加入(欄位 + 轉義子句, {QStringLiteral("%") + 轉義LIKE(文字) + QStringLiteral("%")});
}

void 查詢條件::任一包含(const QStringList& 欄位, const QString& 文字) {
    const QString 樣式 = QStringLiteral("%") + 轉義LIKE(文字) + QStringLiteral("%");
    QStringList 各項;
    QVariantList 參數;
    for (const QString& f : 欄位) {
        各項.append(f + 轉義子句);
        參數.append(樣式);
    }
    加入(QStringLiteral("(") + 各項.join(QStringLiteral(" Or ")) + QStringLiteral(")"), 參數);
}

void 查詢條件::開頭為(const QString& 欄位, const QString& 文字) {
    加入(欄位 + 轉義子句, {轉義LIKE(文字) + QStringLiteral("%")});
}

void 查詢條件::介於(const QString& 欄位, const QVariant& 起, const QVariant& 迄) {
    加入(欄位 + QStringLiteral(" >= ? And ") + 欄位 + QStringLiteral(" <= ?"), {起, 迄});
}

void 查詢條件::等於(const QString& 欄位, const QVariant& 值) {
    加入(欄位 + QStringLiteral(" = ?"), {值});
}

QString 查詢條件::條件() const { return 條件_.join(QStringLiteral(" And ")); }

QString 查詢條件::子句() const {
    return 條件_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 條件();
}
