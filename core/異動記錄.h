#pragma once
// The change logs of the slips (記錄_銷貨, 記錄_進貨, 記錄_報價, 記錄_收款,
// 記錄_付款): one row per save with the user (人員) and the time (時間, the
// ROC date, "-" and hh:mm:ss). The posting subsystems append them; the
// change-log viewer reads them here.

#include <QString>
#include <QVector>
#include <optional>

namespace 異動記錄 {

struct 記錄表 {
    QString 表格;    // the log table
    QString 單號欄;  // its column holding the slip number
};

// The log table of a slip kind (銷貨, 進貨, 報價, 收款, 付款); nothing for
// any other kind.
std::optional<記錄表> 依種類(const QString& 單據種類);

struct 記錄列 {
    QString 人員;
    QString 時間;
};

// The log rows of one slip, oldest first (by 時間, then 序), each value
// trimmed. Throws 資料庫錯誤 (其他) for an unknown kind, and for the
// database's errors.
QVector<記錄列> 讀取(const QString& 連線字串, const QString& 單據種類, const QString& 單據號碼);

}  // namespace 異動記錄
