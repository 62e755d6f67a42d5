// The cashing slip's grid and list: only the cashing date takes input (a
// click toggles the default date, digits are typed and checked), every
// change marks its line and refreshes the total; the uncashed cheques of the
// bank and due-date range fill the grid; 明細新增 appends one cheque from the
// pick window.
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include "cheques/frm應付票據兌現.h"
#include "cheques/票據挑選視窗.h"
#include "core/日期欄位.h"
#include "core/表單交接.h"
#include "platform/database/資料庫.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"

void 票據兌現表單::建立明細() {
    QHBoxLayout* 下 =
        建立明細按鈕列({{"scmd明細新增", "明細新增", [this] { 明細新增(); }, &scmd明細新增}}, QStringLiteral("明細刪除"));
    下->addWidget(new QLabel(QStringLiteral("合計:"), pic基本資料));
    lbl合計 = new QLabel(pic基本資料);
    lbl合計->setObjectName(QStringLiteral("lbl合計"));
    lbl合計->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl合計->setMinimumWidth(120);
    下->addWidget(lbl合計);
    fml明細->點選.連接(this, [this](int 列, int 欄) { 點選儲存格(列, 欄); });
    fml明細->編輯結束.連接(this, [this](編輯結束事件& e) { 兌現日編輯結束(e); });
    fml明細->內容變更.連接(this, [this] { 計算合計(); });
}

QVector<兌現畫面列> 票據兌現表單::畫面明細() const {
    return 表格轉明細(兌現畫面::欄(設定()), m明細筆數);
}

void 票據兌現表單::計算合計() {
    lbl合計->setText(資料庫::數字文字(兌現查詢::合計(畫面明細())));
}

void 票據兌現表單::點選儲存格(int 列, int 欄) {
    if (列 < 1 || 列 > m明細筆數 || 欄 != 欄號(&兌現畫面列::兌現日)) return;
    fml明細->設定文字(列, 欄, 兌現查詢::點選兌現日(fml明細->文字(列, 欄), 預設兌現日));
    fml明細->設定文字(列, 欄號(&兌現畫面列::修改), QStringLiteral("1"));
    計算合計();
}

void 票據兌現表單::兌現日編輯結束(編輯結束事件& e) {
    if (e.取消) return;
    // Only a line's cashing date takes an entry; the empty rows below the
    // lines are no lines.
    if (e.欄 != 欄號(&兌現畫面列::兌現日) || e.列 < 1 || e.列 > m明細筆數) {
        e.取消 = true;
        return;
    }
    fml明細->設定文字(e.列, 欄號(&兌現畫面列::修改), QStringLiteral("1"));
    const auto t = 兌現查詢::兌現日輸入(e.文字);
    if (!t) {
        e.取消 = true;
        警告訊息(QStringLiteral("兌現日輸入錯誤!"), QStringLiteral("日期輸入錯誤"), this);
        return;
    }
    e.文字 = 預設兌現日 = *t;
}

void 票據兌現表單::明細已變更(int 列, int) {
    收攏明細(列);
    計算合計();
}

void 票據兌現表單::顯示資料() {
    補零日期欄位(txt到期日_起, 7);
    補零日期欄位(txt到期日_末, 7);
    const QString 起 = txt到期日_起->text(), 迄 = txt到期日_末->text();
    if (const int i = 兌現查詢::到期日錯誤(起, 迄); i >= 0) {
        警告訊息(QStringLiteral("「到期日」日期輸入錯誤!"), QStringLiteral("錯誤"), this);
        (i == 0 ? txt到期日_起 : txt到期日_末)->setFocus();
        return;
    }
    // A failed read is a warning, as a failed add is.
    const auto 列 = 連線讀取(
        QStringLiteral("顯示資料錯誤"),
        [&](資料庫連線& cn) {
            忙碌游標 忙;
            return 兌現查詢::未兌現畫面列(cn, 設定(), txt銀行名稱->text(), 起, 迄);
        },
        true);
    if (!列) return;
    取代明細(*列, 兌現畫面::欄(設定()));
    計算合計();
    if (QAction* a = 按鈕(QStringLiteral("save"))) a->setEnabled(!列->isEmpty());
    if (列->isEmpty()) {
        提示訊息(QStringLiteral("查無任何資料！"), QStringLiteral("訊息"), this);
        return;
    }
    fml明細->setFocus();
}

void 票據兌現表單::明細新增() {
    if (fml明細->編輯中()) fml明細->完成編輯();
    const QStringList 已選 = 兌現查詢::已選登記單號(畫面明細());
    交接區().g已選代號 = QStringList{QString()} + 已選;
    const QString 銀行 = txt銀行名稱->text();
    const 兌現查詢::新增視窗& w = 兌現查詢::新增挑選視窗(設定());
    const auto 清單 = [this, 銀行, 已選](資料庫連線& cn, const QString&) {
        return 兌現畫面::新增清單(cn, 設定(), 銀行, 已選);
    };
    const QString 單號 = 挑選明細票據(w.名稱, w.寬度, w.欄寬, 清單, this).value(w.單號欄).toString().trimmed();
    if (單號.isEmpty()) return;
    // The cursor stays on its row; nothing is added for a cheque cashed or
    // changed since the list was read.
    if (!附加讀取明細(畫面明細(), 兌現畫面::欄(設定()), QStringLiteral("明細新增錯誤"),
                      [&](資料庫連線& cn) { return 兌現查詢::新增畫面列(cn, 設定(), 單號, 已選); },
                      qMax(1, fml明細->目前列()), true))
        return;
    計算合計();
    // A slip whose list found nothing can be saved again once it has a line.
    if (QAction* a = 按鈕(QStringLiteral("save"))) a->setEnabled(true);
}
