#pragma once
// Column rules a form declares for its spreadsheet grid instead of writing
// them into the grid's events: typed letters upper-cased, an edit that starts
// from the cell's text, a Delete key that leaves the cell alone, look-up keys
// (F9, F12, ...) that fill the row from a pick-list, buttons that stand for a
// look-up key and follow the cursor's column, an entry cut to the column's
// length in Big5 bytes with a message, and the row gate that keeps the user
// out of a row below an unfilled one.
//
//   auto* 規則 = new 表格欄規則(*fml明細);        // a child of the grid
//   規則->設定列閘([this] { return 檢查上一列(*fml明細); },
//                 [this] { 警告訊息("前一列資料尚未輸入!", "警告", this); });
//   規則->設定欄(1, {.大寫 = true, .續寫 = true, .不可刪除 = true,
//                   .查詢鍵 = {{Qt::Key_F9, 挑客戶}, {Qt::Key_F12, 挑廠商}}});
//   規則->設定欄(4, {.位元組 = 20, .超長訊息 = "最多只可輸入20個字元!"});
//   規則->設定提示([this](const QString& 訊息) { 警告訊息(訊息, "訊息", this); });
//   規則->加入按鈕(cmd輔助, 1, Qt::Key_F9);
//
// Connect the rules before the form's own grid handlers: a key the rules
// discard reaches those handlers with its code 0.

#include <QMap>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QVector>
#include <functional>

#include "platform/grid/表格宣告.h"

class QAbstractButton;

// A look-up key's action: the row and the text standing in the cell (the
// entry while it is edited; the edit is abandoned first). True when it filled
// the row: the cursor then moves one column to the right.
using 查詢鍵動作 = std::function<bool(int 列, const QString& 文字)>;

struct 欄規則 {
    bool 大寫 = false;                  // typed letters become upper case
    bool 續寫 = false;                  // an edit starts with the cell's text
    bool 不可刪除 = false;              // Delete leaves the cell as it is
    QMap<int, 查詢鍵動作> 查詢鍵 = {};  // by Qt::Key, without modifiers
    // An entry longer than this many Big5 bytes is cut to its longest
    // leading part within them and 超長訊息 is shown (0: no limit).
    int 位元組 = 0;
    QString 超長訊息 = {};
};

class 表格欄規則 : public QObject {
  public:
    explicit 表格欄規則(試算表格& 表格);

    void 設定欄(int 欄, 欄規則 規則);

    // The row gate: while 可輸入 says false for the current row, every key
    // but the cursor keys (arrows, Tab, Page Up/Down, Home, End) and Esc in
    // an edit is swallowed, and a typed character (Enter and Backspace
    // included) calls 拒絕時, the form's message. Buttons keep their state
    // there.
    void 設定列閘(std::function<bool()> 可輸入, std::function<void()> 拒絕時);

    // How the rules show a message (an entry cut); without it they show none.
    void 設定提示(std::function<void(const QString& 訊息)> 提示);

    // A button standing for the look-up key of the column: enabled while the
    // cursor is in that column, elsewhere disabled and shown on a light grey
    // (#C0C0C0) background; a click gives the grid the focus and presses the
    // key in the current cell.
    void 加入按鈕(QAbstractButton* 按鈕, int 欄, int 鍵);

    // Presses a look-up key in the current cell; false when the column has
    // no such key, the gate is closed or the action filled nothing.
    bool 查詢(int 鍵);

    // The buttons by the current cell (also done on every cursor move the
    // user makes, and after a look-up moved the cursor).
    void 更新按鈕();

    static QColor 停用底色();

  private:
    struct 按鈕項 {
        QPointer<QAbstractButton> 按鈕;
        int 欄;
        int 鍵;
        QPalette 原色;
    };
    const 欄規則* 規則(int 欄) const;
    bool 閘開() const;

    試算表格& 表格_;
    QMap<int, 欄規則> 欄_;
    std::function<bool()> 可輸入_;
    std::function<void()> 拒絕時_;
    std::function<void(const QString&)> 提示_;
    QVector<按鈕項> 按鈕_;
};
