/*
 * Asks whether to take the whole batch; the caller runs the dialog and afterwards reads the answer
 * from 已確認.
 */
#include "cheques/collection/frm整批代收.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>

#include "platform/forms/欄位工具.h"

frm整批代收::frm整批代收(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm整批代收"));
    setWindowTitle(QStringLiteral("整批代收"));
    auto* 框 = new QWidget(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 列 = new QHBoxLayout(框);
    chk整批 = new QCheckBox(QStringLiteral("整  批"), 框);
    chk整批->setObjectName(QStringLiteral("chk整批"));
    列->addWidget(chk整批);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // 確定 without the tick ends as a cancel, so the flag and the way the dialog closes agree.
        已確認_ = chk整批->isChecked();
        if (已確認_)
            確認結束();
        else
            取消結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

// Esc is handled before the base class sees it, and returning true marks the key as consumed.
bool frm整批代收::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
        取消結束();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}
