// The collection slips' query list (five kinds, three orders, a row opens
// its slip) and the slip printout (the slip shown, every slip or a range of
// numbers).
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "cheques/collection/frm票據代收作業.h"
#include "cheques/collection/rpt票據代收明細.h"
#include "cheques/collection/代收查詢.h"
#include "cheques/票據單列印.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/單據查詢.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "reports/common/報表陳述.h"

// ---- Query list -------------------------------------------------------------------------

void frm票據代收作業::建立查詢面板() {
    單據查詢定義 q = 代收查詢::定義();
    q.起預設 = 六十天前月初;
    q.迄預設 = [] { return 本月最後一天(); };
    查詢_ = new 單據查詢(q, this);
    設定查詢面板(查詢_->面板());
    查詢_->重新查詢 = [this] { 開始查詢(); };
    opt排序 = 查詢_->加入排序(QStringLiteral("opt排序"), QStringLiteral("排序方式"),
                              {QStringLiteral("代收日期"), QStringLiteral("到期日"), QStringLiteral("入帳銀行")},
                              true);
    查詢_->scmd客戶查詢->setText(QStringLiteral("客戶視窗"));
    // The kind prefix of the receipt-number kind: never shown, so the empty
    // item the first activation chooses stands (every line with a kind).
    cbo查詢種類 = 加入查詢下拉(查詢_->面板(), QStringLiteral("cbo查詢種類"), {});
    // The customer kinds put the chosen customer's short name into box 0.
    查詢_->挑選 = [this](const QString& 鍵) {
        return 開啟客戶輔助視窗(鍵, false, this).value(1).toString().trimmed();
    };
}

void frm票據代收作業::設定查詢條件(int 索引) { 查詢_->設定條件(索引); }

void frm票據代收作業::開始查詢() {
    執行查詢(g().g連線字串,
             代收查詢::查詢語法(查詢_->選擇(), 查詢_->條件文字(), cbo查詢種類->currentText(), 查詢_->排序()),
             查詢_->欄寬());
    查詢_->對齊欄位();
}

// ---- Printout -----------------------------------------------------------------------------

void frm票據代收作業::建立列印面板() {
    // Entering print mode opens both range boxes whatever option is chosen;
    // an option clicked then sets them.
    宣告單據列印({.單號長度 = 10, .方塊長度 = {10, 10}});
    pic列印->選擇條件(0);
}

void frm票據代收作業::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    const 代收查詢::列印條件 c = 代收查詢::列印範圍(
        qMax(0, p->選擇()), m目前單號, p->txt列印範圍[0]->text(), p->txt列印範圍[1]->text());
    依序寫入列印參數(s, {c.參數1, c.參數2});
    const 語法 q = 代收查詢::列印語法(c);
    列印票據單(q, 方式, this, [&](const QString& 公司名稱) {
        return std::make_unique<票據代收明細版面>(s.g連線字串, q, 公司名稱);
    });
}
