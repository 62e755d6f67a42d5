#include "core/表單交接.h"
#pragma once
// The multi-select product picker of the customer price list and the vendor
// enquiries (caption "產品輔助視窗"): the active products whose code or name
// contains gPickKey (every active product when that finds none), without the
// codes the caller's grid already holds (g已選代號, elements 1 to n). Enter
// and the left button tick a row ("Ⅴ"), the right button and 確 定 return
// the ticked rows' nine columns in gPickRows from row 0 in list order with
// gPickConfirmed true; nothing ticked: "至少要點選一筆產品！" and the window
// stays. The cost column is hidden by the user's rights but still returned.
//
//   交接區().g已選代號 = {QString(), 代號1, 代號2};
//   交接區().gPickKey = QString();
//   frm產品輔助視窗_牌價 w(this);
//   w.exec();
//   if (交接區().gPickConfirmed) ... 交接區().gPickRows[i][1] ...

#include "picklists/forms/挑選視窗.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm產品輔助視窗_牌價 : public 挑選視窗 {
  public:
    explicit frm產品輔助視窗_牌價(QWidget* 父視窗 = nullptr);

    QLabel* Label1;
    QLineEdit* txt篩選;
    QPushButton* scmd查詢;
    QPushButton* scmd確定;
    QPushButton* scmd取消;

    // Lists the products for the filter text (ticks dropped).
    void 取得所有產品資料(const QString& 篩選);

  protected:
    void 首次啟動() override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
};
