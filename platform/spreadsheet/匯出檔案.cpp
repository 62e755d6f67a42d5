/*
 * Picks the folder for a proposed export file and words the errors of a target that cannot be
 * written; the paths in them are absolute and shown with native separators.
 */
#include "platform/spreadsheet/匯出檔案.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace 匯出檔案 {

namespace {
QString 顯示(const QString& 路徑) { return QDir::toNativeSeparators(路徑); }
}  // namespace

QString 預設資料夾() {
    const QString 文件 = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!文件.isEmpty() && QFileInfo(文件).isDir()) return 文件;
    const QString 家 = QDir::homePath();
    // The temporary folder is the last resort, when the home path is no folder either.
    return QFileInfo(家).isDir() ? 家 : QDir::tempPath();
}

QString 預設路徑(const QString& 檔名) { return QDir(預設資料夾()).filePath(檔名); }

QString 資料夾錯誤(const QString& 路徑) {
    const QFileInfo 目標(路徑);
    if (!QFileInfo(目標.absolutePath()).isDir())
        return QStringLiteral("資料夾不存在：%1").arg(顯示(目標.absolutePath()));
    if (目標.isDir()) return QStringLiteral("路徑是資料夾：%1").arg(顯示(目標.absoluteFilePath()));
    return {};
}

QString 寫入錯誤(const QString& 路徑, const QString& 原因) {
    QString 文字 = QStringLiteral("無法寫入檔案：%1").arg(顯示(QFileInfo(路徑).absoluteFilePath()));
    // A blank reason adds no second line.
    if (!原因.trimmed().isEmpty()) 文字 += u'\n' + 原因.trimmed();
    return 文字;
}

}  // namespace 匯出檔案
