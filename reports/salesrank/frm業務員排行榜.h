#pragma once
// The salesperson ranking dialog, declared on the print-button dialog:
// sales dates, the salesperson pair (under the restriction the user's own
// salesperson only, the user's name beside it), 列印客戶 / 列印產品 (each clears the other) and 表
// 1 / 表 2. A run checks that the chosen ranking's statement finds a group, then prints or previews
// its layout, or opens the ranking's Excel window.

#include <QVector>

#include "reports/common/列印按鈕對話框.h"
#include "reports/salesrank/業務排行條件.h"

class QCheckBox;
class QRadioButton;

class frm業務員排行榜 : public 列印按鈕對話框 {
  public:
    explicit frm業務員排行榜(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    代號範圍 業務;  // txt業務代號(0), (1), lbl業務名稱(0), (1)
    QCheckBox* chk客戶 = nullptr;
    QCheckBox* chk產品 = nullptr;
    QVector<QRadioButton*> sopt選擇報表;

    // The criteria of the boxes as they stand.
    業務排行條件 條件() const;
    void 列印業務員排行榜(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;
};
