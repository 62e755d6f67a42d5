#pragma once
// The date boxes of the forms: 補零日期字串 (core/通用工具.h) on a box.

class QLineEdit;

// Pads the box's text as 補零日期字串 does (width 0 or less means 7) and sets
// it back only when it changed; no box, nothing happens.
void 補零日期欄位(QLineEdit* 欄位, int 寬度 = 0);
// The box padded so (補零日期欄位 with 寬度) whenever the focus leaves it: a
// billing month of 4 digits gets its leading zero as it is left, not only
// at the save.
void 離開時補零(QLineEdit* 欄位, int 寬度 = 0);
