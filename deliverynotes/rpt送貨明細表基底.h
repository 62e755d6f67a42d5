#pragma once
// What the ten delivery-note layouts share on the padded-page frame: the
// print rows of 送貨明細表 by position, the page number, item count and
// quantity total of the slip being printed (restarted at every slip), the
// slip date through its mask, and the promotion line in three sizes.
//
// Session values read: g送貨單列數 (rows a page), g點陣印表機, g半張紙,
// g列印金額, g列印抬頭, g列印商標 / g商標檔案, g公司名稱, g公司地址,
// g公司電話, g公司傳真, g設定2, g設定6, g送貨附註說明, g促銷資訊,
// g促銷資訊字體大小, g上邊界, g左邊界 (each family reads its own).

#include "platform/reporting/補頁明細版面.h"

class rpt送貨明細表基底 : public 補頁明細版面 {
  public:
    // The columns of a print row (the view 送貨明細表).
    enum 欄 {
        欄單號 = 0,
        欄單別 = 1,
        欄日期 = 2,
        欄客戶代號 = 3,
        欄客戶全銜 = 4,
        欄統一編號 = 5,
        欄送貨地址 = 6,
        欄聯絡電話 = 7,
        欄業務員 = 8,
        欄聯絡人 = 9,
        欄傳真 = 10,
        欄發票 = 11,
        欄代號 = 12,
        欄名稱 = 13,
        欄數量 = 14,
        欄單位 = 15,
        欄單價 = 16,
        欄小計 = 17,
        欄備註 = 18,
        欄合計 = 19,
        欄稅額 = 20,
        欄總計 = 21,
        欄收款方式 = 23,
        欄明細備註 = 24,
        欄司機 = 25,
        欄通訊地址 = 26,
        欄下單號碼 = 27
    };

    // The heading and line fields every family has (a family without one
    // leaves it nullptr), and the three total boxes of the page foot.
    報表欄位 *fld送貨單號 = nullptr, *fld送貨日期 = nullptr, *fld客戶代號 = nullptr,
             *fld客戶名稱 = nullptr, *fld統一編號 = nullptr, *fld送貨地址 = nullptr,
             *fld聯絡電話 = nullptr, *fld業務員 = nullptr, *fld聯絡人 = nullptr,
             *fld傳真號碼 = nullptr, *fld發票號碼 = nullptr, *fld通訊地址 = nullptr;
    報表欄位 *fld產品代號 = nullptr, *fld產品名稱 = nullptr, *fld數量 = nullptr, *fld單位 = nullptr,
             *fld單價 = nullptr, *fld金額 = nullptr;
    報表標籤 *lbl合計 = nullptr, *lbl營業稅 = nullptr, *lbl總計 = nullptr;
    報表欄位* fld頁次 = nullptr;

  protected:
    rpt送貨明細表基底() : 補頁明細版面(欄單號) {}

    int 每頁列數() const override;
    void 單據結束() override;

    // Page set-up: portrait, the half sheet when 用半張紙 (at the start, at
    // every print progress, the recorded paper at the end), the margins.
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    virtual bool 用半張紙() const;  // default: g點陣印表機
    virtual void 設定頁邊界() = 0;

    // The heading fields and the line fields of row r (quantity, price and
    // amount through 數字格式化), then the item count and quantity total.
    void 填入共同欄位(int r);
    void 計入品項(int r);
    // Whether row r's slip is a return: the kind the view gives (the one the
    // slip counts under, data/銷貨單別.h) read trimmed.
    bool 退貨單(int r) const;
    // Hides the price, amount and total controls when g列印金額.
    void 套用列印金額();

    // The item test of a row: a code, a name, or a quantity or amount not 0;
    // an item adds 1 to the item count and its quantity to the total.
    bool 是品項(int r) const;
    // "###/##/##" of a 7-digit date; "" stays "".
    static QString 遮罩日期(const QString& 日期);
    static QString 千分位(const QString& 文字);  // "###,###,##0" of its value
    // Sets the three total boxes right-aligned, or centred with "續", "下", "頁".
    void 設定合計(const QString& 合計, const QString& 稅額, const QString& 總計);
    void 設定續下頁();
    // Every text field whose text is exactly "0" printed empty.
    static void 零不印(std::initializer_list<報表文字*> 欄位);

    // The promotion line in its three sizes at 上 (hidden until chosen).
    void 建立促銷資訊(int 左, int 上, int 寬);
    // Texts, the top (上 without a footnote) and the size chosen.
    void 套用促銷資訊(int 無附註時上);
    報表欄位 *fld促銷資訊大 = nullptr, *fld促銷資訊中 = nullptr, *fld促銷資訊小 = nullptr;

    int m頁次 = 1;
    int m品項數 = 0;
    double m數量合計 = 0;
};
