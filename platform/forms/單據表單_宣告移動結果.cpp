// A declared move's result from the slip found in its direction.

#include "platform/forms/單據表單.h"

int 移動結果(const QString& 目標, const QString& 方向, QString* 單號, bool 首末無則留) {
    if (目標.isEmpty())
        return 首末無則留 && (方向 == QStringLiteral("第一筆") || 方向 == QStringLiteral("最末筆")) ? 0 : 1;
    *單號 = 目標;
    return 0;
}
