/*
 * Prepares a ready notice for one customer and sends it as a text message or hands it to the mail
 * program. The first show takes the kind, the customer code and the products from the shared
 * g簡訊資料, and 取得資料 loads the company, account, phrases and contact details. The text is built after
 * that, because it uses the company name and telephone just loaded. Both ways of sending take the
 * text from 內容_ as the user has edited it.
 */
#include "sms/frm手機簡訊作業1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/公司資料.h"
#include "core/工作階段.h"
#include "core/表單交接.h"
#include "core/通用工具.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/database/資料庫.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/視窗範圍.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sms/簡訊表單共用.h"
#include "sms/表單零件.h"

註冊功能表單類別(frm手機簡訊作業1);

using namespace 手機簡訊;

frm手機簡訊作業1::frm手機簡訊作業1(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm手機簡訊作業1"));
    setWindowTitle(QStringLiteral("發簡訊"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* 格 = new QGridLayout(this);
    txt手機號碼 = new QLineEdit(this);
    txt手機號碼->setObjectName(QStringLiteral("txt手機號碼"));
    txt手機號碼->setMaxLength(20);
    txtEMAIL = new QLineEdit(this);
    txtEMAIL->setObjectName(QStringLiteral("txtEMAIL"));
    scmd通訊錄 = 具名按鈕(this, "scmd通訊錄", QStringLiteral("通訊錄"));
    格->addWidget(new QLabel(QStringLiteral("手機號碼："), this), 0, 0);
    格->addWidget(txt手機號碼, 0, 1);
    格->addWidget(scmd通訊錄, 0, 2);
    格->addWidget(new QLabel(QStringLiteral("E-MAIL："), this), 1, 0);
    格->addWidget(txtEMAIL, 1, 1);
    cbo罐頭簡訊 = new QComboBox(this);
    cbo罐頭簡訊->setObjectName(QStringLiteral("cbo罐頭簡訊"));
    scmd貼上 = 具名按鈕(this, "scmd貼上", QStringLiteral("貼上"));
    格->addWidget(new QLabel(QStringLiteral("簡訊片語:"), this), 2, 0);
    格->addWidget(cbo罐頭簡訊, 2, 1);
    格->addWidget(scmd貼上, 2, 2);
    內容_ = std::make_unique<簡訊內容區>(this);
    // Shortcuts to the widgets held by 內容_; setting the text here changes what 內容_ later returns.
    txt簡訊內容 = 內容_->txt簡訊內容;
    lbl字元 = 內容_->lbl字元;
    txt簡訊內容1 = 內容_->txt簡訊內容1;
    格->addWidget(new QLabel(QStringLiteral("簡訊內容："), this), 3, 0, Qt::AlignTop);
    格->addWidget(txt簡訊內容, 3, 1, 1, 2);
    格->addWidget(lbl字元, 4, 1, 1, 2);
    auto* 鈕列 = new QHBoxLayout;
    scmd傳送訊息 = 具名按鈕(this, "scmd傳送訊息", QStringLiteral("發送簡訊"));
    scmdEMAIL = 具名按鈕(this, "scmdEMAIL", QStringLiteral(" E-MAIL"));
    scmd離開 = 具名按鈕(this, "scmd離開", QStringLiteral(" 離 開"));
    鈕列->addStretch();
    鈕列->addWidget(scmd傳送訊息);
    鈕列->addWidget(scmdEMAIL);
    鈕列->addWidget(scmd離開);
    格->addLayout(鈕列, 5, 0, 1, 3);
    txt公司簡稱 = 隱藏文字框(this, "txt公司簡稱");
    txt帳號 = 隱藏文字框(this, "txt帳號");
    txt密碼 = 隱藏文字框(this, "txt密碼");
    txt密碼->setEchoMode(QLineEdit::Password);

    connect(scmd貼上, &QPushButton::clicked, this,
            [this] { 內容_->附加(cbo罐頭簡訊->currentText()); });
    connect(scmd通訊錄, &QPushButton::clicked, this, [this] { 通訊錄(); });
    connect(scmd傳送訊息, &QPushButton::clicked, this, [this] { 傳送訊息(); });
    connect(scmdEMAIL, &QPushButton::clicked, this, [this] { 寄送EMAIL(); });
    connect(scmd離開, &QPushButton::clicked, this, [this] { close(); });
    // Laid out first: the size it asks for, never larger than the screen,
    // centred and inside it (the screen of 800 x 600 included).
    調整視窗大小(this, sizeHint());
    畫面置中(this);
    移入可用範圍(this);
}

// Placed here because deleting 簡訊內容區 needs its full definition, which the header does not have.
frm手機簡訊作業1::~frm手機簡訊作業1() = default;

void frm手機簡訊作業1::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    // Later show events, such as after restoring the window, must not replace a text the user has
    // edited.
    if (!首次_) return;
    首次_ = false;
    清除畫面(this);
    setEnabled(false);
    QCoreApplication::processEvents();
    const QVector<QVariant>& 資料 = 交接區().g簡訊資料;
    // value() returns an empty QVariant for a missing entry, so a handover with fewer than three
    // entries gives empty strings and no out-of-range access.
    種類_ = 資料.value(0).toString();
    取得資料(資料.value(1).toString());
    // Needs 取得資料 to have run: it reads the company name from the hidden box and the telephone from
    // the session.
    txt簡訊內容->setPlainText(通知內容(種類_, txt公司簡稱->text(), 資料.value(2).toString(),
                                      系統時鐘::現在(), g().g公司電話));
    setEnabled(true);
    內容_->游標移到最後();
}

// The reads share one try block, so the first database error skips all later ones. If reading the
// phrases fails, for example, the customer's number and e-mail address are not filled in.
void frm手機簡訊作業1::取得資料(const QString& 客戶代號) {
    cbo罐頭簡訊->clear();
    忙碌游標 忙碌;
    try {
        if (const auto 公司 = 公司資料::讀取(g().g連線字串)) {
            txt公司簡稱->setText(公司簡稱(公司->公司簡稱, 公司->公司名稱));
            // Written to the shared session and not to a field of this form. With no company
            // record the earlier session value stays and goes into the notice.
            g().g公司電話 = 修剪空白(公司->電話);
        }
        資料庫連線 cn(g().g連線字串);
        const 帳號資料 a = 讀取帳號(cn);
        txt帳號->setText(a.帳號);
        txt密碼->setText(a.密碼);
        cbo罐頭簡訊->addItems(讀取片語(cn, QStringLiteral("G-罐頭簡訊")));
        const 客戶聯絡 c = 讀取客戶聯絡(cn, 客戶代號);
        txt手機號碼->setText(c.手機號碼);
        txtEMAIL->setText(c.EMAIL);
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), QStringLiteral("取得資料錯誤"), this);
    }
}

