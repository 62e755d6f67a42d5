#pragma once
// The price list of one product (caption "牌價"): its bands in a four-column
// spreadsheet grid ("數量(起)", "數量(迄)" at 3 decimals, "售價" at 4, "備註"
// cut to 50 Big5 bytes), the product of g產品代號. 確 定 rewrites the bands
// in one transaction and shows or hides the product screen's marker line;
// a queries-only user is refused the write; 取 消 writes nothing.

#include <QDialog>

#include "platform/grid/表格宣告.h"

class QFrame;
class QPushButton;
struct 編輯結束事件;

class frm產品牌價資料 : public QDialog {
  public:
    // 牌價標記: the product screen's marker line lne牌價 (may be null).
    explicit frm產品牌價資料(QFrame* 牌價標記 = nullptr, QWidget* 父視窗 = nullptr);

    試算表格* fml明細;
    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* cmd刪除;

    int 列數() const { return 列數_; }
    void 顯示資料();
    bool 儲存牌價資料();

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void 編輯結束(編輯結束事件& e);
    void 更新按鈕();

    QFrame* 牌價標記_;
    QString 代號_;
    int 列數_ = 0;
    bool 首次_ = true;
};
