#pragma once
// The stock-out and stock-in lists: a heading on every page, the slips'
// lines by date and number with the slip's number, date and remark on its
// first line only, a rule under each slip and the total of the lines and
// their quantities. One layout for both kinds; the two named layouts differ
// in their saved query, title and headings.

#include "platform/reporting/報表版面.h"
#include "stock/庫存報表.h"

class 調整明細表版面 : public 報表版面 {
  public:
    調整明細表版面(庫存調整::種類 k, QString 連線字串, 庫存報表::語法 語法, 庫存報表::列印參數 參數,
                   QString 公司名稱);

    報表欄位* txt公司名稱;
    報表欄位* txt頁次;
    報表欄位* txt日期_起;
    報表欄位* txt日期_末;
    報表欄位* txt印表日期;
    報表欄位* txt單號;
    報表欄位* txt日期;
    報表欄位* txt產品代號;
    報表欄位* txt產品名稱;
    報表欄位* txt數量;
    報表欄位* txt備註;
    報表欄位* txt筆數;
    報表欄位* txt數量1;

  protected:
    void ActiveReport_Initialize() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    QString 連線字串_;
    庫存報表::語法 語法_;
    庫存報表::列印參數 參數_;
    QString 公司名稱_;
    QString m上一單號;
    bool 有上一單號_ = false;
    qint64 m頁次 = 0;
    qint64 m筆數 = 0;
};

class rpt產品出庫明細表 : public 調整明細表版面 {
  public:
    rpt產品出庫明細表(QString 連線字串, 庫存報表::語法 語法, 庫存報表::列印參數 參數,
                      QString 公司名稱)
        : 調整明細表版面(庫存調整::種類::出庫, std::move(連線字串), std::move(語法),
                         std::move(參數), std::move(公司名稱)) {}
};
