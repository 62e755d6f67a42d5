#pragma once
// The procedures the forms use on their spreadsheet grids: set them up, clear
// them, copy them to and from arrays, delete a line, decide whether a new
// line may be started, search them, offer a drop-down list of phrases in a
// cell, keep the line counter and the buttons that follow it, and move the
// highlight bar of the rights grid. And the set-up every list grid gets: the
// session's grid colours and the mouse-wheel hook.
//
// Arrays: a record array is the rows of a query as 資料集::全部列() hands them
// out, [record][field]; a grid array is [sheet row - 1][sheet column - 1].
// Rows and columns of the sheet count from 1.

#include <QString>
#include <QVariant>
#include <QVector>

#include "platform/grid/表格宣告.h"

class QAction;
class QWidget;
class 資料集;

using 表格陣列 = QVector<QVector<QVariant>>;

// Gives every row of the grid the height, in twips.
void 設定表格格式(int 高度, 試算表格& 表格);

// The used cells (rows 1 to the last used row, columns 1 to the column count)
// as a grid array; an empty grid gives one row of one empty element.
表格陣列 表格轉陣列(試算表格& 表格);

// Writes the records as text into the rows from the grid's row count on
// (one record: a line appended at the row count). Nothing is trimmed.
void 陣列轉表格(試算表格& 表格, const 表格陣列& 記錄);

// Writes the records, as text trimmed of blanks, from cell (1, 1) on.
void 陣列填入表格(試算表格& 表格, const 表格陣列& 記錄);
void 陣列填入表格(試算表格& 表格, const 資料集& 結果);

// Deletes the row (0 or less: the current row); the rows below move up.
void 刪除表格列(試算表格& 表格, int 列 = 0);

// Empties the sheet (values and cell styles) and returns to cell (1, 1).
void 清除表格(試算表格& 表格);

// True when a new line may be entered on the current row: it is row 1, or the
// row above holds a non-blank cell.
bool 檢查上一列(試算表格& 表格);

// True when the text stands in column 1 of the used rows.
bool 表格搜尋(const QString& 文字, 試算表格& 表格);

// Fills the grid's drop-down list object with the active cell's text and the
// phrases of the category (field 1 of a phrase record the category, field 2
// the phrase), creating the object (named as the grid) when 物件 is 0 or no
// longer there. Returns the object's id; the list stays hidden.
int 建立下拉選單(const QString& 類別, 試算表格& 表格, int 物件, const 表格陣列& 片語);

// Shows the list object over the active cell, opening downwards, with the
// entry equal to the cell's text selected. Nothing on a row above 16350.
void 建立印刷選單(int 物件, 試算表格& 表格);

// Adds 1 to the line counter when it is below the current row.
void 更新列數(int& 列數, 試算表格& 表格);

// Enables the button exactly when the line counter reaches the current row.
void 設定按鈕狀態(int 列數, 試算表格& 表格, QWidget* 按鈕);
void 設定按鈕狀態(int 列數, 試算表格& 表格, QAction* 按鈕);

// Enables the button exactly when 檢查上一列 is true.
void 設定新增鈕(QWidget* 按鈕, 試算表格& 表格);
void 設定新增鈕(QAction* 按鈕, 試算表格& 表格);

// Returns the previous row (0: row 1) to the plain look and gives the current
// row the highlighted look, then makes column 2 of that row the active cell.
void 設定權限表格(int 前一列, 試算表格& 表格);

// The session's grid colours g表格顏色1 to g表格顏色7 on a list grid.
void 套用表格顏色(清單表格& 表格);

// The mouse-wheel hook (the grid itself scrolls by the wheel while it has the
// focus): while the grid has the focus, g滾輪表格 is the grid; it is cleared
// when the grid loses the focus or goes away.
void 掛上滾輪處理(清單表格& 表格);

// What every list form does with its list grid when it loads: the colours
// and the wheel hook.
void 設定清單表格(清單表格& 表格);
