#pragma once
// Lines picked in a history window appended to a slip's grid: the rows come
// back as the window returns them (column 0 the tick "Ⅴ", column 1 the date,
// then the line's columns) and go in after the last saved line (m明細筆數).
// Each new line's 序 is the whole part of the highest 序 so far plus 1; its
// columns take the returned texts trimmed; its 成本 is 數量 × 成本價格
// rounded to whole units. Only the grid's cells are written: the totals
// follow through the grid's own change events, as after typing.

#include <QVariant>
#include <QVector>

class 單據表單;

struct 歷史帶入設定 {
    int 序欄 = 1;
    // The grid columns of returned columns 2, 3, 4, ... in order.
    QVector<int> 目標欄 = {};
    // Grid columns of the cost: 成本欄 = 數量欄 × 成本價欄 ("0").
    int 數量欄 = 4;
    int 成本價欄 = 8;
    int 成本欄 = 9;
    // Where the returned rows end: at the first row with an empty date
    // (column 1), or at the first row not ticked (column 0 other than "Ⅴ").
    enum class 結束 { 空白日期, 未勾選 };
    結束 結束於 = 結束::空白日期;
};

// Appends the rows (at most the grid's free rows); returns how many lines
// were added.
int 帶入歷史明細(單據表單& 表單, const QVector<QVector<QVariant>>& 列, const 歷史帶入設定& 設定);
