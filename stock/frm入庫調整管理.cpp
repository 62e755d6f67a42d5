/*
 * Registers the stock-in adjustment form class with the function form registry.
 */
#include "stock/frm入庫調整管理.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm入庫調整管理);
