#pragma once
// The product ranking dialog, declared on the report-criteria dialog: sales
// dates, the product range and name, the customer pair (shown for the
// by-customer report) and the salesperson pair (for the by-salesperson
// report), the order and the report choice. A code box looks its code or
// name up on Enter (the pick-list when the list has none) and shows the
// name beside it, and has a pick button; the pairs go into the criteria as
// typed. No customer at all stops the first activation. A user restricted
// to the own salesperson finds the own code in both salesperson boxes, his
// name beside them, and only himself in the salesperson list. A run checks that the chosen
// ranking's statement finds a group, then prints or previews its layout, or opens the registered
// Excel window.

#include <QVector>

#include "reports/common/產品排行對話框.h"
#include "reports/productrank/產品排行陳述.h"

class QRadioButton;

class frm產品排行榜 : public 產品排行對話框 {
  public:
    explicit frm產品排行榜(QWidget* 父 = nullptr);

    QWidget* pic客戶 = nullptr;
    QWidget* pic業務 = nullptr;
    代號範圍 客戶;  // txt客戶代號(0), (1)
    代號範圍 業務;  // txt業務代號(0), (1)
    QVector<QRadioButton*> sopt排序, sopt選擇報表;

    產品排行表 選擇表() const;
    產品排行條件 條件() const;
    void 列印排行榜(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;
};
