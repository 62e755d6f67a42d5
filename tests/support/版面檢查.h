#pragma once
// What a clerk sees of a form: every shown text box, label, button, check
// box and drop-down holds its text whole and lies inside the window, the
// window scrolls nowhere sideways, and a line grid's shown headings (and
// the cells filled so far) fit their columns. Each fault found is one line
// of the answer, naming the control; an empty answer means the form passed.
//
//   const QStringList 問題 = 版面問題(f);
//   QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolButton>

#include "platform/grid/試算表格.h"

namespace 版面檢查 {

inline QString 名(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// The width a text needs in a widget's font (its longest line).
inline int 文字寬(const QWidget* w, const QString& 文字) {
    int 寬 = 0;
    for (const QString& 行 : 文字.split(QLatin1Char('\n')))
        寬 = qMax(寬, w->fontMetrics().horizontalAdvance(行));
    return 寬;
}

// The room a widget gives its text, or -1 for a widget not checked.
inline int 文字空間(const QWidget* w, QString* 文字) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        if (l->wordWrap() || !l->pixmap().isNull() || l->textFormat() == Qt::RichText) return -1;
        *文字 = l->text();
        if (Qt::mightBeRichText(*文字) && l->textFormat() != Qt::PlainText) {
            QTextDocument d;
            d.setHtml(*文字);
            *文字 = d.toPlainText();
        }
        const int 縮 = l->indent() > 0 ? l->indent() : 0;
        return l->contentsRect().width() - 2 * l->margin() - 縮;
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        *文字 = e->echoMode() == QLineEdit::Normal ? e->text() : QString();
        QStyleOptionFrame o;
        o.initFrom(e);
        o.rect = e->rect();
        o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
        const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
        const QMargins m = e->textMargins();
        return r.width() - m.left() - m.right() - 4;  // the box's own 2 px a side
    }
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        *文字 = c->currentText();
        QStyleOptionComboBox o;
        o.initFrom(c);
        o.editable = c->isEditable();
        o.frame = c->hasFrame();
        return c->style()
                   ->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, c)
                   .width() -
               (c->isEditable() ? 4 : 0);
    }
    if (auto* b = qobject_cast<const QCheckBox*>(w)) {
        *文字 = b->text();
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return b->style()->subElementRect(QStyle::SE_CheckBoxContents, &o, b).width();
    }
    if (auto* b = qobject_cast<const QRadioButton*>(w)) {
        *文字 = b->text();
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return b->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, b).width();
    }
    if (auto* b = qobject_cast<const QPushButton*>(w)) {
        *文字 = b->text();
        *文字 = 文字->remove(QLatin1Char('&'));
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = *文字;
        const int 圖 = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width() - 圖;
    }
    if (auto* b = qobject_cast<const QToolButton*>(w)) {
        if (b->toolButtonStyle() == Qt::ToolButtonIconOnly && !b->icon().isNull()) return -1;
        *文字 = b->text();
        return b->width() - 4;
    }
    return -1;
}

// A widget shown to the user: visible and not hidden behind a closed page.
inline bool 顯示中(const QWidget* w, const QWidget* 視窗) {
    if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) return false;
    return w->window() == 視窗;
}

// The faults of a grid: shown headings (and the cells' texts) wider than
// their columns.
inline QStringList 表格問題(const 試算表格* t) {
    QStringList 問題;
    const QFontMetrics 字(t->font());
    const int 邊 = 2 * t->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, t) + 2;
    for (int 欄 = 1; 欄 <= t->欄數(); ++欄) {
        if (t->isColumnHidden(欄 - 1) || t->欄寬(欄) <= 0) continue;
        const QString 標題 = t->model()->headerData(欄 - 1, Qt::Horizontal).toString();
        const QFontMetrics 標字(t->horizontalHeader()->font());
        if (標字.horizontalAdvance(標題) + 8 > t->欄寬(欄))
            問題 << QStringLiteral("%1: heading \"%2\" needs %3 px, column %4 has %5")
                        .arg(t->objectName(), 標題)
                        .arg(標字.horizontalAdvance(標題) + 8)
                        .arg(欄)
                        .arg(t->欄寬(欄));
        for (int 列 = 1; 列 <= t->列數(); ++列) {
            const QString s = t->文字(列, 欄);
            if (s.isEmpty()) continue;
            if (字.horizontalAdvance(s) + 邊 > t->欄寬(欄))
                問題 << QStringLiteral("%1: cell %2,%3 \"%4\" wider than its column (%5 px)")
                            .arg(t->objectName())
                            .arg(列)
                            .arg(欄)
                            .arg(s)
                            .arg(t->欄寬(欄));
        }
    }
    return 問題;
}

}  // namespace 版面檢查

inline QStringList 版面問題(QWidget* 視窗) {
    using namespace 版面檢查;
    QStringList 問題;
    // No area of the window scrolls sideways.
    for (auto* a : 視窗->findChildren<QAbstractScrollArea*>()) {
        if (!顯示中(a, 視窗) || qobject_cast<試算表格*>(a)) continue;
        if (a->horizontalScrollBar()->isVisible())
            問題 << QStringLiteral("%1 scrolls sideways (%2 px more)")
                        .arg(名(a))
                        .arg(a->horizontalScrollBar()->maximum());
    }
    for (QWidget* w : 視窗->findChildren<QWidget*>()) {
        if (!顯示中(w, 視窗)) continue;
        if (auto* t = qobject_cast<試算表格*>(w)) {
            問題 << 表格問題(t);
            continue;
        }
        QString 文字;
        const int 空間 = 文字空間(w, &文字);
        if (空間 < 0) continue;
        // Across, inside the window and every scrolled view around it (a
        // view may scroll up and down).
        const int 左 = w->mapTo(視窗, QPoint(0, 0)).x();
        int 見左 = 左, 見右 = 左 + w->width();
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
            const int x = p == 視窗 ? 0 : p->mapTo(視窗, QPoint(0, 0)).x();
            見左 = qMax(見左, x);
            見右 = qMin(見右, x + p->width());
            if (p == 視窗) break;
        }
        if (見右 - 見左 < w->width())
            問題 << QStringLiteral("%1 cut at the side (%2 of %3 px seen)")
                        .arg(名(w))
                        .arg(qMax(0, 見右 - 見左))
                        .arg(w->width());
        if (文字.isEmpty()) continue;
        const int 需 = 文字寬(w, 文字);
        if (需 > 空間)
            問題 << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(名(w), 文字).arg(需).arg(空間);
    }
    return 問題;
}
