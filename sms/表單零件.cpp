#include "sms/表單零件.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

QPushButton* 具名按鈕(QWidget* 父, const char* 名稱, const QString& 標題) {
    auto* b = new QPushButton(標題, 父);
    b->setObjectName(QString::fromUtf8(名稱));
    b->setAutoDefault(false);
    return b;
}

QLineEdit* 隱藏文字框(QWidget* 父, const char* 名稱) {
    auto* e = new QLineEdit(父);
    e->setObjectName(QString::fromUtf8(名稱));
    e->hide();
    return e;
}

QToolBar* 建立鍵工具列(QWidget* 父, std::initializer_list<std::pair<const char*, const char*>> 鈕,
                       std::function<void(const QString& 鍵)> 按下) {
    auto* t = new QToolBar(父);
    t->setObjectName(QStringLiteral("Toolbar1"));
    for (const auto& [鍵, 標題] : 鈕) {
        QAction* a = t->addAction(QString::fromUtf8(標題));
        const QString k = QString::fromUtf8(鍵);
        a->setObjectName(k);
        QObject::connect(a, &QAction::triggered, 父, [按下, k] { 按下(k); });
    }
    return t;
}
