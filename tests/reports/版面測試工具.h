#pragma once
// What the layout tests share: a GUI application for the text metrics the
// layouts measure with, the texts of the controls of one name, and the
// page checks (support/頁面檢查.h).

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QStringList>

#include "platform/reporting/報表文件.h"
#include "platform/reporting/報表繪製.h"
#include "support/頁面檢查.h"

inline void 確保圖形程式() {
    static int argc = 1;
    static char 名[] = "tests";
    static char* argv[] = {名, nullptr};
    if (!QGuiApplication::instance()) new QGuiApplication(argc, argv);
}

// The texts of the controls named 名稱, page after page (頁 < 0), or on the
// one page 頁.
inline QStringList 名為(const 報表文件& d, const QString& 名稱, int 頁 = -1) {
    QStringList r;
    for (int i = 0; i < d.頁數(); ++i)
        if (頁 < 0 || 頁 == i)
            for (const 繪製項* x : d.頁(i).尋找(名稱)) r << d.解析文字(*x);
    return r;
}

// The texts of the document that would print cut: a one-line value wider
// than its box, or a box shorter than its lines' ink (字行高 below the top of
// the last line; a wrapping text as it wraps); each as "page:name 'text'".
// Empty when every text prints whole.
inline QStringList 裁切文字(const 報表文件& d) {
    QStringList r;
    for (int i = 0; i < d.頁數(); ++i)
        for (const 繪製項& 項 : d.頁(i).項目) {
            if (項.類 != 繪製項::種類::文字 || 項.直書) continue;
            const QString t = d.解析文字(項);
            if (t.isEmpty()) continue;
            const QFontMetricsF fm(報表繪製字型(項.字型));
            const QRectF 塊 = fm.boundingRect(QRectF(0, 0, qMax(1, 項.區域.width()), 1e7),
                                              Qt::AlignLeft | Qt::AlignTop |
                                                  (項.換行 ? Qt::TextWordWrap : 0),
                                              t);
            const int 行數 = qMax(1, qRound(塊.height() / fm.lineSpacing()));
            const double 高 = (行數 - 1) * fm.lineSpacing() + 字行高(項.字型);
            if (項.區域.height() + 0.5 < 高 || 塊.width() > 項.區域.width() + 0.5)
                r << QStringLiteral("%1:%2 '%3'").arg(i + 1).arg(項.名稱, t);
        }
    return r;
}
