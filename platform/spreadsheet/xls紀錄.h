#pragma once
// What an .xls stores that neither FreeXL nor the converter gives as stored:
// the sheet list with each sheet's kind and visibility (its BOUNDSHEET
// records), and the results Excel saved with its formulas and its TRUE/FALSE
// and error cells. FreeXL gives nothing for a formula cell, and the converter
// recalculates formulas (differently at times) and turns TRUE/FALSE into 1/0;
// the stored values are the ones the user saw in Excel. Read from the
// workbook stream of the compound file directly, every offset checked: a
// file this reader cannot walk to its end is given to no other reader.

#include <QHash>
#include <QString>
#include <QVector>

#include "platform/spreadsheet/Excel讀取.h"

struct xls儲存值 {
    enum class 種類 : quint8 { 數字, 文字, 布林, 錯誤, 空白 };
    int 列 = 0;  // 1-based
    int 欄 = 0;
    種類 型 = 種類::空白;
    double 數 = 0;  // 數字; 布林 as 0 or 1
    QString 文;     // 文字; 錯誤 as Excel shows it ("#REF!"); 經過時間: the cell's format
    int 格式號 = 0;  // 儲存格: a number's number format (xls活頁簿紀錄::格式碼, else built in)
};

struct xls工作表紀錄 {
    QString 名稱;
    Excel工作表種類 種類 = Excel工作表種類::工作表;
    bool 隱藏 = false;
    QVector<xls儲存值> 儲存值;  // formula results and TRUE/FALSE/error cells, in file order
    // The numbers under an elapsed-time format ([h]:mm:ss): FreeXL shows
    // them as a time of day and drops their whole days. 文 holds the format.
    QVector<xls儲存值> 經過時間;
    // With 有空字串 (FreeXL cannot read such a file): every number and text
    // cell as stored, in file order, for reading the file without FreeXL.
    QVector<xls儲存值> 儲存格;
    // Every cell of a worksheet that holds a value (a number, a text that is
    // not empty, TRUE/FALSE, an error, a formula with a result), as
    // 列 << 8 | 欄 counted from 0, in file order: what any reader of the file
    // must give.
    QVector<quint32> 有值格;
};

struct xls活頁簿紀錄 {
    // false: not a BIFF5/BIFF8 workbook this reader can walk to its end. Such
    // a file goes to no other reader: a library reading its fields unchecked
    // may crash on it, or hand out what is not in it.
    bool 成功 = false;
    // Among those: a record shorter than its fields, running past the
    // stream's end or naming what is not there (a shared string, a cell
    // format, a cell outside the sheet), or records out of their order.
    bool 損壞 = false;
    bool 無活頁簿 = false;          // a compound file without a workbook stream
    bool 加密 = false;              // protected by a password: nothing readable without it
    bool biff8 = true;              // Excel 97 and later; false: Excel 5 and 95
    bool 有空字串 = false;          // a shared string "" (which FreeXL cannot read)
    bool 日期1904 = false;          // DATEMODE: days counted from 1904
    QHash<int, QString> 格式碼;     // the workbook's own number formats by number
    QVector<xls工作表紀錄> 工作表;  // in the order of the workbook
};

xls活頁簿紀錄 讀取xls紀錄(const QString& 路徑);

// Whether a number format counts elapsed time: an [h], [m] or [s] field.
bool 是經過時間格式(const QString& 格式碼);

// The cells with a value 紀錄 walked that 讀到 (what another reader made of
// the same file, its sheets in the order 紀錄 lists them) neither gives nor
// lists as unreadable: how many, and where the first is.
struct xls遺漏儲存格 {
    qint64 數 = 0;
    QString 首格;  // 工作表「價目」儲存格 B3
};
xls遺漏儲存格 比對xls儲存格(const xls活頁簿紀錄& 紀錄, const Excel讀取結果& 讀到);
// The same from the workbook stream itself (without its compound file).
xls活頁簿紀錄 解析xls串流(const QByteArray& 串流);
