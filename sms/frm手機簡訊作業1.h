#pragma once
// The slip notice ("發簡訊"): the sales slip form hands over the notice in
// g簡訊資料 (kind, customer code, products) and opens this dialog modally. It
// proposes the customer's mobile number and e-mail address and a ready text,
// and sends the text as an SMS at once, or hands it to the mail program as
// "出貨通知". 離開 and the close box close without asking.

#include <QDialog>
#include <QVector>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class 簡訊內容區;

class frm手機簡訊作業1 : public QDialog {
  public:
    explicit frm手機簡訊作業1(QWidget* 父 = nullptr);
    ~frm手機簡訊作業1() override;

    QLineEdit *txt手機號碼, *txtEMAIL;
    QComboBox* cbo罐頭簡訊;
    QPushButton *scmd貼上, *scmd通訊錄, *scmd傳送訊息, *scmdEMAIL, *scmd離開;
    QPlainTextEdit* txt簡訊內容;
    QLabel* lbl字元;
    QVector<QLineEdit*> txt簡訊內容1;
    QLineEdit *txt公司簡稱, *txt帳號, *txt密碼;

    void 取得資料(const QString& 客戶代號);
    QStringList 簡訊則() const;
    void 傳送訊息();
    void 寄送EMAIL();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 通訊錄();
    std::unique_ptr<簡訊內容區> 內容_;
    QString 種類_;
    bool 首次_ = true;
};
