#include "platform/forms/單據步驟.h"

#include <QWidget>

#include "platform/forms/訊息.h"

bool 通過檢查(const QVector<欄位檢查>& 檢查表, QWidget* 父視窗) {
    for (const auto& c : 檢查表) {
        if (!c.失敗) continue;
        顯示訊息(c.訊息, 訊息按鈕::確定, c.嚴重 ? 訊息圖示::錯誤 : 訊息圖示::驚嘆,
                 QStringLiteral("錯誤"), 父視窗);
        if (c.焦點) c.焦點->setFocus();
        return false;
    }
    return true;
}

void 顯示單據失敗(const QString& 訊息, const QString& 標題, QWidget* 父視窗) {
    if (標題 == QStringLiteral("警告"))
        警告訊息(訊息, 標題, 父視窗);
    else
        錯誤訊息(訊息, 標題, 父視窗);
}
