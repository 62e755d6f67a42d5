/*
 * Collects a slip number and a party's name or code, and leaves both in the hand-over area for the
 * caller to search with. The constructor reads g速查 to choose the captions and remembers in 進貨_
 * which pick-list belongs to them. 確定 hands over the typed texts and 取消 empties them.
 */
#include "sales/frm速查_銷貨.h"

#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/工作階段.h"
#include "platform/forms/功能表單登錄.h"
#include "platform/forms/對話按鈕.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "core/表單交接.h"

註冊功能表單類別(frm速查_銷貨);

frm速查_銷貨::frm速查_銷貨(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm速查_銷貨"));
    setWindowTitle(QStringLiteral("速查"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl單號 = new QLabel(Frame1);
    lbl單號->setObjectName(QStringLiteral("lbl單號"));
    txt銷貨單號 = new QLineEdit(Frame1);
    txt銷貨單號->setObjectName(QStringLiteral("txt銷貨單號"));
    txt銷貨單號->setMaxLength(10);
    lbl代號 = new QLabel(Frame1);
    lbl代號->setObjectName(QStringLiteral("lbl代號"));
    txt代號 = new QLineEdit(Frame1);
    txt代號->setObjectName(QStringLiteral("txt代號"));
    txt代號->setMaxLength(20);
    scmd代號 = new QPushButton(Frame1);
    scmd代號->setObjectName(QStringLiteral("scmd代號"));
    圖示按鈕(scmd代號, QStyle::SP_FileDialogContentsView);  // no caption text
    // An auto-default button could take Enter meant for the text boxes; without a focus policy, a
    // click also leaves the focus where it was.
    scmd代號->setAutoDefault(false);
    scmd代號->setFocusPolicy(Qt::NoFocus);
    auto* 框版面 = new QGridLayout(Frame1);
    框版面->addWidget(lbl單號, 0, 0);
    框版面->addWidget(txt銷貨單號, 0, 1);
    框版面->addWidget(lbl代號, 1, 0);
    框版面->addWidget(txt代號, 1, 1);
    框版面->addWidget(scmd代號, 1, 2);

    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確 定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("取 消"));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});

    安裝轉大寫(txt銷貨單號);
    安裝轉大寫(txt代號);
    connect(scmd代號, &QPushButton::clicked, this, [this] { 挑選代號(); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消(); });

    // Load: cleared, centred, no results left from an earlier use; the kind
    // of slip sets the captions and the pick-list.
    清除畫面(this);
    // Emptied at construction, so closing without 確定 cannot hand an earlier search to the caller.
    交接區().g傳回單號.clear();
    交接區().g主檔代號.clear();
    // Read once, here: the caller has to set g速查 before the dialog is created, as a later change
    // alters neither captions nor pick-list.
    const QString 種類 = 交接區().g速查;
    進貨_ = 種類 == QStringLiteral("進貨");
    if (進貨_) {
        lbl單號->setText(QStringLiteral("進貨單號:"));
        lbl代號->setText(QStringLiteral("廠商名稱:"));
    } else if (種類 == QStringLiteral("報價")) {
        lbl單號->setText(QStringLiteral("報價單號:"));
        lbl代號->setText(QStringLiteral("客戶名稱:"));
    } else {
        lbl單號->setText(QStringLiteral("銷貨單號:"));
        lbl代號->setText(QStringLiteral("客戶名稱:"));
    }
    // The size is fixed after the captions are set, since their width goes into it.
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}

void frm速查_銷貨::首次啟動() { txt銷貨單號->setFocus(); }

bool frm速查_銷貨::預覽按鍵(QWidget* 控制項, QKeyEvent* k) {
    // Enter in the last box confirms at once; returning true marks the key as handled. Other keys,
    // and Enter elsewhere, go to the base class.
    if (控制項 == txt代號 && 是Enter(k)) {
        確定();
        return true;
    }
    return 核心對話框::預覽按鍵(控制項, k);
}

void frm速查_銷貨::挑選代號() {
    const QString 鍵 = txt代號->text();
    const 挑選結果 r = 進貨_ ? 開啟廠商輔助視窗(鍵, this) : 開啟客戶輔助視窗(鍵, false, this);
    const QString 簡稱 = r.value(1).toString().trimmed();
    // Without a short name in the result, the typed text stays as it was.
    if (簡稱.isEmpty()) return;
    txt代號->setText(簡稱);
    // Back in the box, so that Enter right after a pick confirms the dialog.
    txt代號->setFocus();
}

void frm速查_銷貨::確定() {
    // Two empty boxes are accepted too; the caller decides whether there is anything to search
    // for.
    交接區().g傳回單號 = txt銷貨單號->text().trimmed();
    交接區().g主檔代號 = txt代號->text().trimmed();
    確認結束();
}

void frm速查_銷貨::取消() {
    交接區().g傳回單號.clear();
    交接區().g主檔代號.clear();
    取消結束();
}
