#include "platform/reporting/報表繪製.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <functional>
#include <optional>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/字型對應.h"

namespace {

QColor 色(quint32 argb) { return QColor::fromRgba(argb); }

bool 有色(quint32 argb) { return qAlpha(argb) > 0; }

// Characters that stand upright in vertical writing (CJK ideographs, kana,
// full-width forms and punctuation); others keep their horizontal form.
bool 是全形字(QChar c) {
    const ushort u = c.unicode();
    return u >= 0x2E80 || c.isSurrogate();
}

Qt::PenStyle 筆型(線型 樣式) {
    switch (樣式) {
        case 線型::虛線:
            return Qt::DashLine;
        case 線型::點線:
            return Qt::DotLine;
        case 線型::點虛線:
            return Qt::DashDotLine;
        case 線型::實線:
            break;
    }
    return Qt::SolidLine;
}

int 對齊旗標(水平對齊 h, 垂直對齊 v) {
    int f = 0;
    switch (h) {
        case 水平對齊::靠左:
            f |= Qt::AlignLeft;
            break;
        case 水平對齊::置中:
            f |= Qt::AlignHCenter;
            break;
        case 水平對齊::靠右:
            f |= Qt::AlignRight;
            break;
    }
    switch (v) {
        case 垂直對齊::靠上:
            f |= Qt::AlignTop;
            break;
        case 垂直對齊::置中:
            f |= Qt::AlignVCenter;
            break;
        case 垂直對齊::靠下:
            f |= Qt::AlignBottom;
            break;
    }
    return f;
}

// One line of vertical writing: the characters and their advances along the line.
struct 直書行 {
    QString 字;
    QVector<double> 前進;
    double 寬 = 0;
};

QVector<直書行> 排直書(const QString& 文字, const QFontMetricsF& fm, double 寬, bool 換行) {
    QVector<直書行> 行;
    const double 字高 = fm.height();
    for (const QString& 段 : 文字.split(QLatin1Char('\n'))) {
        直書行 目前;
        for (const QChar c : 段) {
            const double 前進 = 是全形字(c) ? 字高 : fm.horizontalAdvance(c);
            if (換行 && !目前.字.isEmpty() && 目前.寬 + 前進 > 寬) {
                行.push_back(目前);
                目前 = 直書行();
            }
            目前.字 += c;
            目前.前進 << 前進;
            目前.寬 += 前進;
        }
        行.push_back(目前);
    }
    return 行;
}

void 繪製直書(QPainter& p, const QRectF& 區, const QString& 文字, const QFont& 字, 水平對齊 h,
              垂直對齊 v, bool 換行) {
    const QFontMetricsF fm(字);
    const QVector<直書行> 行 = 排直書(文字, fm, 區.width(), 換行);
    const double 字高 = fm.height();
    double y = 區.top();
    const double 總高 = 行.size() * 字高;
    if (v == 垂直對齊::置中) y += (區.height() - 總高) / 2;
    if (v == 垂直對齊::靠下) y += 區.height() - 總高;
    p.setFont(字);
    for (const 直書行& 一行 : 行) {
        double x = 區.left();
        if (h == 水平對齊::置中) x += (區.width() - 一行.寬) / 2;
        if (h == 水平對齊::靠右) x += 區.width() - 一行.寬;
        for (int i = 0; i < 一行.字.size(); ++i) {
            const QChar c = 一行.字[i];
            const double 前進 = 一行.前進[i];
            if (是全形字(c)) {
                // The glyph lies a quarter turn to the left, so that the line reads
                // from top to bottom when the page is turned upright.
                p.save();
                p.translate(x + 前進 / 2, y + 字高 / 2);
                p.rotate(-90);
                p.drawText(QRectF(-字高 / 2, -字高 / 2, 字高, 字高), Qt::AlignCenter, QString(c));
                p.restore();
            } else {
                p.drawText(QPointF(x, y + fm.ascent()), QString(c));
            }
            x += 前進;
        }
        y += 字高;
    }
}

void 繪製框線(QPainter& p, const QRectF& r, quint8 邊, int 線寬, quint32 線色) {
    if (!邊) return;
    QPen 筆(色(線色), qMax(1, 線寬));
    筆.setCapStyle(Qt::SquareCap);
    p.setPen(筆);
    if (邊 & 1) p.drawLine(r.topLeft(), r.bottomLeft());
    if (邊 & 2) p.drawLine(r.topLeft(), r.topRight());
    if (邊 & 4) p.drawLine(r.topRight(), r.bottomRight());
    if (邊 & 8) p.drawLine(r.bottomLeft(), r.bottomRight());
}

// The font and pen colour last given to the painter while drawing a page: most
// items of a page share them, and handing the painter a font is costly (it is
// resolved against the device again), so they are set only when they change.
// Anything that sets the pen or restores the painter around an item forgets them.
class 畫筆狀態 {
  public:
    void 設字型(QPainter& p, const 報表字型& 字型, const QFont& 字) {
        if (有字型_ && 字型_ == 字型) return;
        p.setFont(字);
        字型_ = 字型;
        有字型_ = true;
    }
    void 設筆色(QPainter& p, quint32 argb) {
        if (有筆色_ && 筆色_ == argb) return;
        p.setPen(色(argb));
        筆色_ = argb;
        有筆色_ = true;
    }
    void 忘記筆() { 有筆色_ = false; }
    void 忘記全部() { 有字型_ = 有筆色_ = false; }

