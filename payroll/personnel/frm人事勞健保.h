#pragma once
// The employee's insurance enrolments (caption "勞健保"), opened modally for
// the employee in g單據號碼: for the labour (勞保) and the health insurance
// (健保) six enrolment dates with their insured amounts and a transfer-out
// date, 26 columns of the employee's row. Only digits are typed; a date of 6
// digits gets its leading "0" as the focus leaves it. 確定 checks the dates
// in order ("「加保日期」輸入錯誤!", "「勞健保轉出日」輸入錯誤!"), writes the
// row in one transaction (dates as text, amounts by value, 0 as null), sets
// the master's marker and closes; a row deleted or changed elsewhere since it
// was shown is refused under "更新錯誤" and the window stays open as typed.
// 取消 writes nothing.

#include <QDialog>
#include <QStringList>
#include <QVector>

class QLineEdit;
class QPushButton;

class frm人事勞健保 : public QDialog {
  public:
    explicit frm人事勞健保(QWidget* 標記 = nullptr, QWidget* 父視窗 = nullptr);

    QVector<QLineEdit*> txt加保日期;  // [0] is txt加保日期1 ... [11] txt加保日期12
    QVector<QLineEdit*> txt加保金額;
    QLineEdit *txt勞健保轉出日, *txt勞健保轉出日2;
    QPushButton *scmd確定, *scmd取消;

    // 0 saved; 1 a date refused; 9 a database error (shown).
    int 更新();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 顯示資料();
    // The 26 boxes in the order of the columns.
    QVector<QLineEdit*> 方塊() const;
    QStringList 值() const;

    QWidget* 標記_;
    QString 代號_;
    QStringList 原值_;
    bool 首次啟動_ = true;
};
