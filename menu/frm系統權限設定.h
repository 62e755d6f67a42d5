#pragma once
// The user list: every account with its module rights, one character per
// module ("Y" all, "*" some, blank none). Administrators add, change (in the
// user editor, shown modally) and delete accounts here; other users only
// look.

#include <QMainWindow>
#include <QString>

#include "platform/grid/表格宣告.h"

class QAction;
class QLabel;
class QStatusBar;
class QToolBar;

class frm系統權限設定 : public QMainWindow {
  public:
    explicit frm系統權限設定(QWidget* 父 = nullptr);

    QToolBar* Toolbar1;
    試算表格* fml資料;
    QLabel* lbl查詢名稱;
    QStatusBar* StatusBar1;

    QAction* 按鈕(const QString& 鍵) const;
    bool 首次啟動() const { return 首次啟動_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void 首次載入();
    // 0 read, 9 failed.
    int 取得所有使用者資料();
    void 顯示使用者清單();
    void 重新讀取();
    void 反白目前列();
    void 新增使用者();
    void 修改使用者();
    void 刪除使用者();
    void 開啟編輯();
    QString 目前使用者() const;

    bool 首次啟動_ = true;
    int 目前列 = 1;
};
