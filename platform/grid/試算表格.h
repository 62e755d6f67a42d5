#pragma once
// The spreadsheet grid of the slip forms, the rights grid and the list forms
// that edit in place. One sheet of cells with 1-based rows and columns; the
// columns carry a heading text (by which the handlers find them), a display
// format, a hidden and a locked flag, a text limit in Big5 bytes and a key
// filter. The grid holds no business rules: the forms act on its events.
//
// Events (表格事件 members, connected with 連接; the event objects are passed
// by reference, so a handler can change them):
//   按下鍵   every key pressed on the grid or in its cell editor, first
//            (but an Esc the grid holds, see 持有Esc); setting 按鍵 to 0
//            discards the key.
//   按鍵     a typed character (also Backspace 8, Enter 13 and, while
//            editing, Esc 27) after the column's key filter; the handler may
//            change the code or set it to 0 to discard the key.
//   編輯開始 before a cell goes into editing; 文字 is the text the editor
//            starts with (empty when the edit starts by typing, the typed
//            character then follows it; the cell's text for F2 and a
//            double-click); 取消 keeps the cell out of editing.
//   編輯結束 when an edit ends (Enter, Tab, arrow up/down, a click elsewhere,
//            the focus leaving the grid, 完成編輯()); 文字 is the entry and
//            may be rewritten; 取消 throws the entry away and the cell keeps
//            what it held. When the handler writes the edited cell itself,
//            what it wrote stays and the entry is not stored.
//   內容變更 after the contents of cells changed, by the user or by code.
//            Changes made while another event of this grid is being handled
//            are reported once, after that handler returns; changes made by a
//            內容變更 handler itself are not reported again.
//   點選, 雙擊  a click or double-click on a cell.
//   選取變更 the active cell was moved by the user (mouse, keys, Enter
//            moving on); moves made by code are not reported.
//   下拉選單變更 the user picked an entry of a drop-down list object.
//
// Keyboard: Enter ends an edit and moves on to the next visible column, at the
// end of a row to the first visible column of the next row; Tab and
// Shift+Tab move right and left; F2 and a double-click edit the cell with its
// text; Delete empties the active cell; Esc abandons an edit or closes an
// open list object, and only that (see 持有Esc).

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>

#include "platform/grid/表格事件.h"
#include "platform/grid/表格宣告.h"

class 試算表格模型;
class 試算表格編輯框;

struct 編輯開始事件 {
    int 列;
    int 欄;
    QString 文字;
    bool 取消 = false;
};

struct 編輯結束事件 {
    int 列;
    int 欄;
    QString 文字;
    bool 取消 = false;
};

struct 按鍵事件 {
    int 按鍵;  // character code; 0 discards the key
};

struct 按下鍵事件 {
    int 按鍵;  // Qt::Key; 0 discards the key
    Qt::KeyboardModifiers 修飾鍵;
};

// A column's key filter: takes the character code typed (also 8 for
// Backspace and 13 for Enter) and returns the code to keep, 0 to discard.
using 按鍵過濾函式 = std::function<int(int 按鍵)>;

enum class 框線樣式 { 無, 髮線, 細線, 粗線 };

struct 框線 {
    框線樣式 樣式 = 框線樣式::無;
    QColor 顏色 = Qt::black;
    bool operator==(const 框線&) const = default;
};

// The look of one cell. An unset part leaves the cell's current part as it
// is when the style is applied (套用樣式); an invalid 填色 means no fill.
struct 儲存格樣式 {
    std::optional<QColor> 填色;
    std::optional<QFont> 字型;
    std::optional<QColor> 文字色;
    std::optional<框線> 左框, 右框, 上框, 下框;

    void 合併(const 儲存格樣式& 變更);
    bool 空的() const;
};

// The meta-object compiler takes ASCII class names only: the widget classes
// carry an ASCII name and the program uses them by their aliases 試算表格 and
// 試算表格下拉選單 (findChild<試算表格*> works as for any widget).