  private:
    報表字型 字型_;
    quint32 筆色_ = 0;
    bool 有字型_ = false;
    bool 有筆色_ = false;
};

void 繪製文字項(QPainter& p, const 繪製項& 項, const 報表文件& 文件, 畫筆狀態& 狀態) {
    const QRectF r(項.區域);
    if (有色(項.背景色)) p.fillRect(r, 色(項.背景色));
    const QString 文字 = 文件.解析文字(項);
    if (!文字.isEmpty() && r.width() > 0 && r.height() > 0) {
        const QFont 字 = 報表繪製字型(項.字型);
        狀態.設筆色(p, 項.前景色);
        狀態.設字型(p, 項.字型, 字);
        int 旗標 = 對齊旗標(項.對齊, 項.垂直) | (項.換行 ? Qt::TextWordWrap : 0);
        // A one-line text in smaller type than its layout's stands on the
        // layout's baseline: laid from the top at that line less its ascent.
        QRectF 排 = r;
        if (項.基線字級 > 項.字型.大小 && !項.換行 && !項.直書) {
            const double 頂 = 單行基線(項) - QFontMetricsF(字).ascent();
            排.setTop(頂);
            旗標 = 對齊旗標(項.對齊, 垂直對齊::靠上);
        }
        // Text that runs out of its box is cut at the box; text that fits is drawn
        // without a clip (cheaper, and a smaller PDF).
        // A line of n characters is at most n em wide and about 1.5 em high, so most
        // fields are known to fit without laying the text out twice.
        const double em = 字.pixelSize();
        const bool 必定容納 = !文字.contains(QLatin1Char('\n')) && 文字.size() * em <= r.width() &&
                              em * 1.5 <= r.height();
        const bool 需裁切 =
            項.直書 || 排 != r || (!必定容納 && !r.contains(p.boundingRect(r, 旗標, 文字)));
        if (需裁切) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
        }
        if (項.直書)
            繪製直書(p, r, 文字, 字, 項.對齊, 項.垂直, 項.換行);
        else
            p.drawText(排, 旗標, 文字);
        if (需裁切) p.restore();  // back to the font and pen set above
    }
    if (項.框線邊) {
        繪製框線(p, r, 項.框線邊, 項.線寬, 項.線色);
        狀態.忘記筆();
    }
}

void 繪製圖片項(QPainter& p, const 繪製項& 項, const 報表文件& 文件) {
    const QRectF r(項.區域);
    const QImage 圖 = 文件.圖片(項.圖片鍵);
    if (!圖.isNull() && r.width() > 0 && r.height() > 0) {
        p.save();
        p.setClipRect(r, Qt::IntersectClip);
        QRectF 目標 = r;
        if (項.尺寸 == 圖片尺寸::裁切 || 項.尺寸 == 圖片尺寸::縮放) {
            const double dpiX = 圖.dotsPerMeterX() > 0 ? 圖.dotsPerMeterX() * 0.0254 : 96.0;
            const double dpiY = 圖.dotsPerMeterY() > 0 ? 圖.dotsPerMeterY() * 0.0254 : 96.0;
            QSizeF 大小(圖.width() * 1440.0 / dpiX, 圖.height() * 1440.0 / dpiY);
            if (項.尺寸 == 圖片尺寸::縮放) 大小.scale(r.size(), Qt::KeepAspectRatio);
            目標 = QRectF(r.topLeft(), 大小);
            if (項.對齊 == 水平對齊::置中) 目標.moveLeft(r.left() + (r.width() - 大小.width()) / 2);
            if (項.對齊 == 水平對齊::靠右) 目標.moveLeft(r.right() - 大小.width());
            if (項.尺寸 == 圖片尺寸::縮放) 目標.moveTop(r.top() + (r.height() - 大小.height()) / 2);
        }
        p.drawImage(目標, 圖);
        p.restore();
    }
    繪製框線(p, r, 項.框線邊, 項.線寬, 項.線色);
}

}  // namespace

QFont 報表繪製字型(const 報表字型& 字型) {
    // Pages draw the same few fonts over and over: a short list searched from the
    // one used last.
    static QVector<QPair<報表字型, QFont>> 快取;
    static qsizetype 上次 = -1;
    if (上次 >= 0 && 快取[上次].first == 字型) return 快取[上次].second;
    for (qsizetype i = 0; i < 快取.size(); ++i) {
        if (快取[i].first == 字型) {
            上次 = i;
            return 快取[i].second;
        }
    }
    QFont 字(對應字型名稱(字型.名稱));
    字.setPixelSize(qMax(1, static_cast<int>(std::lround(字型.大小 * 20.0))));
    字.setBold(字型.粗體);
    字.setItalic(字型.斜體);
    字.setUnderline(字型.底線);
    字.setStrikeOut(字型.刪除線);
    字.setHintingPreference(QFont::PreferNoHinting);
    // Without shaping every character is drawn with the glyph the font maps it
    // to: a PDF's text map then holds each glyph a page draws, where a shaped
    // alternate (the digits of a code among Chinese text) had none and could
    // be neither found nor copied.
    字.setStyleStrategy(QFont::PreferNoShaping);
    快取.push_back({字型, 字});
    上次 = 快取.size() - 1;
    return 字;
}

