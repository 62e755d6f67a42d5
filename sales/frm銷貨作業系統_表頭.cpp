// The sales slip's header: the customer, salesperson and driver looked up
// or picked, the customer's memo, a new slip's defaults, a slip with receipts
// locked, and the buttons that follow the mode.

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/Enter事件.h"
#include "platform/forms/單據對象.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "sales/frm銷貨作業系統.h"
#include "sales/銷貨查詢.h"
#include "sales/銷貨資料.h"
#include "core/表單交接.h"

// Wires the header's look-ups once and fills or locks the header as slips come and go. A typed or
// picked code runs through 查詢客戶 or 查詢業務 and ends in 填入客戶 or 填入員工, which write the boxes. The
// customer's closing day and tax rate are kept in the shared 交接區, where the date step later reads
// the closing day to work out the billing month. 新單據 resets all this for a new slip, while m已收金額
// decides whether the customer and the slip number may still change.
void frm銷貨作業系統::首次載入() {
    // The Enter steps of these boxes run before Enter moves on.
    按Enter時(txt異動日期, [this] {
        // The billing month is what this step writes, so while that box is read-only the date is
        // neither padded nor checked.
        if (txt請款年月->isReadOnly()) return;
        QString 日 = txt異動日期->text();
        補零日期字串(日, 7);
        // The padded date goes back into the box before the check, so the clerk sees the very text
        // that was judged.
        txt異動日期->setText(日);
        if (檢查日期(日) == 9) {
            顯示訊息(QStringLiteral("「銷貨日期」日期輸入錯誤!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                     QStringLiteral("錯誤"), this);
            txt異動日期->setFocus();
            return;
        }
        // Uses the closing day left by the last 填入客戶, so a changed date moves the billing month
        // without reading the customer again.
        txt請款年月->setText(取得請款年月(交接區().g結帳日, 日));
    });
    // The customer, the salesperson and the driver: typed (code or name) or
    // chosen in their pick-lists.
    設定對象查找(
        this, {.代號 = txt客戶代號,
               .挑選鈕 = scmd客戶代號,
               .查詢 = [this](const QString& 鍵) { return 查詢客戶(鍵); },
               .挑選 =
                   [this](const QString& 鍵) {
                       return 開啟客戶輔助視窗(鍵, 細部位置(8), this).value(0).toString().trimmed();
                   },
               .填入 =
                   [this](const QString& 代號) {
                       // A slip with receipts keeps its customer.
                       if (資料庫::val(m已收金額) != 0) return;
                       // Filling accepts a disabled customer (true), though the typed search in
                       // 查詢客戶 does not. An empty code, an unknown one or a failed read puts in an
                       // empty customer, so the previous one's name and phones do not stay.
                       if (代號.isEmpty() || !依客戶代號填入(代號, true)) 填入客戶({});
                   },
               .下一欄 = txt聯絡電話,
               .未選填入 = true});
    for (const bool 司機 : {false, true}) {
        // The driver is typed in the name box, with the code kept in txt司機代號; the salesperson is
        // typed in the code box itself.
        QLineEdit* 框 = 司機 ? txt司機 : txt業務代號;
        設定對象查找(this, {.代號 = 框,
                            .挑選鈕 = 司機 ? scmd司機代號 : scmd業務代號,
                            .查詢 = [this](const QString& 鍵) { return 查詢業務(鍵); },
                            .挑選 =
                                [this, 司機](const QString& 鍵) {
                                    return 開啟業務輔助視窗(鍵, 司機, !司機 && 細部位置(8), this)
                                        .value(0)
                                        .toString()
                                        .trimmed();
                                },
                            .填入 = [this, 司機](const QString& 代號) { 填入員工(代號, 司機); },
                            .空白不查 = true,
                            .未選填入 = true,
                            .按鈕全部 = !司機,
                            .按鈕下一欄 = 司機 ? static_cast<QWidget*>(txt業務代號) : cbo送貨地址});
    }
    取得所有片語資料(g().g連線字串);
    // Comes last, so that the new slip starts with the look-ups already wired.
    新增記錄();
}

void frm銷貨作業系統::取得經驗傳承(const QString& 客戶代號, const QString& 顯示) {
    // Emptied before the read: after a failure the former customer's memo must not remain, or
    // 儲存經驗傳承 could store it under this customer.
    txt經驗傳承->clear();
    if (!連線試行(g().g連線字串, QStringLiteral("取得經驗傳承錯誤"), this, [&](資料庫連線& cn) {
            txt經驗傳承->setPlainText(銷貨查詢::經驗傳承(cn, 客戶代號));
        }))
        return;
    // 顯示 serves as a flag: any text opens the memo panel, while the empty one passed by 填入客戶 loads
    // the memo without showing it.
    if (!顯示.isEmpty()) picMEMO->show();
}

void frm銷貨作業系統::儲存經驗傳承(const QString& 客戶代號) {
    bool 有 = false;
    if (!連線試行(g().g連線字串, QStringLiteral("儲存經驗傳承錯誤"), this, [&](資料庫連線& cn) {
            有 = 銷貨查詢::儲存經驗傳承(cn, 客戶代號, txt經驗傳承->toPlainText());
        }))
        return;
    備忘儲存結果(有, QStringLiteral("查無此客戶, MEMO資料未儲存!"), this);
}

QString frm銷貨作業系統::查詢客戶(const QString& 鍵) {
    銷貨客戶 c;
    連線試行(g().g連線字串, QStringLiteral("依客戶代號取得客戶資料錯誤"), this,
             [&](資料庫連線& cn) { 銷貨查詢::客戶(cn, 鍵, false, 限定業務員(), &c); });
    return c.客戶代號;
}

QString frm銷貨作業系統::查詢業務(const QString& 鍵) {
    QString 代號, 名稱;
    連線試行(g().g連線字串, QStringLiteral("依業務代號取得業務資料錯誤"), this,
             [&](資料庫連線& cn) { 銷貨查詢::業務(cn, 鍵, 限定業務員(), &代號, &名稱); });
    // The name found is dropped here; 填入員工 reads it again from the code.
    return 代號;
}

void frm銷貨作業系統::填入員工(const QString& 代號, bool 司機) {
    QString 名稱;
    // An empty code clears both boxes without a read. After a failed read the code is still
    // written, with an empty name.
    if (!代號.isEmpty())
        連線試行(g().g連線字串, QStringLiteral("依業務代號取得業務資料錯誤"), this,
                 [&](資料庫連線& cn) { 名稱 = 銷貨查詢::業務名稱(cn, 代號, false); });
    if (司機) {
        txt司機->setText(名稱);
        txt司機代號->setText(代號);
    } else {
        txt業務代號->setText(代號);
        lbl業務名稱->setText(名稱);
    }
}

void frm銷貨作業系統::新單據() {
    cbo單別->setCurrentText(QStringLiteral("銷貨"));
    cbo稅率別->setCurrentText(QStringLiteral("外稅"));
    cbo請款->setCurrentText(QStringLiteral("N"));
    txt異動日期->setText(今日民國日期());
    按鈕(QStringLiteral("下單號"))->setEnabled(true);
    // The order matters: this enables five names, and the next call switches approval and copy off
    // again, leaving the customer's pick button on. Reversed, a new slip could be approved or
    // copied.
    客戶審單複製鈕啟用();
    審單複製鈕停用();
    lbl庫存數->clear();
    lbl成本價->clear();
    // Zero also unlocks the boxes that an earlier slip with receipts had disabled.
    收款鎖定(0);
    固定業務員();
    m原單別.clear();
    m已收金額.clear();
    txt經驗傳承->clear();
    picMEMO->hide();
    lbl客戶簡稱->clear();
    lbl業務名稱->clear();
    lbl成本->clear();
    lbl已請款->hide();
    if (細部位置(8) && !g().g業務員代號.isEmpty()) {
        txt業務代號->setText(g().g業務員代號);
        lbl業務名稱->setText(g().g使用者);
    }
    if (!交接區().g轉銷貨客戶代號.isEmpty()) {
        const QString 代號 = 交接區().g轉銷貨客戶代號;
        // Cleared before the look-up, so the handed-over customer is used once even if it is not
        // found. It is filled after the date and the default salesperson, because 填入客戶 needs the
        // first and overwrites the second.
        交接區().g轉銷貨客戶代號.clear();
        依客戶代號填入(代號, false);
    }
    cbo單別->setFocus();
}

bool frm銷貨作業系統::依客戶代號填入(const QString& 代號, bool 含停用) {
    銷貨客戶 c;
    bool 有 = false;
    if (!連線試行(
            g().g連線字串, QStringLiteral("依客戶代號取得客戶資料錯誤"), this,
            [&](資料庫連線& cn) { 有 = 銷貨查詢::客戶(cn, 代號, 含停用, 限定業務員(), &c); }) ||
        !有)
        return false;
    填入客戶(c);
    return true;
}

void frm銷貨作業系統::填入客戶(const 銷貨客戶& c) {
    txt客戶代號->setText(c.客戶代號);
    lbl客戶簡稱->setText(c.客戶簡稱);
    txt聯絡電話->setText(c.聯絡電話);
    txt傳真號碼->setText(c.傳真號碼);
    txt聯絡人->setText(c.聯絡人);
    // An empty tax kind keeps the one on the screen, as an empty remark does further down; the
    // other boxes are overwritten even with nothing.
    if (!c.稅率別.isEmpty()) cbo稅率別->setCurrentText(c.稅率別);
    txt業務代號->setText(c.業務員代號);
    lbl業務名稱->setText(c.業務員名稱);
    交接區().g發票稅率 = c.發票稅率;
    交接區().g結帳日 = c.結帳日;
    txt請款年月->setText(取得請款年月(c.結帳日, txt異動日期->text()));
    cbo送貨地址->clear();
    if (!c.客戶代號.isEmpty()) {
        // The main address leads the list and is chosen. Trimming removes the joining blank when
        // the postcode or the address is missing.
        cbo送貨地址->addItem((c.郵遞區號 + QLatin1Char(' ') + c.通訊地址).trimmed());
        cbo送貨地址->addItems(c.送貨地址);
        cbo送貨地址->setCurrentIndex(0);
    }
    if (!c.銷貨備註.isEmpty()) txt備註->setText(c.銷貨備註);
    chk月結發票->setChecked(資料庫::val(c.月結發票) != 0);
    chk不開發票->setChecked(資料庫::val(c.不開發票) != 0);
    txt客戶產品->setText(c.客戶產品);
    if (!c.客戶代號.isEmpty()) 取得經驗傳承(c.客戶代號, {});
}

// A slip with receipts keeps its kind, customer, billing month and tax kind
// (and its number: 可修改單號); the receipt panel shows the amount.
void frm銷貨作業系統::收款鎖定(double 已收金額) {
    const bool 已收 = 已收金額 != 0;
    for (QWidget* w : {static_cast<QWidget*>(cbo單別), static_cast<QWidget*>(txt客戶代號),
                       static_cast<QWidget*>(txt請款年月), static_cast<QWidget*>(cbo稅率別),
                       static_cast<QWidget*>(scmd客戶代號)})
        w->setEnabled(!已收);
    // Grouped in thousands without decimals: 12500 reads 已收: 12,500.
    lbl已收金額->setText(QStringLiteral("已收: ") +
                         QLocale(QLocale::English).toString(已收金額, 'f', 0));
    pic收款紀錄->setVisible(已收);
}

// Under 設定5 the salesperson of a slip is not changed.
void frm銷貨作業系統::固定業務員() {
    if (g().g設定5 != QLatin1String("1")) return;
    唯讀欄位(txt業務代號);
    scmd業務代號->setEnabled(false);
}

// An empty amount counts as 0, so a new slip's number can be changed; with 500 received it cannot.
bool frm銷貨作業系統::可修改單號() const { return 資料庫::val(m已收金額) == 0; }

QString frm銷貨作業系統::開啟拒絕(const QString& 單號) {
    // An empty answer lets the slip open. Unrestricted users get it without a read, and a slip not
    // found is left to the display.
    if (!細部位置(8)) return {};
    銷貨單 單;
    try {
        資料庫連線 cn(g().g連線字串);
        if (!銷貨資料::讀取(cn, 單號.trimmed(), &單)) return {};
    } catch (const 資料庫錯誤&) {
        return {};  // the display reports the failure
    }
    if (單.表頭.業務員代號.trimmed() == g().g業務員代號) return {};
    return QStringLiteral("您的權限只可以查看自己業務員的銷貨單!");
}

// The buttons switched by name: the periphery lays some of them out.
void frm銷貨作業系統::客戶審單複製鈕啟用() {
    設定具名按鈕({"scmd客戶代號", "scmd審單", "scmd複製", "審單", "複製"}, true);
}

void frm銷貨作業系統::審單複製鈕停用() {
    設定具名按鈕({"scmd審單", "scmd複製", "審單", "複製"}, false);
}

void frm銷貨作業系統::客戶審單複製鈕停用() {
    // Unlike 審單複製鈕停用, this also disables the customer's pick button.
    設定具名按鈕({"scmd客戶代號", "scmd審單", "scmd複製", "審單", "複製"}, false);
}
