#pragma once
// What the two SMS forms share on screen: the message box with its count
// label and the six hidden part boxes, kept in step with every change of the
// text (line breaks counted and sent as CR LF), and the sending run under a
// busy window that can stop it, its outcome shown through the message
// service.

#include <QStringList>
#include <QVector>

#include "sms/手機簡訊.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

class 簡訊內容區 {
  public:
    // Makes txt簡訊內容, lbl字元 and the hidden txt簡訊內容1(0)…(5) in 容器.
    explicit 簡訊內容區(QWidget* 容器);

    QPlainTextEdit* txt簡訊內容;
    QLabel* lbl字元;
    QVector<QLineEdit*> txt簡訊內容1;

    // The text as counted and sent (CR LF line breaks).
    QString 內容() const;
    // Every part of the last split, also those past the sixth.
    const QStringList& 則() const { return 則_; }
    // Appends to the text, puts the caret at the end and gives it the focus.
    void 附加(const QString& 文字);
    void 游標移到最後();

  private:
    void 分割();
    QStringList 則_;
};

// Runs the sending off the GUI thread under a modal busy window whose 停止
// ends the run before its next number, and shows its outcome:
// "訊息傳送成功！" under "訊息", anything else under "錯誤".
手機簡訊::傳送結果 執行簡訊傳送(QWidget* 表單, const 手機簡訊::傳送要求& 要求);
