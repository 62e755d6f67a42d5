#pragma once
// Writing Excel workbooks (.xlsx). A sheet keeps its cells in memory, so cells
// can be formatted after they are written (as exports build a sheet: write,
// then select a range and merge, centre, rule it), and the file is finished
// at the end: a temporary file, renamed over the target only when complete,
// so a failed export leaves an existing workbook as it was.
//
// A long sheet is written out as it grows, so its memory does not grow with
// its rows: once a sheet reaches 保留列數 rows past the first one still held,
// the rows more than 保留列數 above the furthest row touched go to the file,
// in order, and leave memory (their texts are stored in the cells, not in a
// shared table). Cells, formats, merges and heights of those rows can no
// longer change: a write, format, merge or height there is refused, and the
// save then fails with 寫入錯誤 naming the first such cell, so a workbook never
// loses a cell silently. The sheet-wide default format and row height are
// fixed once rows have gone out. Reading a cell that has gone out (值, 格式)
// answers an empty cell. A workbook whose rows all stay held is written by
// the same row writer at its save, and keeps them: it can be read, changed
// and saved again.
//
// Every cell is written explicitly as text, a number, a boolean or a date: a
// code "0012" stays text, and a text that starts with "=" is never taken as a
// formula. A text longer than a cell holds (32,767 characters) is cut there and
// the save goes on; 截斷提醒 then names the cells that were cut. What is
// written, formatted, merged or given a height past the last row a sheet
// holds (1,048,576) is left out, the rows that fit are saved, and 截斷提醒
// names the sheet: a sheet never loses rows silently. A sheet name
// Excel would refuse is made valid when the sheet is added.
//
// Rows and columns are 1-based as in Excel (row 1, column 1 = "A1"); ranges are
// given in A1 form ("A1:G1", "C", "3:5").
//
// The kit's files: Excel工作表.cpp the sheet model (a cell format and its
// layers, the page set-up, the cells, formats, widths and heights held);
// Excel範圍.cpp the ranges (A1 addresses, a sheet's ranges and selection,
// merges, the range operations and the alignment helpers); Excel活頁簿.cpp
// the workbook (its sheets and their names, the save, the notice of what was
// cut, the export and the opening); Excel寫入器.cpp the writer through
// libxlsxwriter with its format table (cells, a sheet's layout, a whole sheet,
// the temporary file), its declarations shared within the kit in
// Excel寫入器.h; Excel列寫出.cpp the row writer (a row composed into the
// sheet's file, a sheet's rows written out up to a row); Excel串流.cpp a long
// sheet's rows written out as it grows (the writing started, a sheet joined,
// the merges handed over, the save of the rest); Excel頁區塊.h the sheets laid
// out as printed pages.

#include <QColor>
#include <QHash>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/spreadsheet/xlsx部件壓縮.h"

struct lxw_worksheet;
struct lxw_format;
class Excel活頁簿;

enum class Excel水平 : quint8 { 一般, 靠左, 置中, 靠右, 填滿, 左右對齊, 跨欄置中, 分散對齊 };
enum class Excel垂直 : quint8 { 靠下, 置中, 靠上, 上下對齊, 分散對齊 };
enum class Excel框線 : quint8 { 無, 細, 中, 粗, 虛線, 點線, 雙線, 髮絲 };
enum class Excel邊 : quint8 { 左, 右, 上, 下 };

// The format of a cell; a property left empty takes the sheet's default (and
// then Excel's own).
struct 儲存格格式 {
    std::optional<QString> 字型名稱;
    std::optional<double> 字型大小;
    std::optional<bool> 粗體, 斜體, 底線;
    std::optional<QColor> 字色;
    std::optional<Excel水平> 水平;
    std::optional<Excel垂直> 垂直;
    std::optional<bool> 自動換行, 縮小字型;
    std::optional<int> 縮排, 文字方向;
    std::optional<Excel框線> 左框, 右框, 上框, 下框;
    std::optional<QColor> 框線色;
    std::optional<QColor> 背景色;
    std::optional<QString> 數字格式;

