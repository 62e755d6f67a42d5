#pragma once
// The invoice turnover summary's dialog (caption "發票營業額總表"): the
// creation dates yyy-MM-dd (this month when it opens), the order by customer
// or by total, the merge of sub-codes into their base customer and the
// split by invoice period. Each print or preview refills this session's
// work rows and prints rpt發票營業額總表 or, split by period,
// rpt發票營業額總表1; "查無任何資料!" when the summary has no line.

#include <QVector>

#include "invoiceregisters/frm發票清單對話框.h"

class frm發票營業額總表 : public 發票清單對話框 {
  public:
    explicit frm發票營業額總表(QWidget* 父 = nullptr);

    QLineEdit *txt建檔日期_起, *txt建檔日期_末;
    QVector<QRadioButton*> opt排序方式;
    QCheckBox *chk客戶合併, *chk依發票月份印表;
    QPushButton *ssc列印, *ssc預覽列印, *ssc回前畫面_列印;

    void 列印發票營業額總表(bool 預覽);

  protected:
    void 條件已載入() override;
};
