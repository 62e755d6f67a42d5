#pragma once
// Drawing pages of the page model with a QPainter, and measuring text the way
// it will be drawn. Text is laid out in twips: fonts are sized in twips (points
// x 20) and the painter is scaled from twips to the device.

#include <QFont>
#include <QPainter>
#include <QString>

#include "platform/reporting/報表控制項.h"
#include "platform/reporting/報表頁.h"

class 報表文件;

// The font of a report text, sized in twips for a painter working in twips.
QFont 報表繪製字型(const 報表字型& 字型);

// The height in twips that the text needs in a box of the given width.
int 量測文字高度(const QString& 文字, const 報表字型& 字型, int 寬, bool 換行, bool 直書);

// The size in points at which a one-line text fits a box of the width: the
// font's own when it fits, else the largest half point down to 下限 that does
// (下限 itself when none does).
double 容納字級(const QString& 文字, const 報表字型& 字型, int 寬, double 下限);

// A text wider than its box (an amount from ten million up) prints whole on
// its line in the largest smaller type that fits, down to 下限; one that fits
// keeps 字級, the layout's type, so a row after a shrunk one prints at the
// layout's size again. Call it after the text is set.
void 容納文字(報表文字* f, double 字級, double 下限 = 8);

// How far a line of the font's ink reaches below the line's top, in twips:
// its ascent and what a comma or an ideograph takes below the baseline.
double 字行高(const 報表字型& 字型);

// What every one-line text of a page gets from the engine: a wrapping text
// in a box too low for a second line prints as one line; a value wider than
// its box keeps its layout's type where it can: a name or a caption goes
// onto two lines where the box holds two at 7 points or more, else it is set
// in the largest smaller type down to 7 points that holds it, and cut after
// its last whole character that fits where even 7 points does not (a figure
// or a code, which is never cut, goes down to 5 points); a text set smaller
// stands on the baseline its layout's type has in the box; and a box
// shorter than its line's ink (its ascent and what its lowest glyph takes
// below the baseline, a bracket's tail too) grows to it (downwards from its
// top, or about its middle or upwards from its bottom as the text is
// aligned), so no glyph is cut at the box. Vertical text too long for its
// box is set in the largest type down to 7 points whose lines fit, and cut
// after a whole character where even that does not. Text of several lines
// and placeholders filled when the document ends are left as they are.
void 容納單行文字(繪製項& 項);

// Where the painter sets the baseline of a one-line text: where the box's
// alignment puts a line of its type (of 基線字級 when the text is set smaller).
double 單行基線(const 繪製項& 項);
// The ink of a one-line text where the painter draws it, in twips.
QRectF 單行文字墨(const 繪製項& 項);

// What the engine does with the items of one band (from 起 to the end of
// 項目; 帶 is the band on the page) once each text is fitted: one-line texts
// side by side on a row keep a quarter of their type between their inks
// (shrinking, or stepping back from a shared edge both are aligned to); and
// a row of texts whose ink a rule runs through moves off it, all its texts
// together, where its band has room, else the rule steps past the ink. The
// band placed before it on the page (its items from 前起 to 前終, at 前帶)
// counts too: its rules for this band's rows, this band's rules for its
// rows (前垂出: its texts reach below it). A text whose box narrows or moves
// leaves its ruled sides where they were, in an item of their own. True when
// this band's texts reach below it.
bool 分開帶內文字(QVector<繪製項>& 項目, qsizetype 起, const QRect& 帶, qsizetype 前起 = -1,
                  qsizetype 前終 = -1, const QRect& 前帶 = {}, bool 前垂出 = false);

// Draws the page. 每緹裝置單位: device units per twip (the painter's device
// resolution / 1440); 原點: where the paper's top left corner lies on the device.
void 繪製報表頁(QPainter& 畫筆, const 報表頁& 頁, const 報表文件& 文件, double 每緹裝置單位,
                QPointF 原點 = {});
