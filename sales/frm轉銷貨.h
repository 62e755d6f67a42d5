#pragma once
// The dialog that fixes the number and date of the sales slip a quotation
// becomes (caption "轉銷貨"). The quotation form clears g轉單確定, shows it
// modally and, when g轉單確定 is True afterwards, converts the quotation into
// a slip numbered g傳回單號 and dated g傳回日期. The dialog writes nothing.
//
// It proposes today's next sales number (by month "yyyMM" + 4 digits, by day
// "yyyMMdd" + 2 digits with 設定1 "1") and today's date; both can be changed.
// OK refuses an empty number or date and a date that is not a real day and
// stays open; a prefix with no serial left proposes nothing and says so.

#include "core/核心對話框.h"

class QLineEdit;
class QPushButton;

class frm轉銷貨 : public 核心對話框 {
  public:
    explicit frm轉銷貨(QWidget* 父視窗 = nullptr);

    // The next sales number of today's prefix; "" (after the message) when
    // the prefix is used up or the numbers cannot be read.
    QString 取得銷貨單號流水號();
    // The confirm of scmd確定: false (and the dialog stays) on a fault.
    bool 確定();

    QLineEdit *txt銷貨單號, *txt銷貨日期;
    QPushButton *scmd確定, *scmd取消;
    QString 建議單號;  // what the dialog proposed ("" when nothing)

  protected:
    void 首次啟動() override;
};
