/*
 * Keeps the hand-over instance, created on the first call of 交接區(), and the two functions that
 * fill parts of it.
 */
#include "core/表單交接.h"

#include <QWidget>

#include "core/通用工具.h"

表單交接& 交接區() {
    static 表單交接 instance;
    return instance;
}

void 依條件搜尋陣列(const QVector<QVector<QVariant>>& 陣列, const QString& 鍵值) {
    交接區().gPickRow = 搜尋陣列列(陣列, 鍵值);
}

void 表單交接::交付加減項名稱(const QStringList& 加項, const QStringList& 減項) {
    QString* 加[] = {&g加項名稱1, &g加項名稱2, &g加項名稱3, &g加項名稱4,
                     &g加項名稱5, &g加項名稱6, &g加項名稱7, &g加項名稱8};
    QString* 減[] = {&g減項名稱1, &g減項名稱2, &g減項名稱3, &g減項名稱4};
    // Missing captions are overwritten with empty text, so none remains from an earlier hand-over.
    for (int i = 0; i < 8; ++i) *加[i] = 加項.value(i);
    for (int i = 0; i < 4; ++i) *減[i] = 減項.value(i);
}
