#pragma once
// A roster card layout of a master (customers, vendors): a page heading (the
// company name, the title under it, the print date, the page number and a
// rule) and one card per record: labelled values in rows, the creation date
// spelled out ("113 年 5 月 7 日"), the postcode joined to the address, a rule
// under each card. The form supplies the rows (its roster selection), the
// company name and the print date.
//
//   名冊卡片 r("rpt廠商名冊資料表", "廠商名冊資料表", 樣式,
//              {{"廠商代號：", "廠商代號", 0, 0, 2000}, {"建檔日期：", "", 0, 7700, 2400}, ...});
//   r.來源 = [](報表版面& v) { v.設定資料來源(...); };
//
// An item with an empty column is set by the layout: "建檔日期：" (the date)
// and "通訊地址：" (postcode and address); its field is named after its label.
// "發票稅率" is followed by a "%".

#include <QString>
#include <QVector>
#include <functional>

#include "platform/reporting/報表版面.h"

class 名冊卡片 : public 報表版面 {
  public:
    struct 項 {
        QString 標籤;
        QString 欄;
        int 列, 左, 寬;
    };
    struct 樣式 {
        int 標題高 = 1650;
        int 標題線 = 1620;
        int 卡片高 = 3165;
        // The first row's top, a row's height and a label's width (the value
        // stands right of its label).
        int 上距 = 90;
        int 列高 = 270;
        int 標籤寬 = 1170;
        // The postcode as a hidden field of its own.
        bool 郵遞欄 = false;
    };
    名冊卡片(const QString& 名稱, const QString& 標題, const 樣式& 樣式, const QVector<項>& 項目);

    // Set by the form before the layout is loaded.
    std::function<void(報表版面&)> 來源;
    std::function<QString()> 公司名稱;
    std::function<QString()> 列印日期;
    // The creation date as printed (default 名冊卡片日期).
    std::function<QString(const QString&)> 日期文字;

    報表欄位* txt公司名稱;
    報表欄位* txt列表日期;
    報表欄位* txt建檔日期 = nullptr;
    報表欄位* txt通訊地址 = nullptr;

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;
};
