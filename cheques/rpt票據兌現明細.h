#pragma once
// The cashing list of either side (rpt票據兌現明細_應付 for issued cheques,
// rpt票據兌現明細 for received ones), bound to its own statement: one page
// run per slip, its heading (company name, title, slip number, print date,
// column headings), a numbered line per cashed cheque, and the slip's count,
// total and signature captions.

#include <QString>
#include <memory>

#include "cheques/rpt票據單尾.h"
#include "cheques/票據兌現.h"
#include "platform/records/記錄定義.h"
#include "platform/reporting/報表版面.h"

class 票據兌現明細版面 : public 報表版面 {
  public:
    票據兌現明細版面(const 票據兌現設定& s, QString 連線字串, 語法 語法, QString 公司名稱);

    報表欄位 *txt公司名稱, *txt兌現單號, *txt印表日期, *txt序, *txt筆數, *Field1;
    報表標籤* lbl表名;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    struct 欄 {
        QString 欄名;
        報表欄位* 欄位;
        QString 格式;
    };
    QString 連線字串_;
    語法 語法_;
    QString 公司名稱_;
    QVector<欄> 欄們_;
    std::unique_ptr<票據單尾> 尾_;
};
