#pragma once
// Runs a layout: pulls its rows one at a time, fires its events, lays the
// sections out on pages and hands each finished page to the document.
//
// Order of a run: ActiveReport_ReportStart; the first row is read; report
// header and page header on the first page; for every row the headers of the
// groups that start there (outer to inner), the detail, and the footers of the
// groups that end there (inner to outer, found by reading one row ahead); the
// report footer; the page footer closes every page; ActiveReport_ReportEnd.
//
// For every section: bound fields take the current row (a group header the
// group's first row, a group footer its last), summary fields their sums, then
// the section's format event fires, also when the section is hidden. A visible
// section is then measured (growing text boxes), placed on the page (a new page
// when it does not fit, when its 換頁 asks for one, or after 每頁筆數 details),
// its before-print event fires, and its controls are captured as draw items.
// Group headers marked 重複 repeat (and fire again) at the top of every page
// their group runs onto. The page header's controls are captured after the first
// band of its page has been formatted, so heading fields that the detail sets
// show the values of the rows on that page. Summaries add up every detail row,
// hidden ones included.
//
// Streaming: one row and one page are in memory at a time; finished pages go to
// the document's spool. The page count is resolved when a page is drawn, so no
// second pass over the rows (and no second firing of the events) is needed.

#include <QHash>
#include <QImage>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/reporting/報表頁.h"

class 報表版面;
class 報表文件;
class 報表子報表;
class 報表區段;
class 報表欄位;
class 報表資料來源;

// What a layout printed as a subreport: its bands one below the other from
// the frame's top left corner, with the band each item belongs to (the points
// where the parent may split it over two pages).
struct 子報表內容 {
    struct 帶 {
        int 起項 = 0;  // index of the band's first item
        int 頂 = 0;
        int 高 = 0;
    };
    QVector<繪製項> 項目;
    QVector<帶> 帶列;
    int 高 = 0;
    QHash<int, QString> 頁碼項;  // items that print the page number, with their format
    QHash<QByteArray, QImage> 圖片;
};

class 報表引擎 {
  public:
    報表引擎(報表版面& 版面, 報表文件& 文件);
    ~報表引擎();

    // Runs the layout as a subreport: one endless page without margins, page
    // header and footer or page breaks; 取出子報表內容 takes what it printed.
    void 設為子報表() { 子報表_ = true; }
    子報表內容 取出子報表內容();

    void 開始();
    // Processes one row (or the end of the report); false once the run is complete.
    bool 步進();
    bool 已完成() const { return 完成_; }

    QVariant 欄位值(const QString& 欄名) const;
    // True once no row follows the current one (rows are read one ahead).
    bool 資料結束() const { return 資料結束_ || (已讀首筆_ && !有下一_); }
    void 設定欄位值(const QString& 欄名, const QVariant& 值);
    int 頁碼() const { return 頁碼_; }
    int 群組頁碼(int 層) const;

  private:
    void 更新頁碼(報表區段* 區段);
    struct 彙總狀態;
    struct 頁狀態 {
        bool 存在 = false;
        報表頁 頁;
        int y = 0;
        int 底線 = 0;
        bool 有內容 = false;
        int 明細數 = 0;
        bool 頁首待拍攝 = false;
        int 頁首y = 0;
        int 欄位置 = 0;
        int 列頂 = 0;
        int 列高 = 0;
        // The band placed last on the page: its items and where it lies.
        qsizetype 前帶起 = -1, 前帶終 = -1;
        QRect 前帶;
        bool 前帶垂出 = false;  // its texts reach below it
    };

    bool 讀取下一();
    int 欄索引(const QString& 欄名) const;
    QString 群組鍵(const QVector<QVariant>& 列, int 層) const;
    int 比較群組(const QVector<QVariant>& 甲, const QVector<QVariant>& 乙) const;

    void 處理群組首(int 層);
    void 處理明細();
    void 處理群組尾(int 層);
    void 收尾();

    void 準備區段(報表區段* 區段);
    int 計算高度(報表區段* 區段);
    bool 放置(報表區段* 區段, bool 重複頁首 = false);
    bool 有子報表(const 報表區段* 區段) const;
    void 放置子報表帶(報表區段* 區段);
    void 開新頁();
    void 完成頁();
    void 結束欄列();
    void 拍攝(報表區段* 區段, int x, int y, int 高);
    void 拍攝頁首();
    int 左邊界() const;

    double 明細值(彙總狀態& 狀態) const;
    void 累加明細(bool 頁範圍);
    void 重設群組彙總(int 層);

    報表版面& 版面_;
    報表文件& 文件_;
    std::unique_ptr<報表資料來源> 陣列來源_;
    報表資料來源* 來源_ = nullptr;
    bool 自供_ = false;
    QStringList 欄名_;
    QHash<QString, int> 欄索引_;
    // A section's data fields with their columns, found on its first
    // formatting and kept while its controls, their fields and the columns
    // (欄版本_, raised when a column is added) stay as they were.
    struct 區段欄 {
        報表控制項* 控 = nullptr;
        報表欄位* 欄 = nullptr;
        QString 名;
        int 索引 = -1;
    };
    struct 區段欄表 {
        int 版本 = -1;
        QVector<區段欄> 項;
    };
    QHash<const 報表區段*, 區段欄表> 區段欄_;
    int 欄版本_ = 0;
    // 欄索引's answer by the name as asked (a layout asks the same few names
    // on every row), emptied whenever 欄索引_ changes.
    mutable QHash<QString, int> 問過索引_;
    QVector<QVariant> 目前_, 下一_, 供應列_;
    bool 有目前_ = false, 有下一_ = false;
    bool 首筆_ = true;
    int 待開始層_ = 1;
    bool 資料結束_ = false;
    bool 已開始_ = false;
    bool 已讀首筆_ = false;
    bool 完成_ = false;

    頁狀態 頁_;
    // The items the last page held: room for as many on the next.
    qsizetype 上頁項數_ = 0;
    int 頁碼_ = 0;
    bool 待換頁_ = false;
    bool 報表首已處理_ = false;
    int 正在開始層_ = 0;  // group level whose header is being started (no repeat above it)
    QVector<bool> 群組作用中_;
    QVector<int> 群組頁碼_;
    QVector<qint32> 群組實例_;
    qint32 實例計數_ = 0;
    QHash<const void*, int> 控制項高度_;  // grown heights of the band being placed

    std::vector<std::unique_ptr<彙總狀態>> 彙總_;

    bool 子報表_ = false;
    子報表內容 子內容_;
};
