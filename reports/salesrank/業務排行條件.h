#pragma once
// The criteria of the salesperson rankings and the six statements they run:
// table 1 over the sales lines (銷貨明細表), table 2 over the slips
// (請款明細1) or, by product, over the lines with their cost and profit.
// The dialog's existence check, the layouts and the workbooks all run the
// statement of the chosen ranking, so they list the same rows in the same
// order.

#include <QString>

#include "reports/common/報表陳述.h"
#include "reports/common/彙總陳述.h"

struct 工作階段;

// The six rankings, numbered as g列印選項 carries them.
enum class 業務排行 : qint16 {
    業務 = 1,      // 表 1: per salesperson, 金額
    業務客戶 = 2,  // 表 1 by customer
    業務產品 = 3,  // 表 1 by product
    業務成本 = 4,  // 表 2: per salesperson, 成本 合計 稅額 總計 利潤
    客戶成本 = 5,  // 表 2 by customer
    產品成本 = 6,  // 表 2 by product (lines: 成本, 合計 without tax as the slips', 利潤)
};

// The choice of the dialog: 表 1 or 表 2, then 列印客戶 before 列印產品.
業務排行 選擇業務排行(bool 表二, bool 客戶, bool 產品);

struct 業務排行條件 {
    QString 起日 = {}, 末日 = 開放末日;                          // g列印參數5, 6
    QString 起業務 = {}, 末業務 = 開放末代號;                    // g列印參數1, 2
    業務排行 排行 = 業務排行::業務;                              // g列印選項
    本人業務限制 本人 = {};

    bool 分組() const { return 排行 != 業務排行::業務 && 排行 != 業務排行::業務成本; }
};

// The boxes as the run normalised them: an empty last date becomes
// "9999999", an empty last code ten "z"; everything trimmed.
業務排行條件 建立業務排行條件(const QString& 起日, const QString& 末日, const QString& 起業務,
                              const QString& 末業務, 業務排行 排行, const 本人業務限制& 本人);
void 寫入業務排行(const 業務排行條件& c, 工作階段& s);
// What a dialog handed over, with the session's own-salesperson restriction
// (銷貨作業 position 8).
業務排行條件 讀取業務排行(const 工作階段& s);

// The statement of the ranking: its columns (業務員代號, 業務員名稱, the
// breakdown's code and name, the sums), the groups kept (a sum not 0) and
// the order.
// Table 1 per salesperson and by customer without the own-salesperson
// restriction reads the kept monthly
// sums (排行月計.h) unless 依明細; the figures and the order are the same.
彙總陳述 業務排行陳述(const 業務排行條件& c, bool 依明細 = false);

// The margin a ranking prints: 利潤 / 合計 × 100 to two decimals, through
// 數字格式化; "0" when 合計 is 0.
QString 業務毛利率文字(double 利潤, double 合計);
