/*
 * Builds the transfer voucher screen and hands the base form a set of lambdas for moving, showing,
 * saving and deleting. Voucher data comes in through 轉帳傳票::讀取 into the boxes and grid, and goes
 * back through 畫面要求, which both the check and the save call. Two pieces of state tie a showing to
 * a later save or delete: 已審單_, the stored audit mark, and m顯示影像, the image of what was read. The
 * query panel reuses its date boxes' place for a source list under one of its conditions.
 */
#include "accounting/frm傳票輸入作業.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "accounting/傳票表單共用.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/grid/清單表格.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "platform/system/系統.h"

註冊功能表單類別(frm傳票輸入作業);

namespace {
// The line columns, 1-based, in the stored order.
const QVector<QString 傳票分錄::*>& 分錄欄() {
    // Showing, totalling and saving go through this one order, so it must match the grid columns
    // set up in 建立畫面, the hidden ones included: swapping two entries would move amounts or codes
    // to another field without any error.
    static const QVector<QString 傳票分錄::*> 欄{
        &傳票分錄::借方代號, &傳票分錄::借方科目, &傳票分錄::借方金額, &傳票分錄::借方單號,
        &傳票分錄::說明,     &傳票分錄::貸方代號, &傳票分錄::貸方科目, &傳票分錄::貸方金額,
        &傳票分錄::貸方單號, &傳票分錄::貸方說明};
    return 欄;
}
}  // namespace

// The order of the calls matters: 建立畫面 sets fml明細, which 建立明細 connects to, and 建立明細 makes the
// total boxes that clearing the screen recalculates.
frm傳票輸入作業::frm傳票輸入作業(QWidget* 父) : 傳票單據表單(父) {
    setObjectName(QStringLiteral("frm傳票輸入作業"));
    setWindowTitle(QStringLiteral("傳票輸入作業"));
    離開詢問 = QStringLiteral("確定離開傳票輸入作業嗎？");
    關閉詢問 = 離開詢問;
    顯示錯誤文字 = QStringLiteral("依單號顯示資料發生錯誤!");
    建立畫面();
    建立明細();
    宣告單據步驟();
    建立查詢面板();
    建立列印面板();
    // Status panels 5 to 7: a wide empty one, "系統日期" and today.
    加入系統日期面板();
    清除畫面();
    設定複製鈕(false);
    畫面置中(this);
}

void frm傳票輸入作業::建立畫面() {
    using K = 欄位種類;
    QVector<卡片欄位> 表頭欄位{
        傳票表單::單號欄位(QStringLiteral("txt單號"), QStringLiteral("ID"),
                           QStringLiteral("確定修改單號?"), txt單號),
        傳票表單::日期欄位(QStringLiteral("DATE"), txt日期),
        {.名稱 = QStringLiteral("txt單號1"),
         .種類 = K::文字,
         .欄 = QStringLiteral("單號"),
         .標籤 = QStringLiteral("單號:"),
         .長度 = 20,
         .列 = 0,
         .行 = 2,
         .成員 = 綁定(txt單號1)},
        傳票表單::審單欄位(3, chk審單),
    };
    // Both account pickers end on the amount of their side. From code column 1 the move is 2, to
    // column 3; from account column 2 the code column is 2 - 1 = 1 and the move is 1, again to
    // column 3. On the credit side 6 and 7 both lead to 8.
    const auto 代號F9 = [this](int 列) { 挑選科目(列, fml明細->目前欄(), 2); };
    const auto 科目F9 = [this](int 列) { 挑選科目(列, fml明細->目前欄() - 1, 1); };
    const auto 說明F9 = [this](int 列) { 挑選摘要(列, fml明細->目前欄()); };
    QVector<明細欄位> 欄;
    for (const QString& 邊 : {QStringLiteral("借方"), QStringLiteral("貸方")}) {
        // Each pass adds five columns, debit 1 to 5 and credit 6 to 10; the hidden reference sits
        // in 4 and 9, so stored references keep a cell.
        欄 << 傳票表單::代號欄(代號F9) << 傳票表單::科目欄(邊 + QStringLiteral("科目"), 科目F9)
           << 傳票表單::金額欄()
           << 明細欄位{.標題 = QStringLiteral("單號"), .寬 = 10, .隱藏 = true, .鎖定 = true}
           << 傳票表單::說明欄(邊 + QStringLiteral("說明"), 22, 說明F9);
    }
    建立單據(表頭欄位, QStringLiteral("fml明細"), 欄);
    fml明細 = 表格_;
    fml明細->設定列高Twips(400);
    // Toolbar2: copy and quick find, on a row of their own.
    建立附屬工具列(QStringLiteral("傳票"));
}

// ---- Slips ------------------------------------------------------------------------------

