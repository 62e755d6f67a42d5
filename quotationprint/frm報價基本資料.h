#pragma once
// The standard quotation items (caption "報價基本資料"), declared on the
// master-form kit: the card with code (4, capitals, proposed as the next
// code; changed only after "確定修改代號?"), text, unit price (right-aligned;
// digits, "-", "." and "," only, stored as the plain number), unit and
// remark; a change deletes the shown row and adds the new one in one
// transaction ("代號重複!" keeps both rows as they were); a changed code
// shows the first item afterwards. The query panel by code (begins with) or
// text (contains); the print panel prints the shown item, every item (the
// panel starts there) or a range of codes in the roster.

#include "platform/forms/主檔表單.h"

class QLineEdit;

class frm報價基本資料 : public 主檔表單 {
  public:
    explicit frm報價基本資料(QWidget* 父 = nullptr);

    QLineEdit* txt代號;
    QLineEdit* txt報價內容;
    QLineEdit* txt單價;
    QLineEdit* txt單位;
    QLineEdit* txt備註;

  protected:
    QString 取得下一代號() override;
    記錄 組成記錄(const QString& 鍵) override;
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
};
