#include "invoiceregisters/rpt清單欄位.h"

報表欄位* 加入清單欄(報表區段* 首, 報表區段* 明細, const 清單欄& c, int 標題上, int 線上) {
    const QString 名 = QString::fromUtf8(c.欄名);
    首->新增標籤(QStringLiteral("Label") + 名, QString::fromUtf8(c.標題), c.左, 標題上, c.寬, 360)
        ->對齊 = 水平對齊::置中;
    首->新增線條(QStringLiteral("Line") + 名, c.左, 線上, c.左 + c.寬, 線上);
    auto* f = 明細->新增欄位(QStringLiteral("txt") + 名, c.左, 45, c.寬, 330, 名);
    f->對齊 = c.對齊;
    f->自動換行 = false;
    if (c.格式) f->輸出格式 = QString::fromUtf8(c.格式);
    return f;
}

報表欄位* 加入合計欄(報表區段* 尾, const QString& 欄, int 左, int 寬, int 高) {
    auto* s = 尾->新增欄位(QStringLiteral("txt") + 欄 + QStringLiteral("1"), 左, 45, 寬, 高, 欄);
    s->彙總 = 彙總類型::合計;
    s->範圍 = 彙總範圍::報表;
    s->對齊 = 水平對齊::靠右;
    s->輸出格式 = QStringLiteral("#,##0");
    return s;
}

報表欄位* 加入件數(報表區段* 尾, int 高) {
    尾->新增標籤(QStringLiteral("Label合計"), QStringLiteral("合　　計："), 90, 45, 1260, 高);
    auto* n = 尾->新增欄位(QStringLiteral("txt筆數"), 1350, 45, 810, 高);
    n->對齊 = 水平對齊::置中;
    尾->新增標籤(QStringLiteral("Label件"), QStringLiteral("件"), 2160, 45, 360, 高);
    return n;
}
