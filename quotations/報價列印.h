#pragma once
// The hand-off of quotation printing: the quotation form prints, previews
// and exports through the run that the quotation-printing subsystem
// registers here, passing what its print panel holds. This folder never
// depends on that subsystem; until it registers, the form says plainly that
// printing is not available yet.

#include <QString>
#include <functional>

class QWidget;

struct 報價列印要求 {
    bool 預覽 = false;
    QString 單號;  // one quotation (the toolbar's preview); "" for the panel's choice
    QString 種類;  // "" or "轉Excel"
    // The print panel: the range option (0 "列印單筆", 1 "列印全部", 2 "列印範圍"),
    // the number beside 列印單筆, the range, 不印備註 and the layout
    // (0 "報價單(13行)", 1 "報價單(10行)").
    int 範圍選項 = 0;
    QString 單筆單號, 起始單號, 結束單號;
    bool 不印備註 = false;
    int 報表 = 0;
};

namespace 報價列印 {

using 執行函式 = std::function<void(const 報價列印要求&, QWidget* 父視窗)>;

// Registers (or, with an empty function, removes) the run; answers true so
// that the call can initialise a static.
bool 註冊(執行函式 執行);
// The registered run, empty when none.
const 執行函式& 目前();

}  // namespace 報價列印
