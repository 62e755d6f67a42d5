#pragma once
// The session list: the registered sessions of every workstation, read once
// when the form is first shown.

#include <QWidget>
#include <optional>

class QGroupBox;
class QTreeWidget;

class frm登入人數 : public QWidget {
  public:
    explicit frm登入人數(QWidget* 父視窗 = nullptr);

    QGroupBox* Frame1;
    QTreeWidget* ListView1;  // 登入日期, 登入時間, 使用者名稱, 電腦名稱

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    // Fills the list; answers the error text when the read failed.
    std::optional<QString> 填入清單();
    bool 已啟動_ = false;
};
