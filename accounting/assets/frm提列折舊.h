#pragma once
// The depreciation schedule of one stored asset (caption "提列折舊"): a row
// per month (年月, 提列, hidden 單號 and 序), read from the table or, when the
// asset has none, built from its stored acquisition month and months, all
// "N". The marks run from the first month: a click on 提列 marks a month
// only under a marked one and unmarks only the last marked one. A typed
// month must be a real month later than the one above; the months below it
// follow it again, all "N", down to the end of the schedule. OK replaces
// the schedule and recomputes the asset's totals in one transaction
// (財產折舊::儲存排程); an asset deleted elsewhere, or a schedule changed
// since the window read it (a batch run meanwhile), rolls everything back.

#include "accounting/assets/財產折舊.h"
#include "platform/forms/表格對話框.h"

class QPushButton;

class frm提列折舊 : public 表格對話框 {
  public:
    // 財產編號: the stored asset (the opener's g主檔代號).
    explicit frm提列折舊(const QString& 財產編號, QWidget* 父視窗 = nullptr);

    QPushButton* scmd確定;
    QPushButton* scmd取消;
    QPushButton* scmd刪除;
    QPushButton* scmd輔助;

    // A click on a cell (the grid's click event): toggles a 提列 mark.
    void 點選(int 列, int 欄);

  protected:
    QVector<QStringList> 讀取() override;
    void 寫入(const QVector<QStringList>& 列) override;
    void 明細已輸入(編輯結束事件& e) override;
    void 首次已載入() override;

  private:
    void 重排以下(int 列, const QString& 年月);

    QString 財產編號_;
    財產折舊::排程 顯示_;  // as read: a save over anything else is refused
};
