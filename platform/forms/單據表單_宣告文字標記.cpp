// A slip header's stamp label shown while a box holds text.

#include <QLabel>
#include <QLineEdit>

#include "platform/forms/單據表單.h"

QLabel* 單據表單::加入文字標記(const QString& 名稱, QLineEdit* 來源, int 列, int 行,
                               const QString& 樣式) {
    QLabel* l = 加入表頭標籤(名稱, 列, 行);
    l->setText(" " + 名稱.mid(3) + " ");
    l->setStyleSheet(樣式);
    l->hide();
    QObject::connect(來源, &QLineEdit::textChanged, l,
                     [l](const QString& t) { l->setVisible(!t.trimmed().isEmpty()); });
    return l;
}
