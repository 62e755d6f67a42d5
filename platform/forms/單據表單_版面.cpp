// The slip form's layout steps: a header item moved to another cell (a
// narrow layout places the same controls otherwise), captioned value labels
// of a fixed width, and short buttons that ask only for their caption's room.

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/forms/單據表單.h"

namespace {

// The index of the grid's item that is, holds or lays out w (-1: none).
int 項目索引(QGridLayout* 版, QWidget* w) {
    // A box inside a panel yields the panel's index, so the whole panel moves with it. Nested
    // layouts are searched one level deep.
    for (int i = 0; i < 版->count(); ++i) {
        QLayoutItem* 項 = 版->itemAt(i);
        if (QWidget* iw = 項->widget(); iw && (iw == w || iw->isAncestorOf(w))) return i;
        if (QLayout* l = 項->layout(); l && l->indexOf(w) >= 0) return i;
    }
    return -1;
}

void 移動(QGridLayout* 版, int 索引, int 列, int 格, int 跨列, int 跨格) {
    // takeAt hands over the item and addItem puts it at the end, so indexes read earlier may no
    // longer hold.
    QLayoutItem* 項 = 版->takeAt(索引);
    版->addItem(項, 列, 格, 跨列, 跨格);
}

}  // namespace

void 單據表單::移動表頭項(const QVector<表頭位置>& 位置) {
    QGridLayout* 版 = 表頭_.版面();
    for (const 表頭位置& p : 位置) {
        const QString 名稱 = QString::fromUtf8(p.名稱);
        QWidget* w = pic表頭->findChild<QWidget*>(名稱);
        const int i = w ? 項目索引(版, w) : -1;
        // An unknown name stops a debug build; a release build skips that place.
        Q_ASSERT_X(i >= 0, "移動表頭項", p.名稱);
        if (i < 0) continue;
        int 原列 = 0, 原格 = 0, 跨r = 0, 跨c = 0;
        版->getItemPosition(i, &原列, &原格, &跨r, &跨c);
        移動(版, i, p.列, p.格, p.跨列, p.跨格);
        if (qobject_cast<QPlainTextEdit*>(w)) {
            // The old row is reset first, so a remark box that stays in its row still ends with
            // stretch 1.
            版->setRowStretch(原列, 0);
            版->setRowStretch(p.列, 1);
        }
        if (表頭_.宣告(名稱) && 原格 > 0)
            if (auto* 標 = pic表頭->findChild<QLabel*>(QStringLiteral("lbl") + 名稱)) {
                // The label is looked up afresh because the control's move shifted the indexes. A
                // control going to column 3 takes its label to column 2.
                const int j = 版->indexOf(標);
                if (j >= 0) 移動(版, j, p.列, p.格 - 1, 1, 1);
            }
    }
}

void 單據表單::窄版面排列(const QVector<表頭位置>& 位置, QWidget* 緊湊) {
    移動表頭項(位置);
    緊湊按鈕(緊湊);
    resize(800, 600);
}

QLabel* 加入標示值(QWidget* 面板, const QString& 標題, const QString& 名稱, int 字數) {
    auto* 標 = new QLabel(標題, 面板);
    auto* 值 = new QLabel(面板);
    值->setObjectName(名稱);
    // The width is that of 字數 zeros plus 4 pixels; 0 leaves the label its natural width.
    if (字數 > 0)
        值->setFixedWidth(值->fontMetrics().horizontalAdvance(QString(字數, QLatin1Char('0'))) + 4);
    if (auto* 版 = 面板->layout()) {
        版->addWidget(標);
        版->addWidget(值);
    }
    return 值;
}

void 最少字寬(QWidget* 框, int 字數) {
    框->setMinimumWidth(框->fontMetrics().horizontalAdvance(QString(字數, QLatin1Char('0'))) + 16);
}

void 緊湊按鈕(QWidget* 容器) {
    for (auto* b : 容器->findChildren<QPushButton*>()) {
        if (b->text().isEmpty()) continue;
        QStyleOptionButton o;
        o.initFrom(b);
        o.rect = QRect(0, 0, 100, 30);
        if (b->autoDefault()) o.features |= QStyleOptionButton::AutoDefaultButton;
        // The style's own margin is measured on a trial 100-pixel button: contents 88 wide give
        // 12, so a 30-pixel caption asks for 30 + 12 + 10 = 52.
        const int 邊 = 100 - b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
        const QString 字 = QString(b->text()).remove(QLatin1Char('&'));
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(字) + 邊 + 10);
    }
}
