#pragma once
// Exports that lay a sheet out as printable pages without page breaks: every
// page is a block of rows at a fixed pitch (41 rows: the heading, the lines
// and the footer, the rest left empty), so page k (from 1) begins at row
// pitch × (k - 1) + 1. Such sheets print on A4 with 1 cm margins and no
// header or footer margin.

#include "platform/spreadsheet/Excel活頁簿.h"

inline constexpr int Excel頁區塊列數 = 41;

inline constexpr int 頁區塊首列(int 頁次, int 區塊列數 = Excel頁區塊列數) {
    return 區塊列數 * (頁次 - 1) + 1;
}

inline void 設定頁區塊版面(Excel工作表& 表) {
    auto& 版 = 表.版面();
    版.紙張 = 9;
    版.設定邊界公分(1, 1, 1, 1);
    版.頁首邊界 = 0;
    版.頁尾邊界 = 0;
}
