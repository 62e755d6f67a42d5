/*
 * Builds small named widgets and resolves a typed code to a customer or vendor. A box from 建立代號框
 * clears its label on each text change, so 查找代號, which fills the same pair from the list or from a
 * pick window, writes the box first and the label after; the other order would lose the name.
 */
#include "sms/表單零件.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolBar>

#include "core/表單交接.h"
#include "picklists/forms/挑選視窗開啟.h"
#include "platform/forms/欄位工具.h"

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
        // k is captured by value because the loop's strings do not outlive it; 父 as context ends
        // the connection when it is destroyed.
        QObject::connect(a, &QAction::triggered, 父, [按下, k] { 按下(k); });
    }
    return t;
}

void 輸入大寫(QLineEdit* 框) {
    QObject::connect(框, &QLineEdit::textEdited, 框, [框](const QString& t) {
        const QString 大 = t.toUpper();
        if (大 == t) return;
        // setText puts the cursor at the end, so the position is saved first. It emits textChanged
        // but not textEdited, so this handler is not entered again.
        const int 位置 = 框->cursorPosition();
        框->setText(大);
        框->setCursorPosition(位置);
    });
}

QLineEdit* 建立代號框(QWidget* 父, const QString& 名稱, QLabel* 標) {
    auto* e = new QLineEdit(父);
    e->setObjectName(名稱);
    e->setMaxLength(10);
    安裝選取全文(e);
    輸入大寫(e);
    if (標) QObject::connect(e, &QLineEdit::textChanged, 標, [標] { 標->clear(); });
    return e;
}

void 查找代號(QLineEdit* 框, QLabel* 標, const QVector<大宗郵件資料::郵件列>& 名單, bool 客戶,
              QWidget* 父) {
    if (const auto r = 大宗郵件資料::尋找名單(名單, 框->text())) {
        框->setText(r->客戶代號);
        標->setText(r->客戶簡稱);
        return;
    }
    const QString 鍵 = 框->text().trimmed();
    交接區().gPickKey = 鍵;
    const 挑選結果 p = 客戶 ? 開啟客戶輔助視窗(鍵, false, 父) : 開啟廠商輔助視窗(鍵, 父);
    const QString 選 = p.value(0).toString().trimmed();
    if (!選.isEmpty()) {
        框->setText(選);
        標->setText(p.value(1).toString().trimmed());
    } else if (標->text().isEmpty()) {
        框->clear();
    }
}
