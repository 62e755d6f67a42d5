#pragma once
// The cashing list of either side (rpt票據兌現明細_應付 for issued cheques,
// rpt票據兌現明細 for received ones), bound to its own statement: one page
// run per slip, its heading (company name, title, slip number, print date,
// column headings), a numbered line per cashed cheque, and the slip's count,
// total and signature captions.

#include <QString>

#include "cheques/rpt票據單清單.h"
#include "cheques/票據兌現.h"

class 票據兌現明細版面 : public 票據單清單 {
  public:
    票據兌現明細版面(const 票據兌現設定& s, QString 連線字串, 語法 語法, QString 公司名稱);

    報表欄位 *txt兌現單號, *txt印表日期, *txt序, *txt筆數, *Field1;

  protected:
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QVector<欄> 欄們_;
};
