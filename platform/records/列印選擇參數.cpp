/*
 * Maps the chosen option to two parameter texts; negatives leave first, so an option set to -1
 * never matches.
 */
#include "platform/records/列印選擇參數.h"

std::pair<QString, QString> 列印選擇參數(int 選擇, const QString& 單筆, const QString& 起,
                                         const QString& 迄, const 列印選擇選項& 選項) {
    if (選擇 < 0) return {};
    if (選擇 == 選項.單筆) return {QStringLiteral("-8"), 單筆};
    if (選擇 == 選項.全部) return {QStringLiteral("-9"), QString()};
    if (選擇 == 選項.範圍) return {起.trimmed(), 迄.trimmed()};
    return {};
}
