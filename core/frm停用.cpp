/*
 * Asks for one date in a small modal form and hands it back through the shared 交接區().g停用日期. 編輯停用日期
 * puts the caller's text there, the form copies it into its own field on first start, and 確定
 * writes the field back once the date check passes. The caller's field is then filled from the
 * shared value.
 */
#include "core/frm停用.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/工作階段.h"
#include "core/通用工具.h"
#include "platform/forms/欄位事件.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "core/表單交接.h"

namespace {
// The small calendar picture of the date button.
QIcon 日曆圖示() {
    QPixmap 圖(16, 16);
    圖.fill(Qt::transparent);
    QPainter p(&圖);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(Qt::white);
    p.drawRect(1, 2, 13, 12);
    p.fillRect(2, 3, 12, 3, QColor(200, 40, 40));
    p.setPen(QColor(120, 120, 120));
    // Three rows (y 8, 10, 12) of four dots (x 3, 6, 9, 12) stand for the days.
    for (int y = 8; y <= 12; y += 2)
        for (int x = 3; x <= 12; x += 3) p.drawPoint(x, y);
    return QIcon(圖);
}
}  // namespace

frm停用::frm停用(QWidget* 父視窗) : 核心對話框(父視窗) {
    setObjectName(QStringLiteral("frm停用"));
    setWindowTitle(QStringLiteral("停用"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl日期 = new QLabel(QStringLiteral("停用日期:"), Frame1);
    lbl日期->setObjectName(QStringLiteral("lbl日期"));
    txt停用日期 = new QLineEdit(Frame1);
    txt停用日期->setObjectName(QStringLiteral("txt停用日期"));
    設為日期欄位(txt停用日期);
    cmd日期 = new QToolButton(Frame1);
    cmd日期->setObjectName(QStringLiteral("cmd日期"));
    cmd日期->setIcon(日曆圖示());
    cmd日期->setToolTip(QStringLiteral("今日日期"));
    // A tool button takes focus by Tab only unless told otherwise; this lets a click move the
    // focus to it too.
    cmd日期->setFocusPolicy(Qt::StrongFocus);
    auto* 框版面 = new QHBoxLayout(Frame1);
    框版面->addWidget(lbl日期);
    框版面->addWidget(txt停用日期);
    框版面->addWidget(cmd日期);

    scmd確定 = 建立按鈕(QStringLiteral("scmd確定"), QStringLiteral("確定"));
    scmd取消 = 建立按鈕(QStringLiteral("scmd取消"), QStringLiteral("離開"));
    框與按鈕版面(Frame1, {scmd確定, scmd取消});

    setTabOrder(txt停用日期, cmd日期);
    setTabOrder(cmd日期, scmd確定);
    setTabOrder(scmd確定, scmd取消);

    connect(cmd日期, &QToolButton::clicked, this, [this] { txt停用日期->setText(今日民國日期()); });
    connect(scmd確定, &QPushButton::clicked, this, [this] { 確定(); });
    connect(scmd取消, &QPushButton::clicked, this, [this] { 取消結束(); });

    清除畫面(this);
    // The size is fixed at what the finished layout asks for, so this comes after all controls are
    // added and before the centring, which depends on the final size.
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    安裝按鍵預覽();
}

void frm停用::首次啟動() {
    放入傳入值(txt停用日期, 交接區().g停用日期);
    txt停用日期->setFocus();
    // With the whole text selected, typing replaces the date passed in.
    全選文字(txt停用日期);
}

bool frm停用::確定() {
    // A failed check leaves the form open and the shared value untouched.
    if (!檢查日期欄位(txt停用日期, QStringLiteral("「停用日期」日期輸入錯誤!"))) return false;
    交接區().g停用日期 = txt停用日期->text().trimmed();
    確認結束();
    return true;
}

void 編輯停用日期(QLineEdit* 停用日期, QWidget* 父) {
    // The result of exec is not looked at, so the shared value must hold this field's own text
    // beforehand; otherwise a cancelled form could fill the field with a date left from an earlier
    // use.
    交接區().g停用日期 = 停用日期->text().trimmed();
    frm停用 d(父);
    d.exec();
    停用日期->setText(交接區().g停用日期);
}
