/*
 * Ties the subsidiary ledger into the shared print flow, where the callbacks set here run only
 * when a print is asked for. The fill comes first, then the chosen layout is built and given a
 * source that fetches accounts and, for each one, its postings.
 */
#include "accounting/ledgers/frm明細分類帳.h"

#include <QRadioButton>

#include "accounting/ledgers/rpt明細分類帳.h"
#include "accounting/ledgers/帳冊工作表.h"
#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "reports/common/分段資料來源.h"

註冊功能表單類別(frm明細分類帳);

frm明細分類帳::frm明細分類帳(QWidget* 父) : 帳冊對話框(父) {
    宣告帳冊(QStringLiteral("frm明細分類帳"), QStringLiteral("明細分類帳"));
    sopt選擇報表 = 加入選項(QStringLiteral("選擇報表"), QStringLiteral("sopt選擇報表"),
                            {QStringLiteral("表1"), QStringLiteral("表2")}, 0);
    帳冊_.填寫 = [](資料庫連線& cn, const QString& 階段) {
        帳冊工作表::填明細分類帳(cn, 階段, g().g列印參數5, g().g列印參數6);
    };
    // An account at a time: the first page waits for the first accounts'
    // lines only.
    帳冊_.來源 = [](const QString& 階段) -> std::unique_ptr<報表資料來源> {
        const auto& s = g();
        // The dates are copied into the inner callback, which runs as accounts are reached, so
        // later changes to the session's parameters cannot alter a report already under way.
        const QString 起日 = s.g列印參數5, 迄日 = s.g列印參數6;
        return std::make_unique<分段資料來源>(
            s.g連線字串,
            語法{帳冊工作表::明細分類帳科目查詢(), {階段, s.g列印參數1, s.g列印參數2}},
            [起日, 迄日](const QVector<QVariant>& 科目) {
                return 語法{帳冊工作表::明細分類帳科目分錄查詢(),
                            帳冊工作表::明細分類帳分錄參數(科目, 起日, 迄日)};
            });
    };
    帳冊_.版面 = [this]() -> std::unique_ptr<報表版面> {
        if (選擇索引(sopt選擇報表) == 1) return std::make_unique<rpt明細分類帳1>();
        return std::make_unique<rpt明細分類帳>();
    };
    完成帳冊宣告();
}