    // This format with the properties that 上層 sets laid over it.
    儲存格格式 疊加(const 儲存格格式& 上層) const;
    QString 鍵() const;  // identifies equal formats
    bool operator==(const 儲存格格式&) const = default;
};
size_t qHash(const 儲存格格式& 格式, size_t 種子 = 0) noexcept;

struct Excel版面設定 {
    int 紙張 = 9;  // paper-size code: 9 = A4, 1 = Letter
    bool 橫向 = false;
    double 左邊界 = 0.7, 右邊界 = 0.7, 上邊界 = 0.75, 下邊界 = 0.75;  // inches
    double 頁首邊界 = 0.3, 頁尾邊界 = 0.3;
    int 縮放 = 100;       // print scale in percent (10-400)
    QVector<int> 分頁列;  // rows (1-based) that start a new printed page
    // Margins in centimetres, as the exports give them.
    void 設定邊界公分(double 左, double 右, double 上, double 下);
};

class Excel工作表;

// A rectangle of cells of one sheet. Its operations format every cell in it.
class Excel範圍 {
  public:
    Excel範圍(Excel工作表* 表, QRect 區域) : 表_(表), 區域_(區域) {}
    bool 有效() const { return 表_ && 區域_.isValid(); }
    QRect 區域() const { return 區域_; }  // x = column, y = row, 1-based

    Excel範圍& 合併();
    Excel範圍& 水平對齊(Excel水平 對齊);
    Excel範圍& 垂直對齊(Excel垂直 對齊);
    Excel範圍& 自動換行(bool 開);
    Excel範圍& 縮小字型(bool 開);
    Excel範圍& 縮排(int 層);
    Excel範圍& 文字方向(int 角度);
    Excel範圍& 字型(const QString& 名稱, double 大小 = 0, bool 粗體 = false);
    Excel範圍& 粗體(bool 開 = true);
    Excel範圍& 字色(const QColor& 色);
    Excel範圍& 背景色(const QColor& 色);
    Excel範圍& 數字格式(const QString& 格式);
    // A rule on one edge of the range (the outer edge of the rectangle), as Excel's
    // Borders(xlEdgeLeft...) do.
    Excel範圍& 邊框(Excel邊 邊, Excel框線 樣式 = Excel框線::細);
    // All edges of every cell inside the range.
    Excel範圍& 格線(Excel框線 樣式 = Excel框線::細);
    Excel範圍& 格式(const 儲存格格式& 格式);

  private:
    Excel工作表* 表_;
    QRect 區域_;
};

class Excel工作表 {
  public:
    explicit Excel工作表(const QString& 名稱) : 名稱_(名稱) {}

    QString 名稱() const { return 名稱_; }

    void 寫入文字(int 列, int 欄, const QString& 文字);
    void 寫入數字(int 列, int 欄, double 數值);
    // Text for a text value, a number for a numeric value, TRUE/FALSE for a
    // boolean, a date (shown as yyyy/m/d, with the time when it has one, unless
    // the cell has a number format) for a QDate or QDateTime; an empty value clears.
    void 寫入值(int 列, int 欄, const QVariant& 值);
    void 清除(int 列, int 欄);
    void 寫入文字(const QString& 位址, const QString& 文字);
    void 寫入數字(const QString& 位址, double 數值);
    void 寫入值(const QString& 位址, const QVariant& 值);

    // What a cell holds: a QString, a double, a bool, a QDate, a QDateTime or an
    // invalid QVariant.
    QVariant 值(int 列, int 欄) const;
    儲存格格式 格式(int 列, int 欄) const;

    Excel範圍 範圍(const QString& 位址);
    Excel範圍 範圍(int 首列, int 首欄, int 末列, int 末欄);
    // The selection, as automation code selects a range and then acts on
    // "the selection" (合併置中, 置中). Selecting one cell of a merged range
    // selects the whole merged range, as in Excel.
    Excel範圍 選取(const QString& 位址);
    Excel範圍 選取範圍() const { return 選取_; }

