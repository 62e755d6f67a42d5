#pragma once
// The firm's own bank accounts (table 銀行資料), each with the ledger account
// its postings use. Other functions find a bank by its name, so no two banks
// may share one: the save checks it in its own transaction, on add and on
// change (the bank's own row aside). A bank is deleted without a use check,
// and a changed code reaches no other table. Declared for the record kit;
// no widgets.

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 銀行資料 {

// The four columns the bank master reads and writes (戶名 it leaves alone).
const 資料表定義& 資料表();
// The query panel: 0 the code begins with the text, 1 the name contains it.
const 查詢定義& 查詢();

// Another bank (not the one stored under 除外代號 exactly, when given) has the name.
bool 名稱已用(const QString& 連線字串, const QString& 名稱, const QString& 除外代號 = {});

enum class 儲存結果 { 完成, 名稱重複 };
// Writes a new bank (新增) or the bank stored under 原代號, with the name
// check, in one transaction. Throws (重複鍵) when the code is taken. A change
// is taken only with the bank as it was shown (顯示影像, 記錄影像 over the
// four columns): one deleted or changed since is refused (記錄程序::核對影像).
// A bank stored padded ('B1 ') is changed as itself, keeping its key while
// its code is not changed; a code whose trimmed form another bank holds is
// taken. 新影像 (when given) gets the changed bank's image, read inside the
// transaction.
儲存結果 寫入(const QString& 連線字串, bool 新增, const QString& 原代號, const 記錄& 資料,
              const QString& 顯示影像 = {}, QString* 新影像 = nullptr);

// An account of 會計科目資料 (會計科目, 科目名稱, 分類代號, 科目分類, 借貸,
// each trimmed) by its code as given; nothing when there is none.
std::optional<QStringList> 查詢會計科目(const QString& 連線字串, const QString& 科目代號);

// The roster's selection: "-8" the code 參數2, "-9" every bank, otherwise
// the codes from 參數1 to 參數2; all columns in code order.
語法 列印語法(const QString& 參數1, const QString& 參數2);

}  // namespace 銀行資料
