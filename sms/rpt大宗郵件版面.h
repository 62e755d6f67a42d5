#pragma once
// What the envelope and label layouts share: they are handed one print value
// and read this session's saved rows themselves, by 序 or by address, code
// and 序. An envelope is one row (a second addressee of the same code gets
// an envelope of its own), each on its own page with no page after the last;
// a label is one row, its contact line followed by "　收".

#include "platform/reporting/報表版面.h"
#include "sms/大宗郵件資料.h"

class 大宗郵件版面 : public 報表版面 {
  public:
    explicit 大宗郵件版面(大宗郵件資料::列印值 值) : 值_(std::move(值)) {}

  protected:
    void ActiveReport_Initialize() override;
    // A margin handed as text in twips; not a number: 0.
    static int 邊界(const QString& 文字);
    大宗郵件資料::列印值 值_;
};

class 信封版面 : public 大宗郵件版面 {
  public:
    enum class 方向 { 直式, 橫式 };
    信封版面(方向 向, 大宗郵件資料::列印值 值);

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;

  private:
    方向 向_;
    報表欄位 *txt通訊地址, *txt客戶全銜, *txt聯絡人;
    報表欄位* txt備註[4] = {};
};

class 標籤版面 : public 大宗郵件版面 {
  public:
    enum class 紙種 { 單張, 四模, A4 };
    標籤版面(bool 直印, 紙種 紙, 大宗郵件資料::列印值 值);

  protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void Detail_Format() override;

  private:
    void 設定紙張();
    紙種 紙_;
    報表欄位 *txt通訊地址, *txt客戶全銜, *txt聯絡人;
};
