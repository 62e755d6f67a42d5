#pragma once
// A check of a form's entry made without widgets: it names the box the focus
// goes to by its objectName, so that a slip's logic can decide what the form
// says (the slip kit turns it into the save's check, 單據表單::命名檢查表).

#include <QString>

struct 命名檢查 {
    bool 失敗 = false;
    QString 訊息;
    bool 嚴重 = true;   // critical icon; false: exclamation
    QString 焦點 = {};  // objectName of the box ("" none)
    bool 全選 = false;  // the focused box's text selected
    QString 標題 = {};  // "" : "錯誤"
};
