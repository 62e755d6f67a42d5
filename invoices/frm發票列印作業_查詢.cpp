// The invoice entry form's query panel: by number, customer, period or tax
// kind within creation dates (yyy-MM-dd, compared as text), void ones alone
// when ticked, newest first; a listed invoice opens in 修改.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "invoices/frm發票列印作業.h"
#include "platform/forms/查詢面板.h"

void frm發票列印作業::建立查詢面板() {
    auto* p = new 查詢面板({.條件選項 = {QStringLiteral("發票號碼"), QStringLiteral("客戶名稱"),
                                         QStringLiteral("發票月份"), QStringLiteral("課  稅  別")},
                            .條件方塊數 = 4});
    設定查詢面板(p);
    p->lbl查詢名稱[1]->setVisible(false);
    p->txt查詢內容[1]->setVisible(false);
    cbo查詢_課稅別 = 加入查詢下拉(p, QStringLiteral("cbo查詢_課稅別"), 發票資料::課稅別());
    chk作廢 = 加入查詢勾選(p, QStringLiteral("chk作廢"), QStringLiteral("作廢"), [this] { 開始查詢(); });
}

void frm發票列印作業::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    // The creation dates from the first of the month 60 days ago to the end of
    // this month; a period has no dates.
    設定查詢範圍(p, {2, "起始建檔日期:", "結束建檔日期:", 9,
                     發票資料::建檔日期文字(六十天前月初()),
                     發票資料::建檔日期文字(本月最後一天()), k != 2});
    if (k < 0 || k > 3) return;
    const auto 框 = 發票資料::查詢首框設定(k);
    p->lbl查詢名稱[0]->setText(框.標籤);
    p->txt查詢內容[0]->setVisible(k != 3);
    cbo查詢_課稅別->setVisible(k == 3);
    if (k == 3) return;
    p->txt查詢內容[0]->setMaxLength(框.長度);
    p->txt查詢內容[0]->setText(框.預設);
    p->txt查詢內容[0]->setFocus();
}

void frm發票列印作業::開始查詢() {
    auto* p = pic查詢明細表;
    const int k = qMax(0, p->選擇());
    const auto q = 發票資料::清單語法(k, k == 3 ? cbo查詢_課稅別->currentText() : p->條件(0),
                                      p->條件(2), p->條件(3), chk作廢->isChecked());
    執行查詢(g().g連線字串, {q.sql, q.參數}, {1500, 1300, 1500, 1000, 800, 1300, 1200, 1300, 0, 0});
}
