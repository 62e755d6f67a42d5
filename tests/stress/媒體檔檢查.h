#pragma once
// The bank transfer file the stress run's stations write is whole whatever
// kill met its export: records of 75 bytes, each closed by CR LF, none cut
// short (the export writes a temporary file and renames it over the old
// one). A file that is not there is no violation. 轉帳記錄 reads back what
// its records pay, for the stations to hold against the pay slips.
//
//   違反 << 媒體檔檢查::檢查(資料夾 + "/MEDIA8.DAT");

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace 媒體檔檢查 {

constexpr int 記錄長 = 75 + 2;

inline QStringList 檢查(const QString& 路徑) {
    QFile f(路徑);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    bool 整 = !b.isEmpty() && b.size() % 記錄長 == 0;
    for (qsizetype i = 記錄長 - 2; 整 && i < b.size(); i += 記錄長)
        整 = b[i] == '\r' && b[i + 1] == '\n';
    if (整) return {};
    return {QStringLiteral("%1: %2 bytes, not whole records of %3 bytes with CR LF")
                .arg(QFileInfo(路徑).fileName())
                .arg(b.size())
                .arg(記錄長)};
}

// The records of the file as "date account amount": the pay date (8 digits,
// as the record holds it), the account and the net pay as the bank reads
// them, sorted; empty when the file is not there or not whole.
inline QStringList 轉帳記錄(const QString& 路徑) {
    QFile f(路徑);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    QStringList r;
    if (b.size() % 記錄長 != 0) return r;
    for (qsizetype i = 0; i < b.size(); i += 記錄長)
        r << QStringLiteral("%1 %2 %3")
                 .arg(QString::fromLatin1(b.mid(i + 58, 8)),
                      QString::fromLatin1(b.mid(i + 14, 11)).trimmed())
                 .arg(b.mid(i + 36, 13).toLongLong());
    r.sort();
    return r;
}

}  // namespace 媒體檔檢查
