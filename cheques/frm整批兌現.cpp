/*
 * Builds a small modal question for a range of due dates. 確定 pads both texts and stores them
 * twice, in the dialog's own fields and in the session's print parameters, while 取消 and Esc end
 * the dialog with the confirmed flag still false. A caller therefore asks 已確認() before it uses 起
 * and 迄.
 */
#include "cheques/frm整批兌現.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/日期欄位.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/欄位工具.h"

frm整批兌現::frm整批兌現(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm整批兌現"));
    setWindowTitle(QStringLiteral("整批兌現"));
    auto* 框 = new QWidget(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 列 = new QHBoxLayout(框);
    列->addWidget(new QLabel(QStringLiteral("到  期  日:"), 框));
    for (int i = 0; i < 2; ++i) {
        txt日期[i] = new QLineEdit(框);
        txt日期[i]->setObjectName(QStringLiteral("txt日期(%1)").arg(i));
        設為日期欄位(txt日期[i]);
        列->addWidget(txt日期[i]);
        if (i == 0) 列->addWidget(new QLabel(QStringLiteral("～"), 框));
    }
    txt日期[0]->setText(三十天前日期());
    txt日期[1]->setText(今日民國日期());
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] {
        // Padding comes before the two reads below, so the stored copies carry the padded text.
        for (QLineEdit* t : txt日期) 補零日期欄位(t, 7);
        起 = txt日期[0]->text().trimmed();
        迄 = txt日期[1]->text().trimmed();
        g().g列印參數5 = 起;
        g().g列印參數6 = 迄;
        // Set ahead of 確認結束(), so that code resuming when the dialog ends already finds the flag
        // and the range.
        已確認_ = true;
        確認結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

bool frm整批兌現::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    if (k->key() == Qt::Key_Escape) {
        取消結束();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}
