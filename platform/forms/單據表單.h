#pragma once
// The slip form: the record form with a declared header (a card of fields)
// above a declared line grid, the slip state every slip form shares, and the
// slip's own record steps. A slip form (sales, purchase, quotation, stock)
// declares its header fields and grid columns and gives five hooks: the
// newest slip, a move from the slip shown, the display of a slip, a new
// slip's defaults, and its save and delete through its posting service (a
// service taking the slip's values, not widgets, run in one transaction;
// the form shows the one message that comes back).
//
//   單據表單 builds:  Toolbar1 (the record form's) + the slip's record buttons,
//                     pic基本資料 = header card (pic表頭) over the grid,
//                     the mode steps 新增 / 修改 / moves / 還原 with the
//                     slip's messages, the edited-since-display flag.
//
// The kit's headers (this one includes them all):
//   單據明細欄位.h        a grid column's declaration and the line grid's
//                        shared rules it switches on, the phrase rows;
//   單據表單宣告.h        what a slip form declares: header fields, save,
//                        display, delete and moves, side buttons, print
//                        panel, cost panel, typed totals, the buttons beside
//                        the grid, look-up boxes;
//   單據表單類別.h        the form class: slip state, set-up, hooks, shared
//                        steps, the declared steps (單據表單.cpp,
//                        單據表單_宣告步驟.cpp, 單據表單_宣告儲存.cpp), and in
//                        單據表單類別_附加.inc the steps added for one form or
//                        another, each naming its source file;
//   單據表單輔助.h        the helpers beside the class, a section a step,
//                        each naming its source file.
//
// Moves run from the slip on the screen by the slip's own order (date, then
// number) through 移動單號, never through a list loaded earlier, so a slip
// added or deleted elsewhere does not break them.

#include "platform/forms/單據表單輔助.h"
