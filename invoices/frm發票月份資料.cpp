/*
 * Loads the ranges into an editable grid and stores the whole grid as one set. 讀取 keeps the rows
 * as loaded in 原列_; 可儲存 looks for a repeated pair, and 寫入 passes the loaded and the new rows
 * together to 儲存期別. After a successful write the new rows become 原列_, so the next save starts from
 * what was last stored.
 */
#include "invoices/frm發票月份資料.h"

#include <QKeyEvent>
#include <QSet>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/訊息.h"
#include "platform/grid/試算表格.h"
#include "slips/單據交易.h"

註冊功能表單類別(frm發票月份資料);

frm發票月份資料::frm發票月份資料(QWidget* 父) : 表格對話框(父) {
    // A window of its own over the whole table: the toolbar, the count in the
    // status bar, the one delete button; F8 saves, Esc asks.
    建立({.物件名稱 = QStringLiteral("frm發票月份資料"),
          .標題 = QStringLiteral("發票月份資料"),
          .欄 = {{.標題 = QStringLiteral("發票月份"),
                  .寬 = 15,
                  .按鍵 = 鍵規則::整數,
                  .位元組 = 7,
                  .續寫 = true},
                 {.標題 = QStringLiteral("發票號碼"),
                  .寬 = 22,
                  .按鍵 = 鍵規則::大寫,
                  .位元組 = 10,
                  .續寫 = true}},
          .寬 = 520,
          .高 = 480,
          .確定 = {},
          .取消 = {},
          .刪除 = {QStringLiteral("cmd刪除"), QStringLiteral("明細刪除")},
          .讀取錯誤標題 = QStringLiteral("錯誤"),
          .工具列 = true,
          .離開標題 = QStringLiteral("   離開   "),
          .離開詢問 = QStringLiteral("確定離開發票月份資料嗎？")});
    setWindowFlag(Qt::WindowMinMaxButtonsHint);
}

void frm發票月份資料::首次已載入() {
    // The last range's start number, then Enter moves on to a new line.
    if (列數() == 0) return;
    fml明細->設定作用中儲存格(列數(), 2);
    fml明細->setFocus();
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(fml明細, &Enter);
}

QVector<QStringList> frm發票月份資料::讀取() {
    資料庫連線 cn(g().g連線字串);
    原列_ = 發票資料::讀取期別(cn);
    QVector<QStringList> r;
    for (const auto& l : 原列_) r.push_back({l.發票月份, l.發票號碼});
    return r;
}

bool frm發票月份資料::可儲存() {
    QSet<QString> 見過;
    for (int 列 = 1; 列 <= 列數(); ++列) {
        // The separator keeps the two parts apart: "1" with "12" and "11" with "2" would otherwise
        // both give the key "112".
        const QString k = fml明細->文字(列, 1).trimmed() + QChar(0x1f) + fml明細->文字(列, 2).trimmed();
        if (見過.contains(k)) {
            錯誤訊息(QStringLiteral("「發票月份」、「發票號碼」重複!"), QStringLiteral("儲存錯誤"),
                     this);
            fml明細->設定作用中儲存格(列, 1);
            return false;
        }
        見過.insert(k);
    }
    return true;
}

void frm發票月份資料::寫入(const QVector<QStringList>& 列) {
    QVector<發票資料::期別列> 新;
    for (const auto& l : 列) 新.push_back({l.value(0).trimmed(), l.value(1).trimmed()});
    try {
        發票資料::儲存期別(發票資料::目前環境(), 原列_, 新);
    } catch (const 單據失敗& e) {
        // A refusal goes on as a 資料庫錯誤 with the same message; 原列_ keeps the loaded rows, since the
        // assignment below is not reached.
        throw 資料庫錯誤(錯誤種類::其他, 0, e.訊息());
    }
    原列_ = 新;
}

// Rewrites e.文字 in place: the period "11301" becomes "0011301", while an empty one stays empty
// instead of turning into seven zeros.
void frm發票月份資料::明細已輸入(編輯結束事件& e) {
    // The period with leading zeros to seven digits.
    if (e.欄 == 1 && !e.文字.trimmed().isEmpty())
        e.文字 = e.文字.trimmed().rightJustified(7, QLatin1Char('0'));
    if (e.欄 == 2) e.文字 = e.文字.trimmed().toUpper();
}
