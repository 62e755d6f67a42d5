#pragma once
// The two price grids of one design: frm產品調價記錄 (caption
// "產品採購詢價記錄"), the price each vendor offers for the product of
// g主檔代號, a row per vendor found by exact code or short name or in the
// vendor pick-list; and frm廠商詢價記錄 (caption "廠商詢價記錄"), the
// enquiries made to the vendor of g主檔代號, a row per product found by exact
// code or name or added in rows from the multi-select price picker. Both take
// the enquiring staff member by code or name or from the staff pick-list,
// check the date ("詢價日期輸入錯誤!"), round the quantity to 2 and the price
// to 3 decimals, hide the price from users whose costs are hidden, and on
// 確 定 rewrite the rows in one transaction ("廠商重複!" / "產品重複!" for a
// key on two rows; rows without a key skipped) and set the caller's marker.

#include "masters/products/詢價記錄.h"
#include "platform/forms/表格對話框.h"

class QFrame;

class 詢價表格視窗 : public 表格對話框 {
  public:
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* scmd刪除;
    QPushButton* scmd輔助;

  protected:
    // 產品: the product's vendor prices; otherwise the vendor's enquiries.
    詢價表格視窗(bool 產品, QFrame* 標記, QWidget* 父視窗);

    QVector<QStringList> 讀取() override;
    bool 可儲存() override;
    void 寫入(const QVector<QStringList>& 列) override;
    QString 儲存錯誤文字(const 資料庫錯誤& e) const override;
    void 已儲存() override;
    void 明細已輸入(編輯結束事件& e) override;

  private:
    void 填入人員(int 列, const QStringList& 人員);
    // F9 on a vendor or staff cell: the pick-list's choice into the row.
    void 挑選(int 列, bool 人員);
    // The enquiries: the picker's products appended below the counted rows;
    // true when it was confirmed.
    bool 加入產品(const QString& 鍵);

    bool 產品_;
    QFrame* 標記_;
    QString 擁有者_;
    // The rows as read: the save takes out only these.
    QVector<詢價記錄::列> 顯示_;
};

class frm產品調價記錄 : public 詢價表格視窗 {
  public:
    // 調價記錄標記: the product screen's marker line lne調價記錄 (may be null).
    explicit frm產品調價記錄(QFrame* 調價記錄標記 = nullptr, QWidget* 父視窗 = nullptr)
        : 詢價表格視窗(true, 調價記錄標記, 父視窗) {}
};

class frm廠商詢價記錄 : public 詢價表格視窗 {
  public:
    // The vendor screen's marker line lne詢價記錄 is found on the open screen.
    explicit frm廠商詢價記錄(QWidget* 父視窗 = nullptr);
};
