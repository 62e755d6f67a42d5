// A query panel's own drop-down in the criteria frame, its filter boxes and
// a range of its boxes.

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/查詢面板.h"

QComboBox* 加入查詢下拉(查詢面板* 面板, const QString& 名稱, const QStringList& 項目, bool 隱藏) {
    auto* c = new QComboBox(面板);
    c->setObjectName(名稱);
    c->addItems(項目);
    if (隱藏) c->hide();
    面板->條件框額外區()->addWidget(c);
    return c;
}

QCheckBox* 加入查詢勾選(查詢面板* 面板, const QString& 名稱, const QString& 標題,
                        std::function<void()> 點選) {
    auto* c = new QCheckBox(標題, 面板);
    c->setObjectName(名稱);
    面板->額外區()->addWidget(c);
    QObject::connect(c, &QCheckBox::clicked, 面板, std::move(點選));
    return c;
}

void 設定查詢範圍(查詢面板* 面板, const 查詢範圍框& d) {
    const QString 標籤[] = {d.起標籤, d.末標籤};
    const QString 值[] = {d.起值, d.末值};
    for (int i = 0; i < 2; ++i) {
        QLabel* 標 = 面板->lbl查詢名稱.value(d.起 + i);
        QLineEdit* 框 = 面板->txt查詢內容.value(d.起 + i);
        if (!標 || !框) continue;
        標->setText(標籤[i]);
        if (d.長度 > 0) 框->setMaxLength(d.長度);
        標->setVisible(d.顯示);
        框->setVisible(d.顯示);
        框->setText(值[i]);
    }
}
