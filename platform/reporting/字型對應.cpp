/*
 * Turns a requested face name into an installed family and builds the QFont from it. The name
 * loses its "@" mark, is compared with the known Ming and Kai spellings, and then takes the first
 * installed candidate of that group; other names are kept if installed and otherwise treated as
 * Ming.
 */
#include "platform/reporting/字型對應.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

const QStringList& 明體候選() {
    static const QStringList 候選{
        QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC"),
        QStringLiteral("Noto Serif CJK"), QStringLiteral("Noto Sans CJK")};
    return 候選;
}

const QStringList& 楷體候選() {
    static const QStringList 候選{QStringLiteral("AR PL UKai TW"), QStringLiteral("AR PL UKai"),
                                  QStringLiteral("AR PL UKai TW MBE")};
    return 候選;
}

// Both answers are kept for the life of the process, so a font added later is not noticed once its
// name was asked for.
bool 已安裝(const QString& 名稱) {
    static QHash<QString, bool> 快取;
    auto it = 快取.constFind(名稱);
    if (it != 快取.constEnd()) return *it;
    const bool 有 = QFontDatabase::hasFamily(名稱);
    快取.insert(名稱, 有);
    return 有;
}

QString 第一個已安裝(const QStringList& 候選) {
    for (const QString& 名稱 : 候選) {
        if (已安裝(名稱)) return 名稱;
    }
    // With none installed the first candidate is still returned, so callers get a name and Qt
    // picks a substitute.
    return 候選.front();
}

QString 去除直書記號(const QString& 名稱) {
    QString 結果 = 名稱.trimmed();
    if (結果.startsWith(QLatin1Char('@'))) 結果.remove(0, 1);
    return 結果;
}

}  // namespace

bool 是直書字型(const QString& 字型名稱) { return 字型名稱.trimmed().startsWith(QLatin1Char('@')); }

QString 對應字型名稱(const QString& 字型名稱) {
    const QString 名稱 = 去除直書記號(字型名稱);
    // Used for comparing only, so the Latin entries below must be lower case: " @PMingLiU" becomes
    // "PMingLiU", then "pmingliu".
    const QString 小寫 = 名稱.toLower();
    static const QStringList 明體名稱{
        QStringLiteral("新細明體"),     QStringLiteral("細明體"), QStringLiteral("pmingliu"),
        QStringLiteral("mingliu"),      QStringLiteral("明體"),   QStringLiteral("細明體_hkscs"),
        QStringLiteral("新細明體-extb")};
    static const QStringList 楷體名稱{QStringLiteral("標楷體"), QStringLiteral("dfkai-sb"),
                                      QStringLiteral("標楷"), QStringLiteral("楷體")};
    if (名稱.isEmpty() || 明體名稱.contains(小寫)) return 第一個已安裝(明體候選());
    if (楷體名稱.contains(小寫)) return 第一個已安裝(楷體候選());
    if (已安裝(名稱)) return 名稱;
    return 第一個已安裝(明體候選());
}

QFont 對應字型(const QString& 字型名稱, double 點數, bool 粗體, bool 斜體) {
    QFont 字型(對應字型名稱(字型名稱));
    // Qt accepts only sizes above 0.
    字型.setPointSizeF(點數 > 0 ? 點數 : 10.0);
    字型.setBold(粗體);
    字型.setItalic(斜體);
    return 字型;
}
