// A cursor's column asked by name finds the column of that name on every row,
// whichever way the name comes: a literal asked again and again, a name in
// another case, a name no column has, a text whose storage is reused for
// another name between rows, or a name changed in place.
#include <gtest/gtest.h>

#include <QString>
#include <cstring>

#include "platform/database/逐筆查詢.h"
#include "support/暫存資料庫.h"

TEST(逐筆查詢欄名, 每列依名取得該名之欄) {
    暫存資料庫 db(false);
    資料庫連線 cn(db.連線字串());
    const QString sql = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
        "SELECT i AS 產品代號, i * 2 AS 產品名稱, i * 10 AS 數量, i * 100 AS Amount, "
        "i * 1000 AS 數量, i * 3 AS 金額 FROM n");
    逐筆查詢 q(cn, sql);
    // One buffer that holds each name in turn, as a text that does not own
    // its characters would (its address the same for every name).
    char16_t 緩衝[8] = {};
    auto 借名 = [&](const QString& 名) {
        memset(緩衝, 0, sizeof 緩衝);
        memcpy(緩衝, 名.utf16(), sizeof(char16_t) * size_t(名.size()));
        return QString::fromRawData(reinterpret_cast<const QChar*>(緩衝), 名.size());
    };
    int 列 = 0;
    while (q.下一筆()) {
        ++列;
        SCOPED_TRACE(列);
        const struct {
            QString 名;
            QVariant 值;
        } 案例[] = {
            {QStringLiteral("產品代號"), 列},
            {QStringLiteral("產品名稱"), 列 * 2},
            {QStringLiteral("數量"), 列 * 10},  // the first column of the name
            {QStringLiteral("金額"), 列 * 3},
            {QStringLiteral("amount"), 列 * 100},
            {QStringLiteral("AMOUNT"), 列 * 100},
            {QStringLiteral("無此欄"), QVariant()},
            {QStringLiteral("無此名"), QVariant()},
            {QStringLiteral("產品代號"), 列},
        };
        for (const auto& c : 案例) {
            SCOPED_TRACE(c.名.toStdString());
            EXPECT_EQ(q.值(c.名).toLongLong(), c.值.toLongLong());
            EXPECT_EQ(q.值(c.名).isValid(), c.值.isValid());
            const QString 借 = 借名(c.名);
            EXPECT_EQ(q.值(借).toLongLong(), c.值.toLongLong());
            EXPECT_EQ(q.值(借).isValid(), c.值.isValid());
        }
        // A name of its own changed in place between asks, to a name of
        // the same length.
        QString 自有 = QStringLiteral("產品代號");
        自有.detach();
        EXPECT_EQ(q.值(自有).toLongLong(), 列);
        自有[2] = u'名';
        自有[3] = u'稱';
        EXPECT_EQ(q.值(自有).toLongLong(), 列 * 2);
        // More names than are kept between rows, in a loop.
        for (int k = 0; k < 12; ++k) {
            const QString 名 = k % 2 ? QStringLiteral("產品代號") : QStringLiteral("數量");
            EXPECT_EQ(q.值(名).toLongLong(), k % 2 ? 列 : 列 * 10);
        }
    }
    EXPECT_EQ(列, 50);
}
