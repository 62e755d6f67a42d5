#pragma once
// The purchase-conversion dialog (caption "轉採購"): the quotation form clears
// g轉單確定 and shows it modally. It proposes today's next purchase number
// (a failure said under "取得進貨單號流水號錯誤", the box left empty) and
// today's date; the vendor is typed (Enter: code or short name, deactivated
// ones included, else the vendor pick-list on what was typed; the box and
// the label then hold what was found or picked, empty after a cancelled
// pick) or picked with 廠商視窗 (every active vendor). OK needs a vendor
// found, then checks number and date and stays open on a fault; it returns
// g傳回單號, g傳回日期, g主檔代號 with g轉單確定 True. Esc is ignored.

#include "core/核心對話框.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm轉進貨 : public 核心對話框 {
  public:
    explicit frm轉進貨(QWidget* 父視窗 = nullptr);

    bool 確定();
    // Enter in the vendor box: the vendor of the typed code or short name,
    // else the pick-list on the text; the box and label take what either gave
    // (both empty after a cancelled pick), and the focus moves on.
    void 查廠商();

    QLineEdit *txt單號, *txt日期, *txt廠商代號;
    QLabel* lbl廠商簡稱;
    QPushButton *scmd廠商代號, *scmd確定, *scmd取消;
    QString 建議單號;  // what the dialog proposed

  protected:
    void 首次啟動() override;
    bool 預覽按鍵(QWidget* 控制項, QKeyEvent* k) override;
};