    void 設定欄寬(int 欄, double 寬);  // Excel's character units
    void 設定欄寬(const QString& 欄, double 寬);
    // A column's format (Columns("C").NumberFormat = ...): every cell of the
    // column starts from it, over the sheet's default and under the cell's
    // own, whether written before or after, and so does a cell typed into
    // the column in Excel. A sheet's column formats are written before its
    // rows: once rows have gone out (a long sheet) the rows out can no
    // longer take it, so it is refused here (false) and the save then fails
    // naming the column, as a late change of a cell does.
    bool 設定欄格式(int 欄, const 儲存格格式& 格式);
    bool 設定欄格式(const QString& 欄, const 儲存格格式& 格式);
    void 設定列高(int 列, double 點數);
    // Every row of the sheet (Excel's Cells.RowHeight).
    void 設定預設列高(double 點數);
    // The format every cell of the sheet starts from (Cells.VerticalAlignment ...).
    儲存格格式& 預設格式() { return 預設格式_; }
    Excel版面設定& 版面() { return 版面_; }

    // Used by the workbook when saving. A cell names its own format by its
    // number in the sheet's table of formats (0: none set), so a sheet of
    // hundreds of thousands of rows keeps each distinct format once.
    struct 儲存格 {
        QVariant 值;
        quint32 格式號 = 0;
    };
    // The cells held, a row at a time: each row's cells by column, in order.
    using 列儲存格 = std::vector<std::pair<int, 儲存格>>;
    const std::map<int, 列儲存格>& 列們() const { return 儲存格_; }
    qsizetype 儲存格數() const { return 格數_; }
    // The cell held at (列, 欄): an empty one with no format when there is none.
    儲存格 儲存格於(int 列, int 欄) const;
    // The cell's own format (without the sheet's default under it).
    const 儲存格格式& 本身格式(const 儲存格& 格) const { return 格式表_[格.格式號]; }
    int 格式數() const { return static_cast<int>(格式表_.size()); }
    // The merged ranges in the order they were made.
    const QVector<QRect>& 合併範圍() const;
    const QMap<int, double>& 欄寬() const { return 欄寬_; }
    const QMap<int, 儲存格格式>& 欄格式() const { return 欄格式_; }
    // The format a cell of 欄 whose own format is 號 is written with: the
    // sheet's default, the column's and its own laid over one another.
    儲存格格式 寫出格式(int 欄, quint32 號) const;
    const QMap<int, double>& 列高() const { return 列高_; }
    std::optional<double> 預設列高() const { return 預設列高_; }
    const Excel版面設定& 版面() const { return 版面_; }
    const 儲存格格式& 預設格式() const { return 預設格式_; }

    // Used by Excel範圍.
    儲存格& 取得儲存格(int 列, int 欄);
    // Lays 上層 over the own format of every cell of 區域 that is in 對象
    // (all of them when 對象 is invalid); the others are only touched (a
    // cell made where there was none). A change is worked out once per own
    // format it meets (the result kept by the pair), so a range op costs a
    // look-up per cell, whatever the format.
    void 疊格式(const QRect& 區域, const 儲存格格式& 上層, const QRect& 對象 = QRect());
    void 加入合併(const QRect& 區域);
    // The own formats of the cells a row holds, by column: what a line's
    // range ops made of it, to be given to the next line in one step.
    using 列格式 = std::vector<std::pair<int, quint32>>;
    列格式 列格式號(int 列) const;
    // Gives a row that holds no cells the cells of 格式 with those own
    // formats, as the range ops that made them would on it; false (nothing
    // done) when the row holds cells, which the ops must then lay.
    bool 套用列格式(int 列, const 列格式& 格式);

    // A cell of a row being written out: its column, its cell (none: a
    // merge's blank cell) and the writer's format for it.
    struct 列格 {
        int 欄;
        const 儲存格* 格;
        lxw_format* 格式;
    };

