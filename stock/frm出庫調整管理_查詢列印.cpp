// The stock adjustment forms' query panel (number, product code or name,
// remark, over a date range) and print panel (one slip, all, or a range of
// dates and products) with the two list layouts.
#include <QLabel>
#include <QLineEdit>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/列印面板.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "stock/frm出庫調整管理.h"
#include "stock/rpt產品入庫明細表.h"
#include "stock/rpt產品出庫明細表.h"
#include "stock/庫存報表.h"
#include "stock/庫存表單工具.h"

using namespace 庫存調整;

void 庫存調整表單::建立查詢面板() {
    const bool 出 = 種類_ == 種類::出庫;
    查詢面板設定 s;
    s.條件選項 = {出 ? QStringLiteral("出庫單號") : QStringLiteral("入庫單號"),
                  QStringLiteral("產品代號"), QStringLiteral("產品名稱"),
                  QStringLiteral("備　　註")};
    // Box 0 takes the text searched for, and boxes 2 and 3 the dates. Box 1 is hidden, and 開始查詢
    // does not read it.
    s.條件方塊數 = 4;
    auto* p = new 查詢面板(s);
    設定查詢面板(p);
    p->lbl查詢名稱[1]->setVisible(false);
    p->txt查詢內容[1]->setVisible(false);
    p->txt查詢內容[1]->setMaxLength(7);
    p->lbl查詢名稱[2]->setText(QStringLiteral("起始日期:"));
    p->lbl查詢名稱[3]->setText(QStringLiteral("結束日期:"));
    // The quantities read right-aligned over every refill.
    p->MSHFlexGrid1->設定欄對齊(4, Qt::AlignRight | Qt::AlignVCenter);
}

void 庫存調整表單::建立列印面板() {
    列印面板設定 s;
    s.範圍方塊數 = 5;
    s.方塊標籤 = {(種類_ == 種類::出庫 ? QStringLiteral("出庫") : QStringLiteral("入庫")) +
                  QStringLiteral("日期:")};
    auto* p = new 列印面板(s);
    設定列印面板(p);
    // The lengths follow the box order: two dates, two product codes and the product name. 列印
    // reads the boxes by these same positions.
    const int 長度[] = {7, 7, 15, 15, 50};
    for (int i = 0; i < 5; ++i) p->txt列印範圍[i]->setMaxLength(長度[i]);
    列印範圍列(2, QStringLiteral("產品代號:"), 3, nullptr, 0);
    列印範圍列(4, QStringLiteral("產品名稱:"), -1, nullptr, 0);
    庫存表單::日期欄(p->txt列印範圍[0]);
    庫存表單::日期欄(p->txt列印範圍[1]);
    庫存表單::鍵入轉大寫(p->txt列印範圍[2]);
    庫存表單::鍵入轉大寫(p->txt列印範圍[3]);
}

// ---- Query panel ------------------------------------------------------------

void 庫存調整表單::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    設定查詢範圍(p, {2, "起始日期:", "結束日期:", 7, 六十天前月初(), 本月最後一天()});
    const QString 首 =
        種類_ == 種類::出庫 ? QStringLiteral("出庫單號:") : QStringLiteral("入庫單號:");
    // The entries give label and length for the first box and must keep the order of 條件選項, since k
    // selects among them.
    設定查詢首框(p, k, {{首, 9}, {"產品代號:", 15}, {"產品名稱:", 50}, {"備　　註:", 50}});
}

void 庫存調整表單::開始查詢() {
    auto* p = pic查詢明細表;
    // A negative choice means that none is selected, and is taken as the first option, the slip
    // number.
    const int 選項 = qMax(0, p->選擇());
    const 清單語法 s = 查詢清單語法(種類_, 選項, p->條件(0), p->條件(2), p->條件(3));
    執行查詢(g().g連線字串, {s.sql, s.參數}, {1000, 800, 1600, 3600, 800, 2100, 0});
}

// ---- Print panel --------------------------------------------------------------

