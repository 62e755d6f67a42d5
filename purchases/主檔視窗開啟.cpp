/*
 * Hands a record code to a window through the session, keeping it there only when this call opened
 * a new window.
 */
#include "purchases/主檔視窗開啟.h"

#include "core/工作階段.h"
#include "menu/功能表單登錄.h"
#include "menu/註冊表單開啟.h"

QWidget* 開啟主檔視窗(const QString& 表單名稱, const QString& 功能, const QString& 代號,
                      QWidget* 父視窗) {
    // Asked before the opening call, since afterwards a new window would count as open too.
    const bool 已開啟 = 主選單::開啟中功能表單(表單名稱) != nullptr;
    g().g顯示代號 = 代號.trimmed();
    QWidget* w = 開啟註冊表單(表單名稱, 功能, 父視窗);
    if (!w || 已開啟) g().g顯示代號.clear();
    return w;
}
