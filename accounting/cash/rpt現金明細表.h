#pragma once
// The cash voucher lists "現金支出明細表" and "現金收入明細表": one layout
// over either kind, bound to its own selection of the list query (by number
// or by date, one, all or a range), a line a row under a rule, the number
// and date on a voucher's first line only (also when the voucher runs on
// over a page break). The heading repeats at the top of every page; the
// footer at the end counts the lines and adds up their amounts.

#include "accounting/cash/現金傳票.h"
#include "platform/reporting/報表版面.h"

class rpt現金明細表 : public 報表版面 {
  public:
    // 依單號: the list by number (else by date); 參數1 "-8" the one 參數2,
    // "-9" all, else the range 參數1..參數2.
    rpt現金明細表(現金傳票種類 種類, bool 依單號, QString 參數1, QString 參數2);

    報表欄位* txt公司名稱 = nullptr;
    報表標籤* lbl起迄 = nullptr;
    報表欄位* txt代號1 = nullptr;
    報表欄位* txt代號2 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt列表日期 = nullptr;
    報表欄位* txt傳票單號 = nullptr;
    報表欄位* txt異動日期 = nullptr;
    報表欄位* txt筆數 = nullptr;
    報表欄位* txt合計 = nullptr;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;

  private:
    現金傳票種類 種類_;
    bool 依單號_;
    QString 參數1_, 參數2_;
    QString 目前單號_;
    int 行數_ = 0;
    int 頁_ = 0;
};
