#pragma once
// The cash book: landscape, a heading on every page (the title, company,
// range, page and column captions; the opening line on the first page only),
// a line a movement with the counter account, the crossed amount columns
// (cash in under 借方金額) and the running balance, the totals at the end.
// It prints figures computed before it runs.

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt現金帳 : public 報表版面 {
  public:
    rpt現金帳(帳冊數字::現金帳資料 帳, QString 起日, QString 迄日);
    // The book's movements as print rows.
    static 列印陣列 列(const 帳冊數字::現金帳資料& 帳);

    報表欄位* txt公司名稱 = nullptr;
    報表欄位* txt日期範圍 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* txt期初金額 = nullptr;
    報表標籤* lbl期初 = nullptr;
    報表欄位* txt借方金額 = nullptr;
    報表欄位* txt貸方金額 = nullptr;
    報表欄位* txt餘額 = nullptr;
    報表欄位* txt借方合計 = nullptr;
    報表欄位* txt貸方合計 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    帳冊數字::現金帳資料 帳_;
    QString 起日_, 迄日_;
    int 頁_ = 0;
    double 收_ = 0, 支_ = 0;
};
