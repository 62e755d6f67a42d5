#pragma once
// Salvage of a damaged database file: every table that can still be read,
// and within a damaged table every row that can still be read, is copied into
// a new encrypted file. The original file is only read.
//
// Rows are read in rowid order; where a page cannot be read, the walk seeks
// past it (the interior pages still lead to the rows beyond) and carries on.
// Where the stored schema itself is damaged, the tables are created from the
// data model's migrations up to the file's version, and every table whose
// schema row can no longer be read is reported lost.

#include <QString>
#include <QVector>
#include <stdexcept>

struct 搶救表結果 {
    QString 表;
    qint64 救回 = 0;
    qint64 原有 = -1;       // the table's row count, -1 when it could not be counted
    bool 無法讀取 = false;  // nothing of the table could be read
    bool 部分遺失 = false;  // some rows could not be read
    bool 完整() const { return !無法讀取 && !部分遺失; }
};

struct 搶救結果 {
    QVector<搶救表結果> 表;  // every table of the new file, in name order
    bool 結構受損 = false;   // the stored schema could not be read whole
    int 版本 = 0;            // the data model version of the file
    // The tables that lost rows or could not be read.
    QVector<搶救表結果> 遺失() const;
    const 搶救表結果* 找(const QString& 表) const;
};

class 搶救失敗 : public std::runtime_error {
  public:
    explicit 搶救失敗(const QString& 訊息) : std::runtime_error(訊息.toStdString()), 訊息_(訊息) {}
    QString 訊息() const { return 訊息_; }

  private:
    QString 訊息_;
};

// Copies what can be read of 來源 into the new file 目標 (which must not
// exist), both under the key 密碼. Throws 搶救失敗 when the file yields
// nothing at all (it does not open with the key, its first page is damaged,
// or it was written by a newer program); 目標 is then removed.
搶救結果 搶救資料庫(const QString& 來源, const QString& 目標, const QString& 密碼);

// True when the file opens with the key and passes SQLite's full integrity
// check; else false with the reason.
bool 完整檢查(const QString& 檔案, const QString& 密碼, QString* 原因 = nullptr);
