#pragma once
// What a clerk sees of a form: every shown text box, label, button, check
// box and drop-down holds its text whole and lies inside the window, the
// window scrolls nowhere sideways, and a line grid's shown headings (and
// the cells filled so far) fit their columns. Each fault found is one line
// of the answer, naming the control; an empty answer means the form passed.
//
//   const QStringList 問題 = 版面問題(f);
//   QVERIFY2(問題.isEmpty(), qPrintable(問題.join('\n')));
//
// What a reader sees of a printed page is checked by support/頁面檢查.h,
// which comes with this header.

#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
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
#include <QtMath>

#include "platform/grid/試算表格.h"
#include "support/頁面檢查.h"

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

// Where a label's text is drawn, in the window (the part of it the label shows).
inline QRect 標籤文字區(const QLabel* l, const QWidget* 視窗) {
    const QRect 內 = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    const QRect 字 =
        l->style()->itemTextRect(l->fontMetrics(), 內, l->alignment(), l->isEnabled(), l->text());
    return QRect(l->mapTo(視窗, 字.topLeft()), 字.size()) &
           QRect(l->mapTo(視窗, QPoint(0, 0)), l->size());
}

// The shown labels whose texts lie over each other or run into each other on
// one line: closer than the width of a full-width space, with no frame of
// either label between them, two texts read as one. Opt-in: a form whose
// labels stand side by side (a status bar's panels) asks for it.
inline QStringList 文字相接問題(QWidget* 視窗) {
    QStringList 問題;
    QVector<QLabel*> 標籤;
    for (QLabel* l : 視窗->findChildren<QLabel*>())
        if (顯示中(l, 視窗) && !l->text().trimmed().isEmpty() && l->pixmap().isNull()) 標籤 << l;
    for (int i = 0; i < 標籤.size(); ++i)
        for (int k = i + 1; k < 標籤.size(); ++k) {
            QLabel* a = 標籤[i];
            QLabel* b = 標籤[k];
            const QRect 甲 = 標籤文字區(a, 視窗), 乙 = 標籤文字區(b, 視窗);
            if (甲.bottom() < 乙.top() || 乙.bottom() < 甲.top()) continue;  // other lines
            const bool 有框 = a->frameShape() != QFrame::NoFrame || b->frameShape() != QFrame::NoFrame;
            const int 間距 = qMax(乙.left() - 甲.right(), 甲.left() - 乙.right()) - 1;
            const int 需 = 有框 ? 1 : qMax(a->fontMetrics().horizontalAdvance(QChar(0x3000)),
                                           b->fontMetrics().horizontalAdvance(QChar(0x3000)));
            if (甲.intersects(乙))
                問題 << QStringLiteral("%1 \"%2\" and %3 \"%4\" overlap")
                            .arg(名(a), a->text(), 名(b), b->text());
            else if (間距 < 需)
                問題 << QStringLiteral("%1 \"%2\" runs into %3 \"%4\" (%5 px apart, %6 wanted)")
                            .arg(名(a), a->text(), 名(b), b->text())
                            .arg(間距)
                            .arg(需);
        }
    return 問題;
}

// How many pixels of a widget the window shows across (橫) or up and down:
// the part inside the window and every panel and view around it.
inline int 見到的長度(const QWidget* w, const QWidget* 視窗, bool 橫) {
    const auto 座標 = [橫](QPoint p) { return 橫 ? p.x() : p.y(); };
    const auto 長 = [橫](const QWidget* x) { return 橫 ? x->width() : x->height(); };
    const int 起 = 座標(w->mapTo(視窗, QPoint(0, 0)));
    int 見起 = 起, 見迄 = 起 + 長(w);
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        const int a = p == 視窗 ? 0 : 座標(p->mapTo(視窗, QPoint(0, 0)));
        見起 = qMax(見起, a);
        見迄 = qMin(見迄, a + 長(p));
        if (p == 視窗) break;
    }
    return qMax(0, 見迄 - 見起);
}

// The shown controls (those whose texts the layout check reads, and the
// grids) that the window does not show whole from top to bottom: below its
// client area, under a view's edge (to be scrolled to) or cut by a panel
// around them. Opt-in: a form meant to fit its screen without scrolling up
// and down asks for it.
inline QStringList 上下裁切問題(QWidget* 視窗) {
    QStringList 問題;
    for (QWidget* w : 視窗->findChildren<QWidget*>()) {
        if (!顯示中(w, 視窗)) continue;
        QString 文字;
        if (!qobject_cast<試算表格*>(w) && 文字空間(w, &文字) < 0) continue;
        const int 見 = 見到的長度(w, 視窗, false);
        if (見 < w->height())
            問題 << QStringLiteral("%1 cut at the top or bottom (%2 of %3 px seen)")
                        .arg(名(w))
                        .arg(見)
                        .arg(w->height());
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
        const int 見 = 見到的長度(w, 視窗, true);
        if (見 < w->width())
            問題 << QStringLiteral("%1 cut at the side (%2 of %3 px seen)")
                        .arg(名(w))
                        .arg(見)
                        .arg(w->width());
        if (文字.isEmpty()) continue;
        const int 需 = 文字寬(w, 文字);
        if (需 > 空間)
            問題 << QStringLiteral("%1: \"%2\" needs %3 px, has %4").arg(名(w), 文字).arg(需).arg(空間);
    }
    return 問題;
}
