/*
 * Shows a fixed question and, on 確定, has 發票資料 issue the invoices for the slip number held in
 * 交接區(). A failure is reported and leaves the dialog open; success puts the result into 交接區() and
 * closes it.
 */
#include "invoices/frm多張發票號碼.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/表單交接.h"
#include "invoices/發票資料.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm多張發票號碼);

frm多張發票號碼::frm多張發票號碼(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm多張發票號碼"));
    setWindowTitle(QStringLiteral("多張發票號碼"));
    auto* Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* 版 = new QVBoxLayout(Frame1);
    const QString 文字[] = {QStringLiteral("一張電子發票只能列印四筆明細，"),
                            QStringLiteral("此筆銷貨單已經超過四筆明細！"),
                            QStringLiteral("要由系統自動開立多張發票嗎？"), QString()};
    for (int i = 0; i < 4; ++i) {
        lbl代號[i] = new QLabel(文字[i], Frame1);
        lbl代號[i]->setObjectName(QStringLiteral("lbl代號(%1)").arg(i));
        // The fourth text is empty, so label 3 is just a blank row in the default colour.
        lbl代號[i]->setStyleSheet(i < 2    ? QStringLiteral("color: blue;")
                                  : i == 2 ? QStringLiteral("color: rgb(192, 0, 192);")
                                           : QString());
        版->addWidget(lbl代號[i]);
    }
    txt發票號碼 = new QLineEdit(Frame1);
    txt發票號碼->setObjectName(QStringLiteral("txt發票號碼"));
    txt發票號碼->setMaxLength(10);
    txt發票號碼->hide();
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 離 開     "));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 開立(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    // A true left by an earlier pick must not count as this dialog's answer.
    交接區().gPickConfirmed = false;
    安裝按鍵預覽();
}

void frm多張發票號碼::開立() {
    // Emptied first, so a failed run leaves no number from an earlier one.
    txt發票號碼->clear();
    發票資料::分張結果 r;
    {
        // The inner block ends the busy cursor before a message box opens.
        忙碌游標 忙;
        r = 發票資料::分張開立(發票資料::目前環境(), 交接區().g傳回單號);
    }
    if (!r.成功) {
        if (r.警告)
            警告訊息(r.訊息, r.標題, this);
        else
            錯誤訊息(r.訊息, r.標題, this);
        return;
    }
    txt發票號碼->setText(r.號碼.value(0));
    提示訊息(r.訊息, r.標題, this);
    // Set before closing, so the opener finds both values in place when the dialog ends.
    交接區().g主檔代號 = r.最後號碼;
    交接區().gPickConfirmed = true;
    確認結束();
}
