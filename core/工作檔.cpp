#include "core/工作檔.h"

#include <QDir>

#include "core/通用工具.h"

QString 檔名用文字(const QString& 名稱) {
    QString r;
    for (QChar c : 名稱)
        if (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) r += c;
    return r;
}

QString 工作站工作檔路徑(const QString& 程式資料夾, const QString& 名稱) {
    const QString 資料夾 = 程式資料夾.isEmpty() ? QDir::tempPath() : 程式資料夾;
    return QDir(資料夾).filePath(名稱 + QLatin1Char('_') + 檔名用文字(取得電腦名稱()) +
                                 QLatin1Char('_') + 檔名用文字(取得使用者名稱()) +
                                 QStringLiteral(".tmp"));
}
