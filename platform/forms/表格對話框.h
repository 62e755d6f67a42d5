#pragma once
// A modal dialog that edits one owner's list in a spreadsheet grid (a
// customer's prices or addresses, a vendor's products, a product's bands or
// components): rows 1 to the line count are the list, and only they are
// saved. A dialog declares its columns (heading, width, format, key rule,
// Big5 limit, Delete, F9), its buttons and its load and save; the kit lays out
// the grid and the buttons, loads the list on the first activation, runs the
// key rules ("前一列資料尚未輸入!" under a blank row), cuts an entry to its
// column's limit with its message, keeps the line count and the buttons that
// follow it, deletes a line, and saves on OK through the dialog's one write
// (the logic writes the whole list in one transaction; an error keeps the
// window open as edited). Enter moves on as Tab does in every control; Esc
// closes unsaved. A dialog whose load failed is read only: nothing can be
// typed or deleted, and OK closes it without writing.
//
// A window of its own that edits a whole table (the invoice periods) takes
// the toolbar frame instead of OK and Cancel (表格對話框宣告::工具列): Toolbar1
// with "離開" and "儲存", the five-panel status bar ("總筆數", the line count,
// an empty panel, "系統日期", today), F8 and "儲存" saving with the window
// left open, "離開" closing at once, Esc and the close box asking first.
// (No Q_OBJECT: moc takes no class names outside ASCII.)

#include <QDialog>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/grid/表格宣告.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class QCloseEvent;
class QKeyEvent;
class 資料庫錯誤;
struct 編輯結束事件;

// What may be typed into a column (Enter always passes unless dropped by the
// row check).
enum class 鍵規則 {
    任意,
    大寫,      // every key upper-cased
    空格大寫,  // upper-cased into an empty cell; a filled one takes only Enter
    整數,      // digits (按鍵過濾 kind 1)
    數字,      // digits and "." (kind 3)
    不可輸入,  // only Enter
};

// An entry longer than its column's limit: cut and taken, thrown away (the
// cell keeps what it held), or cut into the cell but not taken as a line.
enum class 超長處理 { 截入, 捨棄, 截入不計 };

// F2: edits the cell, is ignored, or edits only where typing is allowed.
enum class F2規則 { 可, 不可, 前一列 };

struct 表格欄 {
    QString 標題;
    double 寬 = 10;     // characters
    QString 格式 = {};  // display format ("0.000"); empty: as text
    Qt::Alignment 對齊 = Qt::AlignLeft | Qt::AlignVCenter;
    鍵規則 按鍵 = 鍵規則::任意;
    int 位元組 = 0;  // the entry's limit in Big5 bytes; 0: none
    QString 超長訊息 = QStringLiteral("最多只可輸入%1個字!");
    超長處理 超長 = 超長處理::截入;
    bool 隱藏 = false;
    bool 鎖定 = false;
    bool 續寫 = false;      // an edit starts from the cell's text
    bool 不可刪除 = false;  // the Delete key leaves the cell as it is
    // The Delete key on a row that may be typed into, before the cell is emptied.
    std::function<void(int 列)> 刪除時 = {};
    // F9 (and the help button, enabled in this column) on a row that may be
    // typed into.
    std::function<void(int 列)> F9 = {};
    // Whether the column's cell of the row takes typing (by the row's other
    // cells); false: only Enter, as 不可輸入. Empty: every row does.
    std::function<bool(int 列)> 可輸入列 = {};
};

struct 表格按鈕 {
    QString 名稱;  // objectName; empty: no such button
    QString 標題;
};

struct 表格對話框宣告 {
    QString 物件名稱 = {};
    QString 標題 = {};
    QVector<表格欄> 欄 = {};
    int 字級 = 0;  // 新細明體 at this size; 0: the default font
    int 寬 = 900, 高 = 520;
    表格按鈕 確定{QStringLiteral("scmd確定"), QStringLiteral("確 定")};
    表格按鈕 取消{QStringLiteral("scmd取消"), QStringLiteral("取 消")};
    表格按鈕 刪除{QStringLiteral("scmd刪除"), QStringLiteral("明細刪除")};
    表格按鈕 輔助 = {};  // e.g. {"scmd輔助", "輔助(F9)"}
    F2規則 F2 = F2規則::可;
    bool 外框 = false;  // the grid inside a raised frame SSFrame1
    QString 讀取錯誤標題 = QStringLiteral("顯示資料錯誤");
    QString 儲存錯誤標題 = QStringLiteral("儲存錯誤");
    // The toolbar frame (see above); 確定 and 取消 are then usually none.
    bool 工具列 = false;
    QString 離開標題 = QStringLiteral("離開");  // the "exit" button's caption
    // Asked (Yes, No) on Esc and on the close box, not on "離開"; No keeps
    // the window as it is. Empty: Esc closes unsaved.
    QString 離開詢問 = {};
    // Shown after a save from the toolbar or F8, under "資料儲存".
    QString 完畢訊息 = QStringLiteral("資料儲存完畢!");
};

