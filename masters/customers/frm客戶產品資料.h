#pragma once
// The customer prices window (caption "客戶牌價資料"): the customer of
// g主檔代號's own prices by quantity band in a six-column spreadsheet grid
// (產品代號, 產品名稱, 數量(起), 數量(迄), 售價, 建檔日期). A product enters by
// its code or exact name, or through the product picker (F9, 輔助(F9), or a
// text that is neither), with its price-list bands or one band 1 to 99999999
// at the last sale price or the suggested price, dated today. Bounds keep
// three decimals, the price four; an impossible date is refused. OK replaces
// the customer's list and its flag in one transaction and sets the screen's
// 客戶產品 box; a save error keeps the window open as edited.

#include "masters/customers/客戶產品.h"
#include "platform/forms/表格對話框.h"

class QLineEdit;

class frm客戶產品資料 : public 表格對話框 {
  public:
    // 客戶產品: the customer screen's flag box ("V" = has prices).
    explicit frm客戶產品資料(QLineEdit* 客戶產品, QWidget* 父視窗 = nullptr);

    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* scmd刪除;
    QPushButton* scmd輔助;

    // The lines of a product appended after the list (the first into 起列
    // when that is the row just below the list).
    void 依產品代號取得產品牌價資料(const QString& 代號);

  protected:
    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;
    void 明細已輸入(編輯結束事件& e) override;

  private:
    // The picker on the filter; true when it was confirmed.
    bool 開啟產品視窗(const QString& 篩選);

    QLineEdit* 客戶產品_;
    QString 客戶代號_;
    bool 有產品_ = false;
};

// The product picker of the price window: the price-list picker when the
// product master registers "frm產品輔助視窗_牌價", else the multi-select
// product pick-list. 已選: codes to leave out. Returns the codes ticked (empty
// when cancelled).
QStringList 開啟產品牌價視窗(const QString& 篩選, const QStringList& 已選, QWidget* 父視窗);
