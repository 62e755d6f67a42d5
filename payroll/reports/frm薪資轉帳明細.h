#pragma once
// The salary transfer list's dialog (caption "薪資轉帳明細"): a pay date
// (this month's pay day by the pay-day rule) and the account filter
// (有帳號, 無帳號, 全部); 列印 and 預覽列印 print rpt薪資轉帳明細, 媒體匯出
// opens the bank media window for the same selection. The pay date is
// checked first ("「薪資月份」日期輸入錯誤!"); no slip: "查無任何資料!" and
// nothing opens.

#include <QVector>

#include "platform/forms/報表條件對話框.h"

class QRadioButton;

class frm薪資轉帳明細 : public 報表條件對話框 {
  public:
    explicit frm薪資轉帳明細(QWidget* 父 = nullptr);

    QLineEdit* txt薪資月份;
    QVector<QRadioButton*> sopt轉帳帳號;
    QPushButton *ssc列印, *ssc預覽列印, *scmd媒體匯出, *ssc回前畫面_列印;

    // "列印", "預覽列印" or "媒體匯出".
    void 列印薪資轉帳明細(const QString& 動作);

  protected:
    void 條件已載入() override;
};