int 量測文字高度(const QString& 文字, const 報表字型& 字型, int 寬, bool 換行, bool 直書) {
    if (文字.isEmpty()) return 0;
    const QFontMetricsF fm(報表繪製字型(字型));
    if (直書) return static_cast<int>(std::ceil(排直書(文字, fm, 寬, 換行).size() * fm.height()));
    const QRectF r =
        fm.boundingRect(QRectF(0, 0, qMax(1, 寬), 1e7),
                        Qt::AlignLeft | Qt::AlignTop | (換行 ? Qt::TextWordWrap : 0), 文字);
    return static_cast<int>(std::ceil(r.height()));
}

namespace {

// What a run measures again and again (a heading's title on every page, a
// customer's name on each of its lines): a text's width in a font, and the
// size it fits a width at, kept by font, width and text. Each list is
// emptied when it grows past a few thousand texts.
struct 量測鍵 {
    int 字型;  // 字型號
    QString 文字;
    int 寬 = 0;
    double 下限 = 0;
    bool operator==(const 量測鍵&) const = default;
};
size_t qHash(const 量測鍵& k, size_t 種 = 0) {
    return qHashMulti(種, k.文字, k.字型, k.寬, k.下限);
}
// A font's number among those measured (the same few, asked from the last).
int 字型號(const 報表字型& 字型) {
    static QVector<報表字型> 字型們;
    static qsizetype 上次 = -1;
    if (上次 >= 0 && 字型們[上次] == 字型) return static_cast<int>(上次);
    for (qsizetype i = 0; i < 字型們.size(); ++i)
        if (字型們[i] == 字型) return static_cast<int>(上次 = i);
    字型們.push_back(字型);
    return static_cast<int>(上次 = 字型們.size() - 1);
}
constexpr qsizetype 量測上限 = 4096;
double 記得(QHash<量測鍵, double>& 表, 量測鍵 k, const std::function<double()>& 量) {
    const auto it = 表.constFind(k);
    if (it != 表.constEnd()) return *it;
    if (表.size() >= 量測上限) 表.clear();
    const double v = 量();
    表.insert(std::move(k), v);
    return v;
}

double 文字寬(const QString& 文字, const 報表字型& 字型) {
    static QHash<量測鍵, double> 表;
    return 記得(表, {字型號(字型), 文字},
                [&] { return QFontMetricsF(報表繪製字型(字型)).horizontalAdvance(文字); });
}

}  // namespace

double 容納字級(const QString& 文字, const 報表字型& 字型, int 寬, double 下限) {
    static QHash<量測鍵, double> 表;
    return 記得(表, {字型號(字型), 文字, 寬, 下限}, [&] {
        報表字型 f = 字型;
        const auto 寬度 = [&] {
            const QFontMetricsF fm(報表繪製字型(f));
            return fm
                .boundingRect(QRectF(0, 0, qMax(1, 寬), 1e7), Qt::AlignLeft | Qt::AlignTop, 文字)
                .width();
        };
        while (f.大小 > 下限 && 寬度() > 寬) f.大小 = qMax(下限, f.大小 - 0.5);
        return f.大小;
    });
}

void 容納文字(報表文字* f, double 字級, double 下限) {
    報表字型 字 = f->字型;
    字.大小 = 字級;
    f->字型.大小 = 容納字級(f->文字(), 字, f->寬, 下限);
    f->基線字級 = f->字型.大小 < 字級 ? 字級 : 0;
}

// How far a line's ink reaches below its top in twips: the font's ascent and
// what a comma or an ideograph takes below the baseline (0.15 em); pages ask
// the same few fonts.
double 字行高(const 報表字型& 字型) {
    static QVector<QPair<報表字型, double>> 快取;
    for (const auto& [f, h] : 快取)
        if (f == 字型) return h;
    const QFont 字 = 報表繪製字型(字型);
    const double h = QFontMetricsF(字).ascent() + 0.15 * 字.pixelSize();
    快取.push_back({字型, h});
    return h;
}

