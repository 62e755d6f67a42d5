#pragma once
// The purchase detail lists printed, each binding the detail statement of
// its order: rpt進貨明細表依日期 groups the lines by slip (number, date and
// vendor on a slip's first line, a slip's totals after its lines),
// rpt進貨明細表依廠商 by vendor (the vendor on its first line, the vendor's
// totals after its lines). A slip's 合計, 稅額 and 總計 count once however
// many lines it has; quantities add up over the printed lines. The closing
// line counts slips (by date) or vendors (by vendor).
//
//   rpt進貨明細表依日期 版面(條件, 公司名稱, 連線字串);
//   報表文件& 文件 = 版面.執行();

#include "reports/common/報表頁首版面.h"
#include "reports/purchase/進貨報表條件.h"

// A purchase line's quantity as printed: 數字格式化 of the text with the
// trimmed unit right after it ("1,200.5個"; a text that is no number stays).
QString 數量單位文字(const QString& 數量, const QString& 單位);

class 進貨明細版面 : public 報表頁首版面 {
  public:
    進貨明細版面(bool 依廠商, 進貨報表條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt進貨單號 = nullptr, *txt異動日期 = nullptr, *txt廠商簡稱 = nullptr,
             *txt數量 = nullptr, *txt單價 = nullptr, *txt小計 = nullptr;
    // The group's footer: the slip's (by date) or the vendor's (by vendor).
    報表欄位 *txt組數量 = nullptr, *txt組合計 = nullptr, *txt組稅額 = nullptr, *txt組總計 = nullptr;
    報表欄位 *txt筆數 = nullptr, *txt數量合計 = nullptr, *txt合計 = nullptr, *txt稅額 = nullptr,
             *txt總計 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter2_Format() override;
    void GroupFooter1_Format() override;

  private:
    struct 金額 {
        double 數量 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    };
    bool 依廠商_;
    進貨報表條件 條件_;
    QString 前單號_, 前廠商_;
    bool 首列_ = true;
    int 組數_ = 0;
    金額 組_, 全部_;
};

class rpt進貨明細表依日期 : public 進貨明細版面 {
  public:
    rpt進貨明細表依日期(const 進貨報表條件& c, const QString& 公司, const QString& 連線)
        : 進貨明細版面(false, c, 公司, 連線) {}
};

class rpt進貨明細表依廠商 : public 進貨明細版面 {
  public:
    rpt進貨明細表依廠商(const 進貨報表條件& c, const QString& 公司, const QString& 連線)
        : 進貨明細版面(true, c, 公司, 連線) {}
};

// The outstanding purchase lines: number, date and vendor on a slip's
// first line, a rule after each slip, the quantity with its unit, and the
// count of the printed lines at the end.
class rpt未到料明細表 : public 報表頁首版面 {
  public:
    rpt未到料明細表(進貨報表條件 條件, QString 公司名稱, QString 連線字串);

    報表欄位 *txt進貨單號 = nullptr, *txt異動日期 = nullptr, *txt廠商簡稱 = nullptr,
             *txt數量 = nullptr, *txt筆數 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    進貨報表條件 條件_;
    QString 前單號_;
    bool 首列_ = true;
    int 筆數_ = 0;
};
