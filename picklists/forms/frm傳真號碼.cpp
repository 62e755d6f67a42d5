/*
 * Lets the user edit two texts that the caller leaves in the print parameters. The constructor
 * fills the boxes from them, so they must be set before the dialog is built. 確定() alone writes
 * them back and raises the flag by which the caller tells a confirmed close from a dropped one.
 */
#include "picklists/forms/frm傳真號碼.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/Big5輸入限制.h"
#include "core/工作階段.h"
#include "platform/forms/欄位工具.h"
#include "core/表單交接.h"

frm傳真號碼::frm傳真號碼(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm傳真號碼"));
    setWindowTitle(QStringLiteral("傳真號碼"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Label1 = new QLabel(QStringLiteral("傳真號碼:"), Frame1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(QStringLiteral("聯  絡  人:"), Frame1);
    Label2->setObjectName(QStringLiteral("Label1"));
    txt傳真號碼 = new QLineEdit(Frame1);
    txt傳真號碼->setObjectName(QStringLiteral("txt傳真號碼"));
    txt聯絡人 = new QLineEdit(Frame1);
    txt聯絡人->setObjectName(QStringLiteral("txt聯絡人"));
    for (QLineEdit* t : {txt傳真號碼, txt聯絡人}) {
        // This limit counts characters, the next one Big5 bytes: twenty Chinese characters pass
        // here but need 40 bytes.
        t->setMaxLength(20);
        安裝Big5輸入限制(t, 20);
        安裝選取全文(t);
    }
    auto* 框版面 = new QGridLayout(Frame1);
    框版面->addWidget(Label1, 0, 0);
    框版面->addWidget(txt傳真號碼, 0, 1);
    框版面->addWidget(Label2, 1, 0);
    框版面->addWidget(txt聯絡人, 1, 1);

    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});
    setTabOrder(txt傳真號碼, txt聯絡人);
    setTabOrder(txt聯絡人, scmd確定);
    setTabOrder(scmd確定, scmd取消);

    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });

    清除畫面(this);
    adjustSize();
    畫面置中(this);
    // Lowered before the dialog shows, so that a confirmation left by an earlier picker is not
    // taken for this one's after a cancel.
    交接區().gPickConfirmed = false;
    放入傳入值(txt傳真號碼, g().g列印參數5);
    放入傳入值(txt聯絡人, g().g列印參數6);
    安裝按鍵預覽();
}

void frm傳真號碼::確定() {
    g().g列印參數5 = txt傳真號碼->text().trimmed();
    g().g列印參數6 = txt聯絡人->text().trimmed();
    // Set before accept(), so that code run by the closing finds the flag and both texts in place.
    交接區().gPickConfirmed = true;
    accept();
}

bool frm傳真號碼::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (控制項 == txt聯絡人 && 是Enter(k)) {
        確定();
        // True ends the key here: the base class does not see this Enter as well.
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}
