/*
 * Builds a row of two labelled boxes and two buttons from a 速查框設定 and leads both clicks and Enter
 * to 查詢(). Clicks arrive by signal, Enter through the event filter set on each box. 查詢() hands the
 * texts to the 速查 callback, which the constructor leaves unset; until an owner sets it, a search
 * with text does nothing.
 */
#include "platform/forms/速查框.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"

速查框::速查框(const 速查框設定& 設定, QWidget* 父) : QGroupBox(QStringLiteral("速查"), 父) {
    setObjectName(QStringLiteral("SSFrame1"));
    auto* 版 = new QHBoxLayout(this);
    auto 方塊 = [this](const QString& 名稱, int 長度) {
        auto* t = new QLineEdit(this);
        t->setObjectName(名稱);
        if (長度 > 0) t->setMaxLength(長度);
        設定標記(t, QStringLiteral("-1"));
        安裝選取全文(t);
        // Enter searches instead of moving on.
        停用Enter換欄(t);
        // Qt calls the filter installed last first, so Enter gets to eventFilter() ahead of
        // filters set on the box earlier.
        t->installEventFilter(this);
        return t;
    };
    auto 按鈕 = [this](const QString& 名稱, const QString& 提示) {
        auto* b = new QToolButton(this);
        b->setObjectName(名稱);
        b->setText(QStringLiteral("…"));
        b->setToolTip(提示);
        // A click leaves the focus where it was, so typing can go on in the box.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this] { 查詢(); });
        return b;
    };
    // value() gives "" or 0 for a list that is too short, so a missing length means no limit.
    txt簡稱 = 方塊(設定.方塊名稱.value(0), 設定.方塊長度.value(0));
    txt電話 = 方塊(設定.方塊名稱.value(1), 設定.方塊長度.value(1));
    scmd簡稱查詢 = 按鈕(設定.按鈕名稱.value(0), 設定.名稱提示);
    scmd電話查詢 = 按鈕(設定.按鈕名稱.value(1), 設定.電話提示);
    版->addWidget(new QLabel(設定.名稱標籤, this));
    版->addWidget(txt簡稱);
    版->addWidget(scmd簡稱查詢);
    版->addWidget(new QLabel(設定.電話標籤, this));
    版->addWidget(txt電話);
    版->addWidget(scmd電話查詢);
}

void 速查框::查詢() {
    const QString 名稱 = txt簡稱->text().trimmed(), 電話 = txt電話->text().trimmed();
    if (名稱.isEmpty() && 電話.isEmpty()) {
        顯示訊息(QStringLiteral("請輸入欲查詢資料!"), 訊息按鈕::確定, 訊息圖示::驚嘆,
                 QStringLiteral("訊息"), window());
        return;
    }
    if (速查) 速查(名稱, 電話);
}

bool 速查框::eventFilter(QObject* 物件, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (物件 == txt簡稱 || 物件 == txt電話)) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            查詢();
            // Consumed, so Enter does not go on to press a dialog's default button.
            return true;
        }
    }
    return QGroupBox::eventFilter(物件, e);
}
