#pragma once
// The invoice form layouts: one design printing the print rows of
// 發票列印作業查詢 (columns by position) onto the preprinted invoice, custom
// paper 12240 x 7920 twips, four rows a form. Every fourth band is tall and
// carries the remarks and totals of its invoice, and a page break follows it
// but the last. A blank row prints nothing, not even its captions or "$ ".
// The four layouts differ by family ("1" / "2": the "元" after the unit
// price, small shifts) and by a company name of one or two lines.

#include <memory>

#include "platform/reporting/補頁明細版面.h"

namespace 發票資料 {
struct 列印內容;
}

// What the layout prints above the rows: the firm's heading and margins.
struct 發票抬頭 {
    QString 公司名稱, 公司地址, 公司電話, 公司統一編號;
    int 上邊界 = 400, 左邊界 = 0;
};

class 發票版面 : public 補頁明細版面 {
  public:
    enum 欄 {
        欄號碼 = 0, 欄日期 = 1, 欄時間 = 2, 欄全銜 = 4, 欄統編 = 5, 欄課稅別 = 6, 欄品名 = 7,
        欄數量 = 8, 欄單價 = 9, 欄金額 = 10, 欄備註1 = 11, 欄合計 = 14, 欄稅額 = 15, 欄總計 = 16
    };
    int 每頁列數() const override { return 4; }

    報表欄位 *fld公司名稱, *fld統一編號, *fld電話, *fld公司地址, *fld建檔日期, *fld建檔時間,
        *fld客戶統一編號, *fld課稅別, *fld客戶全銜;
    報表欄位 *fld發票品名, *fld數量, *fld單價, *fld金額, *fld備註[3], *fld合計, *fld稅額, *fld總計;
    報表標籤 *lbl數量, *lbl單價, *lbl金額, *lbl元, *lblTXTZ = nullptr;

  protected:
    發票版面(const QString& 名稱, const 發票抬頭& 抬頭, bool xp, bool 兩行);
    void ActiveReport_ReportStart() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override { 填入單據值(r); }

  private:
    發票抬頭 抬頭_;
    QList<報表控制項*> 頁末控制項_;
};

class rpt發票列印作業 : public 發票版面 {
  public:
    explicit rpt發票列印作業(const 發票抬頭& a)
        : 發票版面(QStringLiteral("rpt發票列印作業"), a, false, false) {}
};
class rpt發票列印作業1 : public 發票版面 {
  public:
    explicit rpt發票列印作業1(const 發票抬頭& a)
        : 發票版面(QStringLiteral("rpt發票列印作業1"), a, false, true) {}
};
class rpt發票列印作業_xp : public 發票版面 {
  public:
    explicit rpt發票列印作業_xp(const 發票抬頭& a)
        : 發票版面(QStringLiteral("rpt發票列印作業_xp"), a, true, false) {}
};
class rpt發票列印作業1_xp : public 發票版面 {
  public:
    explicit rpt發票列印作業1_xp(const 發票抬頭& a)
        : 發票版面(QStringLiteral("rpt發票列印作業1_xp"), a, true, true) {}
};

// The layout a print run read (its 版面: rpt發票列印作業, rpt發票列印作業1,
// rpt發票列印作業_xp or rpt發票列印作業1_xp; any other name the first) with
// the run's company heading and margins.
std::unique_ptr<發票版面> 建立發票版面(const 發票資料::列印內容& 內容);
