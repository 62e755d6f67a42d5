#pragma once
// A new database: the encrypted file with every table of the data model and
// the rows a new database starts with — the administrator "admin" with every
// module right, the administrator's fixed detail-rights strings and the
// initial administrator password (hashed), the company record from the
// installation settings' [Company] section, and the default row of each
// one-row settings table.

#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

struct 安裝設定;
class 資料庫連線;

namespace 新資料庫 {

// Creates the database file; it must not exist. The file is built under a
// temporary name and renamed into place only when complete, so a failed
// creation leaves nothing behind. Throws 資料庫錯誤.
void 建立(const QString& 檔案, const QString& 密碼, const 安裝設定& 設定);

// The start-up's creation: makes the database when the file is missing or
// empty (zero bytes, so no database at all: it is replaced). Answers false,
// changing nothing, when a database stands there (another workstation may
// have created it a moment ago). Throws 資料庫錯誤.
bool 建立或取代空檔(const QString& 檔案, const QString& 密碼, const 安裝設定& 設定);

// Writes the start rows into an empty database of the current version
// (part of 建立; exposed for tests of the rows themselves).
void 寫入初始資料(const QString& 連線字串, const 安裝設定& 設定);

// The company record a database starts with, when 公司基本資料 has no row:
// name (also the billing name), address, telephone, fax, uniform business
// number and the statements' note from the settings, trimmed. Answers whether
// it wrote the row. On the caller's connection and transaction.
bool 寫入公司預設(資料庫連線& cn, const 安裝設定& 設定);

// The footnote of the first delivery-note copy that a database starts with.
QString 送貨附註預設();

// The default row of a one-row settings table: column and text.
struct 預設列 {
    QString 表;
    QList<QPair<QString, QString>> 欄值;
};
// The rows 寫入初始資料 writes, each into its table where the data model has
// it: 送貨附註說明, 系統設定, 請款單設定, 設定, 送貨單選項設定, 發薪日期設定.
const QVector<預設列>& 單列設定預設();

}  // namespace 新資料庫
