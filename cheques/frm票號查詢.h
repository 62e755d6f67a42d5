#pragma once
// Asks for a cheque number to find on the slip shown: a part of a number is
// completed from the slip's own cheque numbers (the first line whose number
// contains it), else the typed text is looked for. Enter confirms; an empty
// text closes without confirming.

#include <QStringList>

#include "core/核心對話框.h"

class QLineEdit;

class frm票號查詢 : public 核心對話框 {
  public:
    // 票號: the slip's cheque numbers, first by row.
    explicit frm票號查詢(const QStringList& 票號, QWidget* 父 = nullptr);

    QLineEdit* txt支票號碼;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    bool 已確認() const { return 已確認_; }
    QString 票號() const { return 票號_; }  // the completed number

    void 確定();

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    QStringList 清單_;
    QString 票號_;
    bool 已確認_ = false;
};
