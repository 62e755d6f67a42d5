#include <QApplication>

#include "core/啟動程序.h"
#include "core/工作階段.h"
#include "core/程式外觀.h"
#include "core/登入畫面.h"
#include "menu/主選單.h"
#include "platform/forms/程式應用.h"
#include "platform/forms/訊息.h"
#include "platform/spreadsheet/Excel活頁簿.h"

int main(int argc, char** argv) {
    程式應用 app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyforge"));
    套用程式外觀(app);
    登入畫面::設定主選單開啟器([] { return 主選單::顯示主選單(); });
    // An export that had to cut a text too long for a cell says which cells.
    設定匯出提醒([](const QString& 訊息) { 提示訊息(訊息, QStringLiteral("轉Excel")); });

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
