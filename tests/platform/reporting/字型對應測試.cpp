/*
 * Checks that Chinese Windows face names resolve to installed fonts, with Ming names going to a
 * Noto family, Kai names to AR PL UKai TW and an unknown name to the Ming result.
 */
#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>

#include "platform/reporting/字型對應.h"

TEST(字型對應, 明體與楷體對應到已安裝字型) {
    for (const char* 名稱 : {"新細明體", "細明體", "PMingLiU", "MingLiU", "@新細明體"}) {
        const QString 家族 = 對應字型名稱(QString::fromUtf8(名稱));
        EXPECT_TRUE(家族.startsWith(QStringLiteral("Noto ")))
            << 名稱 << " -> " << 家族.toStdString();
        EXPECT_TRUE(QFontDatabase::hasFamily(家族)) << 家族.toStdString();
    }
    for (const char* 名稱 : {"標楷體", "DFKai-SB"}) {
        const QString 家族 = 對應字型名稱(QString::fromUtf8(名稱));
        EXPECT_EQ(家族, QStringLiteral("AR PL UKai TW")) << 名稱;
    }
}

TEST(字型對應, 直書記號與未知字型) {
    EXPECT_TRUE(是直書字型(QStringLiteral("@新細明體")));
    EXPECT_FALSE(是直書字型(QStringLiteral("新細明體")));
    // An unknown face falls back to the Ming face instead of a font without CJK.
    EXPECT_EQ(對應字型名稱(QStringLiteral("不存在的字型")),
              對應字型名稱(QStringLiteral("新細明體")));
    const QFont 字 = 對應字型(QStringLiteral("標楷體"), 18, true);
    EXPECT_EQ(字.family(), QStringLiteral("AR PL UKai TW"));
    EXPECT_DOUBLE_EQ(字.pointSizeF(), 18);
    EXPECT_TRUE(字.bold());
    // QFont only repeats the family it was asked for; QFontInfo reports the face really matched,
    // so a missing font shows up here.
    EXPECT_EQ(QFontInfo(字).family(), QStringLiteral("AR PL UKai TW"));
}
