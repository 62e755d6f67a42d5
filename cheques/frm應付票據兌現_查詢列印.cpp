// The cashing slips' query list (five kinds, three orders, a row opens its
// slip) and the cashing list printout (one slip, every slip or a range of
// numbers, a bank and cashing dates).
#include <QLineEdit>
#include <QPushButton>

#include "cheques/frm應付票據兌現.h"
#include "cheques/rpt票據兌現明細.h"
#include "cheques/票據單列印.h"
#include "core/日期欄位.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/對話按鈕.h"
#include "platform/forms/欄位事件.h"

// ---- Query list -------------------------------------------------------------------------

void 票據兌現表單::建立查詢面板() {
    單據查詢定義 q = 兌現查詢::定義(設定());
    q.起預設 = 六十天前月初;
    q.迄預設 = [] { return 本月最後一天(); };
    查詢_ = new 單據查詢(q, this);
    宣告單據查詢(查詢_, [this] { return 兌現查詢::排序子句(設定(), 查詢_->排序()); });
    opt排序 = 查詢_->加入排序(QStringLiteral("opt排序"), QStringLiteral("排序方式"),
                              {QStringLiteral("兌  現  日"), QStringLiteral("到  期  日"), 設定().銀行欄});
    if (設定().有區域) {
        查詢_->scmd客戶查詢->setText(QStringLiteral("客戶視窗"));
    } else {
        查詢_->scmd客戶查詢->setObjectName(QStringLiteral("scmd廠商查詢"));
    }
    // The party kind opens the side's party list on the text; the others
    // every bank.
    查詢_->挑選 = [this](const QString& 鍵) {
        if (查詢_->選擇() == 2)
            return (設定().有區域 ? 開啟客戶輔助視窗(鍵, false, this) : 開啟廠商輔助視窗(鍵, this))
                .value(1)
                .toString()
                .trimmed();
        return 開啟銀行輔助視窗(QString(), this).value(1).toString().trimmed();
    };
}

// ---- Printout -----------------------------------------------------------------------------

void 票據兌現表單::建立列印面板() {
    // Numbers, the bank and the cashing dates; the range option unlocks
    // the numbers only.
    宣告單據列印({.範圍方塊數 = 5, .方塊長度 = {10, 10, 50, 7, 7}, .末號同起號 = true, .範圍鎖定數 = 2,
                  .開啟時套用條件 = true});
    auto* p = pic列印;
    for (QLineEdit* t : {p->txt列印範圍[3], p->txt列印範圍[4]}) 離開欄位時(t, [t] { 補零日期欄位(t, 7); });
    // The captions beside the boxes: the bank with its pick button, the
    // cashing dates.
    scmd銀行_報表 = 對話按鈕(設定().有區域 ? QStringLiteral("scmd入帳銀行_報表") : QStringLiteral("scmd付款銀行_報表"),
                             QStringLiteral("..."), p);
    scmd銀行_報表->setFocusPolicy(Qt::NoFocus);
    列印範圍列(2, 設定().銀行欄 + QLatin1Char(':'), -1, scmd銀行_報表);
    列印範圍列(3, QStringLiteral("兌  現  日:"), 4);
    設定挑選填入(scmd銀行_報表, {[this] { return 開啟銀行輔助視窗(QString(), this); }, {{p->txt列印範圍[2], 1}},
                                 p->txt列印範圍[2]});
    p->選擇條件(0);
}

void 票據兌現表單::準備列印面板() {
    pic列印->txt列印範圍[4]->setText(QStringLiteral("9999999"));
    單據表單::準備列印面板();
    pic列印->txt列印範圍[0]->setFocus();
}

void 票據兌現表單::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    兌現查詢::列印條件 c{p->txt列印範圍[0]->text(), p->txt列印範圍[1]->text(), p->txt列印範圍[2]->text(),
                         p->txt列印範圍[3]->text(), p->txt列印範圍[4]->text()};
    // "列印全部" lists every slip, whatever the number boxes hold.
    if (p->選擇() == 1) c.單號起 = c.單號迄 = QString();
    c = c.正規化();
    s.g列印參數1 = c.單號起;
    s.g列印參數2 = c.單號迄;
    s.g列印參數3 = c.銀行;
    s.g列印參數5 = c.兌現日起;
    s.g列印參數6 = c.兌現日迄;
    const 語法 q = 兌現查詢::列印語法(設定(), c);
    列印票據單(q, 方式, this, [&](const QString& 公司名稱) {
        return std::make_unique<票據兌現明細版面>(設定(), s.g連線字串, q, 公司名稱);
    });
}
