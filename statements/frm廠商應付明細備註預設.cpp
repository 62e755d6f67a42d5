/*
 * Registers the vendor remark form and supplies its names to the shared base.
 */
#include "statements/frm廠商應付明細備註預設.h"

#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm廠商應付明細備註預設);

frm廠商應付明細備註預設::frm廠商應付明細備註預設(QWidget* 父)
    : 備註預設表單(QStringLiteral("frm廠商應付明細備註預設"), QStringLiteral("廠商應付明細備註預設"),
                   QStringLiteral("廠商應付明細備註預設"), 父) {}
