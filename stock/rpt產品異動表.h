#pragma once
// The stock movement layout: a heading on every page, one group per product
// with its current stock and its stock before the period, one line per
// movement with the balance after it, and the number of products listed.

#include "platform/reporting/報表版面.h"
#include "stock/庫存報表.h"

class rpt產品異動表 : public 報表版面 {
  public:
    rpt產品異動表(QString 連線字串, 庫存報表::列印參數 參數, QString 公司名稱);

    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt日期1;
    報表欄位* txt日期2;
    報表欄位* txt印表日期;
    報表欄位* txt產品代號;
    報表欄位* txt產品名稱;
    報表欄位* txt庫存數量;
    報表欄位* txt期初庫存;
    報表欄位* txt單別;
    報表欄位* txt單號;
    報表欄位* txt日期;
    報表欄位* txt數量;
    報表欄位* txt結餘數量;
    報表欄位* txt筆數;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void GroupHeader2_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    void 取得期初庫存數量(const QString& 產品代號);

    QString 連線字串_;
    庫存報表::列印參數 參數_;
    QString 公司名稱_;
    qint64 頁次_ = 0;
    qint64 產品數_ = 0;
    double 結餘_ = 0;
};
