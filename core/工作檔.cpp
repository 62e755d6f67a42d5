#include "core/工作檔.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"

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

bool 複製為工作檔(const QString& 來源, const QString& 工作檔) {
    if (!QFile::copy(來源, 工作檔)) return false;
    const mode_t 遮罩 = ::umask(0);
    ::umask(遮罩);
    if (::chmod(QFile::encodeName(工作檔).constData(), 0666 & ~遮罩) != 0) {
        QFile::remove(工作檔);
        return false;
    }
    return true;
}

std::optional<QByteArray> 工作檔圖片(bool 有圖, const QString& 工作檔) {
    if (!有圖 || 工作檔.isEmpty()) return std::nullopt;
    QFile f(工作檔);
    if (!f.exists() || f.size() <= 0) return std::nullopt;
    const qint64 長度 = f.size();
    QByteArray b;
    if (f.open(QIODevice::ReadOnly)) b = f.readAll();
    if (b.size() != 長度)
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("無法讀取圖檔: ") + 工作檔);
    return b;
}
