#pragma once
// A customer's invoice notes per billing month ("發票明細"), opened modally
// for the customer in g主檔代號: the billing month (digits; four padded to
// five; refused when not a month) and the note (255 Big5 bytes). OK replaces
// the customer's notes in one transaction, shows or hides the marker line
// lne發票明細 on the open customer master and closes; a failed save keeps the
// window as edited. 輔助(F9) has nothing to help with here. The window
// stands 2750 twips below the top of the screen, centred across.

#include "platform/forms/表格對話框.h"

class frm客戶發票明細 : public 表格對話框 {
  public:
    explicit frm客戶發票明細(QWidget* 父視窗 = nullptr);

    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* cmd刪除;
    QPushButton* cmd輔助;

  protected:
    QVector<QStringList> 讀取() override;
    bool 可儲存() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 已儲存() override;
    void 明細已輸入(編輯結束事件& e) override;
    void 首次已載入() override;

  private:
    void 置於上緣(int 緹);

    QString 客戶代號_;
};
