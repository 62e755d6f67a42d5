// The sales slip form's query mode and list, and its print panel.

#include "sales/frm銷貨作業系統.h"

void frm銷貨作業系統::速查進入查詢(int, const QString&) { 執行按鈕(QStringLiteral("search")); }
