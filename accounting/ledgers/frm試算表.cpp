/*
 * Connects the trial balance to the shared print flow; the dates go to the fill and the account
 * range to the query, and both must use the same key to meet on the same rows.
 */
#include "accounting/ledgers/frm試算表.h"

#include "accounting/ledgers/rpt試算表.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"

註冊功能表單類別(frm試算表);

frm試算表::frm試算表(QWidget* 父) : 帳冊對話框(父) {
    宣告帳冊(QStringLiteral("frm試算表"), QStringLiteral("試算表"));
    帳冊_.填寫 = [](資料庫連線& cn, const QString& 階段) {
        帳冊工作表::填試算表(cn, 階段, g().g列印參數5, g().g列印參數6);
    };
    帳冊_.查詢 = [](const QString& 階段) {
        return qMakePair(帳冊工作表::試算表查詢(),
                         帳冊工作表::試算表參數(階段, g().g列印參數1, g().g列印參數2));
    };
    帳冊_.版面 = [] { return std::make_unique<rpt試算表>(); };
    完成帳冊宣告();
}
