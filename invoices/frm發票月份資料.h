#pragma once
// The period editor: every number range (period, start number) in one grid,
// saved as a whole in one transaction, refused when a pair repeats or when
// another workstation changed the ranges since they were loaded. A window of
// its own with the toolbar frame of the grid-dialog kit.

#include "invoices/發票資料.h"
#include "platform/forms/表格對話框.h"

class frm發票月份資料 : public 表格對話框 {
  public:
    explicit frm發票月份資料(QWidget* 父 = nullptr);

  protected:
    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    bool 可儲存() override;
    void 明細已輸入(編輯結束事件& e) override;
    void 首次已載入() override;

  private:
    QVector<發票資料::期別列> 原列_;
};
