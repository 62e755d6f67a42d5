#pragma once
// Rows of a query through the database layer, for layouts that bind
// themselves to the database in ActiveReport_Initialize:
//
//   void ActiveReport_Initialize() override {
//       設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串,
//           "SELECT * FROM 備忘錄 WHERE 代號 BETWEEN ? AND ? ORDER BY 代號", {起, 迄}));
//   }
//
// Every value is a bound parameter. The query runs when the engine opens the
// source (or in 移至第一筆); a database error ends the rows and is kept as the
// document's error.

#include <QVariantList>

#include "platform/database/資料庫.h"
#include "platform/reporting/報表資料來源.h"

class 查詢資料來源 : public 報表資料來源 {
  public:
    查詢資料來源(QString 連線字串, QString sql, QVariantList 參數 = {});
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 結果_.欄位名稱(); }
    bool 讀取下一筆(QVector<QVariant>* 列) override;
    const 資料集& 結果() const { return 結果_; }

  private:
    QString 連線字串_;
    QString sql_;
    QVariantList 參數_;
    資料集 結果_;
    int 位置_ = 0;
};

// A result set as a print array (fields by rows), as a form hands the rows of its
// query to a layout's 取得欲列印陣列資料.
列印陣列 轉為列印陣列(const 資料集& 結果);
