#pragma once
// The user editor: one account's name, password (typed twice), the thirteen
// module boxes and the detail boxes of every position; saved in one
// transaction with the module rights derived from the boxes. The user list
// shows it modally, in mode 新增 or 修改 (g編輯模式, g編輯使用者).

#include <QCheckBox>
#include <QDialog>
#include <QString>
#include <QVector>

class QBoxLayout;
class QComboBox;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QToolBar;

class frm使用者設定 : public QDialog {
  public:
    explicit frm使用者設定(QWidget* 父 = nullptr);

    QComboBox* cbo使用者名稱;
    QLineEdit* txt密碼;
    QLineEdit* txt確認密碼;
    QLineEdit* txt管理者;
    QFrame* fra權限設定;
    QFrame* pic1;
    QLabel* lbl說明;
    QToolBar* Toolbar1;
    // In the module order of 全部模組(): chk銷貨作業權限 ... chk系統維護權限, and
    // per module the detail boxes chk銷貨作業(0) ... (index = position - 1).
    QVector<QCheckBox*> 模組核取;
    QVector<QVector<QCheckBox*>> 細部核取;

    // The save (F8, "儲存"): closes the form when the account was saved.
    void 儲存();
    bool 首次啟動() const { return 首次啟動_; }

  protected:
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    // The mark of a restriction box (a right that a tick takes away).
    static const QString 標記;
    void 建立畫面();
    void 排列權限組(QBoxLayout* 帶, const QVector<QGridLayout*>& 組表, const QVector<int>& 列數);
    void 首次載入();
    void 取得所有業務資料();
    void 取得使用者資料();
    // 0 saved, 1 not saved, 9 failed.
    int 儲存使用者資料();
    void 設定全部權限();
    void 模組點選(int 模組);
    // The explanation pic1 over the header row, or hidden.
    void 顯示說明(bool 顯示);

    bool 首次啟動_ = true;
    bool 修改模式_ = false;
    QString 原使用者名稱;
    QBoxLayout* 表頭版面_ = nullptr;
    // Holds fra權限設定; hidden with it.
    QScrollArea* 權限捲動_ = nullptr;
};
