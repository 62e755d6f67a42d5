#pragma once
// Exports that lay a sheet out as printable pages without page breaks: every
// page is a block of rows at a fixed pitch (41 rows: the heading, the lines
// and the footer, the rest left empty), so page k (from 1) begins at row
// pitch × (k - 1) + 1. Such sheets print on A4 with 1 cm margins and no
// header or footer margin.

#include <functional>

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

// The blocks of such a sheet (a statement per customer and month): a block
// starts on a new band at page 1 with its heading rows; its lines follow up
// to 末行列 of the band; a line beyond it, or a footer that does not fit in
// the band, continues the block on the next band, the heading written again
// with the page raised by one.
//
//   Excel區塊排版 排(7, 40, [&](int 首列, int 頁次) { 寫表頭(首列, 頁次); });
//   排.新區塊();                  // heading on rows 1-7
//   int r = 排.下一行();          // 8, 9, ... 40, then 49 (after 42-48)
//   int f = 排.表尾(4);           // the footer's first row
class Excel區塊排版 {
  public:
    Excel區塊排版(int 表頭列數, int 末行列, std::function<void(int 首列, int 頁次)> 寫表頭,
                  int 區塊列數 = Excel頁區塊列數)
        : 表頭列數_(表頭列數), 末行列_(末行列), 區塊列數_(區塊列數), 寫表頭_(std::move(寫表頭)) {}

    void 新區塊() {
        頁次_ = 0;
        換帶();
    }
    int 下一行() {
        if (目前_ + 1 > 末行列_) 換帶();
        return 絕對列(++目前_);
    }
    int 表尾(int 列數) {
        if (目前_ + 列數 > 區塊列數_) 換帶();
        const int 首 = 絕對列(目前_ + 1);
        目前_ += 列數;
        return 首;
    }
    int 頁次() const { return 頁次_; }

  private:
    void 換帶() {
        ++帶_;
        ++頁次_;
        寫表頭_(絕對列(1), 頁次_);
        目前_ = 表頭列數_;
    }
    int 絕對列(int 帶內列) const { return 區塊列數_ * 帶_ + 帶內列; }

    int 表頭列數_, 末行列_, 區塊列數_;
    std::function<void(int, int)> 寫表頭_;
    int 帶_ = -1;
    int 頁次_ = 0;
    int 目前_ = 0;
};