QStringList frm手機簡訊作業1::簡訊則() const { return 內容_->則(); }

// Replaces the number and the address, unlike the larger SMS form, which adds to a list. Picking
// nothing leaves both as they were; a contact without a usable number empties the number box.
void frm手機簡訊作業1::通訊錄() {
    交接區().gPickKey.clear();
    const 挑選結果 r = 開啟業務輔助視窗1(this);
    if (修剪空白(r.value(0).toString()).isEmpty()) return;
    txt手機號碼->setText(取出數字(修剪空白(r.value(2).toString())));
    txtEMAIL->setText(修剪空白(r.value(3).toString()));
    txt手機號碼->setFocus();
}

void frm手機簡訊作業1::傳送訊息() {
    // nullopt stands for no scheduled time, as this dialog only sends at once.
    if (const auto p = 檢查傳送(內容_->內容(), txt手機號碼->text(), 內容_->則().size(),
                                std::nullopt, 系統時鐘::現在())) {
        警告訊息(p->訊息, p->標題, this);
        return;
    }
    傳送要求 q;
    q.帳號 = txt帳號->text();
    q.密碼 = txt密碼->text();
    q.號碼框 = txt手機號碼->text();
    q.則 = 內容_->則();
    執行簡訊傳送(this, q);
}

void frm手機簡訊作業1::寄送EMAIL() {
    // Only a notice of kind "送貨" can be mailed, under the fixed subject below. For other kinds the
    // button does nothing and shows no message.
    if (種類_ != QStringLiteral("送貨")) return;
    if (!寄送郵件(this, 修剪空白(txtEMAIL->text()), QStringLiteral("出貨通知"),
                  修剪空白(內容_->內容())))
        顯示訊息(QStringLiteral("無法開啟郵件程式!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("訊息"), this);
}

void frm手機簡訊作業1::keyPressEvent(QKeyEvent* e) {
    // Esc and Enter mean nothing special here.
    if (e->key() == Qt::Key_Escape || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // QDialog would close on Esc and press its default button on Enter. Accepting the keys
        // here keeps a stray Enter in a text box from triggering a button.
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}
