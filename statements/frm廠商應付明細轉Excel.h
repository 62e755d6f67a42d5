#pragma once
// The vendor payable statement workbook window: the path proposed in the
// documents folder; "開始轉檔" writes the statements of the rows the
// statement dialog read. It joins that dialog through its registration.

#include "platform/forms/Excel匯出視窗.h"
#include "platform/reporting/報表資料來源.h"

class frm廠商應付明細轉Excel : public Excel匯出視窗 {
  public:
    frm廠商應付明細轉Excel(列印陣列 列, QString 公司名稱, QString 備註, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    列印陣列 列_;
    QString 公司名稱_, 備註_;
};
