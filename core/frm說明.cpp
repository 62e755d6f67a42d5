/*
 * Shows five fixed lines of text in a framed window with a single leave button, which closes it
 * through reject(). Everything is built in the constructor, and no session value is read or
 * written.
 */
#include "core/frm說明.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/欄位工具.h"

frm說明::frm說明(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm說明"));
    setWindowTitle(QStringLiteral("說明"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    auto* 框版面 = new QVBoxLayout(Frame1);
    const QString 文字[5] = {
        QStringLiteral("產品單價規則："),
        QStringLiteral("(1) 客戶管理系統 → 牌價"),
        QStringLiteral("(2) 產品基本資料 → 牌價"),
        QStringLiteral("(3) 該客戶前次銷貨記錄"),
        QStringLiteral("(4) 產品基本資料 → 建議售價"),
    };
    // The object names run from "lbl代號(0)" to "lbl代號(4)", matching the array index.
    for (int i = 0; i < 5; ++i) {
        lbl代號[i] = new QLabel(文字[i], Frame1);
        lbl代號[i]->setObjectName(QStringLiteral("lbl代號(%1)").arg(i));
        框版面->addWidget(lbl代號[i]);
    }

    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("離開"));
    框與按鈕版面(Frame1, {scmd取消});
    connect(scmd取消, &QPushButton::clicked, this, [this] { reject(); });

    清除畫面(this);
    // The size is measured only after the labels and the button are in place, then frozen.
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}
