#pragma once
// The small reads of the sales slip's periphery, on the caller's connection,
// every value bound: the quick find, the invoice number the poll shows, the
// last invoice number used, whether a slip has a valid invoice, the copy's
// proposed number and the SMS notice's product list; what the invoice
// hand-over asks and hands over; what a side step keeps of the slip shown.
// None of them touches a widget.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "sales/銷貨資料.h"

class 資料庫連線;
struct 表單交接;

namespace 銷貨周邊 {

// The slip a quick find shows: by number, by customer (客戶代號 or 客戶簡稱
// equal to the text) or by both, newest first (date, then number, both
// descending); "" when none. Values are compared exactly as passed.
QString 速查單號(資料庫連線& cn, const QString& 單號, const QString& 客戶);

// The stored invoice number of slip 單號 of kind 單別, trimmed (a null reads
// empty); nullopt when there is no such slip.
std::optional<QString> 發票號碼(資料庫連線& cn, const QString& 單號, const QString& 單別);

// The invoice number of the newest slip (date, then number) that has one,
// trimmed; "" when no slip has one.
QString 前次發票號碼(資料庫連線& cn);

// True when an invoice issued for the slip is not voided (作廢 other than "Y").
bool 有有效發票(資料庫連線& cn, const QString& 單號);

// The next sales slip number of today's prefix (month, or day with
// 依日編號); throws 單據失敗 "銷貨單號已用完, 無法新增!" when the prefix has
// no serial left.
QString 今日下一單號(資料庫連線& cn, const QDate& 今天, bool 依日編號);

// The SMS notice's product list: the trimmed names (column 3) of the lines
// whose trimmed code (column 2) is not empty, in line order, each after a
// "，" once the list holds text.
QString 簡訊產品名稱(const QVector<QStringList>& 明細);

// The questions the invoice hand-over asks before anything else, in order:
// for a customer who takes no invoice, then for one invoiced monthly.
QStringList 轉發票詢問(bool 不開發票, bool 月結發票);

// The slip as the invoice form takes it over: the number, the tax kind and
// the invoice number shown, the totals as the boxes hold them.
struct 發票交接 {
    QString 銷貨單號, 稅率別, 發票號碼, 合計, 稅額, 總計;
};
// Into g銷貨單號, g稅率別 and g發票號碼 trimmed, g合計, g稅額 and g總計 as
// numbers as the queries' val() reads them.
void 交給發票(表單交接& 區, const 發票交接& d);

// The stored slip 單號 after a side step wrote its columns 欄 alone (the
// approval flag, the invoice number): returned when, those columns put back
// as the slip shown (顯示) holds them, it still has the image 顯示影像 the
// form showed; none when it is gone or another station changed anything else
// since. The form then keeps its image, so that its next save refuses that
// change instead of taking it as seen.
std::optional<銷貨單> 側邊後存單(資料庫連線& cn, const QString& 單號, const 銷貨單& 顯示,
                                 const QString& 顯示影像, const QVector<QString 銷貨表頭::*>& 欄);

}  // namespace 銷貨周邊
