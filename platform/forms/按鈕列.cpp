#include "platform/forms/按鈕列.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStatusBar>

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
