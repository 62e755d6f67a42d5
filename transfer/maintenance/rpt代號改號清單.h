#pragma once
// The list of the codes that were renamed because they differed from another
// record's code only by blanks (代號改號記錄, data/代號改號.h): one line per
// rename (when, the code's kind, the code as it was, its new code) with its
// message below, under a page heading with the company name, the title, the
// print date and the page number.

#include "platform/reporting/報表版面.h"

class QWidget;

class rpt代號改號清單 : public 報表版面 {
  public:
    rpt代號改號清單();

    // Creates the layout, shows it as a modal preview or prints it through the
    // print dialog; a failure shows its text under "印表錯誤".
    static void 輸出(bool 預覽, QWidget* 父);
    // The list's query, in the order the renames were made.
    static QString 查詢語法();

    報表欄位* txt公司名稱;
    報表標籤* lbl標題;
    報表欄位* txt列表日期;
    報表欄位* txt頁次;
    報表欄位* txt時間;
    報表欄位* txt種類;
    報表欄位* txt原代號;
    報表欄位* txt新代號;
    報表欄位* txt訊息;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
};