void 庫存調整表單::準備列印面板() {
    auto* p = pic列印;
    p->lbl列印單筆->setText(m目前單號);
    p->txt列印範圍[0]->setText(六十天前月初());
    p->txt列印範圍[1]->setText(本月最後一天());
    // Fifteen z's fill the box to its limit and sort after codes typed in upper case, so an
    // untouched range has no practical upper end.
    p->txt列印範圍[3]->setText(QString(15, QLatin1Char('z')));
    // A choice made earlier is kept; only a panel without one starts on the range option.
    if (p->選擇() < 0) p->選擇條件(2);
}

void 庫存調整表單::列印(const QString& 方式) {
    auto* p = pic列印;
    auto& s = g();
    const int 選 = p->選擇();
    // Choice 0 is the current slip and 1 all slips; anything else, including no choice, counts as
    // a range.
    const 庫存報表::列印範圍 範圍 = 選 == 0   ? 庫存報表::列印範圍::單筆
                                    : 選 == 1 ? 庫存報表::列印範圍::全部
                                              : 庫存報表::列印範圍::範圍;
    // The dates are checked only for a range, and the second one only if the first passed. A
    // failed check ends the printing before anything is stored or queried.
    if (範圍 == 庫存報表::列印範圍::範圍 && (!庫存表單::檢查日期欄(p->txt列印範圍[0], this) ||
                                             !庫存表單::檢查日期欄(p->txt列印範圍[1], this)))
        return;
    庫存報表::列印參數 參數;
    if (範圍 == 庫存報表::列印範圍::範圍) {
        參數.參數5 = p->txt列印範圍[0]->text().trimmed();
        參數.參數6 = p->txt列印範圍[1]->text().trimmed();
        參數.參數1 = p->txt列印範圍[2]->text().trimmed();
        參數.參數2 = p->txt列印範圍[3]->text().trimmed();
        參數.參數3 = p->txt列印範圍[4]->text().trimmed();
    }
    // Fills empty upper limits, whether the box was emptied or the choice was not a range. Lower
    // limits stay empty, so a range from nothing to 9999999 is open at both ends.
    if (參數.參數6.isEmpty()) 參數.參數6 = QStringLiteral("9999999");
    if (參數.參數2.isEmpty()) 參數.參數2 = QString(15, QLatin1Char('z'));
    // Copied to the shared session before the query, so the values stay there even when no rows
    // are found.
    s.g列印參數5 = 參數.參數5;
    s.g列印參數6 = 參數.參數6;
    s.g列印參數1 = 參數.參數1;
    s.g列印參數2 = 參數.參數2;
    s.g列印參數3 = 參數.參數3;
    const auto 語法 = 庫存報表::明細表語法(種類_, 範圍, m目前單號, 參數);
    try {
        {
            // The enclosing block ends the busy cursor and this connection before the layout is
            // shown; the layout receives the connection string instead.
            忙碌游標 忙;
            資料庫連線 cn(s.g連線字串);
            const 資料集 rs = cn.查詢(語法.sql, 語法.參數);
            if (rs.空的()) {
                提示訊息(QStringLiteral("資料庫中沒有符合條件的資料!"), QStringLiteral("訊息"),
                         this);
                return;
            }
            // One slip has one date, taken from its first row and used as both ends of the period
            // given to the layout.
            if (範圍 == 庫存報表::列印範圍::單筆)
                參數.參數5 = 參數.參數6 = rs.文字(QStringLiteral("日期"));
            公司資料::讀取公司抬頭(s.g連線字串);
        }
        // Any mode other than 列印 opens the preview.
        const bool 預覽 = 方式 != QStringLiteral("列印");
        if (種類_ == 種類::出庫) {
            rpt產品出庫明細表 v(s.g連線字串, 語法, 參數, s.g公司名稱);
            庫存表單::輸出版面(v, 預覽, this);
        } else {
            rpt產品入庫明細表 v(s.g連線字串, 語法, 參數, s.g公司名稱);
            庫存表單::輸出版面(v, 預覽, this);
        }
    } catch (const 資料庫錯誤& e) {
        // Catches database errors from the check query, the company heading and the layout alike.
        錯誤訊息(e.訊息(), QStringLiteral("印表錯誤"), this);
    }
}
