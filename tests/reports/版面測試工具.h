#pragma once
// What the layout tests share: a GUI application for the text metrics the
// layouts measure with, and the texts of the controls of one name.

#include <QGuiApplication>
#include <QStringList>

#include "platform/reporting/報表文件.h"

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
