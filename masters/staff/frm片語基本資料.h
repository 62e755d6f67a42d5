#pragma once
// The phrase master (caption "片語基本資料"): the seven shared code lists of
// 片語資料, declared on the record kit. A new phrase takes the next code of
// its category; after one is saved the next one of the same category is
// offered at once. The category of a stored phrase cannot change. The query
// panel finds phrases by category, code or text.

#include <QString>

#include "masters/staff/基本資料表單.h"

class QComboBox;
class QLineEdit;

class frm片語基本資料 : public 基本資料表單 {
  public:
    explicit frm片語基本資料(QWidget* 父 = nullptr);

    QComboBox* cbo類別;
    QLineEdit* txt代號;
    QLineEdit* txt內容;
    QLineEdit* txt備註;
    QComboBox* cbo查詢類別;

  protected:
    void 新增記錄() override;
    QString 取得下一代號() override;
    void 儲存後(bool 新增, bool 改名, const QString& 鍵) override;
    void 解除鎖定畫面() override;
    int 顯示記錄(const QString& 鍵) override;
    void 進入查詢() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;

  private:
    QString 上次類別_;
};
