#pragma once
// Reading Excel workbooks for the imports: .xls (through FreeXL) and .xlsx
// (its zip container through libzip, its XML through QXmlStreamReader). Each
// cell gives its value and its text as Excel shows it (numbers and dates
// through the cell's number format). The kind of file is told by its content,
// not by its name. A damaged, truncated or foreign file gives a readable error,
// never a crash.

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVector>

struct Excel讀取儲存格 {
    QVariant 值;   // QString, double, bool or QDateTime (a number under a date format)
    QString 文字;  // as Excel shows it
};

class Excel讀取工作表 {
  public:
    QString 名稱;
    // Rows and columns are 1-based; counts are the last used row and column.
    int 列數() const { return 列數_; }
    int 欄數() const { return 欄數_; }
    QString 文字(int 列, int 欄) const;
    QVariant 值(int 列, int 欄) const;
    bool 有值(int 列, int 欄) const { return 儲存格_.contains(鍵(列, 欄)); }

    void 設定(int 列, int 欄, Excel讀取儲存格 格);

  private:
    static qint64 鍵(int 列, int 欄) { return (static_cast<qint64>(列) << 16) | 欄; }
    QHash<qint64, Excel讀取儲存格> 儲存格_;
    int 列數_ = 0;
    int 欄數_ = 0;
};

struct Excel讀取結果 {
    bool 成功 = false;
    QString 錯誤;  // why the file could not be read
    QVector<Excel讀取工作表> 工作表;
};

Excel讀取結果 讀取Excel檔(const QString& 路徑);
Excel讀取結果 讀取xlsx(const QString& 路徑);
Excel讀取結果 讀取xls(const QString& 路徑);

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
