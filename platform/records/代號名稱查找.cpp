/*
 * Builds the WHERE tail and its bound values as a pair, which 查一筆 joins to the caller's SELECT.
 */
#include "platform/records/代號名稱查找.h"

#include "platform/database/資料庫.h"

QString 代號名稱查找::條件(const QString& 另外) const {
    return QStringLiteral("(%1 = ? OR %2 = ?)").arg(代號欄, 名稱欄) + 另外 +
           QStringLiteral(" ORDER BY %1 = ? DESC, %1 LIMIT 1").arg(代號欄);
}

QVariantList 代號名稱查找::參數(const QString& 文字, const QVariantList& 另外參數) const {
    const QString t = 文字.trimmed();
    QVariantList p{t, t};
    // The caller's values sit between, as 另外 precedes the ORDER BY whose ? takes the last t.
    p << 另外參數 << t;
    return p;
}

資料集 代號名稱查找::查一筆(資料庫連線& cn, const QString& 選取, const QString& 文字, const QString& 另外,
                         const QVariantList& 另外參數) const {
    return cn.查詢(選取 + QStringLiteral(" WHERE ") + 條件(另外), 參數(文字, 另外參數));
}
