#pragma once
// The line grid of a slip form: the declaration of a grid column, whose
// options switch on the rules every slip's grid shares, and the phrase rows
// the unit column offers (see 單據表單.h for the map of the kit's headers).
// 單據表單 keeps the rules: 建立明細規則, 單號按下 and 依單號顯示 in
// 單據表單.cpp, 明細按鍵規則 in 單據表單_宣告步驟.cpp, the Esc of an edit
// (eventFilter) in 單據表單_宣告明細.cpp.
//
// The line grid's rules every slip shares, switched on by the declaration:
//   - a column with 位元組 takes longer entries, and at the end of the edit
//     the cell keeps the longest part within the limit and the user is told
//     "最多只可輸入N個字!" (title "訊息"); 明細已截取() tells the form's own
//     edit-end handler (connected after the kit's) to skip its look-ups;
//   - typing into a row below an empty one is refused with
//     "前一列資料尚未輸入!" (title "警告"), unless 檢查前一列 is off;
//   - a column with 片語類別 (the unit: "A-單位") offers a drop-down of the
//     cell's text and the category's phrases of m片語陣列 (read once with
//     取得所有片語資料) while it is the current cell; F9 there opens the
//     phrase pick-list (挑選片語) and the chosen phrase fills the cell and the
//     cursor moves right;
//   - F9 in a column with an F9 action runs it (only when the row above is
//     filled in);
//   - Esc while a cell is being edited only ends the edit (the leave
//     question waits for an Esc outside an edit);
//   - a header field with 解鎖詢問 (the number: "確定修改銷貨單號?") is
//     locked in 修改 until a mouse button pressed in it is answered Yes with
//     可修改單號() true; then m單號可修改 is set; every display locks it again;
//   - 依單號顯示 (a list row, a quick find, a slip named elsewhere) asks
//     開啟拒絕 first: a refused slip is not shown, the refusal said under
//     "警告".

#include <QString>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/grid/試算表格.h"

// One column of the line grid.
struct 明細欄位 {
    QString 標題;
    double 寬 = 8;      // characters of the grid's font
    QString 格式 = {};  // display format ("0.0000", "#,##0")
    int 位元組 = 0;     // longest entry in Big5 bytes (0: no limit)
    bool 隱藏 = false;
    bool 鎖定 = false;
    Qt::Alignment 對齊 = Qt::AlignLeft | Qt::AlignVCenter;
    按鍵過濾函式 過濾 = {};
    // An entry is rounded to the format's decimals (halves away from zero)
    // and kept as plain number text.
    bool 捨入 = false;
    // An entry already in the column (the row's own included) is refused
    // with this message (title "警告") and the cell keeps what it held.
    QString 重複訊息 = {};
    // The phrase category whose phrases the column offers (drop-down, F9).
    QString 片語類別 = {};
    // F9 in the column (a pick-list), run with the current row.
    std::function<void(int 列)> F9 = {};
    // An edit of the cell starts from the text it holds (not empty).
    bool 續寫 = false;
    // Delete on the cell outside an edit clears it only while this says so
    // (run with the current row; unset: always).
    std::function<bool(int 列)> 可清除 = {};
    // With 空白Enter停留: Enter on the empty cell of an open grid cancels the
    // edit and runs this with the current row (a pick-list).
    std::function<void(int 列)> 空白Enter = {};
    // The message of an entry cut to 位元組 ("": "最多只可輸入N個字!").
    QString 超長訊息 = {};
    // An entry rounded to this many decimals (halves away from zero) and
    // written as plain number text before the form's own handlers (-1: as
    // typed), whatever the column's format.
    int 小數位 = -1;
    // A look-up of the entry (the product of a code) that fills its row:
    // false cancels the edit, and once it has ended 找不到 runs with the text
    // (a pick-list); when that is false too, the cell is edited again with
    // the text.
    std::function<bool(int 列, const QString& 文字)> 查找 = {};
    std::function<bool(const QString& 文字)> 找不到 = {};
    // Delete on the cell outside an edit (where 可清除 lets it) empties these
    // columns of the row together (a code and its name), then
    // 明細已變更(列, 欄) runs; the key goes no further.
    QVector<int> 連同清除 = {};
    // With 小數位 and 位元組: the entry is rounded first and the rounded text
    // cut (the length still measured on what was typed), so "00000000012"
    // keeps "12" and is said too long (false: cut first, as typed).
    bool 捨入後截取 = false;
    // 找不到 with the row the entry was typed in (the cursor may have moved on
    // since); used instead of 找不到 when set.
    std::function<bool(int 列, const QString& 文字)> 列找不到 = {};
    // 查找 runs once the entry is stored, an empty one too, instead of inside
    // the edit: 查找 true, or 找不到 true (a choice from the pick-list), goes
    // on to 明細已輸入; else the cell gets back the text it held (written as
    // the screen is filled) and 明細已輸入 does not run (false: as above).
    bool 輸入後查找 = false;
    // With 輸入後查找: a look-up that tells a failed read (none: it said why;
    // no pick-list opens) from nothing found (false), run instead of 查找;
    // with 先還原 the cell gets back its text before 找不到 runs (the picked
    // rows follow the lines as they were); 未取 runs with the row when the
    // entry was not taken (the form's totals again).
    std::function<std::optional<bool>(int 列, const QString& 文字)> 可失敗查找 = {};
    bool 先還原 = false;
    std::function<void(int 列)> 未取 = {};
};

// One row of the phrase table 片語資料: 代號, 類別, 內容, 備註 (trimmed).
struct 片語 {
    QString 代號, 類別, 內容, 備註;
};
