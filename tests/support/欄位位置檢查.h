#pragma once
// Where a clerk finds a form's boxes, beside what 版面檢查.h checks: every
// shown box, button and drop-down can be clicked (no other control lies over
// its middle); the caption of a declared field (the label "lbl" followed by
// the field's name) stands on the field's line with its text ending just
// left of the field; and a list grid's shown cells hold their texts whole.
// Each fault found is one line of the answer; an empty answer means the form
// passed.
//
//   const QStringList 問題 = 欄位位置問題(f);
//   QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>

#include "platform/grid/清單表格.h"
#include "support/版面檢查.h"

namespace 欄位位置 {

// Whether the point (in the window) lies inside w and every widget around it
// up to the window: a control scrolled out of sight is not "covered".
inline bool 看得到(const QWidget* w, QWidget* 視窗, QPoint 點) {
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QRect r(p == 視窗 ? QPoint(0, 0) : p->mapTo(視窗, QPoint(0, 0)), p->size());
        if (!r.contains(點)) return false;
        if (p == 視窗) return true;
    }
    return false;
}

// A control the clerk clicks or types into (the editor of a drop-down or a
// grid cell is its owner's part, not a control of its own).
inline bool 可操作(const QWidget* w) {
    if (qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractButton*>(w)) return true;
    if (!qobject_cast<const QLineEdit*>(w)) return false;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return false;
    return true;
}

}  // namespace 欄位位置

// The controls shown whose middle another control covers, so a click there
// never reaches them.
inline QStringList 遮蓋問題(QWidget* 視窗) {
    using namespace 版面檢查;
    QStringList 問題;
    for (QWidget* w : 視窗->findChildren<QWidget*>()) {
        if (!顯示中(w, 視窗) || !欄位位置::可操作(w)) continue;
        const QPoint 中 = w->mapTo(視窗, w->rect().center());
        if (!欄位位置::看得到(w, 視窗, 中)) continue;
        QWidget* 上 = 視窗->childAt(中);
        if (上 == w || (上 && w->isAncestorOf(上))) continue;
        問題 << QStringLiteral("%1 lies under %2")
                    .arg(名(w), 上 ? 名(上) : QStringLiteral("nothing"));
    }
    return 問題;
}

// The captions of declared fields that do not stand right before their
// field: on another line, past its left edge, or more than 最大間距 pixels
// (-1: the caption font's line height) from it.
inline QStringList 標籤位置問題(QWidget* 視窗, int 最大間距 = -1) {
    using namespace 版面檢查;
    QStringList 問題;
    for (QLabel* l : 視窗->findChildren<QLabel*>()) {
        if (!顯示中(l, 視窗) || !l->objectName().startsWith(QStringLiteral("lbl"))) continue;
        QWidget* 欄 = 視窗->findChild<QWidget*>(l->objectName().mid(3));
        if (!欄 || !顯示中(欄, 視窗) || l->text().trimmed().isEmpty()) continue;
        const QRect 字 = l->style()->itemTextRect(l->fontMetrics(), l->contentsRect(),
                                                  l->alignment(), l->isEnabled(), l->text());
        const int 字右 = l->mapTo(視窗, QPoint(字.right(), 0)).x();
        const int 欄左 = 欄->mapTo(視窗, QPoint(0, 0)).x();
        const int 間距 = 欄左 - 字右;
        const int 上限 = 最大間距 >= 0 ? 最大間距 : l->fontMetrics().height();
        const int 字中 = l->mapTo(視窗, 字.center()).y();
        const int 欄中 = 欄->mapTo(視窗, 欄->rect().center()).y();
        if (qAbs(字中 - 欄中) > 欄->height() / 2)
            問題 << QStringLiteral("%1 \"%2\" is not on the line of %3")
                        .arg(名(l), l->text(), 名(欄));
        else if (間距 < 0 || 間距 > 上限)
            問題 << QStringLiteral("%1 \"%2\" ends %3 px before %4 (at most %5)")
                        .arg(名(l), l->text())
                        .arg(間距)
                        .arg(名(欄))
                        .arg(上限);
    }
    return 問題;
}

// The shown cells of a grid (a list grid, a slip's line grid) whose text is
// wider than their column.
inline QStringList 表格文字問題(const QTableView* t) {
    QStringList 問題;
    const QAbstractItemModel* m = t->model();
    const int 邊 = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 2;
    for (int 欄 = 0; 欄 < m->columnCount(); ++欄) {
        if (t->isColumnHidden(欄) || t->columnWidth(欄) <= 0) continue;
        for (int 列 = 0; 列 < m->rowCount(); ++列) {
            if (t->isRowHidden(列)) continue;
            const QModelIndex i = m->index(列, 欄);
            const QString s = i.data().toString();
            if (s.isEmpty()) continue;
            QFont 字型 = t->font();
            if (const QVariant f = i.data(Qt::FontRole); f.canConvert<QFont>())
                字型 = f.value<QFont>();
            const int 需 = QFontMetrics(字型).horizontalAdvance(s) + 邊;
            if (需 > t->columnWidth(欄))
                問題 << QStringLiteral("%1: row %2, column %3 \"%4\" needs %5 px, has %6")
                            .arg(t->objectName())
                            .arg(列)
                            .arg(欄)
                            .arg(s)
                            .arg(需)
                            .arg(t->columnWidth(欄));
        }
    }
    return 問題;
}

inline QStringList 清單表格問題(const 清單表格* t) { return 表格文字問題(t); }

inline QStringList 欄位位置問題(QWidget* 視窗) { return 遮蓋問題(視窗) + 標籤位置問題(視窗); }
