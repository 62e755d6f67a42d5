#pragma once
// The sales cost lists printed, each binding the cost statement of its
// order: rpt銷貨成本表 by slip (Letter paper), rpt銷貨成本表_業務 by
// salesperson, each salesperson on pages of its own numbered from 1. Per
// line the amount without tax (應收未稅: a tax-inclusive line's tax is no
// margin), the cost (應收成本, negative on a return),
// the margin and its rate; after each slip the slip's sums; at the end of
// the list (of each salesperson) its sums and its count of slips. Every
// rate is a margin sum over an amount sum, never a mean of rates.

#include "reports/common/報表頁首版面.h"
#include "reports/costmargin/成本毛利條件.h"

// A printed margin rate: margin / amount × 100 with two decimals (halves
// away from zero), "0.00" for an amount of 0.
QString 成本毛利率文字(double 毛利, double 金額);

class 銷貨成本版面 : public 報表頁首版面 {
  public:
    銷貨成本版面(bool 依業務, 銷貨成本條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt銷貨單號 = nullptr, *txt第二欄 = nullptr, *txt客戶簡稱 = nullptr,
             *txt應收小計 = nullptr, *txt成本 = nullptr, *txt銷貨毛利 = nullptr, *txt毛利率 = nullptr;
    報表欄位 *txt應收小計2 = nullptr, *txt成本2 = nullptr, *txt銷貨毛利2 = nullptr, *txt毛利率2 = nullptr;
    報表欄位 *txt筆數 = nullptr, *txt應收小計1 = nullptr, *txt成本1 = nullptr, *txt銷貨毛利1 = nullptr,
             *txt毛利率1 = nullptr;
    報表欄位* Field1 = nullptr;  // the salesperson in the heading

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter2_Format() override;
    void GroupFooter1_Format() override;

  private:
    struct 合計 {
        double 金額 = 0, 成本 = 0, 毛利 = 0;
        void 加(double a, double c) {
            金額 += a;
            成本 += c;
            毛利 += a - c;
        }
    };
    bool 依業務_;
    銷貨成本條件 條件_;
    QString 前單號_;
    bool 首列_ = true;
    int 單數_ = 0;
    合計 單_, 全部_;
};

class rpt銷貨成本表 : public 銷貨成本版面 {
  public:
    rpt銷貨成本表(const 銷貨成本條件& c, const QString& 公司, const QString& 連線)
        : 銷貨成本版面(false, c, 公司, 連線) {}
};

class rpt銷貨成本表_業務 : public 銷貨成本版面 {
  public:
    rpt銷貨成本表_業務(const 銷貨成本條件& c, const QString& 公司, const QString& 連線)
        : 銷貨成本版面(true, c, 公司, 連線) {}
};
