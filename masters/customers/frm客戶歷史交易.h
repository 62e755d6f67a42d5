#pragma once
// The customer transaction history (caption "客戶歷史交易" with "-歷史交易",
// "-近期交易" or "-查報價"): for the customer of g客戶廠商代號, every sales
// line (g視窗模式 "全部"), every quotation line ("報價") or each product's
// latest sales line (any other mode), read only, filtered by product code or
// name and sorted by date, product, quantity or price (unit price until an
// order is chosen), in batches as the grid scrolls. Enter on a line or the right mouse button copies the
// line into gPickRow and closes; Esc and 離開 close.

#include "masters/customers/客戶歷史.h"
#include "platform/forms/歷史交易視窗.h"

class frm客戶歷史交易 : public 歷史交易視窗 {
  public:
    explicit frm客戶歷史交易(QWidget* 父視窗 = nullptr);

    QLabel* lbl客戶;

    void 取得所有銷貨資料() { 載入清單(); }
    客戶歷史::模式 模式() const { return 模式_; }

  protected:
    資料集 讀取(const QString& 篩選, int 排序) override;
    // The same list read in batches as the grid scrolls.
    std::optional<語法> 分批讀取(const QString& 篩選, int 排序, QString& 連線字串) override;
    QString 對象文字() const override;
    void 開啟列(int 列) override;

  private:
    客戶歷史::模式 模式_;
};
