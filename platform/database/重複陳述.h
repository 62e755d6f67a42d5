#pragma once
// A write statement prepared once on a connection and run with one set of
// values after another (an import appending thousands of rows inside its
// transaction), instead of preparing the same text for every row. Errors
// throw 資料庫錯誤 as 資料庫連線::執行 does.
//
//   重複陳述 插入(cn, "INSERT INTO 產品資料 (產品代號, 產品名稱) VALUES (?, ?)");
//   for (...) 插入.執行({代號, 名稱});

#include <QString>
#include <QVariantList>

struct sqlite3_stmt;
class 資料庫連線;

class 重複陳述 {
  public:
    重複陳述(資料庫連線& cn, const QString& sql);
    ~重複陳述();
    重複陳述(const 重複陳述&) = delete;
    重複陳述& operator=(const 重複陳述&) = delete;

    // Binds the values, runs the statement to its end and resets it; the
    // number of rows changed.
    int 執行(const QVariantList& 參數);

  private:
    資料庫連線& cn_;
    sqlite3_stmt* st_ = nullptr;
};
