#pragma once
// Employees and pay slips on a fixture database for the payroll report
// tests: a slip is its pay date, code and a few amounts, the rest empty.

#include <QStringList>
#include <QVariantMap>

#include "platform/database/資料庫.h"
#include "support/暫存資料庫.h"

namespace 薪資夾具 {

inline void 員工(const QString& cs, const QString& 代號, const QString& 姓名,
                 const QVariant& 帳號 = QString(),
                 const QString& 身份證 = QStringLiteral("A123456789")) {
    資料庫連線 cn(cs);
    cn.執行(
        QStringLiteral(
            "INSERT INTO 員工資料 (員工代號, 員工姓名, 轉帳帳號, 身份證號) VALUES (?, ?, ?, ?)"),
        {代號, 姓名, 帳號, 身份證});
}

// 金額: column -> stored text.
inline void 薪資單(const QString& cs, const QString& 日期, const QString& 代號,
                   const QVariantMap& 金額 = {}) {
    QStringList 欄{QStringLiteral("薪資單號"), QStringLiteral("薪資月份"),
                   QStringLiteral("員工代號")};
    QVariantList 值{日期 + 代號, 日期, 代號};
    for (auto it = 金額.begin(); it != 金額.end(); ++it) {
        欄 << it.key();
        值 << it.value();
    }
    資料庫連線 cn(cs);
    cn.執行(QStringLiteral("INSERT INTO 發薪資料 (%1) VALUES (%2)")
                .arg(欄.join(QLatin1Char(',')),
                     QStringList(欄.size(), QStringLiteral("?")).join(QLatin1Char(','))),
            值);
}

}  // namespace 薪資夾具
