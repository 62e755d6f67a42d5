#pragma once
// The service password dialog: the typed text compared exactly with the
// installation's service password. Right: gPickConfirmed becomes true and the
// dialog closes; wrong: "PS Error！" and the dialog stays open with the text
// as typed. "EXIT" closes it, gPickConfirmed as the caller left it.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class frm通關密碼1 : public QDialog {
  public:
    explicit frm通關密碼1(QWidget* 父 = nullptr);

    QLabel* Label1 = nullptr;  // "PS:"
    QLineEdit* txt密碼 = nullptr;
    QPushButton* cmd確定 = nullptr;
    QPushButton* cmd取消 = nullptr;

  private:
    void 確定();
};
