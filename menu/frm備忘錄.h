#pragma once
// The memo book: short dated notes (code, date, counterpart, text) kept in
// 備忘錄. The worked example of a master declared on the record-form kit:
// the card with its four fields, the query panel listing memos by code,
// counterpart or text within a date range, and the print panel handing the
// criteria to the memo list report.

#include "platform/forms/主檔表單.h"

class QLineEdit;
class QPlainTextEdit;

class frm備忘錄 : public 主檔表單 {
  public:
    explicit frm備忘錄(QWidget* 父 = nullptr);

    QLineEdit* txt代號;
    QLineEdit* txt日期;
    QLineEdit* txt對象;
    QPlainTextEdit* txt摘要;

  protected:
    void 首次載入() override;
    QString 取得下一代號() override;
    void 儲存記錄() override { 儲存備忘錄(); }
    void 刪除記錄() override { 刪除備忘錄(); }
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;

  private:
    // The save (the "save" button and F8) and the delete of the memo shown
    // (the "del" button and F3), through the kit's steps.
    void 儲存備忘錄();
    void 刪除備忘錄();
    // The list panel's statement and column widths.
    static 查詢定義 組合查詢語法();
};
