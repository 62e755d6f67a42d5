#pragma once
// The price list of one product (caption "牌價"): its bands in a four-column
// spreadsheet grid ("數量(起)", "數量(迄)" at 3 decimals, "售價" at 4, "備註"
// cut to 50 Big5 bytes), the product of g產品代號. 確 定 rewrites the bands
// in one transaction and shows or hides the product screen's marker line;
// a queries-only user is refused the write; 取 消 writes nothing.

#include "masters/products/產品牌價.h"
#include "platform/forms/表格對話框.h"

class QFrame;

class frm產品牌價資料 : public 表格對話框 {
  public:
    // 牌價標記: the product screen's marker line lne牌價 (may be null).
    explicit frm產品牌價資料(QFrame* 牌價標記 = nullptr, QWidget* 父視窗 = nullptr);

    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* cmd刪除;

  protected:
    QVector<QStringList> 讀取() override;
    bool 可儲存() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;
    void 明細已輸入(編輯結束事件& e) override;

  private:
    QFrame* 牌價標記_;
    QString 代號_;
    // The bands as read: the save takes out only these.
    QVector<產品牌價::列> 顯示_;
};
