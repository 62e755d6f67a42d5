/*
 * Asks for one number and hands it back through 交接區().g傳回單號. The constructor reads 交接區().g速查, so
 * the caller must set it before creating the dialog. The button and the Enter key both end in 確定.
 */
#include "core/frm速查.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "core/表單交接.h"

frm速查::frm速查(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm速查"));
    setWindowTitle(QStringLiteral("速查"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl代號 = new QLabel(QStringLiteral("單號:"), Frame1);
    lbl代號->setObjectName(QStringLiteral("lbl代號"));
    txt單號 = new QLineEdit(Frame1);
    txt單號->setObjectName(QStringLiteral("txt單號"));
    txt單號->setMaxLength(11);
    auto* 框版面 = new QHBoxLayout(Frame1);
    框版面->addWidget(lbl代號);
    框版面->addWidget(txt單號);

    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});

    安裝轉大寫(txt單號);
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });

    // Load: cleared, centred, no number yet; the voucher kind sets the label
    // and the length.
    清除畫面(this);
    // Emptied before the dialog is shown, so that closing the window without 確定 cannot hand back a
    // number from an earlier search.
    交接區().g傳回單號.clear();
    if (交接區().g速查 == QStringLiteral("傳票")) {
        lbl代號->setText(QStringLiteral("傳票單號:"));
        txt單號->setMaxLength(11);
    }
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}

void frm速查::首次啟動() { txt單號->setFocus(); }

// Returning true marks Enter as handled here; other keys, and Enter in other controls, go on to
// the base class.
bool frm速查::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (控制項 == txt單號 && 是Enter(k)) {
        確定();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

// An empty box is accepted too, so the caller has to test the number for emptiness.
void frm速查::確定() {
    交接區().g傳回單號 = txt單號->text().trimmed();
    accept();
}

void frm速查::取消() {
    交接區().g傳回單號.clear();
    reject();
}
