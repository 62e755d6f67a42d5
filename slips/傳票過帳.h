#pragma once
// The automatic transfer voucher of a slip: found, deleted and written by the
// slip's document reference (its kind followed by its number), on the
// caller's connection inside its transaction.

#include <QString>
#include <QVector>

class 資料庫連線;

// One voucher line; a side left empty gets no value at all.
struct 傳票分錄 {
    QString 借方代號, 借方科目, 借方金額, 借方單號, 說明;
    QString 貸方代號, 貸方科目, 貸方金額, 貸方單號, 貸方說明;
};

namespace 傳票過帳 {

// The trimmed ID of the voucher of the reference, "" when none.
QString 讀取ID(資料庫連線& cn, const QString& 參考);
// Deletes the vouchers of the reference with their lines, by the vouchers'
// IDs.
void 刪除(資料庫連線& cn, const QString& 參考);
// Writes a header and its lines numbered from 1. An ID already taken throws
// 單據失敗 with 重複訊息(ID).
void 寫入(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
          const QVector<傳票分錄>& 分錄);
QString 重複訊息(const QString& ID);
// An amount as the voucher stores it: the plain text of the number.
QString 金額文字(double 金額);

}  // namespace 傳票過帳
