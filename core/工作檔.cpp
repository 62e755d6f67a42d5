#include "core/工作檔.h"

#include <QDir>

#include "core/通用工具.h"

QString 工作站工作檔路徑(const QString& 程式資料夾, const QString& 名稱) {
    const QString 資料夾 = 程式資料夾.isEmpty() ? QDir::tempPath() : 程式資料夾;
    QString 電腦;
    for (QChar c : 取得電腦名稱())
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) 電腦 += c;
    return QDir(資料夾).filePath(名稱 + QLatin1Char('_') + 電腦 + QStringLiteral(".tmp"));
}