// A drop-down list object of the sheet: a list of entries shown over a cell.
// The form fills it, places it (試算表格::放置下拉選單) and reads the entry the
// user picked when 下拉選單變更 arrives. Return (or Enter) in its open list
// takes the entry as a click does, and then the grid has the key as it has
// it on the cell: the cursor moves on as from every other cell.
class TfSpreadsheetDropDown : public QComboBox {
    Q_OBJECT
  public:
    TfSpreadsheetDropDown(int 識別碼, QWidget* parent);
    int 識別碼() const { return 識別碼_; }

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    int 識別碼_;
};

class TfSpreadsheetGrid : public QTableView {
    Q_OBJECT
  public:
    explicit TfSpreadsheetGrid(QWidget* parent = nullptr);
    ~TfSpreadsheetGrid() override;

    // --- Sheet size -------------------------------------------------------
    int 列數() const;         // rows of the sheet (16384 at first)
    void 設定列數(int 列數);  // fewer rows drop the cells below
    int 欄數() const;
    void 設定欄數(int 欄數);
    int 最後使用列() const;  // last row holding a value, 0 when none

    // --- Columns ------------------------------------------------------------
    // Sets the column count and the headings in one go.
    void 設定欄標題(const QStringList& 標題);
    void 設定欄標題(int 欄, const QString& 標題);
    QString 欄標題(int 欄) const;
    int 尋找欄(const QString& 標題) const;  // 0 when no column has that heading
    void 設定欄隱藏(int 欄, bool 隱藏);
    bool 欄隱藏(int 欄) const;
    // The width set is the column's least width: a cell whose text (through
    // the column's format, in the cell's font) is wider widens the column so
    // that the text shows whole, and the column goes back to the width set
    // once no text needs more. A column set to 0 pixels stays shut.
    void 設定欄寬(int 欄, int 像素);
    int 欄寬(int 欄) const;
    // The width a cell's text needs to show whole, its margins included.
    int 儲存格所需寬(int 列, int 欄) const;
    // Width in characters of the grid's font (the width of "0").
    void 設定欄寬字元(int 欄, double 字元數);
    // Width in twips (1440 a logical inch).
    void 設定欄寬Twips(int 欄, int twips);
    void 設定欄格式(int 欄, const QString& 格式);
    QString 欄格式(int 欄) const;
    void 設定欄對齊(int 欄, Qt::Alignment 對齊);
    void 設定欄鎖定(int 欄, bool 鎖定);
    bool 欄鎖定(int 欄) const;
    // Longest entry the cell editor takes in the column, in Big5 bytes (0 = no
    // limit). Typing beyond it is refused, a longer paste is refused whole.
    void 設定欄位元組上限(int 欄, int 位元組數);
    int 欄位元組上限(int 欄) const;
    void 設定欄按鍵過濾(int 欄, 按鍵過濾函式 過濾);
    // A column of numbers (also every column with a number format): an entry
    // is read with its full-width digits, sign, separator and point as ASCII
    // and without blanks around (U+3000 too) and thousands separators
    // ("１，２００" is "1200") before 編輯結束 sees it; an entry that is not a
    // number then is refused with "「標題」欄位必須輸入數字!" (title "警告"),
    // the cell keeping what it held. An empty entry empties the cell.
    void 設定欄數字(int 欄, bool 數字);
    bool 欄數字(int 欄) const;

    // --- Locks and input --------------------------------------------------
    // Cell locks override the column's; 清除儲存格鎖定 returns to the column's.
    void 設定儲存格鎖定(int 列, int 欄, bool 鎖定);
    void 清除儲存格鎖定(int 列, int 欄);
    bool 儲存格鎖定(int 列, int 欄) const;  // the lock in force
    // Whether the user may edit at all (the form's modes switch it).
    void 設定可輸入(bool 可輸入);
    bool 可輸入() const { return 可輸入_; }
    bool 可編輯(int 列, int 欄) const;

