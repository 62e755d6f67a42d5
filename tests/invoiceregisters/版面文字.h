#pragma once
// The texts a control prints, page after page, in a layout's page model.

#include <QStringList>

#include "platform/reporting/報表頁.h"

inline QStringList 文字們(報表文件& d, const QString& 名) {
    QStringList r;
    for (int i = 0; i < d.頁數(); ++i)
        for (const auto* x : d.頁(i).尋找(名)) r << x->內容;
    return r;
}
