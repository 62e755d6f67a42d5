#pragma once
// The printed quotation in its four layouts, one class set up by the table of
// the four (rpt報價單, rpt報價單_備註: 13 rows a page on the printer's paper;
// rpt報價單1, rpt報價單1_備註: 10 taller rows on A4; the _備註 ones with the
// line-remark column). On the padded-page frame: the heading band (logo,
// company, address line, framed "報 價 單", number, promotion line, date,
// customer box and column headings) on every page, one band per print row
// (quantity, price and amount through 數字格式化, filler rows blank), and on
// the last row of every page the closing block: the quotation's remark, the
// totals, and the company and customer signature boxes with the seal. A page
// its quotation goes on from shows "*********" for the amount and the tax and
// "接  下  頁" for the total.
//
// Session values read: g公司名稱, g公司地址, g公司電話, g公司傳真,
// g列印商標 / g商標檔案, g列印公司章 / g公司章檔案, g促銷資訊,
// g促銷資訊字體大小.

#include <memory>

#include "platform/reporting/補頁明細版面.h"

class rpt報價單 : public 補頁明細版面 {
  public:
    // The columns of a print row (the view 報價單查詢).
    enum 欄 {
        欄單號 = 0,
        欄日期 = 1,
        欄客戶全銜 = 3,
        欄聯絡電話 = 4,
        欄傳真 = 5,
        欄行動電話 = 6,
        欄聯絡人 = 7,
        欄業務員 = 8,
        欄業務行動電話 = 9,
        欄EMAIL = 10,
        欄代號 = 12,
        欄內容 = 13,
        欄數量 = 15,
        欄單位 = 16,
        欄單價 = 17,
        欄金額 = 18,
        欄明細備註 = 19,
        欄備註 = 20,
        欄合計 = 21,
        欄稅額 = 22,
        欄總計 = 23
    };

    // How one of the four differs from the others.
    struct 設定 {
        const char* 名稱;
        int 每頁列數;
        bool A4;
        bool 印備註;
    };
    static const 設定& 設定之(const QString& 名稱);  // the 13-row one for an unknown name
    // A layout by its name (nullptr for an unknown name).
    static std::unique_ptr<rpt報價單> 建立(const QString& 名稱);

    rpt報價單() : rpt報價單(設定之(QStringLiteral("rpt報價單"))) {}
    explicit rpt報價單(const 設定& 設);

    報表圖片 *Image1, *Image2;  // the logo, the seal
    報表欄位 *fld公司名稱, *fld地址, *fld報價單號, *fld促銷資訊, *fld報價日期;
    報表欄位 *fld客戶名稱, *fld聯絡人, *fld聯絡電話, *fld傳真電話, *fld業務員, *fldEMAIL;
    報表欄位 *fld代號, *fld內容, *fld數量, *fld單位, *fld單價, *fld金額, *fld明細備註 = nullptr;
    報表欄位 *fld備註, *fld總金額, *fld合計, *fld稅額;

    // "112 年 3 月 5 日" of a 7-digit date (numbers without leading zeros).
    static QString 日期文字(const QString& 日期);

  protected:
    int 每頁列數() const override { return 設_.每頁列數; }
    void ActiveReport_ReportStart() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;

  private:
    const 設定& 設_;
    報表線條* 底線_ = nullptr;
    QVector<報表控制項*> 結尾_;  // the closing block
};
