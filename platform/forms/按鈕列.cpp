/*
 * Builds the foot of a list dialog: a button row, a plain status bar and five sunken labels,
 * returned in display order.
 */
#include "platform/forms/按鈕列.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>

#include "platform/formats/民國日期.h"
#include "platform/system/系統.h"

// The row is returned without a parent, so the caller must add it to a layout or set it on a
// widget, which then owns it.
QHBoxLayout* 靠右按鈕列(std::initializer_list<QPushButton*> 按鈕) {
    auto* 列 = new QHBoxLayout;
    列->addStretch();
    for (QPushButton* b : 按鈕) 列->addWidget(b);
    return 列;
}

QStatusBar* 對話狀態列(QWidget* 父) {
    auto* s = new QStatusBar(父);
    s->setObjectName(QStringLiteral("StatusBar1"));
    s->setSizeGripEnabled(false);
    return s;
}

QVector<QLabel*> 筆數日期面板(QStatusBar* 列, const QString& 筆數標題) {
    const QStringList 文字{筆數標題, QStringLiteral("0"), QString(), QStringLiteral("系統日期"),
                           民國斜線日期(系統時鐘::今天())};
    QVector<QLabel*> 面板;
    for (int i = 0; i < 文字.size(); ++i) {
        auto* l = new QLabel(文字[i], 列);
        l->setObjectName(QStringLiteral("狀態%1").arg(i + 1));
        l->setAlignment(Qt::AlignCenter);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 8);
        // Only the third panel stretches, which keeps the count at the left and the date at the
        // right.
        列->addWidget(l, i == 2 ? 1 : 0);
        面板 << l;
    }
    return 面板;
}
