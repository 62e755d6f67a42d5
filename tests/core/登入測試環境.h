#pragma once
// A temporary database with the program's tables and a session pointed at it,
// plus the few rows and faults the login tests need.

#include <sodium.h>

#include <QFile>
#include <QStringList>
#include <ostream>

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/system/系統.h"
#include "support/暫存資料庫.h"

// Readable QString values in the failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

class 登入測試環境 {
  public:
    登入測試環境() {
        // The real hash, only cheaper.
        密碼雜湊::設定強度(crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN);
        系統資訊::設定電腦名稱(QStringLiteral("PC1"));
        系統資訊::設定使用者名稱(QStringLiteral("clerk"));
        系統資訊::設定環境使用者名稱(QStringLiteral("clerk"));
        系統時鐘::固定(QDateTime(QDate(2024, 5, 7), QTime(14, 5, 9)));
        g().重設();
        g().g程式資料夾 = db.資料夾();
        g().g資料庫密碼 = db.密碼();
        g().g連線字串 = db.連線字串();
        g().g電腦使用者 = QStringLiteral("PC1\\clerk");
    }
    ~登入測試環境() {
        資料庫::清空連線池();
        系統時鐘::解除固定();
        系統資訊::設定電腦名稱(std::nullopt);
        系統資訊::設定使用者名稱(std::nullopt);
        系統資訊::設定環境使用者名稱(std::nullopt);
        g().重設();
    }

    // A user row; 細部 (one string per module, in module order) adds the
    // detail-rights row.
    void 新增使用者(const QString& 名稱, const QVariant& 密碼, const QString& 管理者 = "N",
                    const QString& 權限 = "1", const QStringList& 細部 = {}) {
        資料庫連線 cn(db.連線字串());
        QStringList 欄{"管理者", "使用者", "密碼"};
        QVariantList 值{管理者, 名稱, 密碼};
        for (const 模組定義& m : 全部模組()) {
            欄 << m.權限欄();
            值 << 權限;
        }
        cn.執行(插入("使用者資料", 欄), 值);
        if (細部.isEmpty()) return;
        QStringList 明細欄{"使用者"};
        QVariantList 明細值{名稱};
        for (int i = 0; i < 全部模組().size(); ++i) {
            明細欄 << 全部模組()[i].名稱 << 全部模組()[i].細部欄();
            明細值 << "1" << 細部.value(i);
        }
        cn.執行(插入("使用者資料明細", 明細欄), 明細值);
    }

    void 執行(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db.連線字串());
        cn.執行(sql, 參數);
    }
    QVariant 單值(const QString& sql, const QVariantList& 參數 = {}) {
        資料庫連線 cn(db.連線字串());
        return cn.單值(sql, 參數);
    }

    // Damages the page of an index inside the encrypted file: reading through
    // the index then fails as a damaged database, while the table's own pages
    // (all that a compaction copies) stay sound.
    void 損壞索引(const QString& 索引名) {
        int 頁 = 單值("SELECT rootpage FROM sqlite_master WHERE name = ?", {索引名}).toInt();
        資料庫::清空連線池();
        QFile f(db.檔案());
        f.open(QIODevice::ReadWrite);
        f.seek(qint64(頁 - 1) * 1024 + 200);
        f.write(QByteArray(64, '\x5a'));
        f.close();
    }

    QByteArray 檔案內容() const {
        QFile f(db.檔案());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }

    暫存資料庫 db;

  private:
    static QString 插入(const QString& 表, const QStringList& 欄) {
        QStringList q;
        for (int i = 0; i < 欄.size(); ++i) q << "?";
        return QString("INSERT INTO %1 (%2) VALUES (%3)").arg(表, 欄.join(","), q.join(","));
    }
};
