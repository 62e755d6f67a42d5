#pragma once
// A layout's rows read forward from its statement, one at a time, on a
// connection of its own: a report over a year's lines keeps one row in
// memory, not all of them. An error opening the statement is the
// document's error, as with 查詢資料來源; one while stepping (a damaged
// file) ends the rows and is kept in 錯誤(), since the engine asks a source
// for rows only.

#include <memory>

#include "platform/records/記錄定義.h"
#include "platform/reporting/報表資料來源.h"

class 資料庫連線;
class 逐筆查詢;

class 逐筆資料來源 : public 報表資料來源 {
  public:
    逐筆資料來源(QString 連線字串, 語法 查詢);
    ~逐筆資料來源() override;
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override;
    QString 錯誤() const { return 錯誤_; }

  private:
    QString 連線字串_;
    語法 查詢_;
    QStringList 欄名_;
    QString 錯誤_;
    std::unique_ptr<資料庫連線> cn_;
    std::unique_ptr<逐筆查詢> q_;
};
