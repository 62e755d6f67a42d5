#pragma once
// The collection slip printout, bound to its own statement over
// 票據代收明細表: one page run per slip, its heading (company name, title,
// bank line, collection date and number, column headings), a line per
// cheque with its region, and the slip's count, total and signature
// captions.

#include <QString>

#include "cheques/rpt票據單清單.h"

class 票據代收明細版面 : public 票據單清單 {
  public:
    票據代收明細版面(QString 連線字串, 語法 語法, QString 公司名稱);

    報表欄位 *txt銀行名稱1, *txt代收日期, *txt代收單號, *txt筆數, *txt支票金額1;

  protected:
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QVector<欄> 欄們_;
    報表欄位* txt外埠 = nullptr;
};
