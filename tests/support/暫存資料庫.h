#pragma once
// A fresh encrypted database in a temporary folder for one test.

#include <QString>
#include <QTemporaryDir>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"

class 暫存資料庫 {
public:
    // With 建立結構 the file gets every table and saved query of the program.
    explicit 暫存資料庫(bool 建立結構 = true, const QString& 密碼 = QStringLiteral("test-key"))
        : 密碼_(密碼) {
        檔案_ = 資料夾_.path() + QStringLiteral("/Tallyforge.mdb");
        if (建立結構)
            資料模型::準備資料庫(檔案_, 密碼_);
        else
            資料模型::建立空資料庫(檔案_, 密碼_);
    }
    ~暫存資料庫() { 資料庫::清空連線池(連線字串()); }

    QString 資料夾() const { return 資料夾_.path(); }
    QString 檔案() const { return 檔案_; }
    QString 密碼() const { return 密碼_; }
    QString 連線字串() const { return 連線設定::組成(檔案_, 密碼_); }

private:
    QTemporaryDir 資料夾_;
    QString 檔案_;
    QString 密碼_;
};
