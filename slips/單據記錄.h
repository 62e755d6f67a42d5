#pragma once
// The change log of a slip, the rows of other tables that follow a slip's
// number, and headers deleted with their lines: the small statements
// every slip save and delete repeats, on the caller's connection.
// Table and column names come from the program and are quoted here.

#include <QDateTime>
#include <QString>
#include <QStringList>

class 資料庫連線;

namespace 單據記錄 {

// The time a change-log row records: ROC date, "-", hh:mm:ss (16 characters).
QString 記錄時間(const QDateTime& 時刻);
// Appends a change-log row under the slip's next 序 (the highest + 1, so a
// deleted row never makes it collide); returns that 序.
int 附加(資料庫連線& cn, const QString& 記錄表, const QString& 單號欄位, const QString& 單號,
         const QString& 人員, const QDateTime& 時刻);
// The next 序 of the rows whose 鍵欄位 is 鍵值 (the highest + 1; 1 when none).
int 下一序(資料庫連線& cn, const QString& 資料表, const QString& 鍵欄位, const QString& 鍵值);
// Sets 欄位 to 新值 on every row whose 欄位 is 舊值; returns the rows changed.
int 改連結(資料庫連線& cn, const QString& 資料表, const QString& 欄位, const QString& 舊值,
           const QVariant& 新值);
// The write-off lines of one side and how a line reaches its partner: the
// lines 明細表 name a slip in 單據欄 and their write-off in 表頭鍵, whose
// header 表頭表 holds the partner in 對象欄.
struct 沖帳關聯 {
    QString 明細表, 單據欄, 表頭表, 表頭鍵, 對象欄;
};
const 沖帳關聯& 收款沖帳();  // 收款銷帳明細 → 收款銷帳資料, 客戶代號
const 沖帳關聯& 付款沖帳();  // 付款銷帳明細 → 付款銷帳資料, 廠商代號
// The condition (with one ?, the partner) that a line of 明細表 under the
// alias 別名 belongs to a write-off of that partner, codes compared trimmed
// as older files pad them. A slip's write-off lines are those of its own
// partner: a line of another partner on the number (a write-off an older
// history deletion kept when it deleted the slip that first had it) is no
// line of the slip that took the number again; a line whose write-off is
// gone belongs to nobody.
QString 本方條件(const 沖帳關聯& r, const QString& 別名);
// Whether a write-off line of the slip's own partner 對象 that writes
// something off the slip (本次沖帳 or 折讓金額 not 0) names it: its trimmed
// 單據欄 is the slip's number. Such a slip's amounts belong to the write-offs
// too, so its delete is refused, also when the lines add up to 0.
bool 有銷帳(資料庫連線& cn, const 沖帳關聯& r, const QString& 單號, const QString& 對象);
// Deletes the rows of 主表 whose 篩選欄 is 值 together with their lines: the
// rows of 明細表 whose 明細鍵 is the 主鍵 of a deleted row. Everything goes by
// key (an index on 主表's 篩選欄 and on 明細表's 明細鍵), so the cost follows the
// rows deleted, not the size of the tables; lines of other headers, and lines
// that had no header before, are left as they are. Returns the header rows
// deleted.
int 刪除連同明細(資料庫連線& cn, const QString& 主表, const QString& 主鍵, const QString& 篩選欄,
                 const QVariant& 值, const QString& 明細表, const QString& 明細鍵);
// Its three statements: the keys of the headers (bound to 值), the headers'
// delete (值) and one line delete per key (the key twice); for plan checks.
QStringList 刪除連同明細語句(const QString& 主表, const QString& 主鍵, const QString& 篩選欄,
                             const QString& 明細表, const QString& 明細鍵);

}  // namespace 單據記錄
