#pragma once
// The pick-list frame: a small modal window with a read-only list grid in a
// panel and a status bar. A member declares its caption, size, list query,
// column widths (0 hides a column, which is still returned), heading colours,
// placement rule and how a row is chosen; the frame does the rest:
//  - gPickRow is emptied when the window is made; a choice (Enter or a double
//    click on a data row, the right button while enabled) fills element i with
//    column i of the current row, hidden ones included, and closes;
//  - the list is read once, at the first activation, while the window is
//    disabled; a query error shows its text under the query's name followed by
//    "錯誤" (critical) and the window stays open; a list declared as a
//    清單查詢 is read in batches as the grid scrolls (a later batch that fails
//    ends the list there, its error shown the same way);
//  - Esc and the close box close it while it is enabled, leaving gPickRow empty;
//  - centred, then at the fixed place of its rule when more forms are loaded.
// The multi-select windows use the same frame in the tick mode: Enter and
// the left button tick a row ("Ⅴ" in column 0), the right button returns.
// (No Q_OBJECT: moc takes no class names outside ASCII.)

#include <QDialog>
#include <QHash>
#include <QVector>
#include <functional>

#include "picklists/挑選清單查詢.h"
#include "picklists/挑選視窗位置.h"
#include "platform/database/資料庫.h"
#include "platform/grid/表格宣告.h"

class QFrame;
class QHBoxLayout;
class QLabel;
class QStatusBar;

// The tick mark of the multi-select lists: U+2164, not the Latin letter V.
QString 勾選記號();

class 挑選視窗 : public QDialog {
  public:
    using 清單讀取 = std::function<資料集(資料庫連線& cn)>;

    struct 宣告 {
        QString 表單名稱;
        QString 標題;
        int 寬度twips = 4125;  // client area
        int 高度twips = 6660;
        QVector<int> 欄寬;  // twips per column; 0 hides
        QHash<int, Qt::Alignment> 欄對齊;
        bool 標題列著色 = false;  // the heading row takes g表格顏色3 and 4
        位置規則 規則 = 位置規則::依螢幕寬度;
        int 門檻 = 2;      // the fixed place once more forms than this are loaded
        QString 查詢名稱;  // the error title is this followed by "錯誤"
        // The list for the key (gPickKey unless the window says otherwise).
        std::function<資料集(資料庫連線& cn, const QString& 鍵)> 查詢;
        // The list for the key as a 清單查詢, read in batches; used instead
        // of 查詢 when set.
        std::function<挑選清單::清單查詢(const QString& 鍵)> 分批清單;
        int 批量 = 0;  // rows a batch; 0: the grid's own
        bool 雙擊選取 = true;
        bool 勾選模式 = false;
    };

    explicit 挑選視窗(宣告 d, QWidget* 父視窗 = nullptr);

    QFrame* SSPanel1;
    清單表格* MSHFlexGrid1;
    QStatusBar* StatusBar1;

    QString 狀態文字() const;
    void 設定狀態文字(const QString& 文字);
    const 宣告& 設定() const { return 宣告_; }

    // Reads the list and binds it to the grid (busy pointer, the current row
    // kept by number); on a database error shows it under 錯誤標題 and keeps
    // the list as it was. True when the list was read.
    bool 載入清單(const 清單讀取& 讀取, const QString& 錯誤標題);
    // The same for a list read in batches (with its fallback read when the
    // key finds nothing).
    bool 載入清單(const 挑選清單::清單查詢& 清單, const QString& 錯誤標題);

    // The ticked rows (tick mode), in list order.
    QVector<int> 已勾選列() const;
    // Copies the ticked rows into gPickRows from row 0 and sets gPickConfirmed.
    // Nothing ticked: "至少要點選一筆產品！" (title "警告"); more rows than the
    // result holds: a warning too; the window then stays open. True when it closed.
    bool 傳回勾選列();

    // Screen width in pixels and the number of loaded forms; tests set their
    // own (empty functions restore the real ones).
    static void 設定螢幕寬度來源(std::function<int()> 來源);
    static void 設定表單數來源(std::function<int()> 來源);
    static int 螢幕寬度();
    static int 開啟表單數();
    // Called in the middle of every list load, while the window is disabled
    // and before the event loop runs: tests send input there.
    static void 設定載入中觀察(std::function<void(挑選視窗*)> 觀察);

  protected:
    // The first activation; the default reads the declared query with gPickKey.
    virtual void 首次啟動();
    // Enter in the grid; the default chooses the current row.
    virtual void 按Enter();
    // The right button on the grid; the default chooses the current row.
    virtual void 按右鍵();
    // Fills gPickRow with the row (no row: the columns as empty texts) and closes.
    void 選擇(int 列);
    void 切換勾選(int 列);

    // A row of controls above the grid, inside the panel (empty unless a
    // window adds to it).
    QHBoxLayout* 上方列();
    // Adds a button row at the bottom of the panel.
    QHBoxLayout* 下方列();

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;

    宣告 宣告_;

  private:
    void 套用顏色();
    void 放置();
    bool 載入(const std::function<void()>& 填入, const QString& 錯誤標題);

    QLabel* 狀態面板_;
    QHBoxLayout* 上方列_ = nullptr;
    QHBoxLayout* 下方列_ = nullptr;
    bool 已啟動_ = false;
    QString 錯誤標題_;  // of the list being read in batches
};
