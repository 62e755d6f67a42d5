#pragma once
// The memo list report: one block per memo (code, date, counterpart, text)
// under a page heading with the company name, the title, the print date and
// the page number. Its rows come from the criteria g列印參數1 and g列印參數2.

class QWidget;

class rpt備忘錄資料表 {
  public:
    // Prints through the print dialog, or shows the modal preview.
    static void 輸出(bool 預覽, QWidget* 父);
};
