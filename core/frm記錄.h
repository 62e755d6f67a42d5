#pragma once
// The change-log viewer (caption "記錄"): lists who saved one slip and when,
// oldest first, with the cursor on the newest entry. The caller hands the
// slip kind in g單據種類 (銷貨, 進貨, 報價, 收款 or 付款) and its number in
// g單據號碼 and shows the window modally; nothing is returned.

#include "core/核心對話框.h"
#include "platform/grid/表格宣告.h"

class QFrame;
class QPushButton;

class frm記錄 : public 核心對話框 {
  public:
    explicit frm記錄(QWidget* 父視窗 = nullptr);

    // Fills the grid with the log rows of the slip.
    void 顯示資料();
    int 記錄筆數() const { return 記錄筆數_; }

    QFrame* Frame1;
    試算表格* fml明細;
    QPushButton* scmd取消;

  protected:
    void 首次啟動() override;

  private:
    qint16 記錄筆數_ = 0;
};
