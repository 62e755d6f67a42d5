#pragma once
// The vendor purchase history (caption "廠商歷史交易" with "-歷史交易" or
// "-近期交易"): the vendor of g客戶廠商代號, every purchase line
// (g視窗模式 "全部") or each product's latest line (any other mode), read
// only, filtered by product code or name and sorted by date, name,
// quantity or price. Esc, 離開, Enter on a row or the right mouse button on
// the list close it.

#include "platform/forms/歷史交易視窗.h"

class frm廠商歷史交易 : public 歷史交易視窗 {
  public:
    explicit frm廠商歷史交易(QWidget* 父視窗 = nullptr);

    QLabel* lbl廠商;

    // Loads the list (the first activation, 查詢, a sort option, Enter in the
    // filter box).
    void 取得所有進貨資料() { 載入清單(); }
    bool 近期() const { return 近期_; }

  protected:
    資料集 讀取(const QString& 篩選, int 排序) override;
    QString 對象文字() const override;

  private:
    bool 近期_;
};
