#pragma once
// The memo book: short dated notes (code, date, counterpart, text) kept in
// 備忘錄. The reference record form: the card with the four fields, the
// query panel listing memos by code, counterpart or text within a date range,
// and the print panel handing the criteria to the memo list report.

#include <QString>

#include "platform/forms/記錄表單.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

class frm備忘錄 : public 記錄表單 {
  public:
    explicit frm備忘錄(QWidget* 父 = nullptr);
    ~frm備忘錄() override;

    QLineEdit* txt代號;
    QLineEdit* txt日期;
    QLineEdit* txt對象;
    QPlainTextEdit* txt摘要;

  protected:
    void 首次載入() override;
    void 新增記錄() override { 新增備忘錄(); }
    void 修改記錄() override { 修改備忘錄(); }
    void 刪除記錄() override { 刪除備忘錄(目前代號); }
    void 儲存記錄() override { 儲存備忘錄(); }
    void 準備列印面板() override;
    int 載入游標() override { return 取得所有代號(); }
    int 顯示記錄(const QString& 代號) override;
    QString 目前記錄鍵() const override { return 目前代號; }
    void 到達邊界() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 列印方式) override;
    void 卸載() override;

  private:
    void 建立基本資料();
    void 建立查詢面板();
    void 建立列印面板();

    int 取得所有代號();
    QString 取得代號流水號();
    int 依代號顯示資料(const QString& 代號);
    void 新增備忘錄();
    void 修改備忘錄();
    void 儲存備忘錄();
    void 刪除備忘錄(const QString& 代號);
    void 設定查詢日期();
    void 要求修改代號();
    void 列印備忘錄();

    QString 目前代號;
    bool 可改代號 = false;
    QString 列印方式;
    // The option of the last query that had one chosen.
    int 查詢選項 = -1;
};
