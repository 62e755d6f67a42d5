#pragma once
// The pick window of the standard quotation items (caption "報價輔助視窗"):
// every item of 報價資料 by code, in the columns 代號, 報價內容, 單價
// (right-aligned), 單位 and the hidden 備註. A text handed in gPickKey does
// not narrow the list and is emptied; a choice returns the five columns in
// gPickRow 0 to 4 (the hidden remark too). Shown modally through
// 開啟報價輔助視窗; beside its caller once more than two forms are loaded.

#include "picklists/forms/挑選視窗.h"
#include "picklists/forms/挑選視窗開啟.h"

class frm報價輔助視窗 : public 挑選視窗 {
  public:
    explicit frm報價輔助視窗(QWidget* 父視窗 = nullptr);

  protected:
    void 首次啟動() override;
};

// Shows the window modally and returns gPickRow (element 0 empty: nothing chosen).
挑選結果 開啟報價輔助視窗(QWidget* 父視窗 = nullptr);
