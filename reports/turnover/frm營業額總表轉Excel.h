#pragma once
// The Excel window of the yearly turnover summary: the session's rows of
// the work table the summary dialog has just built, with its year basis,
// range and customer from the session.

#include "reports/common/活頁簿匯出視窗.h"

class frm營業額總表轉Excel : public 活頁簿匯出視窗 {
  public:
    explicit frm營業額總表轉Excel(QWidget* 父 = nullptr);
};
