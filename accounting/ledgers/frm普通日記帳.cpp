/*
 * Declares the journal without account boxes and without a fill callback, so printing goes
 * straight to a query that takes its two dates from the session at that moment.
 */
#include "accounting/ledgers/frm普通日記帳.h"

#include "accounting/ledgers/rpt普通日記帳.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm普通日記帳);

frm普通日記帳::frm普通日記帳(QWidget* 父) : 帳冊對話框(父) {
    宣告帳冊(QStringLiteral("frm普通日記帳"), QStringLiteral("普通日記帳"), false);
    帳冊_.查詢 = [](const QString&) {
        return qMakePair(帳冊工作表::普通日記帳查詢(),
                         帳冊工作表::普通日記帳參數(g().g列印參數5, g().g列印參數6));
    };
    帳冊_.版面 = [] { return std::make_unique<rpt普通日記帳>(); };
    完成帳冊宣告();
}
