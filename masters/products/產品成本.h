#pragma once
// The cost roll-forward of a product: the new cost is the average unit price
// of its confirmed purchase lines (帳款確認 filled), newest first, that cover
// its stock on hand; each line's amount is rounded to a whole number, the
// average to four decimals. A cost above 0 that differs from the stored one
// is written as plain number text with a row in the cost log 產品成本結轉.
// One product or every product in stock, each run in one transaction that
// reads the stock and cost it changes. No widgets.

#include <QString>
#include <QVector>
#include <functional>

class 資料庫連線;

namespace 產品成本 {

struct 進貨列 {
    double 數量 = 0;
    double 單價 = 0;
};
// The walk over the lines (newest first) for a stock; 0 when nothing counts.
double 計算成本(double 庫存, const QVector<進貨列>& 列);

struct 記錄列 {
    QString 人員;
    QString 時間;
    QString 單價;
};
// The product's stock (val; 0 when it is not stored) and its log, oldest first.
double 庫存數量(const QString& 連線字串, const QString& 代號);
QVector<記錄列> 讀取記錄(const QString& 連線字串, const QString& 代號);

// Rolls one product forward on a connection whose transaction the caller
// holds, by its code trimmed; true when a new cost and its log row were
// written. 時間 is the log's
// "yyyMMdd-HH:mm:ss".
bool 結轉(資料庫連線& cn, const QString& 代號, const QString& 人員, const QString& 時間);
// One product in a transaction of its own.
bool 結轉一項(const QString& 連線字串, const QString& 代號, const QString& 人員,
              const QString& 時間);
// Every product whose stock is above 0 (in code order), all in one
// transaction: an error anywhere (a database error, or one thrown by 進度)
// leaves every product as it was. 進度 hears (done, total) before each
// product. Returns the number of products whose cost changed.
qint64 整批結轉(const QString& 連線字串, const QString& 人員, const QString& 時間,
                const std::function<void(qint64 目前, qint64 總數)>& 進度 = {});

}  // namespace 產品成本
