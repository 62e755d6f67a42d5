#pragma once
// The list grid of the query panels and pick-lists: read-only rows of a query
// result with the column names as headings, whole-row selection, and a row
// "opened" by Enter, a double-click or the right mouse button.
//
// Numbering follows the query panels: data rows count from 1 (row 0 is the
// heading row), columns from 0 in the order of the query's select list. A
// column set to width 0 is hidden but its values stay in the rows, so a
// hidden key column still comes back in 列資料().
//
// Reloading (設定資料) keeps the current row by its number, the last row when
// the new list is shorter. The column widths stay as they were set.
//
// A list from a batched query (設定來源) holds only what was read: a first
// batch, then more as the rows come into view (scrolling down, the End key, a
// current row set further on). 列數() counts the rows read so far; the
// query's 筆數() is the whole list's count.
//
// The mouse wheel scrolls by three rows a notch (fewer at either end) and only
// while the grid has the focus; a wheel turn with a key or mouse button held,
// or with any other delta than one notch, neither scrolls nor reaches the grid.

#include <QColor>
#include <QStringList>
#include <QTableView>
#include <QVariant>
#include <QVector>
#include <memory>

#include "platform/grid/表格事件.h"
#include "platform/grid/表格宣告.h"

class 資料集;
class 分批查詢;
class 清單表格模型;

// ASCII class name for the meta-object compiler; the program says 清單表格.
class TfListGrid : public QTableView {
    Q_OBJECT
  public:
    enum 開啟來源 { Enter鍵 = 0x1, 雙擊 = 0x2, 右鍵 = 0x4 };
    Q_DECLARE_FLAGS(開啟方式, 開啟來源)

    explicit TfListGrid(QWidget* parent = nullptr);
    ~TfListGrid() override;

    // --- Contents -------------------------------------------------------------
    // 列 holds the rows, each with one value per column name.
    void 設定資料(const QStringList& 欄名, const QVector<QVector<QVariant>>& 列);
    void 設定資料(const 資料集& 結果);
    // The rows of a batched query: the first batch now (and as many more as
    // keep the current row's number), the rest as they come into view.
    // Throws 資料庫錯誤 from the first read; a later read that fails ends the
    // list where it is and tells 讀取失敗.
    void 設定來源(std::shared_ptr<分批查詢> 查詢);
    // The rows read in one batch, unless the grid is set to another number.
    static constexpr int 批量 = 100;
    void 設定批量(int 列數);
    int 每批列數() const;
    void 清除();  // no rows; the columns stay

    int 列數() const;  // data rows read, the heading not counted
    // Whether a batched query has rows not read yet.
    bool 尚有列() const;
    int 欄數() const;
    QString 欄名(int 欄) const;
    int 欄索引(const QString& 欄名) const;  // -1 when absent
    QVariant 值(int 列, int 欄) const;
    QString 文字(int 列, int 欄) const;  // as shown
    QVector<QVariant> 列資料(int 列) const;
    // Replaces one value that the program writes into the list (a tick mark);
    // the rows, the current row and the scroll position stay.
    void 設定值(int 列, int 欄, const QVariant& 值);

    // --- Current row --------------------------------------------------------------
    int 目前列() const;  // 0 when no row is selected
    void 設定目前列(int 列);
    QVector<QVariant> 目前列資料() const;
    QString 目前文字(int 欄) const;
    // The first data row in view (1-based), 0 without rows.
    int 頂列() const;
    void 設定頂列(int 列);

    // --- Columns -----------------------------------------------------------------
    // Width in twips (1440 a logical inch); 0 hides the column.
    void 設定欄寬(int 欄, int twips);
    void 設定欄寬(const QVector<int>& twips);
    int 欄寬(int 欄) const;  // twips
    void 設定欄對齊(int 欄, Qt::Alignment 對齊);
    // Whether a heading takes its column's alignment (off: headings centred).
    void 設定標題隨欄對齊(bool 隨欄);

    // --- Colours --------------------------------------------------------------------
    // The seven grid colours: 1 the area without cells, 2 the cells, 3 and 4
    // the heading's background and text, 5 and 6 the selection's background
    // and text, 7 the grid lines.
    void 設定表格顏色(int 編號, const QColor& 顏色);
    QColor 表格顏色(int 編號) const;
    // A colour written as the decimal text of red + 256 green + 65536 blue;
    // an invalid colour for a text that is not such a number.
    static QColor 顏色自文字(const QString& 文字);

    // --- Opening a row -------------------------------------------------------------
    void 設定開啟方式(開啟方式 方式) { 開啟方式_ = 方式; }
    開啟方式 開啟方式設定() const { return 開啟方式_; }

    // --- Mouse wheel -----------------------------------------------------------------
    // One wheel turn of 角度 (120 a notch away from the user, -120 towards);
    // true when it was taken (it never reaches the grid then).
    bool 滑鼠滾輪處理(int 角度, Qt::KeyboardModifiers 修飾鍵, Qt::MouseButtons 按鈕);
    // The top row after one notch, in the numbering where row 0 is the heading
    // and 總列數 counts it: down to 頂列 + 3 (or + 2, + 1) while below 總列數,
    // up to 頂列 - 3 (or - 2, - 1) while above 0; otherwise unchanged.
    static int 滾輪新頂列(int 頂列, int 總列數, bool 向下);

    // --- Events (connected with 連接) ------------------------------------------
    表格事件<int, 開啟來源> 開啟列;  // the row opened and how
    表格事件<int> 選取變更;          // the new current row (0: none)
    表格事件<bool> 焦點變更;         // true when the grid got the focus
    表格事件<QString> 讀取失敗;      // a later batch failed: the error's text

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void currentChanged(const QModelIndex& 目前, const QModelIndex& 先前) override;

  private:
    void 套用欄寬();
    void 套用顏色();

    清單表格模型* 模型_;
    QVector<int> 欄寬_;  // twips; -1 = not set
    QColor 顏色_[7];
    開啟方式 開啟方式_ = 開啟方式(Enter鍵 | 雙擊 | 右鍵);
    int 載入中_ = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TfListGrid::開啟方式)
