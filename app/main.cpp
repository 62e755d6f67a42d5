#include <QApplication>
#include <QLabel>

#include "core/啟動程序.h"
#include "core/工作階段.h"
#include "core/登入畫面.h"
#ifdef TALLYFORGE_HAS_MENU
#include "menu/主選單.h"
#endif

namespace {

QWidget* 開啟主選單() {
#ifdef TALLYFORGE_HAS_MENU
    return 主選單::顯示主選單();
#else
    // Until the main menu exists: a plain window that names the user.
    auto* w = new QLabel(QStringLiteral("歡迎, %1").arg(g().g使用者));
    w->setObjectName(QStringLiteral("frm主畫面"));
    w->setWindowTitle(QStringLiteral("Tallyforge"));
    w->setAlignment(Qt::AlignCenter);
    w->setMinimumSize(480, 240);
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    return w;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyforge"));
    登入畫面::設定主選單開啟器(開啟主選單);

    啟動程序 啟動;
    switch (啟動.Main(QCoreApplication::applicationDirPath())) {
        case 啟動程序::結果::已有執行中程式:
            return 0;
        case 啟動程序::結果::無法啟動:
            return 1;
        case 啟動程序::結果::已顯示登入畫面:
            break;
    }
    return app.exec();
}
