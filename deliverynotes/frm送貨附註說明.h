#pragma once
// The delivery-note footnotes (caption "送貨附註說明"): the texts of the three
// copies, 80 characters each, in the one row of 送貨附註說明, shown as stored
// at the first activation. F8 or 儲存 replaces the row with the trimmed texts
// in one transaction and then sets g送貨附註說明 (the first text, printed on
// every delivery note from then on); Esc or 離開 closes without a question.
// Modeless, one instance.

#include <QVector>

#include "platform/forms/設定表單.h"

class QLineEdit;

class frm送貨附註說明 : public 設定表單 {
  public:
    explicit frm送貨附註說明(QWidget* 父視窗 = nullptr);

    QVector<QLineEdit*> txt聯數;

    void 取得送貨附註說明() { 載入(); }
    bool 儲存送貨附註說明() { return 儲存(); }

  protected:
    void 組成記錄(記錄& r) override;
    void 已儲存(const 記錄& r) override;
};
