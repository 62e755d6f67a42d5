#include "data/資料模型.h"

#define SQLITE_HAS_CODEC 1
#include <sqlcipher/sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "platform/database/資料庫.h"

static void 初始化資源() { Q_INIT_RESOURCE(migrations); }

namespace 資料模型 {

QList<遷移> 全部遷移() {
    static QList<遷移> 清單 = [] {
        初始化資源();
        QList<遷移> r;
        QRegularExpression re(QStringLiteral("^(\\d{4})_(.+)\\.sql$"));
        QDirIterator it(QStringLiteral(":/migrations"), QDir::Files);
        while (it.hasNext()) {
            it.next();
            auto m = re.match(it.fileName());
            if (!m.hasMatch()) continue;
            QFile f(it.filePath());
            if (!f.open(QIODevice::ReadOnly)) continue;
            r.append({m.captured(1).toInt(), m.captured(2), QString::fromUtf8(f.readAll())});
        }
        std::sort(r.begin(), r.end(), [](const 遷移& a, const 遷移& b) { return a.版本 < b.版本; });
        return r;
    }();
    return 清單;
}

int 目前版本() {
    auto all = 全部遷移();
    return all.isEmpty() ? 0 : all.last().版本;
}

QString 版本過新訊息(int 檔案版本) {
    return QStringLiteral("資料庫檔案的版本 (%1) 比本程式 (%2) 新, 請使用較新版的程式開啟!")
        .arg(檔案版本)
        .arg(目前版本());
}

void 建立空資料庫(const QString& 檔案, const QString& 密碼) {
    if (QFileInfo::exists(檔案))
        throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("檔案已存在: ") + 檔案);
    sqlite3* db = nullptr;
    QByteArray path = QFile::encodeName(檔案);
    int rc = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                             nullptr);
    if (rc == SQLITE_OK) {
        QByteArray key = 密碼.toUtf8();
        sqlite3_key(db, key.constData(), key.size());
        // Writing the schema cookie makes the file exist with its key.
        rc = sqlite3_exec(db, "PRAGMA user_version = 0; CREATE TABLE __init(x); DROP TABLE __init;",
                          nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        QString m = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        QFile::remove(檔案);
        throw 資料庫錯誤(錯誤種類::一般錯誤, rc, m);
    }
    sqlite3_close(db);
}

準備結果 準備資料庫(const QString& 檔案, const QString& 密碼) {
    bool 新檔 = !QFileInfo::exists(檔案);
    if (新檔) 建立空資料庫(檔案, 密碼);
    const QString cs = 連線設定::組成(檔案, 密碼);
    try {
        資料庫連線 cn(cs);
        int 版本 = cn.單值(QStringLiteral("PRAGMA user_version")).toInt();
        int 目標 = 目前版本();
        if (版本 > 目標) throw 資料庫錯誤(錯誤種類::其他, 0, 版本過新訊息(版本));
        if (版本 == 目標) return 準備結果::已是最新;
        交易 t(cn);
        for (const 遷移& m : 全部遷移()) {
            if (m.版本 <= 版本) continue;
            cn.執行腳本(m.腳本);
        }
        cn.執行(QStringLiteral("PRAGMA user_version = %1").arg(目標));
        t.認可();
        return 新檔 ? 準備結果::已建立 : 準備結果::已升級;
    } catch (...) {
        if (新檔) {
            資料庫::清空連線池(cs);
            QFile::remove(檔案);
        }
        throw;
    }
}

}  // namespace 資料模型
