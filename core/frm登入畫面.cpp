#include "core/frm登入畫面.h"

// Client area 11910 x 8250 twips.
frm登入畫面::frm登入畫面()
    : 登入畫面(QStringLiteral("frm登入畫面"), 794.0 / 1018.0, QSize(794, 550)) {}
