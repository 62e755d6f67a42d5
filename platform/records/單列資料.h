#pragma once
// Settings tables of one row (設定, 備註預設值, 公司基本資料, ...): the row
// read, or nothing when the table is empty, and the row saved in one
// transaction, either replacing every row by one, or updating the row in
// place (its other columns kept) and adding it when the table is empty.
// No widgets; the procedures throw 資料庫錯誤 (rolled back).

#include <QString>
#include <QStringList>
#include <optional>

#include "platform/records/記錄定義.h"

class 資料庫連線;

struct 單列定義 {
    QString 表 = {};
    QStringList 欄位 = {};
    // Columns of bytes (a picture): read as QByteArray, a null or empty value stored as Null.
    QStringList 位元組欄 = {};
    // Texts stored and read as they are; every other text is trimmed.
    QStringList 不修剪 = {};
    // true: every row deleted and one inserted; false: every row updated, one
    // inserted when there is none.
    bool 取代 = true;
};

// The first row; null texts read as empty texts, a null byte column as an
// invalid value. Nothing when the table is empty.
std::optional<記錄> 讀取單列(const QString& 連線字串, const 單列定義& 定義);
std::optional<記錄> 讀取單列(資料庫連線& cn, const 單列定義& 定義);
// Saves the row in one transaction.
void 儲存單列(const QString& 連線字串, const 單列定義& 定義, const 記錄& 資料);
