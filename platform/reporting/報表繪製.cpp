#include "platform/reporting/報表繪製.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainterPath>
#include <QPair>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <functional>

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
        const int 旗標 = 對齊旗標(項.對齊, 項.垂直) | (項.換行 ? Qt::TextWordWrap : 0);
        // Text that runs out of its box is cut at the box; text that fits is drawn
        // without a clip (cheaper, and a smaller PDF).
        // A line of n characters is at most n em wide and about 1.5 em high, so most
        // fields are known to fit without laying the text out twice.
        const double em = 字.pixelSize();
        const bool 必定容納 = !文字.contains(QLatin1Char('\n')) && 文字.size() * em <= r.width() &&
                              em * 1.5 <= r.height();
        const bool 需裁切 = 項.直書 || (!必定容納 && !r.contains(p.boundingRect(r, 旗標, 文字)));
        if (需裁切) {
            p.save();
            p.setClipRect(r, Qt::IntersectClip);
        }
        if (項.直書)
            繪製直書(p, r, 文字, 字, 項.對齊, 項.垂直, 項.換行);
        else
            p.drawText(r, 旗標, 文字);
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

void 容納單行文字(繪製項& 項) {
    if (項.換行 || 項.直書 || 項.內容.isEmpty() || 項.佔位種類 != 繪製項::佔位::無) return;
    // Fonts are measured only where a GUI application holds them.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const int 寬 = 項.區域.width();
    if (寬 <= 0 || 項.內容.contains(QLatin1Char('\n'))) return;
    // A line of n characters is at most n em wide: most values are known to
    // fit without measuring them.
    if (項.內容.size() * 項.字型.大小 * 20.0 > 寬) {
        if (文字寬(項.內容, 項.字型) > 寬) 項.字型.大小 = 容納字級(項.內容, 項.字型, 寬, 5);
    }
    const int 需 = static_cast<int>(std::ceil(字行高(項.字型)));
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
