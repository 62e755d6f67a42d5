/*
 * Runs the cashing of due cheques from a non-modal dialog with a single date. 首次啟動() proposes
 * today; 確定() pads and checks the date, calls 票據兌現::整批兌現 and waits for its result. A failed run
 * leaves the dialog open, a finished one shows its counts and closes it.
 */
#include "cheques/frm票據兌現作業.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "cheques/票據兌現.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm票據兌現作業);

frm票據兌現作業::frm票據兌現作業(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm票據兌現作業"));
    setWindowTitle(QStringLiteral("票據兌現作業"));
    // Qt deletes the dialog once it closes, so it has to be created with new, and a pointer kept
    // elsewhere dangles after close().
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* 框 = new QWidget(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 版 = new QVBoxLayout(框);
    auto* 說明 = new QLabel(QStringLiteral("將已到期之應收、應付票據產生兌現傳票。"), 框);
    說明->setObjectName(QStringLiteral("Label2"));
    版->addWidget(說明);
    auto* 列 = new QHBoxLayout;
    auto* 標籤 = new QLabel(QStringLiteral("到期日:"), 框);
    標籤->setObjectName(QStringLiteral("lbl日期"));
    txt到期日 = new QLineEdit(框);
    txt到期日->setObjectName(QStringLiteral("txt到期日"));
    txt到期日->setMaxLength(7);
    安裝按鍵過濾(txt到期日, 1);
    connect(txt到期日, &QLineEdit::editingFinished, this, [this] {
        QString t = txt到期日->text();
        補零日期字串(t, 7);
        // Writing back only on a change leaves the cursor and the selection alone when the text is
        // already padded.
        if (t != txt到期日->text()) txt到期日->setText(t);
    });
    列->addWidget(標籤);
    列->addWidget(txt到期日);
    版->addLayout(列);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { close(); });
    安裝按鍵預覽();
    畫面置中(this);
}

void frm票據兌現作業::首次啟動() {
    txt到期日->setText(今日民國日期());
    txt到期日->setFocus();
    txt到期日->selectAll();
}

void frm票據兌現作業::確定() {
    QString t = txt到期日->text();
    // Pads here too, since this public method can be called without the field having finished
    // editing.
    補零日期字串(t, 7);
    txt到期日->setText(t);
    if (t.trimmed().isEmpty()) {
        錯誤訊息(QStringLiteral("「到期日」欄位不可為空白!"), QStringLiteral("錯誤"), this);
        return;
    }
    // A result of 9 marks an invalid date; a blank one was already turned away above with its own
    // message.
    if (檢查日期(t) == 9) {
        警告訊息(QStringLiteral("「到期日」日期輸入錯誤!"), QStringLiteral("錯誤"), this);
        txt到期日->setFocus();
        return;
    }
    票據兌現::整批結果 r;
    setEnabled(false);  // no second run, no 取消, while this one holds the file
    {
        // The inner block destroys 忙 before the dialog is enabled again and before a message box
        // opens.
        忙碌游標 忙;
        r = 票據兌現::整批兌現(g().g連線字串, t);
    }
    setEnabled(true);
    if (!r.成功) {
        錯誤訊息(r.訊息, r.標題, this);
        return;
    }
    提示訊息(票據兌現::整批訊息(r), QStringLiteral("訊息"), this);
    close();
}
