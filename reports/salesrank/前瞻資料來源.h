#pragma once
// A layout's rows read forward from its statement (逐筆資料來源), each row
// carrying one more column, "下筆" + the key column: the key of the row
// after it, or "*" after the last row. A layout that prints a group's
// subtotal on the group's last line reads it there, from its own rows.

#include "reports/common/逐筆資料來源.h"

class 前瞻資料來源 : public 逐筆資料來源 {
  public:
    前瞻資料來源(QString 連線字串, 語法 查詢, QString 鍵欄);
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override;

  private:
    QString 鍵欄_;
    QStringList 欄名_;
    int 鍵_ = -1;
    bool 有下筆_ = false;
    QVector<QVariant> 下筆_;
};
