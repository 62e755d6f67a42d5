/*
 * Asks for the service password and leaves the answer in gPickConfirmed of 交接區(), not in the
 * dialog's return code. The OK button and Enter in the box both lead to 確定, which compares the
 * text through 維護::服務密碼相符. The flag is only ever set to true here, so the caller has to clear it
 * before opening the dialog.
 */
#include "transfer/maintenance/frm通關密碼1.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/表單交接.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "transfer/maintenance/系統維護.h"

frm通關密碼1::frm通關密碼1(QWidget* 父) : QDialog(父) {
    setObjectName(QStringLiteral("frm通關密碼1"));
    setWindowTitle(QStringLiteral("通關密碼"));
    setModal(true);
    Label1 = new QLabel(QStringLiteral("PS:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txt密碼 = new QLineEdit(this);
    txt密碼->setObjectName(QStringLiteral("txt密碼"));
    txt密碼->setEchoMode(QLineEdit::Password);
    cmd確定 = new QPushButton(QStringLiteral("OK"), this);
    cmd確定->setObjectName(QStringLiteral("cmd確定"));
    cmd確定->setAutoDefault(false);  // Enter in the box confirms once, below
    cmd取消 = new QPushButton(QStringLiteral("EXIT"), this);
    cmd取消->setObjectName(QStringLiteral("cmd取消"));
    // Enter in a line edit also reaches the dialog, which would press an autoDefault button; EXIT
    // must not be one, or Enter could reject the dialog.
    cmd取消->setAutoDefault(false);
    auto* 列 = new QHBoxLayout;
    列->addWidget(Label1);
    列->addWidget(txt密碼);
    auto* 鈕排 = new QHBoxLayout;
    鈕排->addWidget(cmd確定);
    鈕排->addWidget(cmd取消);
    auto* 排 = new QVBoxLayout(this);
    排->addLayout(列);
    排->addLayout(鈕排);
    connect(cmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(txt密碼, &QLineEdit::returnPressed, this, [this] { 確定(); });
    connect(cmd取消, &QPushButton::clicked, this, [this] { reject(); });
    畫面置中(this);
}

void frm通關密碼1::確定() {
    if (維護::服務密碼相符(g().g程式資料夾, txt密碼->text())) {
        // Set before accept, so the flag is ready when the caller's exec returns.
        交接區().gPickConfirmed = true;
        accept();
        return;
    }
    顯示訊息(QStringLiteral("PS Error！"), 訊息按鈕::確定, 訊息圖示::驚嘆, QStringLiteral("訊息"),
             this);
}
