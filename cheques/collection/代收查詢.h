#pragma once
// The collection slips' query list and slip printout, no widgets: the five
// kinds of the query (slip number, receipt number, customer, cheque number,
// due date by customer) over the slips' lines with their three orders, and
// the printout's rows from its criteria.

#include <QString>
#include <QStringList>

#include "platform/records/單據查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 代收查詢 {

單據查詢定義 定義();
// 0 collection date, 1 due date (both newest first), 2 deposit bank; then
// number and 序.
QString 排序子句(int 排序);
// The list statement of kind 選項 on the box texts in order 排序. Kind 1
// (receipt number) also wants the line's kind to begin with 種類, the hidden
// kind list's choice: "" lets every kind pass, but a line with no kind at
// all is not listed.
語法 查詢語法(int 選項, const QStringList& 文字, const QString& 種類, int 排序);

// The printout's criteria as handed to g列印參數1 and 2: "-8" one slip (its
// number in 參數2), "-9" every slip, else the range of numbers typed, both
// ends included (the form proposes ten "z" as the open last one).
struct 列印條件 {
    QString 參數1, 參數2;
};
// The criteria of the print panel's choice: 0 the slip shown (目前單號), 1
// every slip, else the range 起..迄 typed (both trimmed).
列印條件 列印範圍(int 選擇, const QString& 目前單號, const QString& 起, const QString& 迄);
// The lines of 票據代收明細表 within the criteria, by number and 序.
語法 列印語法(const 列印條件& c);

}  // namespace 代收查詢
