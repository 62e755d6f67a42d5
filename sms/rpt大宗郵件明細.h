#pragma once
// The registered-mail list: a heading with the sender block on every page,
// one line per saved row of this session with its running number, its
// registered number (the start plus the row's place, on the decimal string),
// name and address (hidden for "不印地址"), and the count once at the end.

#include "platform/reporting/報表版面.h"
#include "sms/大宗郵件資料.h"

class rpt大宗郵件明細 : public 報表版面 {
  public:
    explicit rpt大宗郵件明細(大宗郵件資料::列印值 值);

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    大宗郵件資料::列印值 值_;
    qint64 列數_ = 0;
    報表欄位 *txt公司名稱, *txt公司地址, *txt公司電話, *txt列印日期, *txt頁次;
    報表欄位 *txt序號, *txt掛號號碼, *txt客戶簡稱, *txt通訊地址, *txt合計;
};
