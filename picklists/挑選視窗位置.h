#pragma once
// Where a pick-list or history window opens: centred, and, once more forms
// than the rule allows are loaded (this window included), at a fixed place at
// the right of the screen. Twips at 15 to the pixel.

#include <QPoint>
#include <optional>

enum class 位置規則 {
    依螢幕寬度,  // below 1024 px: right edge at 11858, top 1150; else 15258, 1350
    固定窄版,    // 11858 and 1150 whatever the screen width
};

inline constexpr int 每像素twips = 15;

// The fixed top-left corner in twips, or nothing when the window stays
// centred (表單數 not above 門檻).
std::optional<QPoint> 挑選視窗固定位置(位置規則 規則, int 螢幕寬度像素, int 表單數, int 門檻,
                                       int 視窗寬度twips);
