#pragma once
// The database work of the user list and the user editor: all accounts for
// the list, deleting an account, the staff names offered as user names,
// reading one account with its rights, and saving it with the module rights
// derived from its detail-rights strings. No widgets; every procedure opens
// its own connection and throws 資料庫錯誤 when the database fails.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

namespace 使用者帳號 {

// Every row of 使用者資料 (管理者, 使用者, 密碼, then the thirteen module
// rights in table order), administrators first, then by name.
QVector<QVector<QVariant>> 取得所有使用者資料(const QString& 連線字串);

// The fifteen cells of the user list for one row: "V" for an administrator,
// blank for "N", any other value as stored (trimmed); the name trimmed; per
// module "Y" for "1", "*" for "2", blank for anything else.
QStringList 清單儲存格(const QVector<QVariant>& 列);

// Deletes the account from 使用者資料 and 使用者資料明細 in one transaction:
// either both rows go or neither does.
void 刪除使用者(const QString& 連線字串, const QString& 使用者);

// The trimmed 業務員名稱 of every salesperson in code order.
QStringList 取得所有業務名稱(const QString& 連線字串);

// An account as the editor shows it. 模組核取 and 細部 follow the module
// order of 全部模組(); without a detail row they stay empty.
struct 帳號 {
    bool 有帳號 = false;
    QString 使用者;
    QString 管理者;
    bool 有明細 = false;
    QVector<bool> 模組核取;
    QStringList 細部;
};
// Reads the account row, then its detail row, into 結果. When the database
// fails it throws, and 結果 keeps what was read before the failure.
void 讀取使用者(const QString& 連線字串, const QString& 使用者, 帳號& 結果);

// What the editor saves.
struct 儲存內容 {
    bool 新增 = true;         // mode 新增, else 修改
    QString 原使用者名稱;     // 修改: the name the rows are stored under
    QString 使用者;           // the name to store (trimmed here)
    QString 密碼;             // trimmed and hashed; empty in 修改 keeps the stored one
    bool 保留密碼 = false;    // 修改 with both password boxes empty
    QString 管理者;           // 修改: the loaded value (trimmed); 新增 writes "N"
    bool 管理者本人 = false;  // the logged-in administrator saves his own account
    QVector<bool> 模組核取;   // 13, in module order
    QStringList 細部;         // 13 detail-rights strings, in module order
};

// The module rights stored for the content: all "1" for the administrator's
// own account, otherwise 計算模組權限 of each detail-rights string.
QStringList 模組權限(const 儲存內容& 內容);

// Writes both rows in one transaction (the password hashed before it
// begins). A name another account already has fails as a duplicate key; in
// 修改 an account row missing under the old name fails and nothing stays.
void 儲存使用者(const QString& 連線字串, const 儲存內容& 內容);

}  // namespace 使用者帳號
