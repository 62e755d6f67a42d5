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

#include <QVector>
#include <functional>

#include "masters/products/frm產品組合明細.h"
#include "masters/products/產品明細.h"
#include "platform/forms/表格對話框.h"

class QLabel;
class QToolBar;

class frm產品明細資料 : public 表格對話框 {
  public:
    explicit frm產品明細資料(QWidget* 父視窗 = nullptr);

    QLabel* lbl產品代號;
    QPushButton* cmd刪除;
    QPushButton* cmd輔助;
    QPushButton* scmd組成產品;
    QLabel* lbl單位成本;
    QToolBar* Toolbar1;

    void 顯示產品明細() { 顯示資料(); }
    // Saves; false (after its message) when refused or failed.
    bool 儲存產品明細(bool 顯示訊息);

    // Who hears of a saved bill of materials (the product screen, while it
    // lives): the product's code and its new BOM flag.
    using 儲存通知 = std::function<void(const QString& 代號, const QString& 旗標)>;
    static void 設定儲存通知(QObject* 接收者, 儲存通知 通知);

  protected:
    QVector<QStringList> 讀取() override;
    bool 可儲存() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;
    void 明細已輸入(編輯結束事件& e) override;
    void 明細已重排() override { 計算單位成本(); }
    void 首次已載入() override;

  private:
    // A chosen component into a row (code, name, stock, cost).
    void 填入列(int 列, const QStringList& 產品);
    // The component by code or name, else the pick-list; empty when none.
    QStringList 找產品(const QString& 文字);
    QStringList 開啟輔助視窗(const QString& 鍵);
    void 挑選(int 列);
    void 計算單位成本();
    QVector<產品明細::明細列> 明細() const;

    QString 代號_;
    QString 旗標_;
    bool 顯示儲存訊息_ = true;
    bool 計算中_ = false;
};
