#pragma once
// The product purchase ranking dialog, declared on the report-criteria
// dialog: purchase dates, the product range and name, the vendor pair of
// the product-vendor report (shown only for it, taken as typed), the order
// and the report choice. A run checks that the chosen ranking's statement
// finds a group, then prints or previews its layout, or opens the
// registered Excel window.

#include <QVector>

#include "reports/common/產品排行對話框.h"
#include "reports/purchase/進貨報表條件.h"

class QRadioButton;

class frm產品排行榜_進貨 : public 產品排行對話框 {
  public:
    explicit frm產品排行榜_進貨(QWidget* 父 = nullptr);

    QWidget* pic廠商 = nullptr;
    代號範圍 廠商;  // txt廠商代號(0), (1)
    QVector<QRadioButton*> sopt排序, sopt選擇報表;

    進貨報表條件 條件() const;
    void 列印產品排行榜_進貨(bool 預覽, bool 轉Excel);
};
