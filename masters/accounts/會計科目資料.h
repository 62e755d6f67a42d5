#pragma once
// The chart of accounts 會計科目資料 and its procedures: the table as the
// record-form kit declares it, one account by code, the next proposed code,
// the class look-up, the save (a new account, or a change in place that first
// carries the stored code's new code and name into both sides of the
// transfer-voucher lines, all in one transaction), the delete, the fixed
// accounts, the list query and the print query. No widgets; each procedure
// opens its own connection and throws 資料庫錯誤 when the database fails
// (錯誤種類::重複鍵 for a code already used).

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

namespace 會計科目資料 {

struct 會計科目 {
    QString 會計科目;
    QString 科目名稱;
    QString 分類代號;
    QString 科目分類;
    QString 借貸;
};

// The table: key 會計科目, the five columns, updated in place, with the
// voucher-line rewrite on every change.
const 資料表定義& 資料表();
記錄 轉記錄(const 會計科目& a);
會計科目 轉會計科目(const 記錄& r);

// The accounts the postings and statements name by code: their codes can be
// neither changed nor deleted.
const QStringList& 固定科目();
bool 是固定科目(const QString& 代號);

// Every code in code order (text order).
QStringList 所有代號(const QString& 連線字串);
// The account of a code (trimmed), nulls read as empty texts; none when missing.
std::optional<會計科目> 讀取(const QString& 連線字串, const QString& 代號);
// The code proposed for a new account ("0001" on an empty chart).
// Never wider than 寬度 (the code box's length; 0: none): a wider one throws
// 資料庫錯誤 with 代號過長訊息.
QString 下一代號(const QString& 連線字串, int 寬度 = 0);

// The class of a code, exactly (trimmed code and description); none when no
// class has that code.
struct 科目分類 {
    QString 分類代號;
    QString 分類說明;
};
std::optional<科目分類> 依分類代號取得科目分類(const QString& 連線字串, const QString& 分類代號);

// The two sides an account's list offers: "借方", "貸方".
const QStringList& 借貸項目();
// The fields of an account: "所有欄位皆不可為空白!" when the trimmed code, class
// code, name or class description is empty; "「借／貸」只可為「借方」或「貸方」!"
// for any other side (an empty one passes with 可無借貸: an older account
// stored without a side). Empty when they may be stored.
QString 欄位檢查(const 會計科目& 資料, bool 可無借貸);
// The checks before a save, in their order; the message to show (title
// "錯誤"), empty when the save may go on. 允許修改 is the confirmed code
// change; the fixed accounts are tested on the stored code 目前代號.
QString 儲存檢查(bool 允許修改, const QString& 目前代號, const 會計科目& 資料);
QString 儲存檢查(bool 允許修改, const QString& 目前代號, const 記錄& 資料);
// The check before a delete: "固定科目不可刪除!" or empty.
QString 刪除檢查(const QString& 代號);

// What a change or a delete hands back of the account shown: the image of
// the stored row (記錄影像 over the table's columns), empty when none.
QString 影像(const QString& 連線字串, const QString& 代號);
// "此筆會計科目已被其他使用者異動, 請先還原再修改!"
inline const QString 異動訊息 = QStringLiteral("此筆會計科目已被其他使用者異動, 請先還原再修改!");

// Stores a new account, every text trimmed. Refused (資料庫錯誤, nothing
// stored) when 欄位檢查 (no empty side) fails; the change below and any
// write of the declared table run the same check.
void 新增(const QString& 連線字串, const 會計科目& 資料);
// In one transaction: every transfer-voucher line whose debit or credit code
// is 原代號 gets the new code and name on that side, then the account stored
// under 原代號 is updated in place. 顯示影像 is the account's 影像 when it was
// shown. Throws and leaves accounts and lines as they were: a new code
// already used (重複鍵), an account no longer there (原列不存在訊息), one
// changed since it was shown or no image (異動訊息), a blank field or a
// fixed account's code changed (儲存檢查's message).
// An account stored padded is changed as itself (記錄程序::更新); 新影像
// (when given) gets its image as stored after the change, read inside the
// transaction.
void 更新(const QString& 連線字串, const QString& 原代號, const 會計科目& 資料,
          const QString& 顯示影像, QString* 新影像 = nullptr);
// Deletes the account of a code in one transaction; the number of rows
// deleted. Refused, nothing deleted, with its message: a fixed account
// ("固定科目不可刪除!"), one gone or changed since it was shown (顯示影像, its
// 影像 then; none given counts as changed: 異動訊息), or one a voucher line
// posts on ("『轉帳傳票』中包含此筆相關資料, 故無法刪除資料!", the cash vouchers
// likewise; 使用中功能 names "『轉帳傳票』").
struct 刪除結果 {
    int 筆數 = 0;
    QString 訊息;  // the refusal; empty when the delete went ahead
    QString 使用中功能 = {};
};
刪除結果 刪除(const QString& 連線字串, const QString& 代號, const QString& 顯示影像);

// The list panel: 會計科目, 科目名稱, the class as code, two blanks and
// description (named 科目分類), 借貸 and 會計科目 again as H會計科目, by
// code. Options 0 code, 1 name, 3 side begin with the text; 2 the class code
// or the class description begins with it; an empty text restricts nothing.
查詢定義 查詢();

// The print criteria (each restricts when not empty).
struct 列印條件 {
    QString 會計科目;
    QString 科目名稱;
    QString 科目分類;  // class code or description begins with it
    QString 借貸;
};
// All columns of the accounts meeting every criterion, by code.
語法 列印語法(const 列印條件& 條件);

}  // namespace 會計科目資料
