#pragma once
// Users and rights: the thirteen modules with their module right and
// detail-rights string, the checks every form makes against the session, the
// administrator's fixed strings, and the one-way form of user passwords.

#include <QString>
#include <QVector>
#include <cstddef>

#include "core/工作階段.h"

// One position of a module's detail-rights string, named by the function it
// guards or the restriction it sets ("" for a position nothing uses).
struct 細部位置 {
    const char* 標題;  // as the user editor captions its box
    bool 顯示;         // the user editor shows the box
    bool 限制;         // a restriction ("1" restricts) rather than a function ("0" refuses)
    int 所屬功能;      // for a restriction: the function position whose box it stands beside
};

struct 模組定義 {
    QString 名稱;             // stem of every column and session name: 銷貨作業, 會計, ...
    QString 核取標題;         // caption of the user editor's module box
    QString 欄標題;           // heading of the module's column in the rights grid
    int 寫入位數;             // positions the user editor writes
    bool 僅計前七位;          // the module right counts positions 1-7 only
    QString 管理者細部;       // the administrator's fixed detail-rights string
    QString 工作階段::*權限;  // g銷貨作業權限, ...
    QString 工作階段::*細部;  // g銷貨作業細部, ...
    QVector<細部位置> 位置;   // the detail positions, position 1 first

    QString 權限欄() const { return 名稱 + QStringLiteral("權限"); }  // in 使用者資料
    QString 細部欄() const { return 名稱 + QStringLiteral("細部"); }  // in 使用者資料明細
};

// The thirteen modules in the column order of 使用者資料: the one catalogue of
// rights that the login, the function table, the user editor and the rights
// grid read.
const QVector<模組定義>& 全部模組();
// The module of that name, or nullptr.
const 模組定義* 找模組(const QString& 名稱);

// The module right derived from a detail-rights string: "0" none, "1" all,
// "2" some of the counted positions allowed.
QString 計算模組權限(const QString& 模組名稱, const QString& 細部);

// The function check, the one every caller makes: refused at a 1-based
// position when the string is empty or its character there is "0"; allowed
// otherwise (also beyond its end).
bool 功能允許(const QString& 細部, int 位置);
// Restriction check: restricted when the user is no administrator and the
// string holds "1" at the position; a shorter string does not restrict.
bool 受限制(const 工作階段& s, const QString& 細部, int 位置);

// Gives the session the administrator's rights: every module right "1" and
// the fixed detail-rights strings.
void 套用管理者權限(工作階段& s);

// ---- Passwords -------------------------------------------------------------
// A password is kept as an Argon2id hash string ("$argon2id$..."). A stored
// value not in that form is a plain password of an older database.
namespace 密碼雜湊 {
// The hash of the password, leading and trailing blanks removed. Throws
// std::runtime_error when the hash cannot be computed (out of memory).
QString 雜湊(const QString& 密碼);
// True when the stored value is in the one-way form.
bool 是雜湊值(const QString& 儲存值);
// True when the typed password matches the stored value: a hash matches the
// trimmed typed text; a plain value, trimmed, must equal the typed text as
// typed (case-sensitive). An empty stored value matches an empty password.
bool 相符(const QString& 輸入, const QString& 儲存值);
// The cost of new hashes. The program uses the interactive limits; tests may
// lower them (the same code path, only cheaper).
void 設定強度(unsigned long long 運算次數, std::size_t 記憶體位元組);
void 還原預設強度();
}  // namespace 密碼雜湊
