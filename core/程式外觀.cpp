#include "core/程式外觀.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/reporting/字型對應.h"

void 套用程式外觀(QApplication& 程式) {
    // Without the translation package the standard dialogs stay in English;
    // nothing else depends on it.
    auto* 翻譯 = new QTranslator(&程式);
    if (翻譯->load(QStringLiteral("qtbase_zh_TW"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(翻譯);
    else
        delete 翻譯;
    // The forms' face: without it a desktop in another language draws the
    // Traditional characters with simplified or Japanese glyph forms.
    QApplication::setFont(對應字型(QStringLiteral("新細明體"), 9));
}
