/*
 * Enters the monthly billing totals dialog in the form registry.
 */
#include "openitems/frm每月請款總表.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm每月請款總表);
