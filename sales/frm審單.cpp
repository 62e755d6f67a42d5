/*
 * Loads a slip's approval flag into a check box at first activation and stores it again on 確定.
 * Loading and storing both take the slip from g單據號碼 at the moment they run, so the opener sets it
 * before showing the dialog and leaves it alone until the dialog ends.
 */
#include "sales/frm審單.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"
#include "sales/銷貨審單.h"
#include "core/表單交接.h"

frm審單::frm審單(QLineEdit* 審單欄, QWidget* 父視窗) : 核心對話框(父視窗), 審單欄_(審單欄) {
    setObjectName(QStringLiteral("frm審單"));
    setWindowTitle(QStringLiteral("審單"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    chk審單 = new QCheckBox(QStringLiteral("審單"), Frame1);
    chk審單->setObjectName(QStringLiteral("chk審單"));
    auto* 框版面 = new QHBoxLayout(Frame1);
    框版面->addWidget(chk審單);

    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});

    connect(scmd確定, &QPushButton::clicked, this, [this] {
        if (儲存審單() != 0) return;
        // Reached after a successful store, so the opener's box never runs ahead of the database.
        // The guarded pointer is null once that box has been destroyed.
        if (審單欄_) 審單欄_->setText(chk審單->isChecked() ? QStringLiteral("V") : QString());
        確認結束();
    });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });

    adjustSize();
    畫面置中(this);
    清除畫面(this);
    安裝按鍵預覽();
}

void frm審單::首次啟動() { 顯示資料(); }

void frm審單::顯示資料() {
    忙碌游標 忙;
    try {
        資料庫連線 cn(g().g連線字串);
        chk審單->setChecked(銷貨審單::已審單(cn, 交接區().g單據號碼));
    } catch (const 資料庫錯誤& e) {
        chk審單->setChecked(false);
        錯誤訊息(e.訊息(), QStringLiteral("顯示資料錯誤"), this);
    }
}

int frm審單::儲存審單() {
    // Declared outside the block so that the result outlives the busy cursor, which ends before a
    // message opens.
    單據交易::結果 r;
    {
        忙碌游標 忙;
        r = 銷貨審單::儲存(g().g連線字串, 交接區().g單據號碼, chk審單->isChecked(), g().g使用者,
                           系統時鐘::現在());
    }
    if (r.成功) return 0;
    錯誤訊息(r.訊息, r.標題, this);
    return 9;
}
