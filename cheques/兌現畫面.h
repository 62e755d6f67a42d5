#pragma once
// The cashing slip screens' line: the grid's members in the side's column
// order and their match with a stored slip line; the reads and rules of the
// screens are in 兌現查詢 (also named here).

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "cheques/兌現查詢.h"
#include "cheques/票據兌現.h"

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

// What the screens read and decide, kept in 兌現查詢.
using 兌現查詢::最新單號, 兌現查詢::鄰近單號, 兌現查詢::讀取顯示, 兌現查詢::銀行, 兌現查詢::新增清單,
    兌現查詢::票號補全, 兌現查詢::搜尋票號;

}  // namespace 兌現畫面
