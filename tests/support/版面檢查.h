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
// And what a reader sees of a printed page (the report engine's page model,
// measured with the fonts the painter draws with): every text fits its box
// (nothing is cut), no two texts lie over each other, and no rule runs
// through a text.
//
//   const QStringList 問題 = 頁面問題(文件->頁(0), *文件);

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
#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表頁.h"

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

// ---- Printed pages ------------------------------------------------------------

// Where a text of the page is drawn: the room its ink takes (its lines as
// wide as they advance, from the top of its highest glyph to the bottom of
// its lowest, placed in its box by its alignment as the painter places
// them, in twips), and whether that stays inside the box. The painter's
// fonts carry generous line spacing; what counts is the ink, not the spacing.
struct 頁面文字 {
    const 繪製項* 項;
    QString 內容;
    QRectF 所佔;
    bool 容納;
    QSizeF 需要;
    QRectF 墨;  // the whole ink, also what a stroke lets reach past the box
};

inline 頁面文字 量測頁面文字(const 繪製項& 項, const QString& 內容) {
    const QRectF 框(項.區域);
    const QFont 字 = 報表繪製字型(項.字型);
    const QFontMetricsF fm(字);
    QSizeF 塊;        // the lines' boxes, as the painter lays them out
    double 墨上 = 0;  // the ink from the top of the block
    double 墨下 = 0;
    if (項.直書) {
        // Upright characters take a line height each along the line.
        double 寬 = 0;
        for (const QString& 段 : 內容.split(QLatin1Char('\n'))) {
            double w = 0;
            for (const QChar c : 段)
                w += c.unicode() >= 0x2E80 ? fm.height() : fm.horizontalAdvance(c);
            寬 = qMax(寬, w);
        }
        塊 = QSizeF(寬, 量測文字高度(內容, 項.字型, 項.區域.width(), 項.換行, true));
        墨下 = 塊.height();
    } else {
        const int 旗標 = Qt::AlignLeft | Qt::AlignTop | (項.換行 ? Qt::TextWordWrap : 0);
        塊 = fm.boundingRect(QRectF(0, 0, qMax(1.0, 框.width()), 1e7), 旗標, 內容).size();
        const int 行數 = qMax(1, qRound(塊.height() / fm.lineSpacing()));
        QString 一行 = 內容;
        一行.remove(QLatin1Char('\n'));
        const QRectF 墨 = fm.tightBoundingRect(一行);
        墨上 = fm.ascent() + 墨.top();
        墨下 = (行數 - 1) * fm.lineSpacing() + fm.ascent() + 墨.bottom();
    }
    double 左 = 框.left(), 上 = 框.top();
    if (項.對齊 == 水平對齊::置中) 左 += (框.width() - 塊.width()) / 2;
    if (項.對齊 == 水平對齊::靠右) 左 = 框.right() - 塊.width();
    if (項.垂直 == 垂直對齊::置中) 上 += (框.height() - 塊.height()) / 2;
    if (項.垂直 == 垂直對齊::靠下) 上 = 框.bottom() - 塊.height();
    const QRectF 所佔(左, 上 + 墨上, 塊.width(), 墨下 - 墨上);
    // Across, the text advances inside its box. Up and down, the painter's
    // fonts set their glyphs low in the line: a stroke or a bracket's tail
    // may reach an eighth of the type size past the box (as the fonts the
    // layouts were drawn for did); more is a cut text.
    const double 餘 = 字.pixelSize() / 8.0;
    const bool 容納 = 框.adjusted(-0.5, -餘, 0.5, 餘).contains(所佔);
    return {&項, 內容, 所佔 & 框, 容納, QSizeF(塊.width(), 墨下), 所佔};
}

inline QString 項名(const 頁面文字& t) {
    return QStringLiteral("%1 \"%2\"").arg(t.項->名稱, t.內容);
}

// The rules of a page that pass inside the room (所佔 or 墨) a text takes.
inline QStringList 穿過文字的線(const 報表頁& 頁, const QVector<頁面文字>& 文字,
                                QRectF 頁面文字::*區) {
    QStringList 問題;
    for (const 繪製項& 項 : 頁.項目) {
        if (項.類 != 繪製項::種類::線) continue;
        const QLineF 線(項.線段);
        for (const 頁面文字& t : 文字) {
            const QRectF 內 = (t.*區).adjusted(1, 1, -1, -1);
            if (內.isEmpty()) continue;
            const bool 橫 = 線.y1() == 線.y2(), 直 = 線.x1() == 線.x2();
            bool 穿過 = false;
            if (橫)
                穿過 = 線.y1() > 內.top() && 線.y1() < 內.bottom() &&
                       qMax(線.x1(), 線.x2()) > 內.left() && qMin(線.x1(), 線.x2()) < 內.right();
            else if (直)
                穿過 = 線.x1() > 內.left() && 線.x1() < 內.right() &&
                       qMax(線.y1(), 線.y2()) > 內.top() && qMin(線.y1(), 線.y2()) < 內.bottom();
            if (穿過)
                問題 << QStringLiteral("page %1: rule %2 runs through %3")
                            .arg(頁.頁碼)
                            .arg(項.名稱, 項名(t));
        }
    }
    return 問題;
}

