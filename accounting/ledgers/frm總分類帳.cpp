/*
 * Connects the general ledger to the shared print flow: the fill applies the dates and writes rows
 * under the login's key, then the query reads that key's rows within the account range.
 */
#include "accounting/ledgers/frm總分類帳.h"

#include "accounting/ledgers/rpt總分類帳.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm總分類帳);

frm總分類帳::frm總分類帳(QWidget* 父) : 帳冊對話框(父) {
    宣告帳冊(QStringLiteral("frm總分類帳"), QStringLiteral("總分類帳"));
    帳冊_.填寫 = [](資料庫連線& cn, const QString& 階段) {
        帳冊工作表::填總分類帳(cn, 階段, g().g列印參數5, g().g列印參數6);
    };
    帳冊_.查詢 = [](const QString& 階段) {
        return qMakePair(帳冊工作表::總分類帳查詢(),
                         帳冊工作表::總分類帳參數(階段, g().g列印參數1, g().g列印參數2));
    };
    帳冊_.版面 = [] { return std::make_unique<rpt總分類帳>(); };
    完成帳冊宣告();
}
