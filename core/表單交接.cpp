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