    // The first row still held in memory (1 until rows have gone out).
    int 首個保留列() const { return 已寫出列_; }
    // Whether something was written, formatted, merged or given a height
    // past the last row Excel holds (1,048,576): it is left out, the rows
    // that fit are saved, and the workbook's 截斷提醒 names the sheet.
    bool 超出最大列() const { return 超出最大列_; }

  private:
    friend class Excel活頁簿;
    // Rows written out to the file: false (and the workbook told) for a row
    // that has gone out; else the row is noted as the furthest touched and
    // rows far enough above it go out.
    bool 可改(int 列, int 欄);
    // Whether (列, 欄) is a cell of a sheet; a row past the last one is
    // noted (超出最大列). The part of a rectangle or address a sheet holds,
    // noting a part past the last row.
    bool 在表內(int 列, int 欄);
    QRect 表內區域(QRect 區域);
    QRect 表內區域(const QString& 位址);
    void 推進(int 列);
    void 寫出至(int 末列);
    // After a save that left the rows held: the writer's sheet and formats
    // it used are gone, the rows are as they were before it.
    void 放下串流();
    const QRect& 合併(int 號) const {
        static const QRect 無;
        號 -= 合併基底_;
        return 號 >= 0 && 號 < 合併_.size() ? 合併_[號] : 無;
    }
    QRect& 改合併(int 號) { return 合併_[號 - 合併基底_]; }

    QString 名稱_;
    Excel活頁簿* 簿_ = nullptr;
    bool 超出最大列_ = false;
    lxw_worksheet* 串流表_ = nullptr;
    int 已寫出列_ = 1, 最遠列_ = 0;
    QVector<void*> 串流格式_;  // the writer's format of each own format
    儲存格格式 寫出預設_;
    std::string 列緩衝_;          // a row's XML as it goes to the file
    std::vector<列格> 列格們_;    // the cells of the row being written out
    std::vector<char> 檔案緩衝_;  // the buffer of the file rows go out to
    // The sheet's rows deflated as they go out (when the folder allows): the
    // file rows go out to, in place of the writer's own temporary file.
    xlsx部件壓縮::預壓檔 預壓_;
    儲存格 丟棄格_;
    // Rows held, each its cells by column; rows are mostly written in order,
    // so the row last reached is kept at hand (map nodes stay put).
    std::map<int, 列儲存格> 儲存格_;
    qsizetype 格數_ = 0;
    int 手邊列號_ = 0;
    列儲存格* 手邊列_ = nullptr;
    const 儲存格* 找格(int 列, int 欄) const;
    quint32 登記格式(const 儲存格格式& 格式);
    QVector<儲存格格式> 格式表_{儲存格格式{}};
    QHash<儲存格格式, quint32> 格式索引_{{儲存格格式{}, 0}};
    // The formats laid over cells (their own table) and what each makes of
    // an own format: (layer << 32 | own) -> own.
    QVector<儲存格格式> 上層表_;
    QHash<儲存格格式, quint32> 上層索引_;
    // The layers last laid, newest first: a sheet lays a few layers row
    // after row (a line's edge, a column's alignment, a number format), so
    // they are found by comparing, not by hashing every property again.
    static constexpr int 近層數 = 8;
    quint32 近層_[近層數] = {};
    int 近層個數_ = 0;
    quint32 找上層(const 儲存格格式& 上層);
    QHash<quint64, quint32> 疊加結果_;
    // Merges as made, a replaced one left invalid in its place, and for each
    // row the merges that cover it: a new merge is compared only with the
    // merges of its own rows, so the millionth costs what the first did.
    // Merges wholly written out leave the front; 合併基底_ is the number of
    // the first one kept. 合併填入格式_ holds, beside each, the writer's
    // format of its blank cells once it has begun in the file.
    QVector<QRect> 合併_;
    QVector<void*> 合併填入格式_;
    int 合併基底_ = 0;
    // Merges begun in the file, 0-based as the writer takes them, until
    // 交出合併 hands them over at the save.
    struct 已寫出合併 {
        quint32 首列, 末列;
        quint16 首欄, 末欄;
    };
    std::deque<已寫出合併> 已寫出合併_;
    void 交出合併();
    // The rows' lists from the first row held on (a row's merges kept in
    // place, as a row rarely has more than two): a row that goes out takes
    // its list off the front.
    using 列合併表 = QVarLengthArray<int, 2>;
    std::deque<列合併表> 列合併_;
    const 列合併表* 列的合併(int 列) const;
    列合併表* 列的合併(int 列);
    int 已取代_ = 0;
    mutable QVector<QRect> 有效合併_;
    mutable bool 有效合併過期_ = false;
    QMap<int, double> 欄寬_, 列高_;
    QMap<int, 儲存格格式> 欄格式_;
    QHash<quint64, void*> 欄串流格式_;  // (column, own format): the writer's format
    std::optional<double> 預設列高_;
    儲存格格式 預設格式_;
    Excel版面設定 版面_;
    Excel範圍 選取_{nullptr, QRect()};
};

