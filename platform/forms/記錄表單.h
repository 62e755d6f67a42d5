#pragma once
// The record form: the frame that the master and slip forms share.
//
//   - Toolbar1 with the buttons "add", "edit", "search", "print", "reload",
//     "del", "first", "previous", "next", "last", "save", "exit" (an action
//     each, its objectName the key); the four mode buttons form one group, so
//     exactly the button of the current mode shows pressed.
//   - Three panels, one visible at a time: the card pic基本資料 (新增, 修改),
//     the query panel pic查詢明細表 (查詢) and the print panel pic列印 (列印).
//   - StatusBar1 with four panels.
//   - The keys, seen before the controls: F1 add, F2 search, F4 print in
//     every mode; F3 del, F8 save, Ctrl+Home, Ctrl+End, Page Up, Page Down
//     only while their button is enabled; Esc asks before closing.
//   - The first data load on the first activation, with input held off.
//
// A form derives from it, builds its card into pic基本資料, sets up the two
// other panels (查詢面板, 列印面板) and overrides the hooks it needs. The
// standard steps (標準修改, 標準移動, 標準進入查詢, 標準進入列印, 標準開啟,
// 回前畫面) are the ones the master and slip forms share; a form whose Part
// differs overrides the hook and calls what it keeps.

#include <QMainWindow>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

#include "platform/forms/記錄游標.h"
#include "platform/records/記錄定義.h"

class QAction;
class QActionGroup;
class QLabel;
class QStackedWidget;
class QStatusBar;
class QToolBar;
class 查詢面板;
class 列印面板;
class 資料集;

namespace 模式 {
inline const QString 新增 = QStringLiteral("新增");
inline const QString 修改 = QStringLiteral("修改");
inline const QString 查詢 = QStringLiteral("查詢");
inline const QString 列印 = QStringLiteral("列印");
}  // namespace 模式

// (No Q_OBJECT: moc takes no class names outside ASCII; the kit's classes
// use callbacks in place of signals.)
class 記錄表單 : public QMainWindow {
  public:
    explicit 記錄表單(QWidget* 父 = nullptr);
    ~記錄表單() override;
    void setVisible(bool 顯示) override;

    QToolBar* Toolbar1;
    QStatusBar* StatusBar1;
    QStackedWidget* 面板區;
    QWidget* pic基本資料;
    查詢面板* pic查詢明細表 = nullptr;  // set by 設定查詢面板
    列印面板* pic列印 = nullptr;        // set by 設定列印面板

    // The toolbar button of a key, or nullptr.
    QAction* 按鈕(const QString& 鍵) const;
    // Status bar panel 1 to 4, or one the form added (5, 6, ...).
    QLabel* 狀態面板(int 第幾) const;

    const QString& 目前模式() const { return 目前模式_; }
    const QString& 前一模式() const { return 前一模式_; }
    const 記錄游標& 游標() const { return 游標_; }
    bool 首次啟動() const { return 首次啟動_; }
    // The Esc question ("確定離開備忘錄嗎？"), empty when Esc does not ask.
    const QString& 離開詢問文字() const { return 離開詢問; }
    // The title the leave questions are asked under.
    QString 離開詢問標題文字() const { return 離開詢問標題.isEmpty() ? windowTitle() : 離開詢問標題; }
    // Whether the user's close box asks before the form closes.
    bool 關閉鈕會詢問() const { return 關閉鈕詢問; }

    // Runs a toolbar key as a click on its button does (for the menu's hand-
    // over and for tests); false when the button is absent or disabled.
    bool 執行按鈕(const QString& 鍵);

  protected:
    // ---- Set-up, from the derived constructor ---------------------------
    // Adds a button of the form's own (e.g. "下單號") after the button 之後
    // (at the end when empty); a record button is enabled and disabled with
    // the record buttons.
    QAction* 加入工具鈕(const QString& 鍵, const QString& 標題, const QString& 提示,
                        const QString& 之後 = {}, bool 記錄按鈕 = false);
    // The captions of "add", "edit" and "first" with the blanks that widen
    // their buttons: "新增  ", "修改  " and "  第一筆  ".
    void 加寬工具鈕標題();
    // A status panel of the form's own right of the mode's four (the next
    // number from 5): named 名稱, showing 文字, taking 伸展 shares of the
    // spare width (0: its own width). The modes leave it alone.
    QLabel* 加入狀態面板(const QString& 名稱, const QString& 文字 = {}, int 伸展 = 0);
    // Panels 5 to 7: a wide empty one (sta空白), "系統日期" (sta系統日期) and
    // today's date (sta今日, "115/1/2").
    void 加入系統日期面板();
    // Places the panels; the form owns their contents and options.
    void 設定查詢面板(查詢面板* 面板);
    void 設定列印面板(列印面板* 面板);
    // Query mode entered from a quick find: the list on each condition of
    // 條件 (its option, its text) whose text is not empty, in order, so the
    // last such one is the one shown; the previous mode and focus are kept
    // for the toolbar's way back, and the next query from the toolbar keeps
    // the condition.
    void 以條件進入查詢(const QVector<QPair<int, QString>>& 條件);

