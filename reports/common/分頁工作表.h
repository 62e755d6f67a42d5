#pragma once
// A workbook sheet laid out as printable pages without page breaks: every
// page is a run of N sheet rows (41, 28) that opens with its heading rows
// (company name, title, page number, date range and print date, column
// captions), then the lines, a thin edge under each; a line that would land
// on page row N starts a new page, so lines fill page rows H+1 to N-1. The
// totals go on the row after the last line, with a medium edge under it.
// Page k begins at sheet row N × (k - 1) + 1.
//
//   分頁工作表 表(活頁簿.工作表(), {.頁列數 = 41, .欄 = {{"A", 8, "銷貨單號", true}, ...},
//                                   .公司名稱 = 公司, .標題 = "銷貨明細表(依日期)", ...});
//   for (each row) { int r = 表.新行(); 表.文字(r, "A", rs.文字("銷貨單號")); ... }
//   int t = 表.合計列(); 表.文字(t, "A", "合　　計：  " + ...);
//   表.完成();
//
// Cells: text trimmed and kept as text (codes keep their zeros); numbers
// read by val, null as 0.

#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <utility>
#include <vector>

class Excel工作表;
class Excel範圍;

struct 工作表欄 {
    QString 欄;         // column letter
    double 寬 = 8;      // Excel's character units
    QString 標題;       // caption in the last heading row
    bool 置中 = false;  // line cells centred
};

struct 分頁工作表宣告 {
    int 頁列數 = 41;
    int 表頭列數 = 5;
    QVector<工作表欄> 欄 = {};
    QString 公司名稱 = {};
    QString 標題 = {};
    // Heading row 3: "頁　　次：" n in this column; row 4: 日期標籤 and the
    // date range in the first column, "印表日期：" today in 印表日期欄.
    QString 頁次欄 = {};
    QString 日期標籤 = QStringLiteral("銷貨日期：");
    QString 起日 = {}, 末日 = {};
    // When set, row 4 shows 日期標籤 and this text in place of the range
    // (新區塊 gives each block its own).
    std::optional<QString> 日期文字 = {};
    QString 印表日期欄 = {};
    // Heading row 2's height in points (none: the sheet's row height).
    std::optional<double> 標題列高 = {};
    // A totals row that would land on a page's last row goes onto a new
    // page of its own (the heading, then the totals).
    bool 合計不落末列 = false;
    // Sheet-wide font size (none: the workbook's default).
    std::optional<double> 字型大小 = {};
    bool 橫向 = false;
    // Column spans merged (left-aligned) in every line row ("F:G").
    QStringList 合併欄 = {};
    // The first column of a line's bottom edge (empty: the first column).
    QString 框線首欄 = {};
};

class 分頁工作表 {
  public:
    分頁工作表(Excel工作表& 表, 分頁工作表宣告 宣告);

    // The sheet row of the next line (a new page first when it is due); the
    // line gets the thin bottom edge unless 框線 is false.
    int 新行(bool 框線 = true);
    // The row right after the last line (or after the heading when there
    // is none), for a totals or footer row with a medium bottom edge
    // unless 框線 is false.
    int 合計列(bool 框線 = true);
    // The row after the last written row for a group footer, without an
    // edge (a new page first when it is due, as for a line).
    int 表尾列();
    // The next page starts a new block: page number 1 again, row 4 with
    // 日期標籤 and 日期文字 (a month's block of a sheet of months).
    void 新區塊(const QString& 日期文字);
    int 頁次() const { return 頁次_; }
    int 目前列() const { return 列_; }
    int 頁內列() const { return 頁內列_; }

    void 文字(int 列, const QString& 欄, const QString& 值);
    void 數字(int 列, const QString& 欄, const QVariant& 值);
    void 數字(int 列, const QString& 欄, double 值);
    // Today as the headings print it ("2025/03/04"), read once for the sheet.
    const QString& 印表日期() const { return 印表日期_; }
    // Writes the page set-up (A4, 1 cm margins, orientation); call last.
    void 完成();

    Excel工作表& 表() { return 表_; }
    const 分頁工作表宣告& 宣告() const { return 宣告_; }

  private:
    // The declaration's columns as numbers (0: letters that name no column,
    // which keep their text's address), read once for every line.
    struct 行範圍 {
        QString 首, 末;
        int 首號 = 0, 末號 = 0;
    };
    void 寫表頭();
    void 寫格(int 列, const QString& 欄, const QString& 值);  // the text as it is
    // Columns 首 to 末 of one row.
    Excel範圍 列範圍(const QString& 首, const QString& 末, int 列);
    Excel範圍 列範圍(const 行範圍& 欄, int 列);
    QString 首欄() const;
    QString 末欄() const;

    Excel工作表& 表_;
    分頁工作表宣告 宣告_;
    QVector<行範圍> 置中欄_, 合併欄_;
    行範圍 框線_;
    行範圍 全欄_;  // the heading's columns, first to last
    // What a line's centring, merges' alignment and edge make of an empty
    // row (with the edge and without), read from the first such line: each
    // later empty line takes those cells at once instead of every range op.
    std::optional<std::vector<std::pair<int, quint32>>> 行格式_[2];
    QString 印表日期_;  // today, as every page's heading prints it
    int 頁次_ = 0;    // the page number within the block
    int 頁帶_ = 0;    // the pages of the sheet
    int 列_ = 0;      // last sheet row written
    int 頁內列_ = 0;  // its row within the page
};

// A 7-digit ROC date through the mask "###/##/##": 0950101 → 95/01/01,
// 9999999 → 999/99/99; an empty text stays empty.
QString 民國日期遮罩(const QString& 日期);
// 標籤 + the masked first date + " ～ " + the masked last date.
QString 日期範圍文字(const QString& 標籤, const QString& 起, const QString& 末);
