/*
 * Gathers a first and last month, checks them and hands the range to the voucher module's batch
 * approval. The dialog opens on the whole current year; confirming runs 整批審單(), which normalises
 * and tests both boxes, asks once, then runs the batch and reports its outcome. The boxes
 * themselves carry the data, so the checked text is written back before it is read for the run.
 */
#include "accounting/frm整批審單作業.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "accounting/轉帳傳票.h"
#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

註冊功能表單類別(frm整批審單作業);

namespace {
QLineEdit* 月份框(const char* 名稱, QWidget* 父) {
    auto* e = new QLineEdit(父);
    e->setObjectName(QString::fromUtf8(名稱));
    e->setMaxLength(5);
    安裝按鍵過濾(e, 1);
    安裝選取全文(e);
    // Pads the entry to five characters when editing ends; the text is set again only if padding
    // changed it.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e] {
        QString t = e->text();
        補零日期字串(t, 5);
        if (t != e->text()) e->setText(t);
    });
    return e;
}
}  // namespace

frm整批審單作業::frm整批審單作業(QWidget* 父) : 核心對話框(父) {
    setObjectName(QStringLiteral("frm整批審單作業"));
    setWindowTitle(QStringLiteral("整批審單作業"));
    // Closing destroys the form, so a pointer kept to it is dead after 取消.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    auto* 框 = new QWidget(this);
    auto* 版 = new QGridLayout(框);
    版->addWidget(new QLabel(QStringLiteral("年　　月:"), 框), 0, 0);
    txt年月_起 = 月份框("txt年月_起", 框);
    txt年月_末 = 月份框("txt年月_末", 框);
    版->addWidget(txt年月_起, 0, 1);
    版->addWidget(new QLabel(QStringLiteral("～"), 框), 0, 2);
    版->addWidget(txt年月_末, 0, 3);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral(" 確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral(" 取 消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 整批審單(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { close(); });
    安裝按鍵預覽();
    畫面置中(this);
}

void frm整批審單作業::首次啟動() {
    // The first three digits are the ROC year: in year 114 the boxes open as 11401 and 11412.
    const QString 年 = 今日民國日期().left(3);
    txt年月_起->setText(年 + QStringLiteral("01"));
    txt年月_末->setText(年 + QStringLiteral("12"));
    txt年月_起->setFocus();
    txt年月_起->selectAll();
}

void frm整批審單作業::整批審單() {
    for (QLineEdit* e : {txt年月_起, txt年月_末}) {
        QString t = e->text();
        補零日期字串(t, 5);
        e->setText(t);
        // A month is tested through its first day: 11305 goes in as 1130501, and a result of 9
        // stops the run with the cursor back in that box.
        if (檢查日期(t + QStringLiteral("01")) == 9) {
            警告訊息(轉帳傳票::年月錯誤訊息, QStringLiteral("錯誤"), this);
            e->setFocus();
            e->selectAll();
            return;
        }
    }
    if (!詢問訊息(QStringLiteral("確定要進行整批審單作業嗎?"), QStringLiteral("詢問"), this)) return;
    單據交易::結果 r;
    {
        // The inner block ends the busy cursor's life before either result message opens.
        忙碌游標 忙;
        r = 轉帳傳票::整批審單(g().g連線字串, txt年月_起->text(), txt年月_末->text());
    }
    if (r.成功)
        警告訊息(QStringLiteral("整批審單成功!!"), QStringLiteral("執行結果"), this);
    else
        錯誤訊息(r.訊息, QStringLiteral("整批審單錯誤"), this);
}
