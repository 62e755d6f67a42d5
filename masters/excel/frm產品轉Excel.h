#pragma once
// The product stock list or stock-count sheet to a workbook (g報表選擇 1:
// the stock list). The criteria are the open product master's print page,
// taken by value when 開始轉檔 is pressed.

#include <functional>

#include "masters/excel/主檔活頁簿.h"
#include "platform/forms/Excel匯出視窗.h"

class frm產品轉Excel : public Excel匯出視窗 {
  public:
    explicit frm產品轉Excel(QWidget* 父 = nullptr);

    // The criteria of a run: the product master among the parents, else the
    // open one, else the range the session was handed.
    主檔活頁簿::庫存條件 目前條件() const;

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    bool 盤點表_;
};
