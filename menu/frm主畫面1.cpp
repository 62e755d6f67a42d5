/*
 * Supplies the wide menu's positions to the shared base class, leaving the module button and
 * caption sizes at whatever the layout structure starts with.
 */
#include "menu/frm主畫面1.h"

namespace {
主選單::主畫面版面 版面() {
    主選單::主畫面版面 v;
    v.背景 = QSize(15255, 9765);
    v.左欄 = 1335;
    v.右欄 = 12915;
    const int 列[4] = {540, 2980, 5420, 7860};
    for (int i = 0; i < 4; ++i) v.列頂[i] = 列[i];
    v.產品管理頂 = 0;
    v.主面板 = QRect(3600, 420, 7995, 8955);
    v.按鈕左 = 2340;
    v.按鈕頂 = 540;
    v.按鈕間距 = 900;
    v.離開頂 = 7740;
    v.狀態列欄7寬 = 10936;
    return v;
}
}  // namespace

frm主畫面1::frm主畫面1(QWidget* parent)
    : 主畫面基底(QStringLiteral("frm主畫面1"), 版面(), parent) {}
