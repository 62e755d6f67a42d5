#pragma once
// The delivery-note print run without widgets: the print panel's choices as
// a value, their stored codes, the rows a page, the session's padded print
// lines and the print rows read back through 送貨明細表, the margins and the
// half sheet, and the layout the choices name.
//
//   送貨單列印::選項 o = ...;                          // read from the panel once
//   const int n = 送貨單列印::每頁列數(o, Excel);
//   送貨單列印::填入列印明細(cn, 階段, o.選擇, 業務員, n);  // one transaction
//   資料集 rs = 送貨單列印::讀取列印資料(cn, 階段, o.選擇);

#include <QString>
#include <optional>

#include "platform/records/列印明細.h"
#include "platform/records/單列資料.h"

class 資料庫連線;
class 資料集;

namespace 送貨單列印 {

enum class 報表 { 表1 = 0, 套表 = 1, 表2 = 2 };

// The panel's choices (the scope is never stored).
struct 選項 {
    報表 種類 = 報表::表1;
    列印明細::選擇 選擇;
    bool 中一刀 = true;
    bool 列印金額 = false;  // "是": prices and amounts printed
    bool 列印備註 = false;
    bool 列印抬頭 = false;
    bool 小字 = false;  // "小(10)"
};

// The stored choices: 送貨單選項設定, one row of codes.
單列定義 選項資料表();
// A stored row (texts trimmed) onto the choices: 報表 "1" 表1, "2" 套表,
// else 表2; 金額/備註/抬頭 "1" 是, else 否; 字體大小 "2" 小, else 大;
// 紙張大小 "1" 中一刀, else A4.
void 套用選項列(const 記錄& 列, 選項& o);
// The row a save writes.
記錄 選項列(const 選項& o);

// Print rows a page: 8 on the Excel route, the half sheet and the
// preprinted form, 38 on A4.
int 每頁列數(const 選項& o, bool Excel);

// The session's padded print lines (see 列印明細::填入列印明細): the slips
// of the selection, only those of 業務員 when one is given. Throws 資料庫錯誤.
int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s,
                 const std::optional<QString>& 業務員, int n);

// The session's rows of 送貨明細表 for the selection by 銷貨單號, 序
// (columns 0 to 27 in the view's order, then 工作階段). Throws 資料庫錯誤.
資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s);

// Margins (twips as number text) and the half-sheet paper number.
struct 邊界 {
    QString 上 = QStringLiteral("200");
    QString 左 = QStringLiteral("200");
    QString 半張紙;
};
單列定義 邊界資料表();
// As the print run reads them: no row gives "200", "200" and no half sheet;
// a margin is the number its text begins with, an empty one "200".
邊界 讀取邊界(資料庫連線& cn);
QString 邊界數值(const QString& 文字);

// The layout of the choices; 公司名稱 beginning "Kelmora" chooses that
// firm's preprinted form.
QString 版面名稱(const 選項& o, const QString& 公司名稱);

}  // namespace 送貨單列印
