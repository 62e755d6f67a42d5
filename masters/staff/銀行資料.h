#pragma once
// The firm's own bank accounts (table 銀行資料), each with the ledger account
// its postings use: the records and their database procedures, the ledger
// account look-up, the list query and the roster selection. A bank is found
// by other functions by its name, so the name is unique: a save that would
// give a second bank the same name is refused. A bank is deleted without a
// use check, and a changed code reaches no other table. No widgets; each
// procedure opens its own connection and throws 資料庫錯誤 on a failure.

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "masters/staff/主檔語法.h"

namespace 銀行資料 {

// The columns the bank master reads and writes (戶名 it leaves alone).
struct 銀行 {
    QString 銀行代號;
    QString 銀行名稱;
    QString 帳號;
    QString 會計科目代號;
};

// An account of 會計科目資料 as the bank master shows it.
struct 會計科目 {
    QString 會計科目;
    QString 科目名稱;
    QString 分類代號;
    QString 科目分類;
    QString 借貸;
};

QStringList 所有代號(const QString& 連線字串);
std::optional<銀行> 讀取(const QString& 連線字串, const QString& 代號);
// The code proposed for a new bank ("0001" on an empty table).
QString 下一代號(const QString& 連線字串);

enum class 儲存結果 { 完成, 名稱重複 };

// Stores a new bank, every text trimmed, in one transaction with the check
// that no bank has the name. Throws (重複鍵) when the code is taken.
儲存結果 新增(const QString& 連線字串, const 銀行& 資料);
// Writes the bank stored under 原代號 (which may get a new code), in one
// transaction with the check that no other bank has the name. Throws (重複鍵)
// when the new code is taken, and when the bank is gone.
儲存結果 更新(const QString& 連線字串, const QString& 原代號, const 銀行& 資料);
// Deletes the bank of a code; the number of rows deleted.
int 刪除(const QString& 連線字串, const QString& 代號);

// The account of a code, compared as given; nothing when there is none.
std::optional<會計科目> 查詢會計科目(const QString& 連線字串, const QString& 科目代號);

using 語法 = 主檔語法::語法;

// The query panel: criterion 0 the code begins with the text, 1 the name
// contains it. Columns 銀行代號, 銀行名稱, 帳號 and H銀行代號, in code order.
語法 查詢語法(int 條件, const QString& 文字);
QVector<int> 查詢欄寬();

// The roster's selection: "-8" the code 參數2, "-9" every bank, otherwise
// the codes from 參數1 to 參數2; all columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 銀行資料
