#pragma once
// The import form: the customer and product conversion windows, the default
// chart of accounts again, and, behind the inconspicuous label lbl轉檔 and
// the service password, the older-database conversion.

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;

class frm資料匯入 : public QDialog {
  public:
    explicit frm資料匯入(QWidget* 父 = nullptr);

    QPushButton* scmd客戶資料 = nullptr;
    QPushButton* scmd產品資料 = nullptr;
    QPushButton* scmd會計科目 = nullptr;
    QPushButton* scmd離開 = nullptr;
    QLabel* lbl轉檔 = nullptr;  // "."

    // Shows a registered window modally by its form name over 父 (a test
    // puts its own here); 顯示註冊表單 by default.
    std::function<void(const QString& 表單, const QString& 功能, QWidget* 父)> 顯示表單;
    // Asks for the service password (frm通關密碼1 by default); the answer is
    // in 交接區().gPickConfirmed.
    std::function<void()> 詢問通關密碼;

  private:
    void 載入預設科目();
    void 資料轉檔();
};