namespace {

// A font's ascent, line height and line spacing in twips; pages ask the same
// few fonts.
struct 字度量 {
    double 升 = 0, 高 = 0, 行距 = 0;
};
const 字度量& 度量(const 報表字型& 字型) {
    static QVector<QPair<報表字型, 字度量>> 快取;
    for (const auto& [f, m] : 快取)
        if (f == 字型) return m;
    const QFontMetricsF fm(報表繪製字型(字型));
    快取.push_back({字型, {fm.ascent(), fm.height(), fm.lineSpacing()}});
    return 快取.last().second;
}

// The type whose line a one-line text stands on: its layout's size when it
// is set smaller.
報表字型 基線字型(const 繪製項& 項) {
    報表字型 f = 項.字型;
    if (項.基線字級 > f.大小) f.大小 = 項.基線字級;
    return f;
}

// How many lines of its type a text box holds: a second line starts a line
// spacing below the first and needs its ink below that.
bool 只容一行(const 繪製項& 項) {
    const 報表字型 f = 基線字型(項);
    return 項.區域.height() + f.大小 * 20 / 8.0 < 度量(f).行距 + 字行高(f);
}

// A one-line text's ink in its font, from the pen's start on the baseline.
QRectF 墨框(const QString& 文字, const 報表字型& 字型) {
    static QHash<量測鍵, QRectF> 表;
    const 量測鍵 k{字型號(字型), 文字};
    const auto it = 表.constFind(k);
    if (it != 表.constEnd()) return *it;
    if (表.size() >= 量測上限) 表.clear();
    const QRectF r = QFontMetricsF(報表繪製字型(字型)).tightBoundingRect(文字);
    表.insert(k, r);
    return r;
}

bool 是單行文字(const 繪製項& 項) {
    return 項.類 == 繪製項::種類::文字 && !項.換行 && !項.直書 && !項.內容.isEmpty() &&
           項.佔位種類 == 繪製項::佔位::無 && !項.內容.contains(QLatin1Char('\n'));
}

// The smallest type a name or a caption is set in to fit its box: smaller
// prints whole but is no longer read on paper. A figure or a code (no
// ideograph, no blank between words) goes down to 5 points instead, since
// it is never cut or broken over two lines: a part of an amount is a wrong
// amount.
constexpr double 最小名稱字級 = 7;
constexpr double 最小數字字級 = 5;

bool 是名稱(const QString& 文字) {
    const QString t = 文字.trimmed();
    for (const QChar c : t)
        if (是全形字(c) || c.isSpace()) return true;
    return false;
}

bool 單行容得下(const QString& 文字, const 報表字型& 字型, int 寬) {
    return 文字.size() * 字型.大小 * 20.0 <= 寬 || 文字寬(文字, 字型) <= 寬;
}

// How far the ink of a text set on lines of a font reaches below the top
// of its first line's box, for 行數 lines: the ascent, the line spacing of
// each further line and what the text's lowest glyph takes below the
// baseline (a bracket's or a Q's tail), at least what a comma or an
// ideograph takes (0.15 em).
double 墨行高(const QString& 文字, const 報表字型& 字型, const 報表字型& 基線, int 行數 = 1) {
    const 字度量& m = 度量(基線);
    const double 降 = qMax(0.15 * 20.0 * 字型.大小, 墨框(文字, 字型).bottom());
    return m.升 + (行數 - 1) * 度量(字型).行距 + 降;
}

// A text too long for one line of its box at its layout's type prints on
// two lines where the box is high enough for two: in the largest half point
// from the layout's type down to 下限 at which both fit the box. False
// where none does, or where a size that still needs two lines is not
// reached before one line holds it (it is then set smaller on its line).
bool 分兩行(繪製項& 項, double 下限) {
    const int 寬 = 項.區域.width(), 高 = 項.區域.height();
    報表字型 f = 基線字型(項);
    if (單行容得下(項.內容, f, 寬)) return false;
    for (;; f.大小 = qMax(下限, f.大小 - 0.5)) {
        const QFontMetricsF fm(報表繪製字型(f));
        const QRectF r = fm.boundingRect(QRectF(0, 0, 寬, 1e7),
                                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, 項.內容);
        const int 行數 = qRound(r.height() / fm.lineSpacing());
        if (行數 <= 1) return false;
        if (行數 == 2 && r.width() <= 寬 + 0.5 && 墨行高(項.內容, f, f, 2) <= 高) break;
        if (f.大小 <= 下限) return false;
    }
    項.字型.大小 = f.大小;
    項.基線字級 = 0;
    項.換行 = true;
    return true;
}

// Fits a one-line text to its box's width. One that fits keeps its
// layout's type. A figure or a code is set in the largest type down to 5
// points that holds it whole on its line. A name or a caption goes onto
// two lines where its box holds two at 7 points or more; else it is set on
// its line in the largest type down to 7 points that holds it, and where
// even 7 points does not, it keeps 7 points and is cut after its last whole
// character that fits (never inside a glyph, never between the halves of a
// surrogate pair). A text set smaller stands on the baseline of its
// layout's type.
void 依寬容納(繪製項& 項) {
    const int 寬 = 項.區域.width();
    if (寬 <= 0) return;
    const 報表字型 原 = 基線字型(項);
    if (單行容得下(項.內容, 原, 寬)) {
        項.字型.大小 = 原.大小;
        項.基線字級 = 0;
        return;
    }
    const bool 名稱 = 是名稱(項.內容);
    if (名稱 && 分兩行(項, qMin(原.大小, 最小名稱字級))) return;
    const double 下限 = qMin(原.大小, 名稱 ? 最小名稱字級 : 最小數字字級);
    const double 字級 = 容納字級(項.內容, 原, 寬, 下限);
    項.字型.大小 = 字級;
    項.基線字級 = 字級 < 原.大小 ? 原.大小 : 0;
    if (!名稱 || 文字寬(項.內容, 項.字型) <= 寬) return;
    QString t = 項.內容;
    while (!t.isEmpty() && 文字寬(t, 項.字型) > 寬) {
        t.chop(t.size() >= 2 && t.back().isLowSurrogate() && t[t.size() - 2].isHighSurrogate() ? 2
                                                                                               : 1);
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
    }
    項.內容 = t;
}

}  // namespace

