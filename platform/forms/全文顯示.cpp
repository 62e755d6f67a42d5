#include "platform/forms/全文顯示.h"

#include <QLineEdit>
#include <QVariant>

namespace {
// The box's own limit and the one a longer value raised it to; the form may
// change its own limit meanwhile (a query panel's option), which then counts.
constexpr const char* 原長屬性 = "_宣告長度";
constexpr const char* 放寬屬性 = "_放寬長度";
}  // namespace

int 宣告長度(const QLineEdit* 欄位) {
    const QVariant 放寬 = 欄位->property(放寬屬性);
    if (放寬.isValid() && 放寬.toInt() == 欄位->maxLength())
        return 欄位->property(原長屬性).toInt();
    return 欄位->maxLength();
}

void 容納全文(QLineEdit* 欄位, qsizetype 長度) {
    const int 原長 = 宣告長度(欄位);
    if (長度 > 原長) {
        欄位->setProperty(原長屬性, 原長);
        欄位->setProperty(放寬屬性, int(長度));
        欄位->setMaxLength(int(長度));
        return;
    }
    if (欄位->property(放寬屬性).isValid()) {
        欄位->setProperty(放寬屬性, QVariant());
        欄位->setProperty(原長屬性, QVariant());
        if (欄位->maxLength() != 原長) 欄位->setMaxLength(原長);
    }
}

void 顯示全文(QLineEdit* 欄位, const QString& 文字) {
    容納全文(欄位, 文字.size());
    欄位->setText(文字);
    // A value longer than the box shows from its start.
    欄位->setCursorPosition(0);
}