class Excel活頁簿 {
  public:
    Excel活頁簿();
    ~Excel活頁簿();
    Excel活頁簿(const Excel活頁簿&) = delete;
    Excel活頁簿& operator=(const Excel活頁簿&) = delete;

    // Rows a sheet keeps in memory above its furthest row before they are
    // written out (see the top of this file); 0 keeps every row until the
    // save. Set before the first cell is written.
    static constexpr int 預設保留列數 = 10000;
    void 設定保留列數(int 列數) { 保留列數_ = qMax(0, 列數); }
    int 保留列數() const { return 保留列數_; }
    // The path the workbook will be saved to, when known before it is filled:
    // rows written out go to a temporary file in its folder (else in the
    // system's temporary folder, moved at the save).
    void 預定儲存路徑(const QString& 路徑) { 預定路徑_ = 路徑; }
    // Told the number of rows written out so far, as a long sheet is written.
    void 設定進度(std::function<void(qint64 已寫出列數)> 進度) { 進度_ = std::move(進度); }
    bool 逐列寫出中() const { return 串流_ != nullptr; }
    // Rows written out go through the writer's own calls, a cell at a time,
    // rather than composed here: for tests that compare the two.
    void 設定列經寫入器寫出(bool 開) { 列經寫入器_ = 開; }
    // A workbook that wrote no rows out as it filled is saved by the same
    // row writer, its rows composed from where they are held and left held
    // (so it can still be read, changed and saved again). On: such a
    // workbook is handed whole to the writer's own cells instead (texts in
    // a shared table), as it was before: for tests that compare the two.
    void 設定整份經寫入器儲存(bool 開) { 整份經寫入器_ = 開; }
    // Why the workbook cannot be saved complete (a cell changed after its row
    // went out, the file could not be written); empty when it can.
    QString 寫入錯誤() const;

    // The first sheet exists from the start ("Sheet1"). A new sheet's name is
    // made one Excel takes (see 有效工作表名稱).
    Excel工作表& 工作表(int 索引 = 0);
    Excel工作表& 新增工作表(const QString& 名稱 = {});
    int 工作表數() const { return static_cast<int>(工作表_.size()); }

    // Writes the workbook (see the top of this file). False with the reason when
    // the folder does not exist or the file cannot be written or replaced.
    bool 儲存(const QString& 路徑, QString* 錯誤 = nullptr) const;
    // 儲存, and on success opens the workbook with the desktop's program for it
    // (開啟匯出檔案), as an export ends.
    bool 匯出(const QString& 路徑, QString* 錯誤 = nullptr) const;

    // After a save: the cells whose text was cut to what a cell holds
    // ("客戶!B3"). 截斷提醒 is the message that tells the user of them and of
    // each sheet that ran past the last row (empty when neither happened).
    QStringList 截斷儲存格() const { return 截斷_; }
    QString 截斷提醒() const;

