#pragma once
// The memo list report: one block per memo (code, date, counterpart, text)
// under a page heading with the company name, the title, the print date and
// the page number. It runs its own query from g列印參數1 and g列印參數2:
// "-8" the memo of code g列印參數2, "-9" every memo, otherwise the codes
// from g列印參數1 to g列印參數2.

#include "platform/reporting/報表版面.h"

class QWidget;

class rpt備忘錄資料表 : public 報表版面 {
  public:
    rpt備忘錄資料表();

    // Creates the layout, shows it as a modal preview or prints it through the
    // print dialog, and unloads it; a failure shows its text under "印表錯誤".
    static void 輸出(bool 預覽, QWidget* 父);

    報表欄位* txt公司名稱;
    報表標籤* Label1;
    報表標籤* Label21;
    報表欄位* txt列表日期;
    報表標籤* Label28;
    報表欄位* Field2;
    報表線條* Line3;
    報表標籤* Label2;
    報表欄位* txt代號;
    報表標籤* Label3;
    報表欄位* txt日期;
    報表標籤* Label4;
    報表欄位* txt對象;
    報表標籤* Label20;
    報表欄位* txt摘要;
    報表線條* Line2;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;

  private:
    // The rule below the memo text and the band's end below the rule, as laid out.
    static constexpr int 線距_ = 5490 - (2430 + 2970);
    static constexpr int 區塊尾_ = 5520 - 5490;
};
