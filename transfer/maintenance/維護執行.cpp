#include "transfer/maintenance/維護執行.h"

#include <QApplication>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/安全執行.h"

bool 確認其他電腦(QWidget* 父, const QString& 錯誤標題) {
    QStringList 其他;
    try {
        其他 = 維護::其他工作階段(g().g連線字串, 登入識別());
    } catch (const 資料庫錯誤& e) {
        顯示訊息(e.訊息(), 訊息按鈕::確定, 訊息圖示::錯誤, 錯誤標題, 父);
        return false;
    }
    if (其他.isEmpty()) return true;
    return 顯示訊息(維護::其他工作階段問題(其他), 訊息按鈕::是否, 訊息圖示::詢問,
                    QStringLiteral("詢問"), 父, 1) == 訊息回答::是;
}

bool 執行維護作業(QWidget* 父, const QString& 種類, const QString& 錯誤標題,
                  const std::function<void(資料庫連線&)>& 作業) {
    if (!確認其他電腦(父, 錯誤標題)) return false;
    維護::安全執行結果 r;
    {
        忙碌游標 忙;
        QApplication::processEvents();
        r = 維護::安全執行(g().g連線字串, g().g程式資料夾, 種類, 作業);
    }
    if (!r.成功) 顯示訊息(r.訊息, 訊息按鈕::確定, 訊息圖示::錯誤, 錯誤標題, 父);
    return r.成功;
}
