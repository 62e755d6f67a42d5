#pragma once
// The page model: what one printed page holds, as a list of positioned draw
// items in twips from the paper's top left corner. The engine produces pages,
// the painter draws them (PDF, printer, preview), and tests read them.

#include <QByteArray>
#include <QDataStream>
#include <QLine>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

#include "platform/reporting/報表控制項.h"
#include "platform/reporting/頁面設定.h"

struct 繪製項 {
    enum class 種類 : quint8 { 文字, 線, 方框, 圖片 };
    // A text whose final value is known only when the whole report is laid out.
    enum class 佔位 : quint8 { 無, 總頁數, 群組總頁數 };

    種類 類 = 種類::文字;
    QString 名稱;  // the control's name
    QRect 區域;    // twips on the page
    QLine 線段;    // for 線

    // Text
    QString 內容;
    報表字型 字型;
    quint32 前景色 = 0xff000000;
    quint32 背景色 = 0;  // ARGB; alpha 0 = none
    水平對齊 對齊 = 水平對齊::靠左;
    垂直對齊 垂直 = 垂直對齊::靠上;
    bool 換行 = true;
    bool 直書 = false;
    // A one-line text set in smaller type than its layout gave it: the
    // layout's size, whose baseline in the box it keeps so that it stands on
    // its row's line (0: its own size's baseline).
    double 基線字級 = 0;
    佔位 佔位種類 = 佔位::無;
    qint32 佔位鍵 = 0;  // group instance for 群組總頁數
    QString 佔位格式;   // output format applied to the resolved number

    // Borders and lines
    quint8 框線邊 = 0;  // bits: 1 left, 2 top, 4 right, 8 bottom
    qint32 線寬 = 15;
    quint32 線色 = 0xff000000;
    線型 線樣式 = 線型::實線;
    方框形狀 形狀 = 方框形狀::矩形;
    qint32 圓角 = 0;
    quint32 填滿色 = 0;

    // Pictures: the key of the picture in the document's picture table.
    QByteArray 圖片鍵;
    圖片尺寸 尺寸 = 圖片尺寸::縮放;

    // Boxes and pictures that reach below their band's printed height keep their
    // whole 區域 and are cut at this rectangle (null: drawn whole).
    QRect 裁切;
};

class 報表頁 {
  public:
    int 頁碼 = 0;  // 1-based within the report
    頁面設定 設定;
    QVector<繪製項> 項目;

    // Items drawn by the control of that name, in drawing order.
    QVector<const 繪製項*> 尋找(const QString& 名稱) const;
    // The text of the first item of that name ("" when there is none); placeholders
    // stay unresolved here (see 報表文件::文字).
    QString 文字(const QString& 名稱) const;
    bool 含有(const QString& 名稱) const { return !尋找(名稱).isEmpty(); }
    QStringList 全部文字() const;
};

QDataStream& operator<<(QDataStream& 串流, const 繪製項& 項);
QDataStream& operator>>(QDataStream& 串流, 繪製項& 項);
QDataStream& operator<<(QDataStream& 串流, const 報表頁& 頁);
QDataStream& operator>>(QDataStream& 串流, 報表頁& 頁);
