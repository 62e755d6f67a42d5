#pragma once
// The insurance and tax withholding dialog (caption "勞健保稅金明細表"): a
// pay date range (either end may be empty), the employee text (a code or
// name beginning) with "人事視窗", and 明細表 / 總表. A picked employee is
// that employee only until the box is typed into again.

#include <QVector>

#include "platform/forms/報表條件對話框.h"

class QRadioButton;

class frm勞健保稅金明細表 : public 報表條件對話框 {
  public:
    explicit frm勞健保稅金明細表(QWidget* 父 = nullptr);

    QLineEdit *txt發薪日期_起, *txt發薪日期_末, *txt員工;
    QPushButton* scmd員工;
    QVector<QRadioButton*> sopt選擇報表;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印勞健保稅金明細表(bool 預覽);
    // The code of the employee picked for the box ("" when typed).
    QString 指定員工代號() const { return 指定代號_; }

  protected:
    void 條件已載入() override;

  private:
    QString 指定代號_;
};
