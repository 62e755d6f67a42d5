/*
 * Checks a personnel function's position against g薪資細部, silently or through 功能權限.
 */
#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "payroll/personnel/人事權限.h"
#include "platform/forms/單據表單.h"

bool 人事權限(int 位置) { return 功能允許(g().g薪資細部, 位置); }

bool 人事權限允許(QWidget* 父視窗, int 位置) { return 功能權限(人事權限(位置), 父視窗); }