    // --- Rows ---------------------------------------------------------------
    void 設定列高(int 像素);
    int 列高() const;
    void 設定列高Twips(int twips);
    // Inserts empty rows before 列; the rows from 列 on move down (the row
    // count grows when cells would otherwise fall off the sheet).
    void 插入列(int 列, int 數量 = 1);
    // Deletes rows; the rows below move up; the row count stays.
    void 刪除列(int 列, int 數量 = 1);

    // --- Cells ----------------------------------------------------------------
    // A cell holds a text, a number or nothing. A text written into a column
    // with a number format is stored as a number when it reads as one.
    QString 文字(int 列, int 欄) const;  // as shown, through the column's format
    QVariant 值(int 列, int 欄) const;   // QString, double, or invalid when empty
    double 數值(int 列, int 欄) const;   // a number, a text that reads as one, else 0
    void 設定文字(int 列, int 欄, const QString& 文字);
    void 設定數值(int 列, int 欄, double 值);
    void 設定值(int 列, int 欄, const QVariant& 值);
    // Empties the cells of the block; with 含樣式 also their styles and locks.
    void 清除範圍(int 列1, int 欄1, int 列2, int 欄2, bool 含樣式 = true);

    // The block as a grid array: [row - 列1][column - 欄1], values as 值().
    QVector<QVector<QVariant>> 取得範圍(int 列1, int 欄1, int 列2, int 欄2) const;
    // Writes a grid array with its first element at (列, 欄); values only, the
    // cells keep their styles; the row count grows to take every row.
    void 設定範圍(int 列, int 欄, const QVector<QVector<QVariant>>& 陣列);

    // First row from 起列 to 迄列 whose cell in the column equals the text
    // (the whole cell, letter case ignored; a number cell matches a number
    // text that the column's format shows the same); 0 when none.
    int 搜尋(const QString& 文字, int 欄, int 起列, int 迄列) const;

    // --- Active cell ----------------------------------------------------------
    int 目前列() const;  // 0 on a sheet without cells
    int 目前欄() const;
    void 設定作用中儲存格(int 列, int 欄);
    // The active cell's text; while that cell is edited, the entry as typed so
    // far (what a key handler judges). Setting it while the cell is edited
    // sets the entry as well, so the end of the edit keeps it.
    QString 作用中文字() const;
    void 設定作用中文字(const QString& 文字);
    // Scrolls so that the cell is in view.
    void 捲動至(int 列, int 欄);

    // --- Editing ----------------------------------------------------------------
    bool 編輯中() const { return 編輯中_; }
    QString 編輯文字() const;
    // Starts editing the active cell with its text (as F2); false when the cell
    // cannot be edited or the 編輯開始 handler cancelled.
    bool 開始編輯();
    // Ends a running edit as the user would (編輯結束 runs), without moving;
    // false when the entry was refused as no number (a column of numbers).
    bool 完成編輯();
    // Abandons a running edit; the cell keeps what it held.
    void 取消編輯();
    QLineEdit* 編輯框() const;

    // --- Styles -------------------------------------------------------------------
    void 套用樣式(int 列1, int 欄1, int 列2, int 欄2, const 儲存格樣式& 樣式);
    儲存格樣式 樣式(int 列, int 欄) const;
    // Repainting off and on around many changes.
    void 設定重繪(bool 重繪);

    // --- Drop-down list objects -----------------------------------------------
    // Creates a hidden list object carrying the name; returns its id (> 0).
    int 建立下拉選單物件(const QString& 名稱);
    試算表格下拉選單* 下拉選單物件(int 識別碼) const;
    int 尋找下拉選單物件(const QString& 名稱) const;  // 0 when none
    // Puts the list over the cell (列, 欄), as wide as the columns 欄 to 到欄,
    // its list opening downwards with room for 可見項目數 entries.
    void 放置下拉選單(int 識別碼, int 列, int 欄, int 到欄, int 可見項目數);
    void 隱藏下拉選單();
    // Whether a list object is shown over a cell.
    bool 下拉選單開啟() const;

