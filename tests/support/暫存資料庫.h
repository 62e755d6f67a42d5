#pragma once
// A fresh encrypted database in a temporary folder for one test.
//
// The program's tables and saved queries are made once per test executable
// and password, in a template file; each test gets its own copy of it, so a
// test may write what it likes and the next one still starts clean.

#include <QFile>
#include <QHash>
#include <QString>
#include <QTemporaryDir>
#include <mutex>
#include <stdexcept>

#include "data/資料模型.h"
#include "platform/database/資料庫.h"

class 暫存資料庫 {
public:
    // With 建立結構 the file gets every table and saved query of the program.
    explicit 暫存資料庫(bool 建立結構 = true, const QString& 密碼 = QStringLiteral("test-key"))
        : 密碼_(密碼) {
        檔案_ = 資料夾_.path() + QStringLiteral("/Tallyforge.mdb");
        if (建立結構) {
            if (!QFile::copy(範本(密碼_), 檔案_))
                throw std::runtime_error("cannot copy the template database");
            QFile(檔案_).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        } else
            資料模型::建立空資料庫(檔案_, 密碼_);
    }

    // The file of an older program: an empty file given the migrations below
    // 版本 only (the next 準備資料庫 upgrades it).
    static void 準備舊版(const 暫存資料庫& db, int 版本) {
        QList<資料模型::遷移> 舊;
        for (const auto& m : 資料模型::全部遷移())
            if (m.版本 < 版本) 舊 << m;
        資料模型::準備資料庫(db.檔案(), db.密碼(), 舊);
    }
    ~暫存資料庫() { 資料庫::清空連線池(連線字串()); }

    QString 資料夾() const { return 資料夾_.path(); }
    QString 檔案() const { return 檔案_; }
    QString 密碼() const { return 密碼_; }
    QString 連線字串() const { return 連線設定::組成(檔案_, 密碼_); }

private:
    // The file with every table, made on first use for that password.
    static QString 範本(const QString& 密碼) {
        static std::mutex 鎖;
        static QTemporaryDir 資料夾;
        static QHash<QString, QString> 檔案;
        std::lock_guard<std::mutex> g(鎖);
        auto it = 檔案.constFind(密碼);
        if (it != 檔案.constEnd()) return *it;
        const QString f =
            資料夾.path() + QStringLiteral("/範本%1.mdb").arg(檔案.size());
        資料模型::準備資料庫(f, 密碼);
        資料庫::清空檔案連線(f);
        檔案.insert(密碼, f);
        return f;
    }

    QTemporaryDir 資料夾_;
    QString 檔案_;
    QString 密碼_;
};
