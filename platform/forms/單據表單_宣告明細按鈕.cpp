// The buttons beside a slip's grid: the line delete and the lookup, under
// the names and with the actions the form declares.

#include <QBoxLayout>
#include <QPushButton>

#include "platform/forms/單據表單.h"

void 單據表單::建立明細按鈕(QBoxLayout* 版面, const 明細按鈕宣告& d) {
    auto 鈕 = [&](const QString& 名, const QString& 標題, const QString& 提示) {
        auto* b = new QPushButton(標題, pic基本資料);
        b->setObjectName(名);
        b->setToolTip(提示);
        if (d.無焦點) b->setFocusPolicy(Qt::NoFocus);
        版面->addWidget(b);
        return b;
    };
    cmd刪除 = 鈕(d.刪除名稱, d.刪除標題, d.刪除提示);
    cmd輔助 = 鈕(d.輔助名稱, d.輔助標題, d.輔助提示);
    if (d.起初停用) {
        cmd刪除->setEnabled(false);
        cmd輔助->setEnabled(false);
    }
    if (d.刪除動作)
        QObject::connect(cmd刪除, &QPushButton::clicked, this, [this] {
            const int 列 = 表格_->目前列();
            if (列 < 1 || 列 > m明細筆數) return;
            表格_->刪除列(列);
            --m明細筆數;
            設定明細按鈕();
            明細已變更(列, 0);
            表格_->setFocus();
        });
    QObject::connect(cmd輔助, &QPushButton::clicked, this, [this] {
        表格_->setFocus();
        明細F9();
    });
    if (d.依游標) 設定明細按鈕();
}