  private:
    friend class Excel工作表;
    struct 串流狀態;
    // Starts writing rows out (the first time a sheet needs it), to a
    // temporary file beside 目標 when its folder exists; 留列: the whole
    // workbook at its save, its rows left held.
    bool 開始串流(const QString& 目標, bool 留列);
    // 儲存 of a workbook that wrote no rows out: through the row writer,
    // every row left held.
    bool 整份逐列儲存(const QString& 路徑, QString* 錯誤);
    void 串流加入(Excel工作表& 表);
    void 串流失敗(const QString& 原因);
    bool 儲存串流(const QString& 路徑, QString* 錯誤) const;

    std::vector<std::unique_ptr<Excel工作表>> 工作表_;
    mutable QStringList 截斷_;
    int 保留列數_ = 預設保留列數;
    bool 列經寫入器_ = false;
    bool 整份經寫入器_ = false;
    QString 預定路徑_;
    std::function<void(qint64)> 進度_;
    std::unique_ptr<串流狀態> 串流_;
};

// While one lives, every workbook made takes its planned path and its
// progress from it: an export window keeps one around its export, so that
// whichever writer fills the workbook, rows written out go beside the target
// and the window shows how many.
class Excel匯出期間 {
  public:
    Excel匯出期間(const QString& 路徑, std::function<void(qint64 已寫出列數)> 進度);
    ~Excel匯出期間();
    Excel匯出期間(const Excel匯出期間&) = delete;
    Excel匯出期間& operator=(const Excel匯出期間&) = delete;

    static const Excel匯出期間* 目前();
    QString 路徑;
    std::function<void(qint64)> 進度;

  private:
    const Excel匯出期間* 外層_;
};

constexpr int Excel儲存格字數上限 = 32767;

// A sheet name Excel takes: / \ ? * : [ ] become "_", no apostrophe at either
// end, at most 31 characters, "Sheet1" style when empty, and a name already
// used (in any case) gets " (2)", " (3)"... as Excel names a copied sheet.
QString 有效工作表名稱(const QString& 名稱, const QStringList& 已用名稱);

// Merges the range and centres it both ways, wrapping, shrinking, indent and
// orientation off.
void 合併置中(Excel範圍 範圍);
void 合併置中(Excel工作表& 表);  // on the sheet's selection
// Centres the range both ways, without merging.
void 置中(Excel範圍 範圍);
void 置中(Excel工作表& 表);
// Merges, left or right horizontally and centred vertically (as 合併置中
// otherwise).
void 合併靠左(Excel範圍 範圍);
void 合併靠右(Excel範圍 範圍);
// Right horizontally, centred vertically, without merging.
void 靠右(Excel範圍 範圍);

// A number as the program displays it ("1,234.5", "-3", "10個"): a number
// cell shown with the decimals and grouping of that text (前綴, such as
// "NT$ ", shown before it through the number format), text when the display
// is no number, nothing for an empty display.
void 寫入顯示數字(Excel工作表& 表, int 列, int 欄, const QString& 顯示, const QString& 前綴 = {});

// A1 addresses.
QString 欄名(int 欄);           // 1 -> "A", 27 -> "AA"
int 欄號(const QString& 欄名);  // "A" -> 1; 0 when it is no column name
// "B3" -> QPoint(2, 3); "A1:G1" -> rectangle; "C" or "C:D" -> whole columns;
// "3" or "3:5" -> whole rows. Invalid rectangle for anything else.
QRect 解析位址(const QString& 位址);

// The name to propose for a workbook: a ".xls" name becomes ".xlsx", a name
// without an extension gets ".xlsx".
QString 建議Excel檔名(const QString& 檔名);

// Opens a finished export with the desktop's program for it. Tests switch this
// off, or take the path themselves, with 設定匯出後開啟.
void 開啟匯出檔案(const QString& 路徑);
void 設定匯出後開啟(std::function<void(const QString&)> 處理);  // empty: the desktop's program
void 停用匯出後開啟();
// Who tells the user, after 匯出, which cells were cut and which sheets ran
// past the last row (the text of 截斷提醒):
// the program sets it once to show the message through its message service.
// Empty: nobody (a caller of 儲存 reads 截斷提醒 itself).
void 設定匯出提醒(std::function<void(const QString&)> 處理);
