/*
 * Turns a typed cheque number, or a part of one, into a number to look for, using the list given
 * at construction. The result goes out twice: through 已確認() and 票號(), and through the shared
 * hand-over area, where gPickConfirmed tells whether g傳回單號 comes from this dialog.
 */
#include "cheques/frm票號查詢.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/表單交接.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"

frm票號查詢::frm票號查詢(const QStringList& 票號, QWidget* 父) : 核心對話框(父), 清單_(票號) {
    setObjectName(QStringLiteral("frm票號查詢"));
    setWindowTitle(QStringLiteral("票號查詢"));
    // Cleared at construction, so that an earlier dialog's confirmed pick is not taken for this
    // one's after a cancel.
    交接區().gPickConfirmed = false;
    auto* 框 = new QWidget(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 列 = new QHBoxLayout(框);
    auto* 標 = new QLabel(QStringLiteral("支票號碼:"), 框);
    標->setObjectName(QStringLiteral("lbl代號"));
    txt支票號碼 = new QLineEdit(框);
    txt支票號碼->setObjectName(QStringLiteral("txt支票號碼"));
    安裝轉大寫(txt支票號碼);
    列->addWidget(標);
    列->addWidget(txt支票號碼);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    安裝按鍵預覽();
    畫面置中(this);
}

bool frm票號查詢::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // Returning true consumes the key, so the base class does not handle the same Enter again.
    if (控制項 == txt支票號碼 && 是Enter(k)) {
        確定();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm票號查詢::確定() {
    const QString t = txt支票號碼->text().trimmed();
    if (t.isEmpty()) {
        取消結束();
        return;
    }
    票號_ = t;
    // The first match wins: with AB1234 and AB2345 in the list, typing 234 gives AB1234.
    for (const QString& n : 清單_)
        if (n.contains(t)) {
            票號_ = n;
            break;
        }
    已確認_ = true;
    交接區().gPickConfirmed = true;
    交接區().g傳回單號 = 票號_;
    確認結束();
}