    // --- Esc ------------------------------------------------------------------
    // Esc belongs to the grid while a cell is edited or a list is open: it
    // abandons the edit or closes the list, and nothing else. Such an Esc is
    // not reported through 按下鍵, no shortcut of the window takes it, and the
    // window's key previews leave it alone (they ask 由表格處理Esc first).
    bool 持有Esc() const { return 編輯中_ || 下拉選單開啟(); }
    // True when 接收者 (a key's receiver) is a grid that holds Esc, or its
    // cell editor or one of its list objects.
    static bool 由表格處理Esc(const QObject* 接收者);

    // Changes made inside the scope are reported by one 內容變更 at its end.
    class 批次 {
      public:
        explicit 批次(TfSpreadsheetGrid& 表格);
        ~批次();
        批次(const 批次&) = delete;
        批次& operator=(const 批次&) = delete;

      private:
        TfSpreadsheetGrid& 表格_;
    };

    // --- Events -------------------------------------------------------------------
    表格事件<按下鍵事件&> 按下鍵;
    表格事件<按鍵事件&> 按鍵;
    表格事件<編輯開始事件&> 編輯開始;
    表格事件<編輯結束事件&> 編輯結束;
    表格事件<> 內容變更;
    表格事件<int, int> 點選;  // row, column
    表格事件<int, int> 雙擊;
    表格事件<> 選取變更;
    表格事件<int> 下拉選單變更;  // the list object's id

  protected:
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void currentChanged(const QModelIndex& 目前, const QModelIndex& 先前) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void resizeEvent(QResizeEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    friend class 試算表格模型;
    friend class 試算表格編輯框;
    enum class 移動 { 不動, 下一格, 右, 左, 上, 下 };

    bool 處理按鍵(QKeyEvent* e);
    // An Esc shortcut check the grid claims (the override accepted).
    bool 是表格的Esc(QEvent* e);
    bool 編輯框已有(QEvent* e);
    void 轉給編輯框(QEvent* e);
    bool 編輯作用中儲存格() const;
    bool 拆除中_ = false;
    int 過濾字元(int 字元);
    bool 開始編輯程序(const QString& 首字, bool 帶原文);
    bool 結束編輯程序(移動 方式);
    void 移動作用中儲存格(移動 方式);
    void 使用者移至(int 列, int 欄);
    void 放置編輯框();
    void 重新放置下拉選單();
    QString 編輯用文字(int 列, int 欄) const;
    QVariant 存放值(int 欄, const QVariant& 值) const;
    void 寫入(int 列, int 欄, const QVariant& 值);
    void 標記變更();
    void 發出變更();
    template <typename F>
    void 處理事件(F&& 動作);
    void 確保目前儲存格();
    // Widens the columns 欄1 to 欄2 to the texts of the rows 列1 to 列2 at
    // once; a full pass afterwards takes each column back to what its
    // texts need (never below the width set).
    void 放寬欄(int 列1, int 欄1, int 列2, int 欄2);
    void 重算欄寬();
    bool 重算待辦_ = false;
    QString 過濾字串(const QString& 字串);

    試算表格模型* 模型_;
    試算表格編輯框* 編輯框_;
    bool 可輸入_ = true;
    bool 編輯中_ = false;
    bool 結束中_ = false;
    // The key or input event the editor last had and did not take: coming
    // up to the grid as the editor's parent, it goes on to the grid's
    // parents instead of back to the editor.
    const QEvent* 編輯框未收_ = nullptr;
    int 編輯列_ = 0, 編輯欄_ = 0;
    int 程式移動_ = 0;  // > 0 while code moves the active cell
    int 處理深度_ = 0;
    int 批次深度_ = 0;
    bool 變更待發_ = false;
    bool 通知中_ = false;
    int 監看列_ = 0, 監看欄_ = 0;
    bool 監看已寫入_ = false;
    struct 下拉位置 {
        int 列 = 0, 欄 = 0, 到欄 = 0;
    };
    QMap<int, QPointer<試算表格下拉選單>> 下拉選單_;
    QMap<int, 下拉位置> 下拉位置_;
    int 下一識別碼_ = 1;
};
