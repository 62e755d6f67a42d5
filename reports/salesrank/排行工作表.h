#pragma once
// What the ranking workbooks share on the paged sheet: amount cells (numbers
// shown "#,##0"), quantity cells (as 數字格式化 shows them), the totals
// caption with its count, a section forced onto a new page, a heading cell
// rewritten on each page, and reading a figure of the current row.

#include <QString>
#include <QVariant>
#include <functional>

#include "reports/common/分頁工作表.h"

class 彙總游標;

struct 排行活頁簿結果 {
    bool 有資料 = false;
    int 筆數 = 0;  // the lines written
};

// The heading of a ranking sheet: 41-row pages, five heading rows, the
// sales dates, the page number and the print date in 頁次欄.
分頁工作表宣告 排行表頭(const QString& 起日, const QString& 末日, const QString& 公司,
                        const QString& 標題, QVector<工作表欄> 欄, const QString& 頁次欄);
// A number shown with thousands and no decimals.
void 金額格(分頁工作表& 表, int 列, const QString& 欄, double 值);
// A quantity as 數字格式化 shows it ("1,234.5", "-2").
void 數量格(分頁工作表& 表, int 列, const QString& 欄, double 值);
// "合　　計：  " n "  件".
QString 合計件數(int 筆數);
// The next line of 表 goes on a new page (a section's start).
void 另起一頁(分頁工作表& 表);
// Runs 改寫(the page's first row) after 新行() whenever it began a page.
int 新行並改寫表頭(分頁工作表& 表, const std::function<void(int 首列)>& 改寫);
// A list ranked by one amount (金額), read from the current row of q on:
// text cells, the amount, its dense rank (or none), and the totals row
// ("合　　計：", with the count when 計件) with the total amount.
struct 金額排行宣告 {
    QVector<QPair<QString, QString>> 文字欄;  // column letter, field
    QString 金額欄, 名次欄;
    bool 印名次 = true;
    bool 金額靠右 = false;
    bool 計件 = false;
};
排行活頁簿結果 寫入金額排行(分頁工作表& 表, 彙總游標& q, const 金額排行宣告& d);
// A ranking's quantities in, returned and net and its amount, summed over
// its lines for the totals row.
struct 四數合計 {
    double 銷貨 = 0, 退貨 = 0, 數量 = 0, 金額 = 0;
};
// The four figures of a line (or of the totals) from column 首 on (4: D),
// right-aligned.
void 四數(分頁工作表& 表, int 列, int 首, double 銷, double 退, double 量, double 額);
void 四數(分頁工作表& 表, int 列, int 首, const 四數合計& t);
// The current row's four figures (the quantity in from 入欄, 退貨數量,
// 數量, 金額) into the line from column 首 on and into t; its amount.
double 加入四數(四數合計& t, const 彙總游標& q, const QString& 入欄, 分頁工作表& 表, int 列,
                int 首);
// The figure of a column of the current row (null as 0).
double 數值(const 彙總游標& q, const QString& 欄);
QString 文字值(const 彙總游標& q, const QString& 欄);

// A ranking broken down by its party (a customer, a vendor), from the
// current row of q on: the cells of the party's first line (column letter,
// field), the cells of every line, the four figures from column 數欄 on
// (the quantity in from 入欄), and the totals; the print date as
// "印表日期: " in 頁次欄 on every page.
struct 明細排行宣告 {
    QString 代號欄;  // the party's code: a new party starts where it changes
    QVector<QPair<QString, QString>> 首行欄, 行欄;
    QString 入欄;
    int 數欄 = 4;
    QString 頁次欄;
};
排行活頁簿結果 寫入明細排行(分頁工作表& 表, 彙總游標& q, const 明細排行宣告& d);

// The customer and vendor rankings' sheets, one family: a party's words
// (the sheet titles, the dates' caption, its columns and captions) for the
// list ranked by amount and the list broken down by product.
struct 對象排行工作表 {
    QString 日期標籤;                    // "銷貨日期：", "採購日期："
    QString 代號欄, 簡稱欄, 全銜欄;      // 客戶代號, 客戶簡稱, 客戶全銜
    QString 金額標題;                    // "營業額", "採購額"
    QString 產品標題, 對象標題;          // "客戶產品排行榜"; the first column "客戶"
    QString 入欄, 入標題;                // 銷貨數量 and its caption
};
const 對象排行工作表& 客戶排行工作表();
const 對象排行工作表& 廠商排行工作表();
// From the current row of q on: code, short name, full name, the amount and
// its dense rank (印名次) or none, the count and the total, under the sheet
// "營業額排行榜".
排行活頁簿結果 寫入對象金額排行(Excel工作表& 工作表, 彙總游標& q, const 對象排行工作表& o,
                                const QString& 起日, const QString& 末日, const QString& 公司,
                                bool 印名次);
// From the current row of q on: the party's short name on its first line,
// the product's code and name, the four figures, the totals.
排行活頁簿結果 寫入對象產品排行(Excel工作表& 工作表, 彙總游標& q, const 對象排行工作表& o,
                                const QString& 起日, const QString& 末日, const QString& 公司);
