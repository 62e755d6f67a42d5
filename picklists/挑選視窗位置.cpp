#include "picklists/挑選視窗位置.h"

std::optional<QPoint> 挑選視窗固定位置(位置規則 規則, int 螢幕寬度像素, int 表單數, int 門檻,
                                       int 視窗寬度twips) {
    if (表單數 <= 門檻) return std::nullopt;
    if (規則 == 位置規則::依螢幕寬度 && 螢幕寬度像素 >= 1024)
        return QPoint(15258 - 視窗寬度twips, 1350);
    return QPoint(11858 - 視窗寬度twips, 1150);
}
