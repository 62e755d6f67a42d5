/*
 * Enters the open payables list dialog in the form registry.
 */
#include "openitems/frm未付款明細表.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm未付款明細表);
