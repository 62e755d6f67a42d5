#pragma once
// Reading Excel workbooks for the imports: .xlsx (its zip container through
// libzip, its parts found through the package's relationships, its XML through
// QXmlStreamReader) and .xls (walked record by record by our own reader
// first, and refused as damaged when it cannot be walked to its end; then
// converted to .xlsx by LibreOffice where it is installed, else read by FreeXL
// in a child process without formats, and the result says so). Each cell gives its value and its
// text as Excel shows it (numbers and dates through the cell's number format, a formula cell
// through its cached result). The kind of file is told by its content, not by its name. A damaged,
// truncated or foreign file gives a readable error, never a crash and never data that is not in it:
// every part is read to its end and its checksum checked.

#include <QString>
#include <QVariant>
#include <QVector>
#include <vector>

struct Excel讀取儲存格 {
    QVariant 值;   // QString, double, bool or QDateTime (a number under a date format)
    QString 文字;  // as Excel shows it
};

struct Excel已填儲存格 {
    int 列;
    int 欄;
    Excel讀取儲存格 格;
};

enum class Excel工作表種類 : quint8 { 工作表, 圖表, 其他 };  // 其他: dialog and macro sheets

class Excel讀取工作表 {
  public:
    QString 名稱;
    Excel工作表種類 種類 = Excel工作表種類::工作表;
    bool 隱藏 = false;  // hidden or very hidden in Excel

    // Rows and columns are 1-based; counts are the last used row and column.
    int 列數() const { return 列數_; }
    int 欄數() const { return 欄數_; }
    QString 文字(int 列, int 欄) const;
    QVariant 值(int 列, int 欄) const;
    bool 有值(int 列, int 欄) const { return 找(列, 欄) != nullptr; }
    // Only the cells that hold something, row by row and left to right: walk
    // these rather than every row and column up to 列數 and 欄數.
    const std::vector<Excel已填儲存格>& 已填儲存格() const { return 格_; }

    void 設定(int 列, int 欄, Excel讀取儲存格 格);

  private:
    const Excel已填儲存格* 找(int 列, int 欄) const;
    std::vector<Excel已填儲存格> 格_;  // ordered by row, then column
    int 列數_ = 0;
    int 欄數_ = 0;
};

// A cell that could not be read (a number that is no number): left out of its
// sheet, the rest of the workbook read.
struct Excel讀取問題 {
    QString 工作表;
    int 列 = 0;
    int 欄 = 0;
    QString 說明;
    QString 位置() const;  // 工作表「價目」儲存格 B3
};

struct Excel讀取結果 {
    bool 成功 = false;
    // Why the file could not be read: a sentence naming the file (and the
    // sheet and cell where known) first; the library's own words, when there
    // are any, on a line of their own ("詳細：...").
    QString 錯誤;
    QString 詳細;  // the library's words alone
    QString 提醒;  // read, but with a limit the user must be told of (an old .xls without formats)
    QVector<Excel讀取工作表> 工作表;  // every sheet, charts and hidden ones included, in order
    QVector<Excel讀取問題> 問題;      // cells left out; 提醒 names them too

    // The first visible worksheet (not a chart, not hidden), or nullptr.
    const Excel讀取工作表* 第一個工作表() const;
    // Whether a cell of that row could not be read: an import skips the row.
    bool 列有問題(const QString& 工作表名稱, int 列) const;
    QString 問題說明() const;
};

Excel讀取結果 讀取Excel檔(const QString& 路徑);
Excel讀取結果 讀取xlsx(const QString& 路徑);
Excel讀取結果 讀取xls(const QString& 路徑);

// The program that converts an old .xls to .xlsx (LibreOffice's soffice). By
// default soffice is looked for on the PATH; an empty name means none, so the
// .xls is read by FreeXL alone.
void 設定xls轉換程式(const QString& 程式);
QString xls轉換程式();

// A number shown through an Excel number format (a format code or a built-in
// format number), as Excel shows it; 日期1904: the workbook counts dates from 1904.
QString Excel顯示文字(double 數值, const QString& 格式碼, bool 日期1904 = false);
QString Excel內建格式(int 編號);  // the code of a built-in format ("General" for 0)
bool Excel是日期格式(const QString& 格式碼);

// Characters that XML cannot carry are stored in a workbook as "_xHHHH_" (a
// carriage return as "_x000D_"), and a literal text of that shape has its "_"
// stored as "_x005F_". 是Excel跳脫序列: whether such a sequence starts at 位置;
// 還原Excel跳脫: the text as Excel shows it.
bool 是Excel跳脫序列(const QString& 文字, int 位置);
QString 還原Excel跳脫(const QString& 文字);

// The text without the white space XML knows (space, tab, carriage return,
// line feed) at either end; other blanks (the full-width U+3000, the
// no-break U+00A0, U+2003) are part of the text.
QString 去除XML空白(const QString& 文字);
