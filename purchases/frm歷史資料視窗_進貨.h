#pragma once
// The purchase history window (caption "歷史資料視窗") of the vendor
// g客戶廠商代號, in the mode g視窗模式:
//   "全部"   every purchase line of the vendor, newest first
//   "詢價"   the vendor's price enquiries (the date headed 調價日期)
//   other    the newest purchase of each product, through this session's
//            rows of the history work table ("進貨")
// Enter and the left button tick lines ("Ⅴ"), the right button returns the
// ticked lines in gPickRows (nine columns, list order) with gPickConfirmed;
// scmd離開, Esc and the close box return nothing. A user whose costs are
// hidden sees no unit price or amount; they are still returned.

#include "picklists/forms/挑選視窗.h"

class QLabel;
class QPushButton;

class frm歷史資料視窗_進貨 : public 挑選視窗 {
  public:
    explicit frm歷史資料視窗_進貨(QWidget* 父視窗 = nullptr);

    QLabel* Label2;
    QLabel* lbl廠商;
    QPushButton* scmd離開;

    // Reads the list of the mode into the grid.
    void 取得所有進貨資料();
    void 傳回點選資料() { 傳回勾選列(); }

  protected:
    void 首次啟動() override;

  private:
    QString 模式_;
};
