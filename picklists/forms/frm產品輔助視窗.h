#pragma once
// The multi-select product pick-list (caption "產品輔助視窗"). It lists the
// active products matching gPickKey; the user filters again with txt篩選
// (scmd查詢: code or name contains the text; scmd代號查詢: code begins with
// it), narrows the list with chk只秀該客戶 when g產品視窗範圍 is "-9" (the
// customer g客戶廠商代號's prices) or "-8" (captioned "只秀該廠商": the
// vendor's costs), ticks rows with Enter or the left button and confirms with
// scmd確定 or the right button: the nine columns of each ticked row go into
// gPickRows in list order and gPickConfirmed becomes true. Every new list
// drops the ticks. The cost column is hidden by the user's rights (position 8
// of g產品管理細部, 12 of g銷貨作業細部) but still returned.

#include "picklists/forms/挑選視窗.h"
#include "picklists/挑選清單查詢.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frm產品輔助視窗 : public 挑選視窗 {
  public:
    explicit frm產品輔助視窗(QWidget* 父視窗 = nullptr);

    QLabel* Label1;
    QLineEdit* txt篩選;
    QPushButton* scmd查詢;
    QPushButton* scmd代號查詢;
    QCheckBox* chk只秀該客戶;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // The private list loader: the key in the contains or code-prefix mode,
    // narrowed while the check box is ticked.
    void 取得所有產品資料(const QString& 鍵, 挑選清單::產品搜尋 搜尋);

  protected:
    void 首次啟動() override;
    bool eventFilter(QObject* 物件, QEvent* e) override;

  private:
    挑選清單::產品範圍 範圍_;
};
