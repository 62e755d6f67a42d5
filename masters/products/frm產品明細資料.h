#pragma once
// The bill-of-materials editor of one product (caption "產品明細資料"), the
// product of g產品代號 (the product screen's or a sales slip line's): the
// component lines in a seven-column spreadsheet grid with each component's
// stock and the line cost usage × cost price (hidden, with the sum, from
// users whose costs are hidden). A component enters by exact code or name or
// through the product pick-list (F9, 輔助(F9), or a text that is neither).
// F8 or 儲存 rewrites the lines and the BOM flag in one transaction and
// closes; the flag then reaches the product screen when it shows that
// product. Esc or 離開 closes unsaved. 組成產品 saves silently and opens the
// assembly, reloading after it. A queries-only user cannot save.

#include <QDialog>
#include <QVector>

#include "masters/products/frm產品組合明細.h"
#include "masters/products/產品明細.h"
#include "platform/grid/表格宣告.h"

class QAction;
class QLabel;
class QPushButton;
class QToolBar;
struct 編輯結束事件;

class frm產品明細資料 : public QDialog {
  public:
    explicit frm產品明細資料(QWidget* 父視窗 = nullptr);

    QLabel* lbl產品代號;
    試算表格* fml明細;
    QPushButton* cmd刪除;
    QPushButton* cmd輔助;
    QPushButton* scmd組成產品;
    QLabel* lbl單位成本;
    QToolBar* Toolbar1;

    int 列數() const { return 列數_; }
    void 顯示產品明細();
    // Saves; false (after its message) when refused or failed.
    bool 儲存產品明細(bool 顯示訊息);
    void 輔助();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString 欄名() const;
    void 按鍵(int& 鍵);
    void 編輯結束(編輯結束事件& e);
    // A chosen component into a row (code, name, stock, cost).
    void 填入列(int 列, const QStringList& 產品);
    // The component by code or name, else the pick-list; empty when none.
    QStringList 找產品(const QString& 文字);
    QStringList 開啟輔助視窗(const QString& 鍵);
    void 計算單位成本();
    void 更新按鈕();
    QVector<產品明細::明細列> 明細() const;

    QString 代號_;
    int 列數_ = 0;
    bool 首次_ = true;
    bool 計算中_ = false;
};
