// A query panel's own drop-down in the criteria frame and its filter boxes.

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>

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
