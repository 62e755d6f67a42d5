#pragma once
// The text export of a master table: every row, every column in table order,
// in Big5 (code page 950) without a byte-order mark.
//
// Line format: values trimmed of leading and trailing blanks, "," between
// them, CR LF after every line (the last too). A null is ";" in place of the
// value and of its comma. A value holding ",", ";", '"', CR or LF is written
// in double quotes with its quotes doubled, so that no field shifts. A binary
// value (the product photo) is written empty; a real number as
// 資料庫::數字文字 writes it. A character Big5 lacks is written "?" and its
// row is reported. An empty table gives a file of 0 bytes.
//
// The file is written through QSaveFile: on any failure the file that was
// there before is left as it was.

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace 維護 {

// The four exports the export form offers, in the order of its options.
struct 匯出項目 {
    QString 標題;      // the option caption
    QString 資料表;    // the table exported
    QString 對話框標題;
    QString 建議檔名;
};
const QList<匯出項目>& 匯出項目清單();

// A row with characters written as "?": its line number in the file
// (1-based) and its first column's value.
struct 替換列 {
    int 行號 = 0;
    QString 鍵值;
};

struct 匯出結果 {
    bool 成功 = false;
    QString 錯誤;  // the message under "匯出資料錯誤" when not 成功
    int 列數 = 0;
    QList<替換列> 含替換字元;
    // "資料匯出至檔案完畢!", and the rows holding "?" when there are any.
    QString 完畢訊息() const;
};

// One value as the export writes it (without the separator); a null gives ";".
QString 匯出欄值(const QVariant& 值);

// Writes the table into the file at 路徑 (replacing it when all went well).
匯出結果 匯出資料(const QString& 連線字串, const QString& 資料表, const QString& 路徑);

}  // namespace 維護
