#pragma once
// The standard delivery note (表1) and its three siblings: the slip's
// heading with the company's logo, name and address line; N line rows; under
// the last row of every page the slip's remark, the signature box, the totals
// (or "續", "下", "頁" while the slip goes on), the item count, quantity
// total and payment terms, the order number, the footnote and the promotion
// line. On the half sheet (g點陣印表機) or on the printer's own paper.
//
// The siblings differ by the type size ("小(10)") and by a remarks column on
// every line (印備註): narrower columns, a taller foot, blocks 60 twips lower.

#include "deliverynotes/rpt送貨明細表基底.h"

class rpt送貨明細表_xp : public rpt送貨明細表基底 {
  public:
    rpt送貨明細表_xp() : rpt送貨明細表_xp(false, false) {}

    報表圖片* Image1;
    報表欄位 *fld公司名稱, *fld地址, *fld司機;
    報表標籤 *lbl單別, *lbl司機;
    報表欄位* fld明細備註 = nullptr;
    報表欄位 *fld備註, *fld產品項次, *fld收款方式, *fld下單號碼;
    報表標籤 *lbl數量合計, *lbl產品項次, *lbl收款方式, *lbl下單號碼, *lbl附註1;

  protected:
    rpt送貨明細表_xp(bool 小, bool 印備註);

    void 設定頁邊界() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;

  private:
    void 建立頁首(bool 小);
    void 建立明細(bool 小);
    void 建立頁末(bool 小);
    bool 印備註_;
    int 無附註促銷上_ = 1530;
};

class rpt送貨明細表_小_xp : public rpt送貨明細表_xp {
  public:
    rpt送貨明細表_小_xp() : rpt送貨明細表_xp(true, false) {}
};

class rpt送貨明細表_印備註_xp : public rpt送貨明細表_xp {
  public:
    rpt送貨明細表_印備註_xp() : rpt送貨明細表_xp(false, true) {}
};

class rpt送貨明細表_印備註_小_xp : public rpt送貨明細表_xp {
  public:
    rpt送貨明細表_印備註_小_xp() : rpt送貨明細表_xp(true, true) {}
};
