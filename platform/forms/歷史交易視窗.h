#pragma once
// A transaction-history window of one customer or vendor: the party's code
// and name, a filter box on the product, four sort options (日期, 品名, 數量,
// 單價), 查詢 and 離開, the read-only list and a status bar. The first
// activation shows the party and loads the list between the two declared
// status texts; 查詢, Enter in the filter box and a sort option load it
// again. Enter on a line or the right mouse button opens it (the form's
// step; by default the window closes); Esc and 離開 close; Enter presses no
// button. A failed read shows the database's text under the declared title.
// A window that gives its list as a statement (分批讀取) has it read in
// batches as the grid scrolls, so a customer with years of lines shows its
// first page at once and never holds the whole history; a later batch that
// fails ends the list there and shows its text the same way.
// (No Q_OBJECT: moc takes no class names outside ASCII.)

#include <QDialog>
#include <QVector>
#include <optional>

#include "platform/grid/表格宣告.h"
#include "platform/records/記錄定義.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;
class 資料集;

struct 歷史交易宣告 {
    QString 物件名稱;
    QString 標題;
    QString 對象標籤;  // "客戶："
    QString 對象欄位;  // the label's objectName, "lbl客戶"
    // The sort option chosen at first; -1: none (the list's own order).
    int 預設排序 = -1;
    QString 讀取錯誤標題;
    QString 完成訊息;  // the status text once the first list is shown
};

class 歷史交易視窗 : public QDialog {
  public:
    QLabel* 對象 = nullptr;
    QLineEdit* txt篩選 = nullptr;
    QVector<QRadioButton*> sopt排序;
    QPushButton* scmd查詢 = nullptr;
    QPushButton* scmd離開 = nullptr;
    清單表格* MSHFlexGrid1 = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Loads the list on the filter and the chosen order.
    void 載入清單();
    // The sort option chosen, -1 when none.
    int 排序() const;

  protected:
    歷史交易視窗(const 歷史交易宣告& d, QWidget* 父視窗);

    // The lines on the filter in the order (-1: none chosen); throws 資料庫錯誤.
    virtual 資料集 讀取(const QString& 篩選, int 排序) = 0;
    // The same lines as a statement on the connection string 連線字串, read
    // in batches; none (the default): 讀取 reads them whole. May prepare
    // work-table rows first; throws 資料庫錯誤.
    virtual std::optional<語法> 分批讀取(const QString& 篩選, int 排序, QString& 連線字串) {
        (void)篩選;
        (void)排序;
        (void)連線字串;
        return std::nullopt;
    }
    // The party's code and name as the label shows them.
    virtual QString 對象文字() const = 0;
    // Enter or the right button on a line (1-based).
    virtual void 開啟列(int) { reject(); }

    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString 讀取錯誤標題_;
    QString 完成訊息_;
    bool 首次_ = true;
};