double 單行基線(const 繪製項& 項) {
    const 字度量& m = 度量(基線字型(項));
    const QRectF r(項.區域);
    switch (項.垂直) {
        case 垂直對齊::置中:
            return r.top() + (r.height() - m.高) / 2 + m.升;
        case 垂直對齊::靠下:
            return r.bottom() - m.高 + m.升;
        case 垂直對齊::靠上:
            break;
    }
    return r.top() + m.升;
}

QRectF 單行文字墨(const 繪製項& 項) {
    const QRectF r(項.區域);
    const double 寬 = 文字寬(項.內容, 項.字型);
    double x = r.left();
    if (項.對齊 == 水平對齊::置中) x += (r.width() - 寬) / 2;
    if (項.對齊 == 水平對齊::靠右) x = r.right() - 寬;
    return 墨框(項.內容, 項.字型).translated(x, 單行基線(項));
}

namespace {

// Vertical text (a label printed sideways) too long for its box takes the
// largest type down to 7 points at which its lines fit the box's height,
// and where even 7 points does not, it ends after its last whole character
// that fits.
void 容納直書文字(繪製項& 項) {
    const int 寬 = 項.區域.width(), 高 = 項.區域.height();
    if (寬 <= 0 || 高 <= 0) return;
    // Each line takes a line height along the box's height, the last only
    // as far as its glyphs' ink (an em about the line's middle).
    const auto 需高 = [&](const QString& t) {
        const double 字高 = 度量(項.字型).高, em = 20.0 * 項.字型.大小;
        const int 行數 = qMax(1, qRound(量測文字高度(t, 項.字型, 寬, 項.換行, true) / 字高));
        return (行數 - 1) * 字高 + (字高 + em) / 2;
    };
    if (需高(項.內容) <= 高) return;
    const double 原 = 項.字型.大小, 下限 = qMin(原, 最小名稱字級);
    while (項.字型.大小 > 下限 && 需高(項.內容) > 高) 項.字型.大小 = qMax(下限, 項.字型.大小 - 0.5);
    QString t = 項.內容;
    while (!t.isEmpty() && 需高(t) > 高)
        t.chop(t.size() >= 2 && t.back().isLowSurrogate() ? 2 : 1);
    項.內容 = t;
}

}  // namespace

void 容納單行文字(繪製項& 項) {
    if (項.內容.isEmpty() || 項.佔位種類 != 繪製項::佔位::無) return;
    if (項.直書) {
        if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) 容納直書文字(項);
        return;
    }
    if (項.內容.contains(QLatin1Char('\n'))) return;
    // Fonts are measured only where a GUI application holds them.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    if (項.區域.width() <= 0) return;
    // A wrapping text in a box one line high prints as one line: wrapped, all
    // but its first line would fall below the box. So does a figure or a
    // code in any box: it is never broken over lines.
    if (項.換行) {
        if (!只容一行(項) && 是名稱(項.內容)) return;
        項.換行 = false;
    }
    依寬容納(項);
    if (項.換行) return;  // set on two lines
    const int 需 = static_cast<int>(std::ceil(墨行高(項.內容, 項.字型, 基線字型(項))));
    const int 高 = 項.區域.height();
    if (高 <= 0 || 高 >= 需) return;
    QRect r = 項.區域;
    switch (項.垂直) {
        case 垂直對齊::靠上:
            r.setHeight(需);
            break;
        case 垂直對齊::置中:
            r.setTop(r.top() - (需 - 高) / 2);
            r.setHeight(需);
            break;
        case 垂直對齊::靠下:
            r.setTop(r.bottom() + 1 - 需);
            break;
    }
    項.區域 = r;
}

