#pragma once
// Registers the core's function forms (company data, logged-in users, default
// remark, about) with the main menu as defaults; calling it again changes
// nothing. The main menu calls it, so a program with a menu always has them.
void 註冊核心表單();
