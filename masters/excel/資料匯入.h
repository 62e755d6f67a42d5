#pragma once
// Appending master records (vendors, customers, sales staff, products) read
// from the first worksheet of a workbook, one record a row in a fixed column
// order; row 1 holds the headings and is never read.
//
// A run has two halves. The row rules read the whole sheet first, with no
// database: a row without its name (or, for the staff, its code) is skipped,
// dates and numbers are cleaned. Then one IMMEDIATE transaction reads the
// stored codes, forms the missing ones, skips the taken ones and appends the
// accepted rows; a write that fails rolls the whole file back and names the
// row. Every row skipped and every value changed or not read is listed with
// its row, column, what the cell showed, what was stored and why; a value
// outside its field's range (a closing day past 31, a number wider than its
// field) refuses its row.

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Excel讀取工作表;

namespace 資料匯入 {

enum class 匯入種類 { 廠商, 客戶, 業務, 產品 };

// How a column's cell becomes the value written.
enum class 欄規則 : quint8 {
    文字,      // as read
    修剪,      // as read, written trimmed
    稅率,      // empty: 5, else the leading number (a cell shown as 5% gives 5)
    結帳日,    // empty: "31"
    建檔日期,  // 6 characters get a leading "0"; invalid: today
    人事日期,  // 6 characters get a leading "0"; invalid: empty
    數字,      // the number, plain (empty 0; "1,200" 1200; not a number: its leading number)
    業務員,    // a salesperson's name, turned into code and stored name
};

struct 匯入欄 {
    QString 欄位;  // the field it fills (業務員: 業務員名稱, with 業務員代號 beside it)
    int 截取 = 0;  // characters kept; 0: not cut
    欄規則 規則 = 欄規則::文字;
};

struct 匯入定義 {
    QString 表 = {}, 鍵欄 = {};
    QString 名稱欄 = {};      // empty name: the row is skipped (none for the staff)
    QString 簡稱欄 = {};      // empty: the first 4 characters of the name
    bool 產生代號 = true;     // an empty code is formed; else the row is skipped
    bool 取第一行 = true;     // texts kept to their first line
    QVector<匯入欄> 欄 = {};  // column A onwards
    QVector<QPair<QString, QVariant>> 固定值 = {};  // fields set without a column
};
const 匯入定義& 定義(匯入種類 種類);

// A row skipped, or a value changed, and why.
struct 清單項目 {
    int 列 = 0;
    QString 欄 = {};  // column letter
    QString 值 = {};  // what the cell held, as it shows it
    QString 原因 = {};
    bool 略過 = true;   // false: the row was written with the value changed
    QString 存入 = {};  // what was stored in its place (略過 false)
};

// The number a cell's text holds as a whole: thousands separators in their
// places are read ("1,200" is 1200). 完整 false when the text is no number
// as a whole: the value is then the number it begins with, or 0.
double 數字值(const QString& 文字, bool* 完整);
// A number's text as clerks type it: full-width digits, sign, separator,
// point and percent read as their ASCII forms, blanks around it (the
// full-width U+3000 included) removed. Only number columns are read so; a
// text keeps its full-width blanks.
QString 數字文字(const QString& 文字);

// The user's limit: only customers of his own salesperson.
struct 匯入環境 {
    QString 連線字串;
    QString 今日;  // 7-digit ROC date
    bool 限本人 = false;
    QString 本人業務員代號;
};

struct 匯入結果 {
    bool 成功 = false;
    QString 錯誤;  // shown under "資料匯入錯誤"
    int 筆數 = 0;
    QVector<清單項目> 清單;
    QString 提醒;  // the reader's
    QString 工作表;  // the sheet read
    // The sheets before it that were passed over: not worksheets (chart,
    // dialog or macro sheets) or hidden.
    QStringList 略過工作表;
};

// The warning of an import that wrote no row, naming the sheet it read (and
// those it passed over): a sheet read as empty is never a success.
QString 未匯入說明(const 匯入結果& r);

// A cell as text: empty "", a number plain (0006 -> 6, 8.5), a date cell the
// ROC date of its day in a date column and y/m/d elsewhere, text as is.
QString 儲存格文字(const Excel讀取工作表& 表, int 列, int 欄, bool 日期欄);

// A row accepted by the rules: its field values in the order of 欄位名稱().
struct 待寫列 {
    int 列 = 0;
    QString 代號;  // empty: to be formed
    QVector<QVariant> 值;
    QString 業務員名稱;  // customers: the name as read, looked up at the write
};
struct 整理結果 {
    QVector<待寫列> 列們;
    QVector<清單項目> 清單;
};
// The fields written, key first, then the columns, then the fixed values.
QStringList 欄位名稱(匯入種類 種類);
// The row rules over the sheet's rows 2 to its last used row.
整理結果 整理(匯入種類 種類, const Excel讀取工作表& 表, const QString& 今日,
              const QVector<int>& 問題列 = {});

// The whole run on a sheet that has been read.
匯入結果 匯入工作表(匯入種類 種類, const Excel讀取工作表& 表, const 匯入環境& 環境,
                    const QVector<int>& 問題列 = {});
// Reads the workbook first (its error: nothing written).
匯入結果 匯入檔案(匯入種類 種類, const QString& 路徑, const 匯入環境& 環境);

// The next codes of a run: 下一代號 over the stored codes and those taken
// so far, read once and then advanced in memory; "A001" when none is stored.
class 代號產生器 {
  public:
    explicit 代號產生器(QStringList 已用代號);
    // A code taken (stored, read from the sheet or formed).
    void 佔用(const QString& 代號);
    bool 已佔用(const QString& 代號) const;
    // The next code; empty when none can be formed.
    QString 下一個();

  private:
    void 重算();
    QStringList 代號_;
    QSet<QString> 集_;
    QString 最高_;         // the highest code in text order
    bool 需重算_ = true;   // the highest code's prefix changed: read all again
    bool 無數字_ = false;  // the highest code has no digit: none can be formed
    QString 前置_;
    qint64 最大_ = -1;  // the highest tail among the codes of that prefix
    int 寬度_ = 0;
};

}  // namespace 資料匯入