void frm傳票輸入作業::首次載入() {
    // Emptied first, so that loading again does not double the entries.
    cbo來源->clear();
    cbo來源->addItems({QStringLiteral("銷貨"), QStringLiteral("採購"), QStringLiteral("收款"),
                       QStringLiteral("付款")});
    cbo來源->setCurrentIndex(0);
    傳票單據表單::首次載入();
}

void frm傳票輸入作業::新單據() {
    // The number stays empty: the save draws it from the date.
    txt單號->clear();
    txt日期->setText(今日民國日期());
    chk審單->setChecked(false);
    // Empty means not yet stored: ticking the audit box on a new voucher does not lock it, since
    // the lock compares with "1".
    已審單_.clear();
    唯讀欄位(txt借方金額);
    唯讀欄位(txt貸方金額);
    計算借貸合計();
    設定複製鈕(false);
}

轉帳傳票儲存要求 frm傳票輸入作業::畫面要求(單據儲存種類 種類) const {
    轉帳傳票儲存要求 q;
    q.種類 = 種類;
    // The number shown and the number in the box travel separately, so a save can tell a renamed
    // voucher from an unchanged one.
    q.目前單號 = m目前單號;
    q.顯示影像 = m顯示影像;
    q.表頭 = {txt單號->text().trimmed(), txt日期->text().trimmed(), txt單號1->text().trimmed(),
              chk審單->isChecked()};
    if (種類 == 單據儲存種類::複製) {
        // A copy takes its number and date from the hand-over area, not the boxes. These values
        // must stay there until the save has run, as the request is built again after the check.
        q.表頭.ID = 交接區().g傳回單號.trimmed();
        q.表頭.日期 = 交接區().g傳回日期.trimmed();
        q.建議單號 = 複製提案單號;
    }
    // m明細筆數 bounds the rows read; 更新列數 raises it to the furthest row entered, so a line below it
    // would not be saved.
    q.明細 = 表格轉明細(分錄欄(), m明細筆數);
    // Rows the keyboard passed through after the last line are no lines
    // (one inside is dropped by the save, after checks naming the rows).
    while (!q.明細.isEmpty() && 轉帳傳票::是空分錄(q.明細.last())) q.明細.removeLast();
    return q;
}

void frm傳票輸入作業::宣告單據步驟() {
    宣告移動({
        .最新錯誤標題 = QStringLiteral("取得所有單號錯誤"),
        .最新 = [](資料庫連線& cn) { return 轉帳傳票::最新ID(cn); },
        .移動 = [](資料庫連線& cn, const QString& 方向, QString* 單號) {
            return 移動結果(轉帳傳票::鄰近ID(cn, 方向, *單號), 方向, 單號, true);
        },
    });
    宣告顯示<轉帳傳票資料, 傳票分錄>({
        .讀取 = [](資料庫連線& cn, const QString& 單號, 轉帳傳票資料* v) {
            忙碌游標 忙;
            // With no voucher under the number, v is left as it was and false is returned.
            auto 讀到 = 轉帳傳票::讀取(cn, 單號);
            if (讀到) *v = *讀到;
            return 讀到.has_value();
        },
        .填入 = [this](const 轉帳傳票資料& v) {
            txt單號->setText(v.表頭.ID);
            txt日期->setText(v.表頭.日期);
            txt單號1->setText(v.表頭.單號);
            chk審單->setChecked(v.表頭.審單);
            已審單_ = v.表頭.審單 ? QStringLiteral("1") : QStringLiteral("0");
            // Taken from the data read, not from the boxes, so later edits on the screen do not
            // alter it.
            m顯示影像 = 轉帳傳票::影像(v);
        },
        .明細 = [](const 轉帳傳票資料& v) { return v.明細; },
        .欄 = 分錄欄(),
        .顯示後 = [this](const 轉帳傳票資料&) {
            唯讀欄位(txt借方金額);
            唯讀欄位(txt貸方金額);
            計算借貸合計();
            // The grid starts at its first cell, while the focus ends in the date box with its
            // text selected, ready to be typed over.
            fml明細->設定作用中儲存格(1, 1);
            設定明細按鈕();
            設定複製鈕(true);
            txt日期->setFocus();
            全選文字(txt日期);
        },
        .新單據 = false,
    });
    宣告儲存({
        .準備 = [this](單據儲存種類) {
            計算借貸合計();
            return true;
        },
        .檢查 = [this](單據儲存種類 種類) -> QVector<欄位檢查> {
            const auto c = 轉帳傳票::檢查(畫面要求(種類), 已審單_ == QStringLiteral("1"));
            // The check names its box by object name, so renaming a widget here would lose the
            // focus jump; the message would still show.
            QWidget* 焦點 = c.焦點.isEmpty() ? nullptr : findChild<QWidget*>(c.焦點);
            return {{!c.通過(), c.訊息, !c.警告, 焦點, 焦點 != nullptr, c.標題}};
        },
        .呼叫 = [this](單據儲存種類 種類, const QString&) -> 單據存檔 {
            忙碌游標 忙;
            const auto r = 轉帳傳票::儲存(單據環境(g()), 畫面要求(種類));
            // A number drawn for a new voucher stays in its box, whatever
            // became of the save.
            if (種類 == 單據儲存種類::新增 && !r.單號.isEmpty()) txt單號->setText(r.單號);
            return r;
        },
    });
    宣告刪除({
        .拒絕 = [this] {
            // Refused only when the mark is both stored and still ticked; unticking the box lifts
            // the refusal.
            return chk審單->isChecked() && 已審單_ == QStringLiteral("1") ? 轉帳傳票::已審單訊息
                                                                            : QString();
        },
        .刪除 = [this] {
            忙碌游標 忙;
            // Deletes the voucher shown, whatever number has since been typed into the box.
            return 轉帳傳票::刪除(單據環境(g()), m目前單號, m顯示影像, chk審單->isChecked());
        },
        .一律嚴重 = true,
        .拒絕為錯誤 = true,
    });
}

