/*
 * Supplies the narrow menu's positions and sizes, which the shared base class turns into the
 * window.
 */
#include "menu/frm主畫面.h"

namespace {
主選單::主畫面版面 版面() {
    主選單::主畫面版面 v;
    v.背景 = QSize(11835, 7605);
    v.左欄 = 795;
    v.右欄 = 10035;
    const int 列[4] = {480, 2280, 4080, 5820};
    for (int i = 0; i < 4; ++i) v.列頂[i] = 列[i];
    v.產品管理頂 = 5880;
    v.主面板 = QRect(2520, 240, 6735, 7095);
    v.按鈕左 = 1800;
    v.按鈕頂 = 360;
    v.按鈕間距 = 720;
    v.離開頂 = 6120;
    v.狀態列欄7寬 = 4939;
    // The module buttons and their captions at this layout's scale.
    const double 比例 = 11835.0 / 15255.0;
    // 15255 is the wide layout's background width; the ratio of about 0.776 makes 945 into 733 and
    // 885 into 687.
    v.模組鈕寬 = qRound(945 * 比例);
    v.模組鈕高 = qRound(885 * 比例);
    v.標題距 = qRound(960 * 比例);
    v.標題高 = qRound(315 * 比例);
    return v;
}
}  // namespace

frm主畫面::frm主畫面(QWidget* parent) : 主畫面基底(QStringLiteral("frm主畫面"), 版面(), parent) {}
