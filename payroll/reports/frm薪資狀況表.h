#pragma once
// The salary status dialog (caption "薪資狀況表"): a pay date range (7-digit
// dates or 5-digit months), an employee range (a code or a name of any
// employee, resigned too; else the pick-list; a text matching none is
// refused), the report kind (年報, 月報, 個人年報) and the title month.
// Prints rpt薪資狀況表, rpt薪資狀況表_年報 or rpt薪資狀況表_個人年報 under the
// captions of the custom items.

#include <QVector>

#include "platform/forms/報表條件對話框.h"

class QRadioButton;

class frm薪資狀況表 : public 報表條件對話框 {
  public:
    explicit frm薪資狀況表(QWidget* 父 = nullptr);

    QLineEdit *txt薪資月份_起, *txt薪資月份_末, *txt薪資月份;
    代號範圍 員工;  // txt員工代號(0), (1) with lbl員工姓名(0), (1)
    // As shown: 年報, 月報, 個人年報.
    QVector<QRadioButton*> sopt報表種類;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印薪資狀況表(bool 預覽);

  protected:
    void 條件已載入() override;

  private:
    bool 檢查發薪日期(QLineEdit* 欄);
};
