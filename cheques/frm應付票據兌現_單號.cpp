/*
 * Edits copies of the form's slip number and date, and writes both back only once the date passes
 * its check. Cancelling leaves the form's two texts alone, but a renumbering already allowed on
 * the form stays allowed.
 */
#include "cheques/frm應付票據兌現_單號.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "cheques/frm應付票據兌現.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

兌現單號對話框::兌現單號對話框(const QString& 名稱, 票據兌現表單& 表單, QWidget* 父)
    : 核心對話框(父), 表單_(表單) {
    setObjectName(名稱);
    setWindowTitle(QStringLiteral("單號"));
    auto* 框 = new QWidget(this);
    框->setObjectName(QStringLiteral("Frame1"));
    auto* 版 = new QGridLayout(框);
    txt兌現單號 = new QLineEdit(框);
    txt兌現單號->setObjectName(QStringLiteral("txt兌現單號"));
    txt兌現單號->setMaxLength(10);
    安裝轉大寫(txt兌現單號);
    安裝選取全文(txt兌現單號);
    txt日期 = new QLineEdit(框);
    txt日期->setObjectName(QStringLiteral("txt日期"));
    設為日期欄位(txt日期);
    版->addWidget(new QLabel(QStringLiteral("兌現單號:"), 框), 0, 0);
    版->addWidget(txt兌現單號, 0, 1);
    版->addWidget(new QLabel(QStringLiteral("日　　期:"), 框), 1, 0);
    版->addWidget(txt日期, 1, 1);
    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取消"));
    框與按鈕版面(框, {scmd確定, scmd取消});
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });
    if (表單.目前模式() == 模式::修改) 唯讀欄位(txt兌現單號);
    txt兌現單號->setText(表單.txt兌現單號->text());
    txt日期->setText(表單.txt日期->text());
    // Asks only in 修改 while the form's number is still locked. A No leaves both boxes read-only; a
    // Yes unlocks the form first, which sets m單號可修改, so later clicks skip the question.
    按下滑鼠時(txt兌現單號, [this] {
        if (表單_.目前模式() != 模式::修改 || 表單_.m單號可修改) return;
        if (!詢問訊息(QStringLiteral("確定修改單號?"), QStringLiteral("詢問"), this)) return;
        表單_.允許修改單號();
        可編輯欄位(txt兌現單號);
        txt兌現單號->setFocus();
    });
    安裝按鍵預覽();
    畫面置中(this);
}

void 兌現單號對話框::確定() {
    // Checked before either write, so a refused date changes neither box of the form.
    if (!檢查日期欄位(txt日期, QStringLiteral("「日期」日期輸入錯誤!"))) {
        txt日期->setFocus();
        return;
    }
    // Only the form's boxes change here; the stored slip follows when the form itself is saved.
    表單_.txt兌現單號->setText(txt兌現單號->text());
    表單_.txt日期->setText(txt日期->text());
    確認結束();
}
