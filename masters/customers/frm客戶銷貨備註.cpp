/*
 * Edits one text of the customer screen in a box of its own: the constructor loads it, and scmd確定
 * writes it back trimmed before accepting. The screen's box may be null; the dialog then opens
 * empty and writes nothing.
 */
#include "masters/customers/frm客戶銷貨備註.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/forms/Big5輸入限制.h"
#include "platform/forms/欄位工具.h"

frm客戶銷貨備註::frm客戶銷貨備註(QLineEdit* 銷貨備註, QWidget* 父視窗)
    : 核心對話框(父視窗), 畫面欄位_(銷貨備註) {
    setObjectName(QStringLiteral("frm客戶銷貨備註"));
    setWindowTitle(QStringLiteral("客戶銷貨備註"));
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* 版 = new QHBoxLayout(Frame1);
    lbl單號 = new QLabel(QStringLiteral("銷貨備註:"), Frame1);
    lbl單號->setObjectName(QStringLiteral("lbl單號"));
    txt銷貨備註 = new QLineEdit(Frame1);
    txt銷貨備註->setObjectName(QStringLiteral("txt銷貨備註"));
    // setMaxLength counts characters, but a Chinese character takes two bytes in Big5, so 80 bytes
    // hold only 40 of them. The limiter installed next covers that difference.
    txt銷貨備註->setMaxLength(80);
    安裝Big5輸入限制(txt銷貨備註);
    版->addWidget(lbl單號);
    版->addWidget(txt銷貨備註, 1);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定     "));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消     "));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});
    resize(620, 140);
    畫面置中(this);
    if (畫面欄位_) 放入傳入值(txt銷貨備註, 畫面欄位_->text());
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (畫面欄位_) 畫面欄位_->setText(txt銷貨備註->text().trimmed());
        accept();
    });
    connect(scmd取消, &QPushButton::clicked, this, &QDialog::reject);
    安裝按鍵預覽();
}
