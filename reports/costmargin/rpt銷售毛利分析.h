#pragma once
// The gross-margin analyses printed: one line per customer (salesperson) of
// the margin statement in the chosen order, the first N lines only (N the
// rank count, at least one line), and a totals line over the printed lines
// with their count and the rate of their sums.
//
//   rpt客戶銷售毛利分析 版面(條件, 公司名稱, 連線字串);
//   報表文件& 文件 = 版面.執行();

#include "reports/common/報表頁首版面.h"
#include "reports/costmargin/成本毛利條件.h"

// A line's printed rate: 毛利 / 金額 × 100 with two decimals and " ％"
// (also for a negative amount); "0 ％" for an amount of 0.
QString 毛利率文字(double 毛利, double 金額);

class 銷售毛利分析版面 : public 報表頁首版面 {
  public:
    銷售毛利分析版面(毛利分析條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt代號 = nullptr, *txt名稱 = nullptr, *txt總金額 = nullptr, *txt總成本 = nullptr,
             *txt毛利 = nullptr, *txt毛利率 = nullptr;
    報表欄位 *txt筆數 = nullptr, *txt總金額合計 = nullptr, *txt總成本合計 = nullptr,
             *txt毛利合計 = nullptr, *txt毛利率合計 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    毛利分析條件 條件_;
    int 名次上限_ = 1;
    int 筆數_ = 0;
    double 總金額_ = 0, 總成本_ = 0, 毛利_ = 0;
};

class rpt客戶銷售毛利分析 : public 銷售毛利分析版面 {
  public:
    rpt客戶銷售毛利分析(const 毛利分析條件& c, const QString& 公司, const QString& 連線);
};

class rpt業務銷售毛利分析 : public 銷售毛利分析版面 {
  public:
    rpt業務銷售毛利分析(const 毛利分析條件& c, const QString& 公司, const QString& 連線);
};
