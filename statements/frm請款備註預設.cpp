/*
 * Registers the customer remark form and supplies its names to the base.
 */
#include "statements/frm請款備註預設.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm請款備註預設);

frm請款備註預設::frm請款備註預設(QWidget* 父)
    : 備註預設表單(QStringLiteral("frm請款備註預設"), QStringLiteral("請款備註預設"),
                   QStringLiteral("請款備註預設"), 父) {}
