#pragma once
// A layout's rows read a part at a time: the keys' statement (a book's
// accounts, a ranking's products), read forward beside each key's own
// statement in turn, both stepped as the engine asks, on one connection, so
// the first part waits for the first key only. When the
// report is ordered first by the key and each part's statement is the
// report's statement held to that key, the rows and their order are the
// same as one statement's, but the first page waits for the first key's
// rows only, not for every row sorted.
// Errors as with 逐筆資料來源: one reading the keys or opening the first
// part is the document's error; one later ends the rows and is kept in
// 錯誤(). While it reads, its connection's page cache is held to
// 匯出頁快取KB (its parts read years of pages once), as 彙總游標's is.
//
//   分段資料來源 s(連線字串, {科目查詢, 參數},
//                  [](const QVector<QVariant>& 鍵) { return 語法{分錄查詢, {鍵[0], ...}}; });

#include <functional>
#include <memory>

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"
#include "platform/reporting/報表資料來源.h"
#include "reports/common/彙總陳述.h"

class 逐筆查詢;

class 分段資料來源 : public 報表資料來源 {
  public:
    // The statement of the part of a key row (the keys' statement's row).
    using 分段函式 = std::function<語法(const QVector<QVariant>& 鍵列)>;
    // 下一鍵: the keys made one after another in place of 鍵查詢's rows
    // (彙總陳述::分段讀取).
    分段資料來源(QString 連線字串, 語法 鍵查詢, 分段函式 分段, 下一鍵函式 下一鍵 = {});
    ~分段資料來源() override;
    bool 開啟(QString* 錯誤) override;
    QStringList 欄名() const override { return 欄名_; }
    bool 讀取下一筆(QVector<QVariant>* 列) override;
    QString 錯誤() const { return 錯誤_; }

  private:
    bool 開下一段();
    void 結束();

    QString 連線字串_;
    語法 鍵查詢_;
    分段函式 分段_;
    下一鍵函式 下一鍵_;
    QStringList 欄名_;
    QString 錯誤_;
    std::unique_ptr<資料庫連線> cn_;
    std::unique_ptr<讀取快取限制> 快取_;
    std::unique_ptr<分段鍵們> 鍵們_;
    std::unique_ptr<逐筆查詢> q_;
};
