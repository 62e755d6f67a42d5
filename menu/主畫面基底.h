#pragma once
// The main menu: the window from which every function of the system is
// opened. Both layouts (frm主畫面1 for wide screens, frm主畫面 for narrow ones)
// are this class with their own measures; they hold the same controls under
// the same names and run the same logic. What each picture button and menu
// item opens is the function table (功能表.h).

#include <QHash>
#include <QLabel>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

#include "menu/功能表.h"

class QAction;
class QMenu;
class QStatusBar;
class QTimer;
class QToolButton;

namespace 主選單 {

class 圖片按鈕;

// Measures of a layout, in twips.
struct 主畫面版面 {
    QSize 背景;                          // the background picture Picture2 at 0, 0
    int 左欄 = 0, 右欄 = 0;              // left edges of the two columns of module buttons
    int 列頂[4] = {};                    // tops of the four rows
    int 產品管理頂 = 0;                  // the top of cmd產品管理
    int 模組鈕寬 = 945, 模組鈕高 = 885;  // the module buttons
    int 標題距 = 960, 標題高 = 315;      // their captions: below the button's top, high
    QRect 主面板;                        // Pic主畫面 (every module panel lies at the same place)
    int 按鈕左 = 0, 按鈕頂 = 0, 按鈕間距 = 0, 離開頂 = 0;  // picture buttons in a panel
    int 狀態列欄7寬 = 0;
};

// A status bar panel that reports double-clicks.
class 狀態列欄 : public QLabel {
  public:
    using QLabel::QLabel;
    std::function<void()> 雙擊;

  protected:
    void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class 主畫面基底 : public QMainWindow {
  public:
    enum class 執行結果 { 已開啟, 已拒絕, 尚未提供, 已取消 };

    主畫面基底(const QString& 名稱, const 主畫面版面& 版面, QWidget* parent = nullptr);
    ~主畫面基底() override;

    // Runs an entry of the function table by its control name: the rights
    // check, the hand-over values, the layout choice, then the form.
    執行結果 執行功能(const QString& 項目名稱);
    // Shows one form through the menu: the menu is disabled with the busy
    // pointer while the form is created and shown, and enabled again in any case.
    void 開啟表單(QWidget* 表單, bool 模態);
    // The same for a form that is created (or found open) while the menu is
    // disabled; answers the form shown, or nullptr.
    QWidget* 開啟表單(const std::function<QWidget*()>& 取得表單, bool 模態);

    void 顯示功能面板(QWidget* 面板);
    void 回主畫面();
    void 標示圖示(QLabel* 圖示);
    void 還原圖示(QLabel* 圖示);
    void 設定模組權限();
    // The activation steps (every activation; the start-up work only on the first).
    void 啟用處理();
    // The timer's tick: the session count into status bar panel 4.
    void 更新登入人數();
    // The start-up corrections, with a progress window while a long queue is worked through.
    void 校正資料();
    // The menu item 離開: asks and, on Yes, leaves the system.
    void 離開系統();
    void 關於系統();
    void 開啟登入人數();

    bool 已首次啟用() const { return !首次啟用_; }
    圖片按鈕* 取得圖片按鈕(const QString& 名稱) const { return 圖片按鈕_.value(名稱); }
    QAction* 取得選單項目(const QString& 名稱) const { return 選單項目_.value(名稱); }
    QWidget* 取得面板(const QString& 名稱) const { return 面板_.value(名稱); }
    QString 狀態列文字(int 欄) const;  // panels 1 to 9

    // Controls named as the form names them.
    QWidget* Pic主畫面 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Picture2 = nullptr;
    QToolButton *cmd銷貨作業 = nullptr, *cmd生產管理 = nullptr, *cmd應收帳款 = nullptr,
                *cmd基本資料 = nullptr, *cmd進貨作業 = nullptr, *cmd報價作業 = nullptr,
                *cmd應付帳款 = nullptr, *cmd產品管理 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QTimer* Timer1 = nullptr;

  protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

  private:
    void 建立面板(const 主畫面版面& 版面, QWidget* 背景);
    void 建立選單();
    void 建立狀態列(const 主畫面版面& 版面);
    QMenu* 取得選單(const QString& 名稱);
    void 結束();
    // Disabling nests: an activation that runs while a form is being opened
    // must not enable the menu before the opening is done.
    void 暫停使用();
    void 恢復使用();

    bool 首次啟用_ = true;
    bool 正在結束_ = false;
    int 停用層數_ = 0;
    QHash<QString, 圖片按鈕*> 圖片按鈕_;
    QHash<QString, QAction*> 選單項目_;
    QHash<QString, QMenu*> 選單_;
    QHash<QString, QWidget*> 面板_;
    QHash<QString, QToolButton*> 模組按鈕_;
    QVector<狀態列欄*> 狀態列欄_;
};

}  // namespace 主選單
