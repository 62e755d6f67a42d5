#pragma once
// The balance sheet in its four layouts: rpt資產負債表_報告式 (portrait,
// assets, liabilities and equity one under the other, each with its total,
// then liabilities and equity together), rpt資產負債表_帳戶式 (landscape,
// assets on the left half, liabilities and equity on the right, the two
// totals at the foot in 14 point), and their reduced-spacing twins ending in
// "1". The body is one band, built once per run: the sections' lists are
// subreports (rpt資產明細, rpt負債明細, rpt股東權益明細, rpt資產明細1 and
// the right half rpt負債及股東明細1 on the account form, which holds
// rpt負債明細1 and rpt股東權益明細1; "_小" for the compact copies) in
// frames that grow, the totals below them moving down. The equity carries the
// profit on 3211 and 3213. It prints figures computed before it runs.

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt資產負債表 : public 報表版面 {
  public:
    rpt資產負債表(帳冊數字::資產負債表資料 資料, QString 起月, QString 迄月, bool 帳戶式,
                  bool 縮小);
    // The rows: one, the body.
    static 列印陣列 列(const 帳冊數字::資產負債表資料& 資料, bool 帳戶式);

    報表欄位* txt公司名稱 = nullptr;
    報表欄位* txt年月 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表子報表 *srpt資產明細 = nullptr, *srpt負債明細 = nullptr, *srpt股東權益明細 = nullptr,
               *srpt負債及股東明細 = nullptr;
    報表欄位 *txt資產總額 = nullptr, *txt負債總額 = nullptr, *txt股東權益總額 = nullptr,
             *txt負債股東總額 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;

  private:
    報表欄位* 總額列(const QString& 標題, const QString& 名稱, int 標題左, int 左, int 寬, int y,
                     double 大小);

    帳冊數字::資產負債表資料 資料_;
    QString 起月_, 迄月_;
    bool 帳戶式_, 縮小_;
    bool 已建本體_ = false;  // of the current run
};
