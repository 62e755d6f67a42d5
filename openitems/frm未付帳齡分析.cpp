/*
 * Enters the payables ageing dialog in the form registry.
 */
#include "openitems/frm未付帳齡分析.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm未付帳齡分析);
