#pragma once
// The cashing slips' query list and cashing list printout, no widgets: the
// five kinds of the query (cashing date, bank, party, cheque number, due
// date) over the slips' lines with their three orders, and the printout's
// rows from its criteria; what the screens read (the numbers in order, a
// stored slip as the grid shows it, a bank, the uncashed cheques) and the
// rules of their lines (a cashing date clicked or typed, the due-date range,
// the batch stamp, the cheque-number search).
//
//   auto d = 兌現查詢::定義(s);   // the form adds its date defaults
//   auto 語法 = 兌現查詢::列印語法(s, {.單號起 = "1150301001"});

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "cheques/票據兌現.h"
#include "platform/records/命名檢查.h"
#include "platform/records/單據查詢定義.h"
#include "platform/records/記錄定義.h"

class 資料庫連線;
class 資料集;

// A line as the grid holds it (the side's columns in order; 區域 only on
// the received side); 修改 is "1" once the line's cashing date was set,
// changed or cleared since it was shown.
struct 兌現畫面列 {
    QString 帳號, 銀行, 對象代號, 對象簡稱, 區域, 支票金額, 支票號碼, 到期日, 天數, 兌現日, 登記單號,
        會計科目, 兌現單號, 序, 修改;
};

// A stored slip as the screen shows it.
struct 兌現顯示 {
    兌現資料 資料;
    QVector<兌現畫面列> 列;
};

// The bank of a look-up: code, name, account, ledger account.
struct 兌現銀行 {
    QString 代號, 名稱, 帳號, 科目;
};

namespace 兌現查詢 {

單據查詢定義 定義(const 票據兌現設定& s);
// 0 cashing date, 1 due date (both newest first), 2 bank; then number and 序.
QString 排序子句(const 票據兌現設定& s, int 排序);

// The printout's criteria as typed (trimmed inside): an empty last number
// has no bound (ten "z"), an empty last date "9999999"; an empty bank adds
// no condition, a bank text is looked for anywhere in the name, taken
// literally.
struct 列印條件 {
    QString 單號起, 單號迄, 銀行, 兌現日起, 兌現日迄;
    列印條件 正規化() const;
};
// The lines of the side's list view within the criteria, by number and 序.
語法 列印語法(const 票據兌現設定& s, const 列印條件& c);
// The layout of the side: rpt票據兌現明細_應付 or rpt票據兌現明細.
QString 版面名稱(const 票據兌現設定& s);

// ---- The cashing screens' lines, what they read and decide -------------------

// The grid's members in column order for the side (14 or 15 columns).
const QVector<QString 兌現畫面列::*>& 欄(const 票據兌現設定& s);
// Grid column numbers (1-based) of the side.
int 欄號(const 票據兌現設定& s, QString 兌現畫面列::*成員);

兌現畫面列 畫面列(const 兌現明細列& l, const QString& 帳號, const QString& 天數,
                  const QString& 兌現單號 = {});
兌現明細列 明細列(const 兌現畫面列& r);
QVector<兌現明細列> 明細(const QVector<兌現畫面列>& 列);

// The highest number ("" when the side has none).
QString 最新單號(資料庫連線& cn, const 票據兌現設定& s);
// From 從 by "第一筆", "上一筆", "下一筆", "最末筆" in number order: the target,
// or "" at the edge (or when there is none). 從 need not be stored.
QString 鄰近單號(資料庫連線& cn, const 票據兌現設定& s, const QString& 方向, const QString& 從);
std::optional<兌現顯示> 讀取顯示(資料庫連線& cn, const 票據兌現設定& s, const QString& 兌現單號);
// The bank whose code or name is exactly 鍵 (trimmed); none for an empty key.
std::optional<兌現銀行> 銀行(資料庫連線& cn, const QString& 鍵);
// The pick window's list of uncashed cheques: bank, party, (region,) amount,
// number, due date, record number; banks beginning with 銀行前綴 (taken
// literally), an amount above 0, a due date, no cashing date, the record
// numbers of 排除 left out, in the side's order.
資料集 新增清單(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行前綴,
                const QStringList& 排除);

// The pick window 明細新增 opens on that list: its form name, width in
// twips, the widths of the list's columns, and the column (from 0) of the
// record number the window hands back.
struct 新增視窗 {
    QString 名稱;
    int 寬度;
    QVector<int> 欄寬;
    int 單號欄;
};
const 新增視窗& 新增挑選視窗(const 票據兌現設定& s);

// The uncashed cheques of the bank (a name prefix) due from 起 to 迄 as the
// grid's lines (票據兌現::未兌現清單).
QVector<兌現畫面列> 未兌現畫面列(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行,
                                 const QString& 起, const QString& 迄);
// The picked cheque 登記單號 as a line to append: none when it is on the slip
// already (已選) or was cashed or changed since the list was read.
std::optional<兌現畫面列> 新增畫面列(資料庫連線& cn, const 票據兌現設定& s, const QString& 登記單號,
                                     const QStringList& 已選);
// The record numbers of the lines, trimmed, in line order.
QStringList 已選登記單號(const QVector<兌現畫面列>& 列);

// The due-date range as padded in its boxes: the first box (0 起, 1 迄)
// holding neither a date nor blank, -1 when both may be read.
int 到期日錯誤(const QString& 起, const QString& 迄);
// A click on a line's cashing date: an empty cell takes 預設, a dated one is
// emptied.
QString 點選兌現日(const QString& 目前, const QString& 預設);
// A typed cashing date, trimmed and padded to 7 digits; none when it is no
// date (a blank entry is kept blank).
std::optional<QString> 兌現日輸入(const QString& 文字);
// The batch stamp on the grid's lines (票據兌現::依到期日兌現): the lines due
// from 起 to 迄 take 預設兌現日 and the change mark, every other mark is
// "1" or ""; returns how many were stamped.
int 依到期日兌現(QVector<兌現畫面列>& 列, const QString& 起, const QString& 迄,
                 const QString& 預設兌現日);
// Some line has a cashing date (a slip without one is not saved).
bool 有兌現(const QVector<兌現畫面列>& 列);
// The save's checks of the slip on the screen, in order: the number in 修改,
// the date blank, the date no date (the exclamation icon), no line with a
// cashing date (under "警告").
QVector<命名檢查> 儲存檢查(bool 修改, const QString& 兌現單號, const QString& 日期,
                           const QVector<兌現畫面列>& 列);
// The total of the dated lines.
double 合計(const QVector<兌現畫面列>& 列);

// The cheque numbers of the lines that contain 文字 (first by row, each
// once); every number for an empty text.
QStringList 票號補全(const QVector<兌現畫面列>& 列, const QString& 文字);
// The first row (1-based) from 起列 whose columns 1 to 7 hold 票號 as their
// whole trimmed text; 0 when none.
int 搜尋票號(const QVector<QStringList>& 列, const QString& 票號, int 起列 = 1);

}  // namespace 兌現查詢
