#pragma once
// The vendor purchase ranking dialog, declared on the report-criteria
// dialog: purchase dates, the vendor pair, the order and the report choice.
// A run checks that the chosen ranking's statement finds a group, then
// prints or previews its layout, or opens the registered Excel window.

#include <QVector>

#include "reports/common/列印按鈕對話框.h"
#include "reports/purchase/進貨報表條件.h"

class QRadioButton;

class frm營業額排行榜_進貨 : public 列印按鈕對話框 {
  public:
    explicit frm營業額排行榜_進貨(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    代號範圍 廠商;  // txt廠商代號(0), (1)
    QVector<QRadioButton*> sopt排序, sopt選擇報表;

    // The criteria of the boxes as they stand.
    進貨報表條件 條件() const;
    void 列印營業額排行榜(bool 預覽, bool 轉Excel);
};