    // The leave question ("確定離開備忘錄嗎？"), asked under the form's
    // caption, with No as the button Enter presses while the form holds an
    // unsaved edit (有未存編輯). Esc asks it (empty: Esc does nothing); the
    // toolbar's 離開 asks it only over an unsaved edit and otherwise closes
    // at once, so that what the card holds is never dropped without a word.
    // The user's close box asks 關閉詢問 when the form has one of its own
    // ("確定離開銷貨作業系統？"), else 離開詢問; a close by the program asks
    // nothing.
    QString 離開詢問;
    QString 關閉詢問;
    // The title the leave questions are asked under (empty: the form's
    // caption); the memo book's is the program's.
    QString 離開詢問標題;
    // False: the user's close box closes at once without a question, Esc
    // still asking 離開詢問 (the memo book).
    bool 關閉鈕詢問 = true;
    // The toolbar's 離開 asks 離開詢問 every time, as Esc does (the sales,
    // purchase and quotation slips).
    bool 離開一律詢問 = false;
    // The message when the record of a key cannot be shown.
    QString 顯示錯誤文字 = QStringLiteral("依代號顯示資料發生錯誤!");

    // ---- State ----------------------------------------------------------
    QString 目前模式_;
    QString 前一模式_;
    QPointer<QWidget> 前一焦點;
    bool 首次啟動_ = true;
    bool 重設查詢條件 = true;
    記錄游標 游標_;

    // ---- Mode machinery --------------------------------------------------
    // Presses the mode's button, shows its panel and lays out the status bar.
    void 設定模式(const QString& 模式);
    // Enables or disables "reload", "del", "first", "previous", "next",
    // "last" (and the form's own record buttons) and "save".
    void 設定記錄按鈕(bool 記錄鈕, bool 儲存鈕);
    // The back buttons of the query and print panels.
    void 回前畫面();
    // Closes the form without a question (離開 or Esc answered Yes).
    void 關閉表單();
    // The leave step of 離開 (and of Esc, when 離開詢問 is set): 離開詢問
    // asked (none asked when it is empty), the form closed on Yes; No keeps
    // it open as it is.
    void 詢問後離開();
    // 問句 asked under 離開詢問標題 (the caption when empty): true on Yes.
    bool 確認離開(const QString& 問句);
    // The toolbar's 離開 (key "exit"): 詢問後離開 over an unsaved edit (or
    // always, with 離開一律詢問), else 關閉表單.
    void 按下離開();
    // Page Up, Page Down, Ctrl+Home, Ctrl+End: the record moves' keys.
    static bool 是移動鍵(const QKeyEvent* k);
    // The widget is a grid or list (or inside one, its cell editor).
    static bool 在清單內(const QWidget* w);

    // ---- The shared steps ------------------------------------------------
    // The opening of 新增 and 修改: the mode set and shown, the next query
    // mode to start from its first option, the record buttons and "save"
    // disabled, the screen cleared and unlocked.
    void 開始卡片模式(const QString& 模式);
    // Browse and change: mode 修改, cleared and unlocked screen, the codes
    // loaded, the last (highest) record shown; no record at all locks the
    // screen and says "資料庫無任何資料, 請先新增資料!".
    void 標準修改();
    // A move of the cursor: the edge messages at the first and last record,
    // otherwise the record shown.
    void 標準移動(移動方向 方向);
    // Query mode: the panel's buttons enabled, the criteria reset (first
    // option) or restored (last query's texts), the query run.
    void 標準進入查詢();
    // Print mode: the record buttons disabled, then 準備列印面板.
    void 標準進入列印();
    // A record picked in the list: mode 修改, the cursor placed on it, the
    // record shown.
    void 標準開啟(const QString& 鍵);
    // Shows a record; a failure locks the screen and says 顯示錯誤文字.
    bool 顯示並檢查(const QString& 鍵);
    // Runs the list query of the query panel: busy pointer, the criteria kept
    // for the next visit, the list filled and its count in status panel 2; a
    // database failure shows its text under "開始查詢錯誤" and leaves the list.
    void 執行查詢(const std::function<資料集()>& 查詢, const QVector<int>& 欄寬);
    // The same for a list statement read in batches as the clerk scrolls;
    // the status bar's count is one count(*).
    void 執行查詢(const QString& 連線字串, const 語法& 查詢, const QVector<int>& 欄寬);

