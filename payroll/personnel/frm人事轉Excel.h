#pragma once
// The employee roster as a workbook (caption "人事轉Excel"), for the print
// panel's selection (g列印參數1/2, g列印選項) in one of its two short layouts,
// handed over by value: 表一 (code, name, ID, phones, address; portrait, 41
// rows a page) or 表二 (also the dates, the insurance premiums and the pay;
// landscape, 28 rows a page). Each page repeats the four heading rows; the
// count follows the last employee. The file is written whole under a
// temporary name and renamed over the target only when complete.

#include "platform/forms/Excel匯出視窗.h"

class 資料集;
class Excel工作表;

class frm人事轉Excel : public Excel匯出視窗 {
  public:
    // 表二: the second layout ("簡表2"), else the first ("簡表1").
    explicit frm人事轉Excel(bool 表二, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    bool 表二_;
};

// Lays the employees (every column of 員工資料, in order) out on the sheet.
void 填寫員工名冊(Excel工作表& 表, const 資料集& rs, bool 表二, const QString& 公司名稱,
                  const QString& 印表日期);
// A ROC date through the mask "###/##/##": 0990101 -> "99/01/01"; "" stays "".
QString 名冊日期文字(const QString& 日期);
