#pragma once
// The session registry: every running program that has logged in holds one
// row of SYSUSER, keyed by its computer and account, so that the workstations
// can count and list the sessions.

#include <QLocale>
#include <QString>
#include <QTime>

#include "core/工作階段.h"

// The number of registered sessions, or -1 when the database cannot be read
// (nothing is shown).
int 取得登入人數(const 工作階段& s = g());

// Registers (登入 true) or removes (false) this session. The first login of a
// day clears the sessions of earlier days; a login replaces an older row of
// the same computer and account. Answers 0, or 9 after showing the error
// under "處理登入人數錯誤".
int 處理登入人數(bool 登入, const 工作階段& s = g());

// The session key: the computer name, "\" and the environment's user name.
QString 登入識別();

// The login time as the workstation's regional format writes it, with a
// leading "上午"/"下午" written as "AM"/"PM".
QString 登入時間文字(const QTime& 時間, const QLocale& 地區 = QLocale::system());
