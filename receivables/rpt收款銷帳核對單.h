#pragma once
// The receipt check slip: for each receipt one or more slips of 24 lines
// (the print run pads every receipt to whole slips), each page with the
// company name, the title, the receipt's header, its lines and, under the
// 24th line, the count of the receipt's lines so far ("筆") and the boxes
// 主管 / 審核 / 經辦. The print rows are the columns of 收款銷帳核對單 by
// position. Session value read: g公司名稱.

#include "platform/reporting/報表版面.h"

class rpt收款銷帳核對單 : public 報表版面 {
  public:
    rpt收款銷帳核對單();

    void 取得欲列印陣列資料(const 列印陣列& 陣列) override;

    報表欄位 *fld公司名稱, *fld銷帳單號, *fld銷帳日期, *fld客戶簡稱, *fld支票號碼, *fld支票金額,
        *fld到期日, *fld入帳銀行, *fld現金, *fld匯款, *fld請款年月, *fld票面銀行, *fld合計,
        *fld備註, *fld發票人帳號, *fld收款未銷;
    報表欄位 *fld年月, *fld送貨單號, *fld應收金額, *fld已收金額, *fld未收金額, *fld本次沖帳,
        *fld折讓金額, *fld備註1, *fld筆數;
    報表標籤 *lbl_D, *lbl_PF;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void Detail_BeforePrint() override;

  private:
    QString 值(int 欄, int 列) const { return 列印資料.文字(欄, 列).trimmed(); }
    QVector<報表控制項*> 頁尾控制項_;
    QVector<報表線條*> 直線_;
    int m目前列 = 0;
    int m最後列 = -1;
    int m筆數 = 0;
    bool m頁末列 = false;
    QString m目前單號;
};
