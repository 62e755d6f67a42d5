#pragma once
// What a reader sees of a printed page (the report engine's page model,
// measured with the fonts the painter draws with): every text fits its box
// (nothing is cut), no two texts lie over each other or touch, no rule runs
// through a text, and the texts of a row stand on one baseline. Each fault
// found is one line of the answer; an empty answer means the pages passed.
//
//   const QStringList 問題 = 頁面問題(文件->頁(0), 文件);
//   const QStringList 缺失 = 文件版面缺失(*文件);

#include <QFontMetricsF>
#include <QStringList>
#include <QtMath>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "platform/reporting/報表頁.h"

namespace 版面檢查 {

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
    QRectF 墨;        // the whole ink, also what a stroke lets reach past the box
    QRectF 字墨;      // 墨, but across only as far as the glyphs of a single line
    double 基線 = 0;  // of the first line
};

inline 頁面文字 量測頁面文字(const 繪製項& 項, const QString& 內容) {
    const QRectF 框(項.區域);
    const QFont 字 = 報表繪製字型(項.字型);
    const QFontMetricsF fm(字);
    QSizeF 塊;        // the lines' boxes, as the painter lays them out
    double 墨上 = 0;  // the ink from the top of the block
    double 墨下 = 0;
    if (項.直書) {
        // Upright characters take a line height each along the line; a
        // wrapping text starts a new line where the next would pass the box.
        double 寬 = 0;
        for (const QString& 段 : 內容.split(QLatin1Char('\n'))) {
            double w = 0;
            for (const QChar c : 段) {
                const double 前進 = c.unicode() >= 0x2E80 ? fm.height() : fm.horizontalAdvance(c);
                if (項.換行 && w > 0 && w + 前進 > 框.width()) w = 0;
                w += 前進;
                寬 = qMax(寬, w);
            }
        }
        塊 = QSizeF(寬, 量測文字高度(內容, 項.字型, 項.區域.width(), 項.換行, true));
        // Each line a line height along the box, its glyphs' ink an em about
        // the line's middle.
        const double 字高 = fm.height(), em = 字.pixelSize();
        墨上 = (字高 - em) / 2;
        墨下 = 塊.height() - (字高 - em) / 2;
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
    // A line in smaller type than the layout's stands where the layout's
    // type has its baseline; else the box's alignment places the block.
    報表字型 版面字 = 項.字型;
    if (!項.換行 && !項.直書 && 項.基線字級 > 項.字型.大小) 版面字.大小 = 項.基線字級;
    const QFontMetricsF 版面fm(報表繪製字型(版面字));
    const double 版面塊高 = 版面字.大小 == 項.字型.大小 ? 塊.height() : 版面fm.height();
    if (項.垂直 == 垂直對齊::置中) 上 += (框.height() - 版面塊高) / 2;
    if (項.垂直 == 垂直對齊::靠下) 上 = 框.bottom() - 版面塊高;
    上 += 版面fm.ascent() - fm.ascent();
    const QRectF 所佔(左, 上 + 墨上, 塊.width(), 墨下 - 墨上);
    // Across, the text advances inside its box; up and down its ink stays
    // inside it: the painter cuts a text at its box, so a bracket's tail
    // below the box's bottom is lost.
    const bool 容納 = 框.adjusted(-0.5, -0.5, 0.5, 0.5).contains(所佔);
    // One line's ink across is its glyphs', not its advance, and the painter
    // cuts it at the box.
    QRectF 字墨 = 所佔;
    if (!項.直書 && qRound(塊.height() / fm.lineSpacing()) <= 1) {
        const QRectF t = fm.tightBoundingRect(內容);
        字墨.setLeft(qMax(框.left(), 左 + t.left()));
        字墨.setRight(qMin(框.right(), 左 + t.right()));
    }
    return {&項, 內容, 所佔 & 框, 容納, QSizeF(塊.width(), 墨下), 所佔, 字墨, 上 + fm.ascent()};
}

inline QString 項名(const 頁面文字& t) {
    return QStringLiteral("%1 \"%2\"").arg(t.項->名稱, t.內容);
}

// The rules of a page: its lines, and the ruled sides of its text and
// picture boxes (the item that rules them beside each).
struct 頁面線 {
    QLineF 線;
    const 繪製項* 項;
};
inline QVector<頁面線> 頁面線們(const 報表頁& 頁) {
    QVector<頁面線> 線們;
    for (const 繪製項& 項 : 頁.項目) {
        if (項.類 == 繪製項::種類::線) {
            線們.push_back({QLineF(項.線段), &項});
        } else if (項.框線邊 && (項.類 == 繪製項::種類::文字 || 項.類 == 繪製項::種類::圖片)) {
            const QRectF r(項.區域);
            if (項.框線邊 & 1) 線們.push_back({QLineF(r.topLeft(), r.bottomLeft()), &項});
            if (項.框線邊 & 2) 線們.push_back({QLineF(r.topLeft(), r.topRight()), &項});
            if (項.框線邊 & 4) 線們.push_back({QLineF(r.topRight(), r.bottomRight()), &項});
            if (項.框線邊 & 8) 線們.push_back({QLineF(r.bottomLeft(), r.bottomRight()), &項});
        }
    }
    return 線們;
}

// The rules of a page that pass inside the room (所佔 or 墨) a text takes
// (a box's own sides around its own text are its cut, not a rule through it).
inline QStringList 穿過文字的線(const 報表頁& 頁, const QVector<頁面文字>& 文字,
                                QRectF 頁面文字::*區) {
    QStringList 問題;
    for (const 頁面線& 線項 : 頁面線們(頁)) {
        const QLineF& 線 = 線項.線;
        for (const 頁面文字& t : 文字) {
            if (線項.項 == t.項) continue;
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
                            .arg(線項.項->名稱, 項名(t));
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

// Two texts of one printed page whose glyphs on a line stand closer than a
// fifth of the larger type (or lie over each other): they read as one.
inline QStringList 相接的文字(const 報表頁& 頁, const QVector<頁面文字>& 文字) {
    QStringList 問題;
    for (int i = 0; i < 文字.size(); ++i)
        for (int k = i + 1; k < 文字.size(); ++k) {
            const QRectF a = 文字[i].字墨, b = 文字[k].字墨;
            if (qMin(a.bottom(), b.bottom()) - qMax(a.top(), b.top()) <= 1)
                continue;  // other lines
            const double 需 = 0.2 * 20 * qMax(文字[i].項->字型.大小, 文字[k].項->字型.大小);
            const double 間距 = qMax(b.left() - a.right(), a.left() - b.right());
            if (間距 < 需)
                問題 << QStringLiteral("page %1: %2 and %3 %4")
                            .arg(頁.頁碼)
                            .arg(項名(文字[i]), 項名(文字[k]))
                            .arg(間距 < 0
                                     ? QStringLiteral("overlap")
                                     : QStringLiteral("touch (%1 twips apart)").arg(qFloor(間距)));
        }
    return 問題;
}

// Whether a one-line text fills its box so that half a point more would
// not fit: a value the engine (or its layout) set smaller to fit.
inline bool 縮字填滿(const 頁面文字& t) {
    const 繪製項& x = *t.項;
    if (x.換行 || x.直書) return false;
    報表字型 大 = x.字型;
    大.大小 += 0.5;
    return QFontMetricsF(報表繪製字型(大)).horizontalAdvance(t.內容) > x.區域.width() + 0.5;
}

// A value set smaller to fit beside a text of its row in the row's type
// (boxes side by side, aligned alike and level at the edge they are aligned
// to) that does not stand on that text's baseline: it looks raised above its
// row. A value kept on the baseline of another type its layout gave it
// (基線字級) is on its own line by design.
inline QStringList 離線的文字(const 報表頁& 頁, const QVector<頁面文字>& 文字) {
    QStringList 問題;
    const auto 齊邊 = [](const 繪製項& x) {
        const QRectF r(x.區域);
        return x.垂直 == 垂直對齊::靠上   ? r.top()
               : x.垂直 == 垂直對齊::靠下 ? r.bottom()
                                          : r.center().y();
    };
    QVector<bool> 縮(文字.size());
    for (int i = 0; i < 文字.size(); ++i) 縮[i] = 縮字填滿(文字[i]);
    for (int i = 0; i < 文字.size(); ++i) {
        if (!縮[i]) continue;
        const 繪製項& a = *文字[i].項;
        for (int k = 0; k < 文字.size(); ++k) {
            if (k == i || 縮[k]) continue;
            const 繪製項& b = *文字[k].項;
            if (b.換行 || b.直書 || a.垂直 != b.垂直 || a.字型.名稱 != b.字型.名稱) continue;
            if (b.字型.大小 < a.字型.大小 + 0.25) continue;
            if (a.基線字級 > 0 && qAbs(a.基線字級 - b.字型.大小) >= 0.25) continue;
            if (qAbs(齊邊(a) - 齊邊(b)) > 1) continue;
            const double em = 20 * b.字型.大小;
            const QRect 甲 = a.區域.left() < b.區域.left() ? a.區域 : b.區域;
            const QRect 乙 = a.區域.left() < b.區域.left() ? b.區域 : a.區域;
            if (乙.left() - (甲.left() + 甲.width()) > 2 * em) continue;  // not neighbours
            const double 差 = 文字[i].基線 - 文字[k].基線;
            if (qAbs(差) > 0.05 * em)
                問題 << QStringLiteral("page %1: %2 stands %3 twips off the baseline of %4")
                            .arg(頁.頁碼)
                            .arg(項名(文字[i]))
                            .arg(qRound(qAbs(差)))
                            .arg(項名(文字[k]));
        }
    }
    return 問題;
}

// Whether a text holds a name or a caption (an ideograph, or a blank
// between words), not a figure or a code.
inline bool 是名稱文字(const QString& 內容) {
    for (const QChar c : 內容.trimmed())
        if (c.unicode() >= 0x2E80 || c.isSurrogate() || c.isSpace()) return true;
    return false;
}

// Every fault a reader trips on in a printed page: a text cut by its box
// (wrapping ones too), a name or caption set smaller than its layout's
// type to fit, below 7 points (whole, but not read on paper), two texts of
// a row that touch or lie over each other, a rule through a text's ink
// (the ruled sides of boxes too), and a value set smaller to fit off its
// row's baseline; 文件 resolves the page-count texts.
inline QStringList 頁面版面缺失(const 報表頁& 頁, const 報表文件* 文件) {
    QStringList 問題;
    const QVector<頁面文字> 文字 = 頁面文字們(頁, 文件);
    for (const 頁面文字& t : 文字) {
        if (!t.容納)
            問題 << QStringLiteral("page %1: %2 is cut by its box").arg(頁.頁碼).arg(項名(t));
        const 繪製項& x = *t.項;
        if (x.基線字級 > x.字型.大小 && x.字型.大小 < 7 - 0.01 && 是名稱文字(t.內容))
            問題 << QStringLiteral("page %1: %2 is set in %3 points")
                        .arg(頁.頁碼)
                        .arg(項名(t))
                        .arg(x.字型.大小);
    }
    問題 << 相接的文字(頁, 文字);
    問題 << 穿過文字的線(頁, 文字, &頁面文字::墨);
    問題 << 離線的文字(頁, 文字);
    return 問題;
}

// The same, page by page, over a whole document.
inline QStringList 文件版面缺失(const 報表文件& d) {
    QStringList 問題;
    for (int i = 0; i < d.頁數(); ++i) 問題 << 頁面版面缺失(d.頁(i), &d);
    return 問題;
}

// The rules of one printed page that pass closer than 間距 twips to a text.
inline QStringList 頁面貼線問題(const 報表頁& 頁, const 報表文件* 文件, double 間距) {
    return 貼字的線(頁, 頁面文字們(頁, 文件), 間距);
}

}  // namespace 版面檢查

using 版面檢查::文件版面缺失;
using 版面檢查::頁面問題;
using 版面檢查::頁面版面缺失;
using 版面檢查::頁面貼線問題;
