#pragma once
// The printed vouchers: one voucher a page of N rows (8 for 傳票格式1,
// rpt傳票_xp; 12 for 傳票格式2, rpt傳票1_xp), the debit rows, then the credit
// rows indented, then blank rows; under the last row of a page the date, the
// totals (or "********" while the voucher goes on) and the three signature
// boxes. Each page's heading shows its own voucher and the page within it.
// The title is the caller's (g傳票標題: "轉帳傳票" for transfer vouchers),
// except a voucher with a "現金" row, titled "現金收入" or "現金支出" by its
// own rows. The print rows are by position: 0 company, 4 voucher, 5 date,
// 6-10 the row, 11/12 the voucher's totals.

#include "platform/reporting/補頁明細版面.h"

class 傳票版面 : public 補頁明細版面 {
  public:
    // 格式 1: 8 rows, the title under the company line; 2: 12 rows, the
    // title after the company name.
    explicit 傳票版面(int 格式);

    // The title of the voucher of row r, as its page prints it.
    QString 傳票標題(int r) const;

    報表欄位* fld公司名稱 = nullptr;
    報表標籤* lbl抬頭 = nullptr;
    報表欄位* fld傳票號碼 = nullptr;
    報表欄位* fld頁次 = nullptr;
    報表欄位* fld會計科目 = nullptr;
    報表欄位* fld科目名稱 = nullptr;
    報表欄位* fld摘要 = nullptr;
    報表欄位* fld借方金額 = nullptr;
    報表欄位* fld貸方金額 = nullptr;
    報表欄位* fld傳票日期 = nullptr;
    報表欄位* fld借方合計 = nullptr;
    報表欄位* fld貸方合計 = nullptr;

    // "0940503" -> "94 年 05 月 03 日"; empty stays empty.
    static QString 日期文字(const QString& 日期);

  protected:
    void ActiveReport_ReportStart() override;
    void ActiveReport_PrintProgress() override;
    void ActiveReport_ReportEnd() override;
    int 每頁列數() const override { return 列數_; }
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override;
    void 單據結束() override { 頁次_ = 1; }

  private:
    int 格式_;
    int 列數_;
    int 頁次_ = 1;
    QVector<報表控制項*> 頁末控制項_;
};

class rpt傳票_xp : public 傳票版面 {
  public:
    rpt傳票_xp() : 傳票版面(1) {}
};

class rpt傳票1_xp : public 傳票版面 {
  public:
    rpt傳票1_xp() : 傳票版面(2) {}
};
