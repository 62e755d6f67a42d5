#include "core/frm登入畫面1.h"

// Client area 15270 x 10365 twips.
frm登入畫面1::frm登入畫面1() : 登入畫面(QStringLiteral("frm登入畫面1"), 1.0, QSize(1018, 691)) {}
