#pragma once
// The daily and monthly invoice lists as printed. rpt依單號排發票明細 and
// its copy …1 (備註 in place of 統一編號) print one row per invoice, portrait;
// …2 and …3 print the item lines grouped by invoice, landscape, the invoice's
// fields on its first line and a rule after it. A void invoice keeps its "Y"
// and stays out of the sums; "件" counts the invoices, void ones too. The
// title is g傳遞參數; under "發票日報明細" the range is captioned "建檔日期：".

#include "platform/reporting/報表版面.h"

class rpt依單號排發票明細 : public 報表版面 {
  public:
    rpt依單號排發票明細() : rpt依單號排發票明細(false, false) {}

    報表欄位* txt公司名稱;
    報表標籤* lbl表名 = nullptr;
    報表標籤* lbl發票月份;
    報表欄位* txt頁次;
    報表欄位* txt日期1;
    報表欄位* txt日期2;
    報表欄位* txt印表日期;
    報表欄位* txt筆數;
    報表欄位* txt合計1;
    報表欄位* txt稅額1;
    報表欄位* txt總計1;

  protected:
    rpt依單號排發票明細(bool 品名, bool 備註);
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    bool 品名_;
    int m頁次 = 0;
    int m筆數 = 0;
    double m合計 = 0, m稅額 = 0, m總計 = 0;
    QString m前號;
    bool m有前號 = false;
};

class rpt依單號排發票明細1 : public rpt依單號排發票明細 {
  public:
    rpt依單號排發票明細1() : rpt依單號排發票明細(false, true) {}
};
class rpt依單號排發票明細2 : public rpt依單號排發票明細 {
  public:
    rpt依單號排發票明細2() : rpt依單號排發票明細(true, false) {}
};
class rpt依單號排發票明細3 : public rpt依單號排發票明細 {
  public:
    rpt依單號排發票明細3() : rpt依單號排發票明細(true, true) {}
};