namespace {

// A text whose box moves or narrows keeps its ruled sides where the layout
// drew them: they go to an item of their own (after the text, as they were
// drawn), and the text's item keeps the text alone.
void 分出框線(QVector<繪製項>& 項目, qsizetype i) {
    if (!項目[i].框線邊) return;
    繪製項 框 = 項目[i];
    框.內容.clear();
    框.背景色 = 0;
    項目[i].框線邊 = 0;
    項目.push_back(框);
}

// A one-line text of a band as the passes weigh it: up and down, what a
// line of its type inks (an ideograph's top, a comma's tail), or lower
// where its own glyphs reach lower (a bracket's or a Q's tail); across,
// its box. Its glyphs' own ink across is measured only where a neighbour
// comes close.
struct 帶內文字 {
    qsizetype 項;
    QRectF 墨;
    std::optional<QRectF> 字墨;
};

QRectF 行墨(const 繪製項& 項) {
    const double 基 = 單行基線(項), em = 20.0 * 項.字型.大小;
    const QRectF r(項.區域);
    const double 降 = qMax(0.15 * em, 墨框(項.內容, 項.字型).bottom());
    return QRectF(QPointF(r.left(), 基 - 0.88 * em), QPointF(r.right(), 基 + 降));
}

// The one-line texts and the level rules of the items from 起 to 終.
void 收集(const QVector<繪製項>& 項目, qsizetype 起, qsizetype 終, QVector<帶內文字>& 文字,
          QVector<qsizetype>& 線) {
    for (qsizetype i = qMax<qsizetype>(0, 起); i < 終 && i < 項目.size(); ++i) {
        const 繪製項& 項 = 項目[i];
        if (是單行文字(項) && 項.區域.width() > 0)
            文字.push_back({i, 行墨(項), {}});
        else if (項.類 == 繪製項::種類::線 && 項.線段.y1() == 項.線段.y2())
            線 << i;
    }
}

// What the passes over one band's texts share: the items, and the ruled
// sides split off a text before its box first narrows or moves.
class 帶內整理 {
  public:
    explicit 帶內整理(QVector<繪製項>& 項目) : 項目_(項目) {}

    // Texts side by side on a row keep a quarter of their type apart: a
    // price and an amount that touch read as one number. The gap comes out
    // of the side a text is not aligned to (it shrinks to keep it), or, where
    // both are aligned to the shared edge, both step back half of it.
    void 分開鄰字(QVector<帶內文字>& 文字) {
        for (int 輪 = 0; 輪 < 3; ++輪) {
            bool 改了 = false;
            for (帶內文字& a : 文字)
                for (帶內文字& b : 文字)
                    if (&a != &b && 分開(a, b)) 改了 = true;
            if (!改了) break;
        }
    }

    // What a row keeps clear of, up and down: a level rule, or the edge of
    // another band's text that reaches past its band (the bottom of one
    // above, the top of one below), across 左 to 右 at y, with 清 of room.
    struct 界 {
        double 左, 右, y, 清;
    };
    QVector<界> 線界(const QVector<qsizetype>& 線) const {
        QVector<界> r;
        for (qsizetype li : 線) {
            const QLine& L = 項目_[li].線段;
            r.push_back({double(qMin(L.x1(), L.x2())), double(qMax(L.x1(), L.x2())), double(L.y1()),
                         線清(li)});
        }
        return r;
    }
    QVector<界> 字界(const QVector<帶內文字>& 文字, const QRect& 帶, bool 底) const {
        QVector<界> r;
        for (const 帶內文字& t : 文字) {
            if (底 ? t.墨.bottom() <= 帶.bottom() + 1 : t.墨.top() >= 帶.top()) continue;
            const 繪製項& x = 項目_[t.項];
            const double 寬 = 文字寬(x.內容, x.字型);
            double 左 = x.區域.left();
            if (x.對齊 == 水平對齊::置中) 左 += (x.區域.width() - 寬) / 2;
            if (x.對齊 == 水平對齊::靠右) 左 = x.區域.left() + x.區域.width() - 寬;
            r.push_back({左, 左 + 寬, 底 ? t.墨.bottom() : t.墨.top(), 8});
        }
        return r;
    }

    // Up and down, the texts of a row move together, so that they keep one
    // line: a row whose ink an edge of 界們 runs through steps up off one
    // below its middle (down off one above) as far as its band (帶) and the
    // other edges leave room.
    void 移開(QVector<帶內文字>& 文字, const QVector<界>& 界們, const QRect& 帶) {
        if (界們.isEmpty()) return;
        for (const auto& 列 : 分列(文字)) {
            double 上移 = 0, 下移 = 0, 上餘 = 1e9, 下餘 = 1e9;
            for (帶內文字* t : 列) {
                double 上限 = 帶.top(), 下限 = 帶.bottom() + 1;
                for (const 界& e : 界們) {
                    if (e.右 <= t->墨.left() || e.左 >= t->墨.right()) continue;
                    if (e.y >= t->墨.center().y()) {
                        if (e.y < t->墨.bottom() + e.清)
                            上移 = qMax(上移, t->墨.bottom() - (e.y - e.清));
                        else
                            下限 = qMin(下限, e.y - e.清);
                    } else {
                        if (e.y > t->墨.top() - e.清)
                            下移 = qMax(下移, (e.y + e.清) - t->墨.top());
                        else
                            上限 = qMax(上限, e.y + e.清);
                    }
                }
                上餘 = qMin(上餘, t->墨.top() - 上限);
                下餘 = qMin(下餘, 下限 - t->墨.bottom());
            }
            int 移 = 0;
            if (上移 > 0 && 下移 <= 0 && 上餘 >= 上移) 移 = -static_cast<int>(std::ceil(上移));
            if (下移 > 0 && 上移 <= 0 && 下餘 >= 下移) 移 = static_cast<int>(std::ceil(下移));
            if (移 == 0) continue;
            for (帶內文字* t : 列) {
                改框(*t);
                項目_[t->項].區域.translate(0, 移);
                重量(*t);
            }
        }
    }

