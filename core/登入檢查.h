#pragma once
// The login's database work, apart from the form: the user check that loads
// the session, the user list with the last user of this computer, and the
// record of that last user.

#include <QString>
#include <QStringList>

#include "core/工作階段.h"

class 資料庫連線;

// Answers of 檢查使用者密碼.
enum 登入答覆 : int {
    登入_接受 = 0,  // the user exists and the password matches
    登入_無此使用者 = 1,
    登入_一般錯誤 = 8,  // the database could not be opened or read (nothing shown)
    登入_密碼錯誤 = 9,  // wrong password, or another database error (its text shown)
};

// Checks the user and password against the database of s.g連線字串 and loads
// the session: user, administrator, salesperson, module and detail rights,
// the system settings, the delivery-note remark, the promotion text and the
// pay-day settings. A plain password of an older database is stored hashed
// once it has matched.
int 檢查使用者密碼(const QString& 使用者, const QString& 密碼, 工作階段& s = g());

struct 登入名單 {
    QStringList 使用者;  // administrators first, then by name
    QString 上次使用者;  // the last user of this computer and account
    bool 有上次使用者 = false;
};
// Reads the user list and the last user. Errors end the reading where they
// happen; what was read so far is returned.
登入名單 讀取登入名單(const 工作階段& s = g());

// The pay-day settings of the session (g發薪方式, g發薪日期, g員工薪資表預設)
// from the first row of 發薪日期設定; the defaults "1", "05", "0" without one.
void 載入發薪設定(資料庫連線& cn, 工作階段& s);

// Records s.g使用者 as the last user of this computer and account, with the
// time of the login. Errors are ignored: the login goes on.
void 儲存登入記錄(const 工作階段& s = g());
