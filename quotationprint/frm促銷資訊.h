#pragma once
// The promotion text that delivery notes and quotations print (caption
// "促銷資訊"), with its type size, in the one row of 促銷資訊: the text (at
// most 255 characters) and the options "大(11)", "中(10)", "小(9)" stored as
// "1", "2", "3" (a stored code of another kind shows as "大(11)"). Read at the
// first activation; F8 or 儲存 replaces the row with the trimmed text in one
// transaction and then sets g促銷資訊 and g促銷資訊字體大小, so later prints
// of the session use them. Esc or 離開 closes without a question. Modeless,
// one instance.

#include <QVector>

#include "platform/forms/設定表單.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class frm促銷資訊 : public 設定表單 {
  public:
    explicit frm促銷資訊(QWidget* 父視窗 = nullptr);

    QLineEdit* txt促銷資訊;
    QVector<QRadioButton*> sopt促銷資訊字體大小;
    QLabel* Label1;

    void 取得促銷資訊() { 載入(); }
    bool 儲存促銷資訊() { return 儲存(); }

  protected:
    void 已載入(const std::optional<記錄>& r) override;
    void 組成記錄(記錄& r) override;
    void 已儲存(const 記錄& r) override;
};
