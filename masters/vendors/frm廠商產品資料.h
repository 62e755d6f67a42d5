#pragma once
// The vendor products window (caption "廠商牌價資料"): the products the
// vendor of g主檔代號 supplies, at its cost and with the date of each line,
// in a four-column spreadsheet grid. A product enters by its code or exact
// name, through the product pick-list (F9, 輔助(F9), or a text that is
// neither), with the vendor's latest purchase price (else the product's own
// cost) and today's date. OK replaces the vendor's list and its flag in one
// transaction and sets the vendor screen's 廠商產品 box; a save error keeps
// the window open as edited.

#include <QDialog>

#include "platform/grid/表格宣告.h"

class QLineEdit;
class QPushButton;
struct 編輯結束事件;

class frm廠商產品資料 : public QDialog {
  public:
    // 廠商產品: the vendor screen's hidden flag box ("V" = has products).
    explicit frm廠商產品資料(QLineEdit* 廠商產品, QWidget* 父視窗 = nullptr);

    試算表格* fml明細;
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* scmd刪除;
    QPushButton* scmd輔助;

    // Rows 1 to this count are the list (only they are saved).
    int 列數() const { return 列數_; }
    void 顯示資料();
    bool 儲存資料();
    void 刪除明細();
    // F9 in the product column: the pick-list, its products appended.
    void 輔助();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    QString 欄名() const;
    void 按鍵(int& 鍵);
    void 編輯結束(編輯結束事件& e);
    // Appends the products confirmed in the pick-list after the list; true
    // when the pick-list was confirmed.
    bool 開啟產品輔助視窗(const QString& 篩選);
    void 附加產品(const QString& 代號, const QString& 名稱, const QString& 產品成本);
    // A product's code, name, proposed cost and today's date into a row.
    void 填入列(int 列, const QString& 代號, const QString& 名稱, const QString& 產品成本);
    void 更新按鈕();

    QLineEdit* 廠商產品_;
    QString 廠商代號_;
    int 列數_ = 0;
    bool 首次_ = true;
};
