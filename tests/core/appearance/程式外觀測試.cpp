// The look applied before the first window.

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QtTest>

#include "core/程式外觀.h"
#include "platform/reporting/字型對應.h"

class AppearanceTest : public QObject {
    Q_OBJECT
private slots:
    void mingFaceForEveryWindow() {
        // The font is set on the application, so a widget created afterwards inherits it without
        // any setting of its own. The expected name goes through the same font mapping, because
        // the face may be substituted on this machine.
        套用程式外觀(*qApp);
        QCOMPARE(QApplication::font().family(), 對應字型名稱(QStringLiteral("新細明體")));
        QWidget w;
        QCOMPARE(w.font().family(), 對應字型名稱(QStringLiteral("新細明體")));
    }

    void standardButtonsInTraditionalChinese() {
        const QString 檔 = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_zh_TW.qm");
        if (!QFileInfo::exists(檔)) QSKIP("Qt's Traditional-Chinese translation is not installed");
        套用程式外觀(*qApp);
        // Qt looks up its standard button captions in the QPlatformTheme context.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    }
};

QTEST_MAIN(AppearanceTest)
#include "程式外觀測試.moc"
