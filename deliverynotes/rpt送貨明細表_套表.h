#pragma once
// The delivery note on the preprinted half-sheet form (套表): data only, at
// the positions of the form's boxes, with the margins of 送貨單設定. The
// company name and address line unless g列印抬頭; a return's quantities,
// amounts and totals negated (never the unit price); with setting 設定6 "1"
// only lines with a price count towards the quantity total. Four layouts
// share the logic and differ by the geometry table: Kelmora's own form (its
// page number printed on the large one) and every other firm's, each large and
// small.

#include "deliverynotes/rpt送貨明細表基底.h"

class rpt送貨明細表_套表 : public rpt送貨明細表基底 {
  public:
    報表欄位 *fld公司名稱, *fld地址, *fld司機, *fld備註;
    報表標籤* lbl司機;
    報表標籤 *lbl產品項次, *lbl數量合計, *lbl附註1;

  protected:
    enum class 樣式 { Kelmora, Kelmora_小, 套表, 套表_小 };
    explicit rpt送貨明細表_套表(樣式 式);

    bool 用半張紙() const override { return true; }
    void 設定頁邊界() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;

  private:
    bool 退貨_ = false;
    QString m數量文字, m合計文字, m稅額文字, m總計文字;
};

class rpt送貨明細表_Kelmora : public rpt送貨明細表_套表 {
  public:
    rpt送貨明細表_Kelmora() : rpt送貨明細表_套表(樣式::Kelmora) {}
};
class rpt送貨明細表_Kelmora_小 : public rpt送貨明細表_套表 {
  public:
    rpt送貨明細表_Kelmora_小() : rpt送貨明細表_套表(樣式::Kelmora_小) {}
};
class rpt送貨明細表_套表_xp : public rpt送貨明細表_套表 {
  public:
    rpt送貨明細表_套表_xp() : rpt送貨明細表_套表(樣式::套表) {}
};
class rpt送貨明細表_套表_小_xp : public rpt送貨明細表_套表 {
  public:
    rpt送貨明細表_套表_小_xp() : rpt送貨明細表_套表(樣式::套表_小) {}
};
