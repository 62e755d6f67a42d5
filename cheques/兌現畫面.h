#pragma once
// What the cashing slip screens read besides the slip itself: the slip
// numbers in order (the newest, a move from the slip shown, from a number
// deleted elsewhere its neighbour), a stored slip with each line's bank
// account and days to its due date as the grid shows them, the bank of an
// exact code or name, and the cheque-number completion of a slip's lines.

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "cheques/票據兌現.h"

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

namespace 兌現畫面 {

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

// The cheque numbers of the lines that contain 文字 (first by row, each
// once); every number for an empty text.
QStringList 票號補全(const QVector<兌現畫面列>& 列, const QString& 文字);
// The first row (1-based) from 起列 whose columns 1 to 7 hold 票號 as their
// whole trimmed text; 0 when none.
int 搜尋票號(const QVector<QStringList>& 列, const QString& 票號, int 起列 = 1);

}  // namespace 兌現畫面
