#pragma once
// The vendor payable statement: one statement per vendor and payment month,
// its purchase lines grouped by slip (number, date and invoice on a slip's
// first line), the heading repeated on every page with the statement's page
// number, and a footer with the month's sums of the slips' own amounts and
// the default remark. Every statement after the first starts a new page.
// It prints the rows handed to it (取得欲列印陣列資料), in statement order.

#include "platform/reporting/報表版面.h"

class 報表欄位;

class rpt廠商應付明細 : public 報表版面 {
  public:
    rpt廠商應付明細(QString 公司名稱, QString 備註預設值);

  protected:
    void GroupHeader2_Format() override;
    void Detail_Format() override;
    void GroupFooter3_Format() override;
    void GroupFooter2_Format() override;

  private:
    QString 公司名稱_, 備註_;
    QString 目前廠商_, 目前年月_, 前單號_;
    bool 已開始_ = false;
    int 頁次_ = 0;
    double 月合計_ = 0, 月稅額_ = 0, 月總計_ = 0;

    報表欄位* txt公司名稱;
    報表欄位* txt廠商;
    報表欄位* txt頁次;
    報表欄位* txt廠商地址;
    報表欄位* txt統一編號;
    報表欄位* txt印表日期;
    報表欄位* txt聯絡人;
    報表欄位* txt電話1;
    報表欄位* txt傳真號碼;
    報表欄位* txt請款月;
    報表欄位* txt進貨單號;
    報表欄位* txt異動日期;
    報表欄位* txt數量;
    報表欄位* txt單價;
    報表欄位* txt發票號碼;
    報表欄位* txt合計;
    報表欄位* txt稅額;
    報表欄位* txt總計;
    報表欄位* txt附註;
};