void frm傳票輸入作業::計算借貸合計() {
    const auto t = 轉帳傳票::合計(表格轉明細(分錄欄(), m明細筆數));
    txt借方金額->setText(資料庫::數字文字(t.借方));
    txt貸方金額->setText(資料庫::數字文字(t.貸方));
}

void frm傳票輸入作業::清除畫面() {
    傳票單據表單::清除畫面();
    if (txt借方金額 && txt貸方金額) 計算借貸合計();
}

void frm傳票輸入作業::複製傳票() {
    詢問並複製([](資料庫連線& cn) { return 轉帳傳票::建議單號(cn, 今日民國日期()); });
}

bool frm傳票輸入作業::傳票存在(資料庫連線& cn, const QString& 單號) {
    return cn.單值(QStringLiteral("SELECT count(*) FROM 轉帳傳票作業 WHERE ID = ?"), {單號}).toInt() > 0;
}

// ---- Query panel --------------------------------------------------------------------------

void frm傳票輸入作業::建立查詢面板() {
    查詢面板設定 s;
    s.條件框名稱 = QStringLiteral("pic查詢條件");
    s.條件選項 = {QStringLiteral("傳票單號"), QStringLiteral("科目"), QStringLiteral("金額"),
                  QStringLiteral("說明"), QStringLiteral("單號")};
    s.條件方塊數 = 4;
    // The boxes select their text on focus and take any key; a 6-digit date
    // is padded when left, as the panels' dates are.
    s.選取全文 = true;
    s.日期方塊 = {2, 3};
    s.日期只收數字 = false;
    auto* p = new 查詢面板(s);
    設定查詢面板(p);
    // Box 1 is unused: the search reads boxes 0, 2 and 3.
    p->lbl查詢名稱[1]->setVisible(false);
    p->txt查詢內容[1]->setVisible(false);
    // The amounts read right-aligned over every refill, as the cash list's.
    for (int 欄 : {4, 8}) p->MSHFlexGrid1->設定欄對齊(欄, Qt::AlignRight | Qt::AlignVCenter);
    cbo來源 = new QComboBox(p->條件框);
    cbo來源->setObjectName(QStringLiteral("cbo來源"));
    cbo來源->setEditable(false);
    // Beside box 2, where the source takes the date range's place.
    if (auto* 框 = p->txt查詢內容[2]->parentWidget(); 框 && 框->layout()) {
        auto* 版 = 框->layout();
        版->addWidget(cbo來源);
    }
    cbo來源->setVisible(false);
}

void frm傳票輸入作業::設定查詢條件(int k) {
    auto* p = pic查詢明細表;
    // The date range is restored and the source list hidden on every change of condition, before
    // the case below alters them; otherwise leaving condition 4 would keep its layout.
    設定查詢範圍(p, {2, "起始日期:", "結束日期:", 7, 六十天前月初(), 本月最後一天()});
    cbo來源->setVisible(false);
    設定查詢首框(p, k,
                 {{"傳票單號:", 11}, {"科　　目:", 30}, {"金　　額:", 20}, {"說　　明:", 50},
                  {"單　　號:", 10}});
    if (k == 4) {
        p->lbl查詢名稱[2]->setText(QStringLiteral("來　　源:"));
        p->txt查詢內容[2]->setVisible(false);
        p->lbl查詢名稱[3]->setVisible(false);
        p->txt查詢內容[3]->setVisible(false);
        cbo來源->setVisible(true);
    }
}

void frm傳票輸入作業::開始查詢() {
    auto* p = pic查詢明細表;
    // No selection (-1) becomes 0, the voucher number. Dates and source are passed under every
    // condition, even while hidden.
    const auto q = 轉帳傳票::查詢(qMax(0, p->選擇()), p->條件(0), p->條件(2), p->條件(3),
                                  cbo來源->currentText());
    執行查詢(g().g連線字串, q, 轉帳傳票::查詢欄寬());
}
