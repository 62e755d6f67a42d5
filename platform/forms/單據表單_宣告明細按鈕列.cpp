// The row under a slip's grid with the kit's two buttons as the form
// declares them: the form's buttons first, then the line delete and the
// lookup, then the spare width.

#include <QBoxLayout>
#include <QPushButton>

#include "platform/forms/單據表單.h"

QHBoxLayout* 單據表單::建立明細按鈕列(const QVector<明細列按鈕>& 前, const 明細按鈕宣告& d) {
    auto* 下 = new QHBoxLayout;
    for (const 明細列按鈕& k : 前) {
        auto* b = new QPushButton(QString::fromUtf8(k.標題), pic基本資料);
        b->setObjectName(QString::fromUtf8(k.名稱));
        if (d.無焦點) b->setFocusPolicy(Qt::NoFocus);
        下->addWidget(b);
        if (k.動作) QObject::connect(b, &QPushButton::clicked, this, k.動作);
        if (k.成員) *k.成員 = b;
    }
    建立明細按鈕(下, d);
    下->addStretch(1);
    static_cast<QBoxLayout*>(pic基本資料->layout())->addLayout(下);
    return 下;
}
