#pragma once
// The vendor sign-back slip: one slip per payment of the range (no vendor or
// bank condition), the company name and title over a ruled box of the
// payment (vendor, cash, cheque and its number, due date, bank, month and
// number), the vendor's signature space and the company's telephone and fax.
// On the dot-matrix printer every slip has its own half sheet. Session values
// read: g公司名稱, g公司電話, g公司傳真, g點陣印表機, g半張紙.

#include <QString>

#include "platform/reporting/報表版面.h"
#include "receivables/收款列印.h"

class rpt應付帳款簽回條_xp : public 報表版面 {
  public:
    rpt應付帳款簽回條_xp(QString 連線字串, 收款列印::條件 條件);

    報表欄位 *txt公司名稱, *txt印表日期, *txt電話, *txt傳真;
    報表欄位 *txt廠商簡稱, *txt現金, *txt支票金額, *txt支票號碼, *txt到期日, *txt付款銀行,
        *txt請款年月, *txt付款單號;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    void Detail_Format() override;

  private:
    QString 連線字串_;
    收款列印::條件 條件_;
};
