#pragma once
// The customer turnover ranking dialog, declared on the report-criteria
// dialog: sales dates and the customer range (every customer in the list,
// deactivated ones too; the first and last customer by default, a code not
// on record refused), the order and the report choice (customers, customers
// by product, customers by salesperson). A run checks that the chosen
// ranking's statement finds a group, then prints or previews its layout,
// or opens the registered Excel window.

#include <QVector>

#include "reports/common/列印按鈕對話框.h"
#include "reports/turnover/營業額排行陳述.h"

class QRadioButton;

class frm營業額排行榜 : public 列印按鈕對話框 {
  public:
    explicit frm營業額排行榜(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    代號範圍 客戶;  // txt客戶代號(0), (1)
    QVector<QRadioButton*> sopt排序, sopt選擇報表;

    營業額排行表 選擇表() const;
    void 列印排行榜(bool 預覽, bool 轉Excel);
};