// A dialog's key press: Enter (not pressed with Ctrl, Alt or Shift) moves the
// focus on as Tab does and presses no button; true when it was Enter.
// 表格對話框 does this; another dialog calls it from its keyPressEvent.
bool Enter移往下一欄(QWidget* 對話框, QKeyEvent* e);

class 表格對話框 : public QDialog {
  public:
    試算表格* fml明細 = nullptr;

    QToolBar* Toolbar1 = nullptr;      // with 工具列
    QStatusBar* StatusBar1 = nullptr;  // with 工具列
    // Status panel 1 to 5 (with 工具列), else nullptr.
    QLabel* 狀態面板(int 第幾) const;

    int 列數() const { return 列數_; }
    bool 唯讀() const { return 唯讀_; }
    // True while the grid holds changes not saved since the load.
    bool 已編輯() const { return 已編輯_; }
    // The load: the grid cleared and filled with 讀取's rows; a failed read
    // shows the error under the declared title and leaves the dialog read only.
    void 顯示資料();
    // The save: the edit ended, 可儲存, 寫入 the lines; an error is shown under
    // the declared title ("儲存錯誤") and gives false. A read-only dialog
    // writes nothing and gives true.
    bool 儲存資料();
    // Deletes the current line (nothing below the list).
    void 刪除明細();
    // F9 at the current cell: the column's F9 on a row that may be typed into.
    void 輔助();

  protected:
    explicit 表格對話框(QWidget* 父視窗 = nullptr);
    // Builds the grid, the buttons and the layout from the declaration.
    void 建立(const 表格對話框宣告& d);

    // The stored list, a row per line in column order; throws 資料庫錯誤.
    virtual QVector<QStringList> 讀取() = 0;
    // Writes the lines (rows 1 to the line count, every column's text) in
    // one transaction; throws 資料庫錯誤.
    virtual void 寫入(const QVector<QStringList>& 列) = 0;
    // Checks before the write (rights, lines); false after its message.
    virtual bool 可儲存() { return true; }
    // After the commit: the opener's flag or marker.
    virtual void 已儲存() {}
    // The save error's text (a duplicate key's own message).
    virtual QString 儲存錯誤文字(const 資料庫錯誤& e) const;
    // An entry within its column's limit: the form's own rules and look-ups.
    virtual void 明細已輸入(編輯結束事件&) {}
    // After the load and after a line was deleted.
    virtual void 明細已重排() {}
    // After the load of the first activation.
    virtual void 首次已載入() {}

    QPushButton* 按鈕(const QString& 名稱) const;
    // The row of buttons below the grid (the form adds its own).
    QBoxLayout* 按鈕列() const { return 按鈕列_; }
    QVBoxLayout* 版面() const { return 版面_; }
    QString 欄名() const;  // the current column's heading
    bool 檢查上一列() const;
    // A line appended below the list: its row.
    int 加一列() { return ++列數_; }
    // The current row joins the list when it lies just below it.
    void 計入目前列();
    void 更新按鈕();

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void 建立工具列(const 表格對話框宣告& d);
    void 工具列儲存();
    void 顯示筆數();
    bool 確定離開();
    void 詢問後離開();
    void 按鍵(int& 鍵);
    void 按下鍵(int& 鍵);
    void 結束編輯(編輯結束事件& e);
    const 表格欄* 欄(int 欄) const;

    QVector<表格欄> 欄_;
    F2規則 F2_ = F2規則::可;
    QString 讀取錯誤標題_;
    QString 儲存錯誤標題_;
    QPushButton* 刪除鈕_ = nullptr;
    QPushButton* 輔助鈕_ = nullptr;
    QVBoxLayout* 版面_ = nullptr;
    QBoxLayout* 按鈕列_ = nullptr;
    int 列數_ = 0;
    bool 唯讀_ = false;
    bool 首次_ = true;
    bool 已編輯_ = false;
    bool 載入中_ = false;
    bool 關閉中_ = false;
    QString 離開詢問_;
    QString 完畢訊息_;
    QVector<QLabel*> 狀態_;
};
