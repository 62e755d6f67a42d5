/*
 * Lays out a frameless splash window: the program picture at the left, the name and subtitle
 * beside it, and the loading text at the bottom. The constructor does all the work and starts no
 * timer, so whoever shows the window must also close it.
 */
#include "core/frm開始畫面.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "core/frm關於系統.h"
#include "platform/forms/欄位工具.h"

frm開始畫面::frm開始畫面(QWidget* 父視窗) : QWidget(父視窗) {
    setObjectName(QStringLiteral("frm開始畫面"));
    setWindowTitle(QStringLiteral("開始畫面"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);

    SSPanel1 = new QFrame(this);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFrameShape(QFrame::Panel);
    SSPanel1->setFrameShadow(QFrame::Raised);
    SSPanel1->setLineWidth(2);
    Image1 = new QLabel(SSPanel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(程式圖片(96));
    Picture1 = new QLabel(SSPanel1);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setText(QStringLiteral("Tallyforge3_W"));
    QFont 大字 = Picture1->font();
    大字.setBold(true);
    大字.setPointSizeF(大字.pointSizeF() * 2);
    Picture1->setFont(大字);
    Picture2 = new QLabel(SSPanel1);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setText(QStringLiteral("進銷存帳務管理系統"));
    Label1 = new QLabel(QStringLiteral("系統載入中, 請稍待片刻...."), SSPanel1);
    Label1->setObjectName(QStringLiteral("Label1"));

    auto* 文字欄 = new QVBoxLayout;
    文字欄->addWidget(Picture1);
    文字欄->addWidget(Picture2);
    // The stretch takes up the spare height and so pushes the loading text to the lower edge.
    文字欄->addStretch();
    文字欄->addWidget(Label1);
    auto* 面板版面 = new QHBoxLayout(SSPanel1);
    面板版面->addWidget(Image1, 0, Qt::AlignTop);
    面板版面->addLayout(文字欄, 1);
    auto* 版面 = new QVBoxLayout(this);
    // Without margins the raised panel reaches the window's edge and serves as its border.
    版面->setContentsMargins(0, 0, 0, 0);
    版面->addWidget(SSPanel1);

    // The size is set before centring, since the centred position depends on it.
    resize(440, 200);
    畫面置中(this);
}
