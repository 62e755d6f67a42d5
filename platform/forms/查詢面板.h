#pragma once
// The query panel pic查詢明細表 of a record form: the list grid
// MSHFlexGrid1, the buttons scmd查詢條件, scmd看此資料 and
// scmd回前畫面_查詢, a free area beside them for the form's filters and sort
// options, and the criteria frame (frame查詢條件 or span查詢條件) that lies
// behind the grid until 查詢條件 calls it up: its title, the options
// sopt查詢條件(i), the labels lbl查詢名稱(i) with the boxes txt查詢內容(i),
// a free area for a pick button, and scmd確定 and scmd取消.
//
// The panel does the parts every record form shares: the option colours
// (chosen red, others grey) before 條件已選, calling the frame up and sending
// it back, keeping the criteria of the last query and putting them back, the
// list filled from a query result with its count, and a row opened by
// 看此資料, Enter or the right mouse button with the key of its last (hidden)
// column. What an option lays out and the query itself are the form's.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/grid/表格宣告.h"

class QBoxLayout;
class QGridLayout;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class 資料集;
class 分批查詢;

struct 查詢面板設定 {
    // objectName of the criteria frame: "span查詢條件" on most forms.
    QString 條件框名稱 = QStringLiteral("span查詢條件");
    QString 條件框標題 = QStringLiteral("選擇查詢條件");
    // Captions of sopt查詢條件 in index order.
    QStringList 條件選項;
    // Number of lbl查詢名稱 / txt查詢內容 pairs.
    int 條件方塊數 = 4;
    // Captions of scmd確定 and scmd取消.
    QString 確定標題 = QStringLiteral("確定");
    QString 取消標題 = QStringLiteral("取消");
    // The boxes' keys, as the slips' panels have them: every box selects
    // its text when the focus comes in; box 0 upper-cases the letters typed;
    // the date boxes named pad a 6-digit date to 7 when left (while the box
    // takes 7) and, with 日期只收數字, let only digits be typed (full-width
    // ones as ASCII).
    bool 選取全文 = false;
    bool 首框轉大寫 = false;
    QVector<int> 日期方塊 = {};
    bool 日期只收數字 = true;
};

class 查詢面板 : public QWidget {
  public:
    explicit 查詢面板(const 查詢面板設定& 設定, QWidget* 父 = nullptr);

    清單表格* MSHFlexGrid1;
    QPushButton* scmd查詢條件;
    QPushButton* scmd看此資料;
    QPushButton* scmd回前畫面_查詢;
    QFrame* 條件框;
    QLabel* 條件框標題;
    QVector<QRadioButton*> sopt查詢條件;
    QVector<QLabel*> lbl查詢名稱;
    QVector<QLineEdit*> txt查詢內容;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // Where the form adds its filters and sort options (beside the buttons)
    // and its controls inside the criteria frame (a pick button).
    QBoxLayout* 額外區() const { return 額外區_; }
    QBoxLayout* 條件框額外區() const { return 條件框額外區_; }

    // The three panel buttons 查詢條件, 看此資料, 回前畫面.
    void 啟用按鈕(bool 啟用);
    // What scmd確定 does: the frame goes back, the three buttons are enabled
    // and the form runs its query (確定).
    void 確定查詢();
    // In front of the grid (true) or behind it.
    void 顯示條件框(bool 在前);
    bool 條件框在前() const;

    // Chooses an option as a click does; -1 when none is chosen.
    void 選擇條件(int 索引);
    int 選擇() const;
    // Keeps the trimmed text of every criteria box (the criteria of the query
    // that runs); 恢復條件 puts the kept texts back.
    void 保存條件();
    void 恢復條件();
    // The trimmed text of criteria box i.
    QString 條件(int 索引) const;

    // Fills the list from a query result (headings from its column names),
    // keeping the current row by number, the last row when the list is now
    // shorter; sets the widths (twips; 0 hides the column) and enables
    // 看此資料 only when there are rows. Returns the number of rows.
    int 載入結果(const 資料集& 結果, const QVector<int>& 欄寬);
    int 載入結果(const QStringList& 欄名, const QVector<QVector<QVariant>>& 列,
                 const QVector<int>& 欄寬);
    // The same from a batched query: a first batch now, more as the clerk
    // scrolls. Returns the whole list's count (one count(*)). A later batch
    // that fails ends the list and says so (title 開始查詢錯誤).
    int 載入結果(std::shared_ptr<分批查詢> 查詢, const QVector<int>& 欄寬);
    // The same without waiting for the count: 筆數已知 gets the whole list's
    // count at once when the first batch read the list to its end, else -1
    // at once and the count once the first batch is on the screen (the count
    // of a long list takes as long as reading it). The count runs on a
    // thread of its own with a connection of its own, so the form goes on
    // taking keys while it runs; a list loaded meanwhile, or the panel
    // closed, stops the older count and drops it. A count that fails says so
    // as a batch does; a first batch that fails throws before 筆數已知 is
    // called. Returns the rows shown.
    int 載入結果(std::shared_ptr<分批查詢> 查詢, const QVector<int>& 欄寬,
                 std::function<void(int 筆數)> 筆數已知);
    ~查詢面板() override;
    // The key of the current row: its last column, trimmed.
    QString 目前鍵() const;
    void 焦點至表格();

    // What the form does (the record form sets them):
    // after an option was chosen and coloured;
    std::function<void(int 索引)> 條件已選;
    // 確定 was pressed and the frame went back: the form runs its query;
    std::function<void()> 確定;
    // a listed record is to be opened (its key is never blank);
    std::function<void(const QString& 鍵)> 開啟;
    // the back button.
    std::function<void()> 回前畫面;

    QSize minimumSizeHint() const override;
    // True while the buttons sit on a row of their own under the filters.
    bool 按鈕另起一列() const { return 兩列_; }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    // Stops the count of an earlier load, if one is running.
    void 停止計數();
    int 一列寬() const;
    void 排列鈕列(int 寬);
    void 放置條件框();
    void 開啟目前列();
    void 列數已載入(int 列數);

    QGridLayout* 鈕列_;
    QBoxLayout* 額外區_;
    QBoxLayout* 按鈕區_;
    bool 兩列_ = false;
    QBoxLayout* 條件框額外區_;
    QWidget* 表格區_;
    QStringList 保存_;
    int 載入代_ = 0;  // which load a deferred count belongs to
    // Turned true to stop the running count (shared with its thread).
    std::shared_ptr<std::atomic<bool>> 計數取消_;
};
