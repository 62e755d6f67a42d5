#include "core/frm關於系統.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/forms/欄位工具.h"
#include "版本.h"

QPixmap 程式圖片(int 邊長) {
    QPixmap 圖(邊長, 邊長);
    // A new pixmap holds undefined pixels; the transparent fill keeps the corners outside the
    // rounded shape clear.
    圖.fill(Qt::transparent);
    QPainter p(&圖);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath 外框;
    // The shape is inset by one pixel so that its smoothed edge is not cut off. A side of 96 gives
    // a 94 by 94 rectangle with corners of radius 16.
    外框.addRoundedRect(QRectF(1, 1, 邊長 - 2, 邊長 - 2), 邊長 / 6.0, 邊長 / 6.0);
    QLinearGradient 漸層(0, 0, 0, 邊長);
    漸層.setColorAt(0, QColor(40, 110, 190));
    漸層.setColorAt(1, QColor(20, 60, 130));
    p.fillPath(外框, 漸層);
    QFont f = p.font();
    f.setBold(true);
    // Integer arithmetic, multiplying first: 64 gives 128 / 3 = 42 pixels, and 96 gives 64.
    f.setPixelSize(邊長 * 2 / 3);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 邊長, 邊長), Qt::AlignCenter, QStringLiteral("T"));
    return 圖;
}

QString frm關於系統::版本文字() { return QStringLiteral(TALLYFORGE_VERSION_TEXT); }

frm關於系統::frm關於系統(QWidget* 父視窗) : QDialog(父視窗) {
    setObjectName(QStringLiteral("frm關於系統"));
    setWindowTitle(QStringLiteral("關於本系統"));
    setModal(true);
    // Qt::CustomizeWindowHint turns off the default title bar hints, so the ones wanted are listed
    // one by one.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(程式圖片(64));
    lblVER = new QLabel(this);
    lblVER->setObjectName(QStringLiteral("lblVER"));
    QFont 大字 = lblVER->font();
    大字.setBold(true);
    大字.setPointSizeF(大字.pointSizeF() * 1.5);
    lblVER->setFont(大字);
    Label1 = new QLabel(QStringLiteral("版本:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    lbl版本號碼 = new QLabel(this);
    lbl版本號碼->setObjectName(QStringLiteral("lbl版本號碼"));

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    lbl警告內容 = new QLabel(Frame1);
    lbl警告內容->setObjectName(QStringLiteral("lbl警告內容"));
    lbl警告內容->setWordWrap(true);
    auto* 框版面 = new QVBoxLayout(Frame1);
    框版面->addWidget(lbl警告內容);

    cmdOK = new QPushButton(QStringLiteral("確定"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, [this] { accept(); });

    auto* 版本列 = new QHBoxLayout;
    版本列->addWidget(Label1);
    版本列->addWidget(lbl版本號碼);
    版本列->addStretch();
    auto* 文字欄 = new QVBoxLayout;
    文字欄->addWidget(lblVER);
    文字欄->addLayout(版本列);
    auto* 上 = new QHBoxLayout;
    上->addWidget(Picture1, 0, Qt::AlignTop);
    上->addLayout(文字欄, 1);
    auto* 按鈕列 = new QHBoxLayout;
    按鈕列->addStretch();
    按鈕列->addWidget(cmdOK);
    auto* 版面 = new QVBoxLayout(this);
    版面->addLayout(上);
    版面->addWidget(Frame1);
    版面->addLayout(按鈕列);

    // Load: the texts, centred, the normal pointer.
    lbl版本號碼->setText(版本文字());
    lbl警告內容->setText(QStringLiteral(
        "警告：本程式受著作權法及國際條約保護。未經授權而擅自複製、散布本程式之全部或部分，"
        "將負擔民事及刑事責任，並將依法追訴。"));
    lblVER->setText(QStringLiteral("Tallyforge3_W"));
    // The width is fixed first because the height of the word-wrapped notice depends on it; only
    // then can adjustSize find the height to freeze.
    setFixedWidth(420);
    adjustSize();
    setFixedSize(size());
    畫面置中(this);
    // Removes one level of override cursor, such as a wait cursor set before the box was opened,
    // and does nothing when none is set.
    if (QApplication::overrideCursor()) QApplication::restoreOverrideCursor();
}