    // A print of rows read at once: 讀取 under a busy pointer; no row gives
    // "查無任何資料!" before a layout is made, else 輸出 lays them out and
    // prints, previews or hands them on. A database error of either, or a
    // layout's failure, is said under "印表錯誤".
    void 列印資料列(const std::function<資料集()>& 讀取,
                    const std::function<void(const 資料集&)>& 輸出);

    // ---- Hooks -----------------------------------------------------------
    virtual void 首次載入() {}
    virtual void 新增記錄() {}
    virtual void 修改記錄() { 標準修改(); }
    virtual void 進入查詢() { 標準進入查詢(); }
    virtual void 進入列印() { 標準進入列印(); }
    // After "確定要還原此筆資料?" was answered Yes.
    virtual void 還原記錄();
    virtual void 刪除記錄() {}
    virtual void 儲存記錄() {}
    virtual void 移動記錄(移動方向 方向) { 標準移動(方向); }
    virtual void 其他工具鈕(const QString&) {}
    // Loads the keys into 游標_: 0 rows, 1 none, 9 failed (already reported).
    virtual int 載入游標() { return 1; }
    // Shows the record of a key: 0 shown, 2 no longer stored (where the form
    // tells), 9 missing or failed.
    virtual int 顯示記錄(const QString&) { return 9; }
    // The key of the record on the screen (還原 shows it again).
    virtual QString 目前記錄鍵() const { return 游標_.目前(); }
    // True when a stored record is on the screen (the back button enables the
    // record buttons in 修改 only then).
    virtual bool 有目前記錄() const { return !游標_.空的(); }
    // True while the screen holds edits not saved: the leave questions then
    // have No as the button Enter presses.
    virtual bool 有未存編輯() const { return false; }
    // The screen as it stands is what is stored (or a new record's start):
    // taken after a record was shown and after 新增, so that 有未存編輯
    // compares with it (the master form's card).
    virtual void 記下畫面() {}
    // 顯示記錄 answered 2, the record is no longer stored (another station
    // deleted it or changed its key): true when the form has dealt with it
    // (said so, shown another); false: the display's failure as any other.
    virtual bool 記錄已不存在(const QString&) { return false; }
    // Previous on the first or next on the last record, before the message.
    virtual void 到達邊界() {}
    // Status panels 2 and 4 in 新增 and 修改.
    virtual void 顯示筆數();
    // The four status panels of a mode.
    virtual void 顯示狀態列(const QString& 模式);
    // After every mode change (satellite buttons, extra panels).
    virtual void 模式變更(const QString&) {}
    // The query panel.
    virtual void 設定查詢條件(int) {}
    virtual void 開始查詢() {}
    virtual void 開啟查詢結果(const QString& 鍵) { 標準開啟(鍵); }
    // The print panel.
    virtual void 準備列印面板() {}
    virtual void 設定列印條件(int) {}
    // 列印方式: "列印", "預覽列印" or "轉Excel".
    virtual void 列印(const QString&) {}
    // The screen procedures; by default the form helpers on the whole form.
    virtual void 清除畫面();
    virtual void 鎖定畫面();
    virtual void 解除鎖定畫面();
    // The form goes (close accepted).
    virtual void 卸載() {}

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    void 建立工具列();
    void 工具鈕按下(QAction* a);
    void 分派(const QString& 鍵);
    bool 預覽按鍵(QKeyEvent* e);
    void 啟動();
    void 焦點回前();

    QActionGroup* 模式群組_;
    QStringList 記錄按鈕鍵_;
    QLabel* 狀態_[4];
    QVector<QLabel*> 額外狀態_;
    bool 已合螢幕_ = false;
    bool 關閉中_ = false;
    bool 輸入暫停_ = false;
    const QEvent* 上次按鍵_ = nullptr;
    QPointer<QWidget> 上次接收者_;
};
