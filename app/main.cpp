#include <QApplication>
#include <QLabel>

#include "版本.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel l(QStringLiteral("Tallyforge " TALLYFORGE_VERSION_TEXT));
    l.show();
    return app.exec();
}
