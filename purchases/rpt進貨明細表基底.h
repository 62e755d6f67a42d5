#pragma once
// What the three purchase slip printouts (採購單 rpt進貨明細表_xp, 詢價單
// rpt進貨明細表1_xp and rpt進貨明細表2_xp) share: the page header with the
// company heading, the logo, the title and the vendor block of the page's
// slip; one detail band per print row (the columns of 進貨明細表 by
// position), a fixed number of rows a page, and the last band of every page
// stretched to carry the printout's footer (remarks, totals, signatures).
// The print run pads each slip to whole pages, so every slip starts on a
// page of its own and each page header shows the slip of its rows.
//
// Session values read: g公司名稱, g公司地址, g公司電話, g公司傳真,
// g列印商標 / g商標檔案 (the logo), g點陣印表機 (half sheet, 5/8/7 rows a
// page; else 25/28/28), g列印金額 (unit prices, amounts and the purchase
// order's totals left off), g半張紙 (the paper asked for at the end).

#include <memory>

#include "platform/reporting/補頁明細版面.h"
#include "purchases/進貨列印.h"

class rpt進貨明細表基底 : public 補頁明細版面 {
  public:
    // The column positions of a print row.
    enum 欄 {
        欄單號 = 0,
        欄日期 = 1,
        欄廠商名稱 = 3,
        欄電話 = 4,
        欄傳真 = 5,
        欄發票 = 6,
        欄入庫 = 7,
        欄序 = 8,
        欄代號 = 9,
        欄名稱 = 10,
        欄數量 = 11,
        欄單位 = 12,
        欄單價 = 13,
        欄小計 = 14,
        欄明細備註 = 15,
        欄備註 = 16,
        欄申購 = 17,
        欄採購 = 18,
        欄合計 = 19,
        欄稅額 = 20,
        欄總計 = 21,
        欄聯絡人 = 22
    };

    int 每頁列數() const override { return m每頁列數; }

    報表圖片* Image1;
    報表欄位 *fld公司名稱, *fld公司地址, *fld廠商名稱, *fld進貨單號, *fld聯絡電話, *fld聯絡人,
        *fld異動日期, *fld傳真號碼, *fld發票號碼, *fld帳款確認;
    報表標籤* lbl單別;
    報表欄位 *fld序號, *fld產品代號, *fld產品名稱, *fld數量, *fld單位, *fld單價, *fld金額,
        *fld明細備註;
    // Footer fields (nullptr where the printout has none).
    報表欄位 *fld備註 = nullptr, *fld申購人員 = nullptr, *fld採購人員 = nullptr, *fld合計 = nullptr,
             *fld稅額 = nullptr, *fld總計 = nullptr;

  protected:
    rpt進貨明細表基底(進貨列印::報表 種類, const QString& 標題, int 頁末高度);

    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;

  private:
    void 建立頁首(const QString& 標題);
    void 建立明細();
    void 建立備註框(int 備註寬);
    void 建立簽名列(int y);
    void 建立合計框();
    void 設定日期(報表欄位* f, const QString& 日期);

    進貨列印::報表 種類_;
    QList<報表控制項*> 頁末控制項_;  // shown only in a page's last band
    QList<報表線條*> 直線_;          // the column rules of the band
    報表線條* 底線_ = nullptr;

    int m每頁列數 = 5;
};

// The printout of a print run's choice: 採購單 rpt進貨明細表_xp, 詢價單1
// rpt進貨明細表1_xp, 詢價單2 rpt進貨明細表2_xp.
std::unique_ptr<rpt進貨明細表基底> 進貨列印版面(進貨列印::報表 種類);
