/*
 * Reduces a record to one text, so that a screen's copy and the row stored now can be compared as
 * plain strings. 比對影像 on a connection reads the row through that connection, so the caller's own
 * transaction covers both the check and the write that follows. The column order is part of the
 * text, so both images need the same 欄位 list.
 */
#include "platform/records/記錄影像.h"

QString 記錄影像(const 記錄& r, const QStringList& 欄位) {
    // Each column as name, presence and value, every part length-prefixed, so
    // that no value can pass for another's boundary.
    const QStringList 欄 = 欄位.isEmpty() ? r.keys() : 欄位;
    QString s;
    for (const QString& c : 欄) {
        const auto it = r.constFind(c);
        QString v;
        if (it == r.constEnd())
            v = QStringLiteral("-");
        else if (it->typeId() == QMetaType::QByteArray)
            v = QStringLiteral("b") + QString::fromLatin1(it->toByteArray().toHex());
        else if (it->isNull())
            v = QStringLiteral("n");
        else
            v = QStringLiteral("=") + it->toString();
        // The mark in front of the value counts in its length: column "A" holding "xy" gives
        // "1:A3:=xy", and a missing column gives "1:A1:-".
        s += QString::number(c.size()) + QLatin1Char(':') + c + QString::number(v.size()) +
             QLatin1Char(':') + v;
    }
    return s;
}

namespace 記錄程序 {

影像比對 比對影像(const std::optional<記錄>& 現存, const QStringList& 欄位,
                  const QString& 顯示影像) {
    if (!現存) return 影像比對::已刪除;
    if (顯示影像.isEmpty() || 記錄影像(*現存, 欄位) != 顯示影像) return 影像比對::已異動;
    return 影像比對::相符;
}

影像比對 比對影像(資料庫連線& cn, const 資料表定義& d, const QString& 鍵, const QString& 顯示影像) {
    return 比對影像(讀取(cn, d, 鍵), d.欄位, 顯示影像);
}

QString 影像(const QString& 連線字串, const 資料表定義& d, const QString& 鍵) {
    const auto r = 讀取(連線字串, d, 鍵);
    return r ? 記錄影像(*r, d.欄位) : QString();
}

QString 已被異動訊息() { return QStringLiteral("此筆資料已被其他使用者異動, 請先還原再修改!"); }

QString 清單已被異動訊息() { return QStringLiteral("資料已被其他使用者異動, 請取消後重新開啟!"); }

QString 擁有者不存在訊息(const QString& 代號) {
    return QStringLiteral("「%1」已不存在(可能已被其他使用者刪除), 無法儲存!").arg(代號.trimmed());
}

}  // namespace 記錄程序
