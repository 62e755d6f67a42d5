#pragma once
// The personnel pickers on the pick-list frame, each with its opening
// function. frm人事輔助視窗 ("人事輔助視窗") chooses an employee for the
// attendance and payroll forms: gPickRow elements 0-34 hold the 35 columns of
// 人事挑選清單::員工欄位() by position. frm業務輔助視窗_人事 ("員工輔助視窗")
// takes a salesperson over as a new employee: elements 0-8 in the order of
// 人事挑選清單::業務欄位(). Only the code and the name are shown; the other
// columns are hidden and still returned. An empty element 0 means no choice.

#include "picklists/forms/挑選視窗.h"
#include "picklists/forms/挑選視窗開啟.h"

class frm人事輔助視窗 : public 挑選視窗 {
  public:
    explicit frm人事輔助視窗(QWidget* 父視窗 = nullptr);
};

class frm業務輔助視窗_人事 : public 挑選視窗 {
  public:
    explicit frm業務輔助視窗_人事(QWidget* 父視窗 = nullptr);
};

// The key is trimmed. With a pay date (a 7-digit ROC date) the window lists
// only the employees without a pay slip of that date: g視窗模式 is "-9" and
// g傳遞參數 the date while it is open, both cleared when it has closed.
挑選結果 開啟人事輔助視窗(const QString& 鍵, const QString& 發薪日期 = QString(),
                          QWidget* 父視窗 = nullptr);
挑選結果 開啟業務輔助視窗_人事(QWidget* 父視窗 = nullptr);
