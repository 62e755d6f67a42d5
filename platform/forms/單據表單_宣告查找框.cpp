// A header box looked up by Enter with a pick button beside it (a bank by
// its name or code): what the two steps share around the form's look-up and
// pick-list.

#include <QAbstractButton>
#include <QLineEdit>

#include "platform/forms/單據表單.h"
#include "platform/forms/欄位工具.h"

void 單據表單::查找框步驟(QLineEdit* 框, QAbstractButton* 鈕, std::function<bool()> 查找,
                          std::function<bool()> 挑選, QWidget* 挑選焦點,
                          const QVector<QLineEdit*>& 隨改清除, bool 隨寫入清除) {
    const auto 清除 = [隨改清除] {
        for (QLineEdit* t : 隨改清除) t->clear();
    };
    if (隨寫入清除)
        QObject::connect(框, &QLineEdit::textChanged, this, 清除);
    else
        QObject::connect(框, &QLineEdit::textEdited, this, 清除);
    停用Enter換欄(框);
    QObject::connect(框, &QLineEdit::returnPressed, this, [this, 查找 = std::move(查找)] {
        if (!查找()) return;
        表格_->setFocus();
        表格_->設定作用中儲存格(1, 1);
    });
    QObject::connect(鈕, &QAbstractButton::clicked, this, [挑選 = std::move(挑選), 挑選焦點] {
        if (挑選() && 挑選焦點) 挑選焦點->setFocus();
    });
}
