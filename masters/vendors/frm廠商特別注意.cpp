/*
 * Edits a copy of the notes held by a box on the vendor screen and hands the text back only on 確定.
 * The box stays the caller's and must outlive the dialog; without one the editor starts empty and
 * nothing is written back.
 */
#include "masters/vendors/frm廠商特別注意.h"

#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/forms/欄位工具.h"

frm廠商特別注意::frm廠商特別注意(QPlainTextEdit* 廠商特別注意, QWidget* 父視窗)
    : 核心對話框(父視窗), 畫面欄位_(廠商特別注意) {
    setObjectName(QStringLiteral("frm廠商特別注意"));
    setWindowTitle(QStringLiteral("特別注意"));
    txt特別注意 = new QPlainTextEdit(this);
    txt特別注意->setObjectName(QStringLiteral("txt特別注意"));
    txt特別注意->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(txt特別注意, {scmd確定, scmd取消});
    resize(520, 320);
    畫面置中(this);
    txt特別注意->setPlainText(畫面欄位_ ? 畫面欄位_->toPlainText() : QString());
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // Written before accept(), so the box already holds the new text when the caller's exec()
        // returns.
        if (畫面欄位_) 畫面欄位_->setPlainText(txt特別注意->toPlainText());
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}

bool frm廠商特別注意::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (控制項 == txt特別注意) return false;  // Enter breaks the line
    return 核心對話框::預覽按鍵(控制項, k);
}