    // A rule of 線 that still runs through a text's ink steps past it.
    void 線讓字(const QVector<帶內文字>& 文字, const QVector<qsizetype>& 線) {
        for (qsizetype li : 線)
            for (const 帶內文字& t : 文字) {
                QLine& L = 項目_[li].線段;
                if (qMax(L.x1(), L.x2()) <= t.墨.left() || qMin(L.x1(), L.x2()) >= t.墨.right())
                    continue;
                const double y = L.y1(), 清 = 線清(li);
                if (y <= t.墨.top() - 清 || y >= t.墨.bottom() + 清) continue;
                const int 新y = y >= t.墨.center().y()
                                    ? static_cast<int>(std::ceil(t.墨.bottom() + 清))
                                    : static_cast<int>(std::floor(t.墨.top() - 清));
                L.setLine(L.x1(), 新y, L.x2(), 新y);
            }
    }

  private:
    // The room a rule keeps from a text's ink: half its width and a little.
    double 線清(qsizetype li) const { return 項目_[li].線寬 / 2.0 + 8; }

    void 改框(帶內文字& t) {
        if (已分_.contains(t.項)) return;
        已分_.insert(t.項);
        分出框線(項目_, t.項);
    }
    void 重量(帶內文字& t) {
        t.墨 = 行墨(項目_[t.項]);
        t.字墨.reset();
    }
    const QRectF& 字墨(帶內文字& t) {
        if (!t.字墨) t.字墨 = 單行文字墨(項目_[t.項]);
        return *t.字墨;
    }

    // The texts by rows: aligned alike and level at the edge they are
    // aligned to.
    QVector<QVector<帶內文字*>> 分列(QVector<帶內文字>& 文字) const {
        const auto 齊邊 = [](const 繪製項& x) {
            const QRect& r = x.區域;
            return x.垂直 == 垂直對齊::靠上   ? r.top()
                   : x.垂直 == 垂直對齊::靠下 ? r.bottom()
                                              : (r.top() + r.bottom()) / 2;
        };
        QVector<QVector<帶內文字*>> 列們;
        for (帶內文字& t : 文字) {
            const 繪製項& x = 項目_[t.項];
            QVector<帶內文字*>* 同列 = nullptr;
            for (auto& 列 : 列們) {
                const 繪製項& 首 = 項目_[列[0]->項];
                if (首.垂直 == x.垂直 && qAbs(齊邊(首) - 齊邊(x)) <= 1) 同列 = &列;
            }
            if (同列)
                同列->push_back(&t);
            else
                列們.push_back({&t});
        }
        return 列們;
    }

    // One pass over a pair, 甲 left of 乙: true when a box narrowed.
    bool 分開(帶內文字& a, 帶內文字& b) {
        const 繪製項& 甲 = 項目_[a.項];
        const 繪製項& 乙 = 項目_[b.項];
        if (甲.區域.left() >= 乙.區域.left() || 甲.區域.right() > 乙.區域.right()) return false;
        const double 間 =
            5.0 * qMax(qMax(甲.字型.大小, 甲.基線字級), qMax(乙.字型.大小, 乙.基線字級));
        if (乙.區域.left() - 甲.區域.right() >= 間) return false;  // boxes well apart
        if (qMin(a.墨.bottom(), b.墨.bottom()) <= qMax(a.墨.top(), b.墨.top())) return false;
        const double 缺 = 間 - (字墨(b).left() - 字墨(a).right());
        if (缺 <= 0.5) return false;
        const bool 甲讓 = 甲.對齊 == 水平對齊::靠左, 乙讓 = 乙.對齊 == 水平對齊::靠右;
        double 甲份 = 缺 / 2, 乙份 = 缺 / 2;
        if (甲讓 != 乙讓) {
            甲份 = 甲讓 ? 缺 : 0;
            乙份 = 乙讓 ? 缺 : 0;
        }
        bool 改了 = false;
        if (甲份 > 0) {
            // Where the pen's advance ends on the right.
            const double 寬 = 文字寬(甲.內容, 甲.字型);
            double 右 = 甲.區域.left() + 寬;
            if (甲.對齊 == 水平對齊::靠右) 右 = 甲.區域.left() + 甲.區域.width();
            if (甲.對齊 == 水平對齊::置中) 右 = 甲.區域.center().x() + 寬 / 2;
            const int 新右 = static_cast<int>(std::floor(右 - 甲份));
            if (新右 < 甲.區域.left() + 甲.區域.width()) {
                改框(a);
                繪製項& 項 = 項目_[a.項];
                項.區域.setRight(qMax(項.區域.left(), 新右 - 1));
                依寬容納(項);
                重量(a);
                改了 = true;
            }
        }
        if (乙份 > 0) {
            const double 寬 = 文字寬(乙.內容, 乙.字型);
            double 左 = 乙.區域.left();
            if (乙.對齊 == 水平對齊::靠右) 左 = 乙.區域.left() + 乙.區域.width() - 寬;
            if (乙.對齊 == 水平對齊::置中) 左 = 乙.區域.center().x() - 寬 / 2;
            const int 新左 = static_cast<int>(std::ceil(左 + 乙份));
            if (新左 > 乙.區域.left()) {
                改框(b);
                繪製項& 項 = 項目_[b.項];
                項.區域.setLeft(qMin(項.區域.right(), 新左));
                依寬容納(項);
                重量(b);
                改了 = true;
            }
        }
        return 改了;
    }

