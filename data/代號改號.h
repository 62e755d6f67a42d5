#pragma once
// Codes and numbers stored with blanks around them ('C09 ', ' 1130101001'),
// as older and converted files hold them, made sound once on a connection.
// For every master and record key (customers, vendors, staff, employees,
// banks, accounts and their classes, products, summary texts and phrases;
// quotation, sales, purchase, stock, write-off, cheque, voucher, pay-slip
// and attendance numbers and asset numbers) a stored value with blanks
// around it is
//   - trimmed where its trimmed form is free in its table (every row that
//     names it exactly following it; a keyed list row whose trimmed key
//     another row already holds keeps its padded code, as the earlier
//     trims left it);
//   - else (its twin holds the trimmed form) given a code of its own, free
//     in its table and in every row that names a record of that kind, that
//     its column holds: the trimmed code followed by a letter ('C09A'), an
//     account or account class followed by a digit ('1103 ' -> '11031', a
//     sub-account of 1103 in 1103's range, on its own row's class), the
//     master's next code when no such code fits the column. Every row that
//     names it exactly follows it: slip lines, vouchers' source references,
//     invoices, write-off lines, cheques, lists; the kept sums follow
//     through their triggers. Nothing is merged: every record keeps its own
//     rows, so every figure per partner and per account stays as it was.
// Then every row still naming a padded code (no record holds that code as
// stored) is trimmed, as every reader already reads it, where that makes no
// two rows of a keyed list one.
// Each new code is kept in 改號記錄表 with its message (改號訊息), to be
// shown once (未告知改號, 標記已告知) and printed from the maintenance form.

#include <QString>
#include <QVector>

class 資料庫連線;

namespace 資料模型 {

inline const QString 改號記錄表 = QStringLiteral("代號改號記錄");

struct 代號改號 {
    QString 種類;    // the key's caption: 客戶代號, 銷貨單號, 會計科目, ...
    QString 原代號;  // as it was stored, blanks and all
    QString 同碼;    // the trimmed code its twin holds
    QString 新代號;
    QString 訊息;
    QString 時間;  // yyyy/MM/dd HH:mm:ss, when the rename was made
};

struct 改號結果 {
    int 去空白 = 0;          // values trimmed into a free code
    QVector<代號改號> 改號;  // twins given a code of their own
};

// "客戶代號「C09 」與「C09」只差空白, 已改為「C09A」"
QString 改號訊息(const QString& 種類, const QString& 原代號, const QString& 同碼,
                 const QString& 新代號);

// The blanks a code is trimmed of: those every service trims (spaces, tabs,
// line breaks, the no-break and the ideographic space).
const QString& 代號空白字元();

// Whether a master table holds a code with blanks around it (the masters
// are small: a look at them costs little at every start).
bool 主檔有空白代號(資料庫連線& cn);

// The run over every key, on cn: inside the caller's transaction when one is
// open (the upgrade's), else in one of its own. Throws 資料庫錯誤; nothing is
// then changed. After it no key has a stored value with blanks around it.
改號結果 代號去空白改號(資料庫連線& cn);

// A code of its own for a record about to be written under 原代號 (blanks
// and all) whose trimmed code its table already holds (a conversion's twin):
// the code a twin gets in the run above, kept in 改號記錄表 to be told. The
// caller writes the record under it, inside its own transaction. Throws
// 資料庫錯誤 when 表.欄 is no key of the run or no code fits.
代號改號 另給代號(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 原代號);

// Whether the column holds a key of the run or names one (a conversion
// copies such a column as stored, blanks and all, for the run to settle).
bool 是代號欄(const QString& 表, const QString& 欄);

// The kept list, in the order the renames were made; those not yet shown.
QVector<代號改號> 全部改號(資料庫連線& cn);
QVector<代號改號> 未告知改號(資料庫連線& cn);
// Marks every kept rename as shown.
void 標記已告知(資料庫連線& cn);

}  // namespace 資料模型
