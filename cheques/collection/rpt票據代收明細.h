#pragma once
// The collection slip printout, bound to its own statement over
// 票據代收明細表: one page run per slip, its heading (company name, title,
// bank line, collection date and number, column headings), a line per
// cheque with its region, and the slip's count, total and signature
// captions.

#include <QString>
#include <memory>

#include "cheques/rpt票據單尾.h"
#include "platform/records/記錄定義.h"
#include "platform/reporting/報表版面.h"

class 票據代收明細版面 : public 報表版面 {
  public:
    票據代收明細版面(QString 連線字串, 語法 語法, QString 公司名稱);

    報表欄位 *txt公司名稱, *txt銀行名稱1, *txt代收日期, *txt代收單號, *txt筆數, *txt支票金額1;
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
    報表欄位* txt外埠 = nullptr;
    std::unique_ptr<票據單尾> 尾_;
};
