#pragma once
// The quotation print run without widgets: the rows a page of a request, the
// quotations it selects, the session's padded print rows and their read-back
// through 報價單查詢, the layout the request names and the promotion text.
//
//   const int n = 報價單列印::每頁列數(要求);
//   const auto s = 報價單列印::選擇(要求);
//   報價單列印::填入列印明細(cn, 階段, s, n);          // one transaction
//   資料集 rs = 報價單列印::讀取列印資料(cn, 階段, s);

#include <QString>

#include "platform/records/列印明細.h"
#include "quotations/報價列印.h"

class 資料庫連線;
class 資料集;

namespace 報價單列印 {

// Print rows a page: 10 for a print or preview of the 10-row layouts, 13
// otherwise (the export always 13).
int 每頁列數(const 報價列印要求& r);
bool 轉Excel(const 報價列印要求& r);

// The quotations of a request: 單號 when given; else by 範圍選項 0 the
// number beside 列印單筆 (untrimmed), 1 all, 2 the bounds (trimmed, text order).
列印明細::選擇 選擇(const 報價列印要求& r);

// The session's padded print rows (see 列印明細::填入列印明細): deletes the
// session's rows and writes the lines of the selected quotations, each padded
// to whole pages of n. Throws 資料庫錯誤 with nothing changed.
int 填入列印明細(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s, int n);

// The session's rows of 報價單查詢 for the selection (columns 0 to 23 in the
// view's order, then 工作階段): by 序 for one quotation, by 報價單號, 序
// otherwise. Throws 資料庫錯誤.
資料集 讀取列印資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s);
// The same rows by 報價單號, 序 whatever the selection (the export's order).
資料集 讀取匯出資料(資料庫連線& cn, const QString& 工作階段, const 列印明細::選擇& s);

// What a print run hands to the export: its session key and its quotations.
struct 選取 {
    QString 工作階段;
    列印明細::選擇 選擇;
};

// The layout of a request: rpt報價單_備註 / rpt報價單 (13 rows),
// rpt報價單1_備註 / rpt報價單1 (10 rows); 不印備註 picks the one without.
QString 版面名稱(const 報價列印要求& r);

// The promotion text and its size code as the print reads them: the first
// row's trimmed texts; "" and "1" without a row, "1" for an empty size.
struct 促銷資訊 {
    QString 文字;
    QString 字體大小 = QStringLiteral("1");
};
促銷資訊 讀取促銷資訊(資料庫連線& cn);

}  // namespace 報價單列印
