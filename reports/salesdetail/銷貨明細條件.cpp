/*
 * Turns the typed values into criteria with the open ends filled in, mirrors them into the session
 * and builds the statement the reports read. One flag, 明細(), decides between lines and slips, and
 * with it the source, the product filters, the column of the zero test and the last sort key.
 */
#include "reports/salesdetail/銷貨明細條件.h"

#include "core/使用者權限.h"
#include "core/工作階段.h"

銷貨明細條件 建立銷貨明細條件(const 銷貨明細輸入& in) {
    銷貨明細條件 c;
    c.起代號 = in.起代號.trimmed();
    c.末代號 = 或開放(in.末代號, 開放末代號);
    c.起單號 = in.起單號.trimmed();
    c.末單號 = 或開放(in.末單號, 開放末代號);
    c.起日 = in.起日.trimmed();
    c.末日 = 或開放(in.末日, 開放末日);
    c.起產品 = in.起產品.trimmed();
    c.末產品 = 末產品代號(in.末產品);
    c.產品名稱 = in.產品名稱.trimmed();
    // Option positions become filter codes: index 0 gives 1, index 1 gives 2, and index 2 or
    // anything else gives 0, no filter.
    c.報表選擇 = in.單別 == 0 ? 1 : in.單別 == 1 ? 2 : 0;
    c.列印選項2 = in.請款 == 0 ? 1 : in.請款 == 1 ? 2 : 0;
    c.列印選項3 = in.金額;
    c.視窗模式 = in.總表 ? QStringLiteral("2") : QStringLiteral("1");
    return c;
}

void 套用使用者限制(銷貨明細條件& c, const 工作階段& s) {
    c.本人 = 本人業務限制::讀取(s, s.g銷貨作業細部, 8);
    c.顯示成本 = !受限制(s, s.g銷貨作業細部, 12);
}

void 寫入工作階段(const 銷貨明細條件& c, 工作階段& s) {
    依序寫入列印參數(s,
                     {c.起代號, c.末代號, c.起單號, c.末單號, c.起日, c.末日, c.起產品, c.末產品});
    s.g報表選擇 = c.報表選擇;
    s.g列印選項2 = c.列印選項2;
    s.g列印選項3 = c.列印選項3;
}

報表陳述 銷貨明細陳述(銷貨明細依 依, const 銷貨明細條件& c) {
    const bool 明細 = c.明細();
    報表陳述 s(明細 ? QStringLiteral("銷貨明細表") : QStringLiteral("請款明細1"));
    QList<報表陳述::範圍項> 代號 = {代號範圍項(QStringLiteral("銷貨單號"), c.起單號, c.末單號),
                                    代號範圍項(依 == 銷貨明細依::業務 ? QStringLiteral("業務員代號")
                                                                      : QStringLiteral("客戶代號"),
                                               c.起代號, c.末代號)};
    // A summary ignores the product boxes even when they are filled in.
    if (明細) 代號.append(產品範圍項(c.起產品, c.末產品));
    // Read in the printed order: by date through the slips' date index, by
    // customer through 銷貨資料_客戶日期單號, by salesperson through
    // 銷貨資料_業務員客戶日期單號; a slip's lines follow it.
    s.界定範圍(期間範圍(c.起日, c.末日), 代號, 明細 ? 銷貨單據 : 報表陳述::單據來源{},
               依 == 銷貨明細依::日期 ? 報表陳述::依期間 : 1);
    if (明細) s.包含({QStringLiteral("產品名稱")}, c.產品名稱);
    s.非樣品();
    s.單別(c.報表選擇);
    s.請款(c.列印選項2);
    if (c.列印選項3) s.非零(明細 ? QStringLiteral("小計") : QStringLiteral("合計"));
    c.本人.套用(s);
    const QString 尾 = 明細 ? QStringLiteral(", 序") : QString();
    // The sort keeps a slip's lines together and, by customer, a customer's rows: 填入銷貨明細活頁簿
    // detects both by comparing neighbouring rows, so another order would repeat figures and
    // footers.
    switch (依) {
        case 銷貨明細依::日期:
            s.排序 = QStringLiteral("異動日期, 銷貨單號") + 尾;
            break;
        case 銷貨明細依::業務:
            s.排序 = QStringLiteral("業務員代號, 客戶代號, 異動日期, 銷貨單號") + 尾;
            break;
        case 銷貨明細依::客戶:
            s.排序 = QStringLiteral("客戶代號, 異動日期, 銷貨單號") + 尾;
            break;
    }
    return s;
}