// The rules of a page that pass closer than 間距 twips to a text's ink (or
// through it) where they run along it: a caption standing on a rule, or a
// rule along its baseline, reads as struck or underlined. Opt-in, for the
// layouts that keep their rules clear of their texts.
inline QStringList 貼字的線(const 報表頁& 頁, const QVector<頁面文字>& 文字, double 間距) {
    QStringList 問題;
    for (const 繪製項& 項 : 頁.項目) {
        if (項.類 != 繪製項::種類::線) continue;
        const QLineF 線(項.線段);
        for (const 頁面文字& t : 文字) {
            const QRectF& 墨 = t.墨;
            if (墨.isEmpty()) continue;
            // How far the rule stays from the ink across it (0: through it).
            double 距 = -1;
            if (線.y1() == 線.y2() && qMax(線.x1(), 線.x2()) > 墨.left() &&
                qMin(線.x1(), 線.x2()) < 墨.right())
                距 = qMax(0.0, qMax(墨.top() - 線.y1(), 線.y1() - 墨.bottom()));
            else if (線.x1() == 線.x2() && qMax(線.y1(), 線.y2()) > 墨.top() &&
                     qMin(線.y1(), 線.y2()) < 墨.bottom())
                距 = qMax(0.0, qMax(墨.left() - 線.x1(), 線.x1() - 墨.right()));
            if (距 >= 0 && 距 < 間距)
                問題 << QStringLiteral("page %1: rule %2 runs %3 twips from %4")
                            .arg(頁.頁碼)
                            .arg(項.名稱)
                            .arg(qFloor(距))
                            .arg(項名(t));
        }
    }
    return 問題;
}

// The shown texts of a page, measured; 文件 resolves the page-count texts.
inline QVector<頁面文字> 頁面文字們(const 報表頁& 頁, const 報表文件* 文件) {
    QVector<頁面文字> 文字;
    for (const 繪製項& 項 : 頁.項目) {
        if (項.類 != 繪製項::種類::文字) continue;
        const QString 內容 = 文件 ? 文件->解析文字(項) : 項.內容;
        if (內容.trimmed().isEmpty() || 項.區域.width() <= 0 || 項.區域.height() <= 0) continue;
        文字 << 量測頁面文字(項, 內容);
    }
    return 文字;
}

// The faults of one printed page; 文件 resolves the page-count texts.
inline QStringList 頁面問題(const 報表頁& 頁, const 報表文件* 文件 = nullptr) {
    QStringList 問題;
    const QVector<頁面文字> 文字 = 頁面文字們(頁, 文件);
    for (const 頁面文字& t : 文字)
        if (!t.容納)
            問題 << QStringLiteral("page %1: %2 is cut by its box (%3 x %4 twips, needs %5 x %6)")
                        .arg(頁.頁碼)
                        .arg(項名(t))
                        .arg(t.項->區域.width())
                        .arg(t.項->區域.height())
                        .arg(qCeil(t.需要.width()))
                        .arg(qCeil(t.需要.height()));
    for (int i = 0; i < 文字.size(); ++i)
        for (int k = i + 1; k < 文字.size(); ++k) {
            const QRectF 交 = 文字[i].所佔 & 文字[k].所佔;
            if (交.width() > 1 && 交.height() > 1)
                問題 << QStringLiteral("page %1: %2 and %3 overlap")
                            .arg(頁.頁碼)
                            .arg(項名(文字[i]), 項名(文字[k]));
        }
    問題 << 穿過文字的線(頁, 文字, &頁面文字::所佔);
    return 問題;
}

// The texts of one printed page that stand on one line closer than 最小間距
// twips: a price and an amount that touch read as one number (a caption
// ending in a colon belongs to the value after it and may stand close to
// it); and the rules that touch a text's whole ink, also the strokes 頁面問題
// lets reach a little past the box. Opt-in, for the layouts whose columns
// are meant to keep a gutter between their texts and under their rules.
inline QStringList 頁面間距問題(const 報表頁& 頁, const 報表文件* 文件, int 最小間距) {
    QStringList 問題;
    const QVector<頁面文字> 文字 = 頁面文字們(頁, 文件);
    for (int i = 0; i < 文字.size(); ++i)
        for (int k = i + 1; k < 文字.size(); ++k) {
            const QRectF a = 文字[i].所佔, b = 文字[k].所佔;
            if (a.bottom() <= b.top() || b.bottom() <= a.top()) continue;  // other lines
            const 頁面文字& 左 = a.left() < b.left() ? 文字[i] : 文字[k];
            const QString 尾 = 左.內容.trimmed();
            if (尾.endsWith(QLatin1Char(':')) || 尾.endsWith(QChar(0xFF1A))) continue;
            const double 間距 = qMax(b.left() - a.right(), a.left() - b.right());
            if (間距 >= 0 && 間距 < 最小間距)
                問題 << QStringLiteral("page %1: %2 and %3 stand %4 twips apart")
                            .arg(頁.頁碼)
                            .arg(項名(文字[i]), 項名(文字[k]))
                            .arg(qFloor(間距));
        }
    問題 << 穿過文字的線(頁, 文字, &頁面文字::墨);
    return 問題;
}

// The rules of one printed page that pass closer than 間距 twips to a text.
inline QStringList 頁面貼線問題(const 報表頁& 頁, const 報表文件* 文件, double 間距) {
    return 貼字的線(頁, 頁面文字們(頁, 文件), 間距);
}

}  // namespace 版面檢查

using 版面檢查::頁面問題;
using 版面檢查::頁面貼線問題;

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
