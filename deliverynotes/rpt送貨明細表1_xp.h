#pragma once
// The delivery note on plain paper (表2): its own heading, customer block,
// column headings and ruling; N line rows with the line remarks; under the
// last row of every page the totals box (with three blank entries), the
// slip's note and the signature line with the salesperson. "銷  貨  單" or
// "退  貨  單", and "第" n "頁" counted within each slip. No footnote,
// promotion, driver or counts. The small sibling differs by type size and a
// few positions.

#include "deliverynotes/rpt送貨明細表基底.h"

class rpt送貨明細表1_xp : public rpt送貨明細表基底 {
  public:
    rpt送貨明細表1_xp() : rpt送貨明細表1_xp(false) {}

    報表圖片* Image1;
    報表欄位 *fld公司名稱, *fld地址, *fld電話;
    報表標籤* lbl單別;
    報表欄位 *fld明細備註, *fld備註;

  protected:
    explicit rpt送貨明細表1_xp(bool 小);

    void 設定頁邊界() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;
};

class rpt送貨明細表1_小_xp : public rpt送貨明細表1_xp {
  public:
    rpt送貨明細表1_小_xp() : rpt送貨明細表1_xp(true) {}
};
