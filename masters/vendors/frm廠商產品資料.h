#pragma once
// The vendor products window (caption "廠商牌價資料"): the products the
// vendor of g主檔代號 supplies, at its cost and with the date of each line,
// in a four-column spreadsheet grid. A product enters by its code or exact
// name, through the product pick-list (F9, 輔助(F9), or a text that is
// neither), with the vendor's latest purchase price (else the product's own
// cost) and today's date. OK replaces the vendor's list and its flag in one
// transaction and sets the vendor screen's 廠商產品 box; a save error keeps
// the window open as edited.

#include "platform/forms/表格對話框.h"

class QLineEdit;

class frm廠商產品資料 : public 表格對話框 {
  public:
    // 廠商產品: the vendor screen's hidden flag box ("V" = has products).
    explicit frm廠商產品資料(QLineEdit* 廠商產品, QWidget* 父視窗 = nullptr);

    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* scmd刪除;
    QPushButton* scmd輔助;

  protected:
    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;
    QString 儲存錯誤文字(const 資料庫錯誤& e) const override;
    void 明細已輸入(編輯結束事件& e) override;

  private:
    // Appends the products confirmed in the pick-list after the list; true
    // when the pick-list was confirmed.
    bool 開啟產品輔助視窗(const QString& 篩選);
    // A product's code, name, proposed cost and today's date into a row.
    void 填入列(int 列, const QString& 代號, const QString& 名稱, const QString& 產品成本);

    QLineEdit* 廠商產品_;
    QString 廠商代號_;
    bool 有產品_ = false;
};
