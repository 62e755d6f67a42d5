#pragma once
// The small dialogs of the product screen that edit one of its hidden fields:
// the description (caption "產品說明", at most 255 Big5 bytes, Enter breaks
// the line, written back as typed) and the storage place (caption "儲位":
// the "F-儲位" phrases offered, any text taken, written back trimmed and cut
// to 20 Big5 bytes). Neither touches the database; the screen's save stores
// the field. 取消 and the close box leave the field as it was.

#include "core/核心對話框.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frm產品說明 : public 核心對話框 {
  public:
    explicit frm產品說明(QPlainTextEdit* 產品說明, QWidget* 父視窗 = nullptr);
    QPlainTextEdit* txt產品說明;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;

  private:
    QPlainTextEdit* 畫面欄位_;
};

class frm儲位 : public 核心對話框 {
  public:
    explicit frm儲位(QLineEdit* 儲位, QWidget* 父視窗 = nullptr);
    QLabel* lbl日期;
    QComboBox* cbo儲位;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;

  private:
    QLineEdit* 畫面欄位_;
};