    QVector<繪製項>& 項目_;
    QSet<qsizetype> 已分_;
};

}  // namespace

bool 分開帶內文字(QVector<繪製項>& 項目, qsizetype 起, const QRect& 帶, qsizetype 前起,
                  qsizetype 前終, const QRect& 前帶, bool 前垂出) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QVector<帶內文字> 文字, 前文字;
    QVector<qsizetype> 線, 前線;
    收集(項目, 起, 項目.size(), 文字, 線);
    // The band above counts where something of the one reaches the other: a
    // rule here, a text here above its band's top, one there below its
    // band's bottom.
    bool 上伸 = false;
    for (const 帶內文字& t : 文字) 上伸 = 上伸 || t.墨.top() < 帶.top();
    if (前起 >= 0 && (前垂出 || 上伸 || !線.isEmpty())) 收集(項目, 前起, 前終, 前文字, 前線);
    const auto 垂出 = [&] {
        for (const 帶內文字& t : 文字)
            if (t.墨.bottom() > 帶.bottom() + 1) return true;
        return false;
    };
    if (文字.isEmpty() && 前文字.isEmpty()) return false;
    if (文字.size() < 2 && 線.isEmpty() && 前文字.isEmpty()) return 垂出();
    // Each text splits off at most one item of its ruled sides: room for
    // them now, so that no item moves while the passes hold it.
    項目.reserve(項目.size() + 文字.size() + 前文字.size());
    帶內整理 整理(項目);
    整理.分開鄰字(文字);
    // The band above's rows first, against this band's rules and texts (a
    // box of theirs grown downwards reaches them; it steps back up into its
    // own band); then this band's rows against its own rules, those of the
    // band above and its texts.
    if (前文字.isEmpty()) {
        整理.移開(文字, 整理.線界(線), 帶);
        整理.線讓字(文字, 線);
        return 垂出();
    }
    整理.移開(前文字, 整理.線界(線 + 前線) + 整理.字界(文字, 帶, false), 前帶);
    整理.移開(文字, 整理.線界(線 + 前線) + 整理.字界(前文字, 前帶, true), 帶);
    整理.線讓字(文字 + 前文字, 線 + 前線);
    return 垂出();
}

void 繪製報表頁(QPainter& p, const 報表頁& 頁, const 報表文件& 文件, double 每緹裝置單位,
                QPointF 原點) {
    p.save();
    p.translate(原點);
    p.scale(每緹裝置單位, 每緹裝置單位);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    畫筆狀態 狀態;
    for (const 繪製項& 項 : 頁.項目) {
        const bool 裁切 = !項.裁切.isNull();
        if (裁切) {
            p.save();
            p.setClipRect(QRectF(項.裁切), Qt::IntersectClip);
        }
        switch (項.類) {
            case 繪製項::種類::文字:
                繪製文字項(p, 項, 文件, 狀態);
                break;
            case 繪製項::種類::線: {
                QPen 筆(色(項.線色), qMax(1, 項.線寬), 筆型(項.線樣式));
                筆.setCapStyle(Qt::FlatCap);
                p.setPen(筆);
                p.drawLine(項.線段);
                狀態.忘記筆();
                break;
            }
            case 繪製項::種類::方框: {
                const QRectF r(項.區域);
                if (項.線寬 > 0 && 有色(項.線色)) {
                    QPen 筆(色(項.線色), 項.線寬, 筆型(項.線樣式));
                    p.setPen(筆);
                } else {
                    p.setPen(Qt::NoPen);
                }
                p.setBrush(有色(項.填滿色) ? QBrush(色(項.填滿色)) : QBrush(Qt::NoBrush));
                if (項.形狀 == 方框形狀::橢圓)
                    p.drawEllipse(r);
                else if (項.形狀 == 方框形狀::圓角矩形)
                    p.drawRoundedRect(r, 項.圓角, 項.圓角);
                else
                    p.drawRect(r);
                p.setBrush(Qt::NoBrush);
                狀態.忘記筆();
                break;
            }
            case 繪製項::種類::圖片:
                繪製圖片項(p, 項, 文件);
                狀態.忘記筆();
                break;
        }
        if (裁切) {
            p.restore();  // also undoes the font and pen the item set
            狀態.忘記全部();
        }
    }
    p.restore();
}
