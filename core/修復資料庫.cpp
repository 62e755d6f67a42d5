#include "core/修復資料庫.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>
#include <cerrno>
#include <cstdio>

#include "core/資料庫使用鎖.h"
#include "platform/database/資料庫.h"
#include "platform/database/錯誤說明.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

namespace {

struct 修復失敗 {
    QString 訊息;
};

// The caller keeps the busy pointer up through the repair and the check that
// follows it; a message is read under the normal pointer all the same, and
// the caller's pointers are back in place afterwards.
template <class F>
void 以一般游標(F 顯示) {
    QList<QCursor> 暫停;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        while (const QCursor* c = QGuiApplication::overrideCursor()) {
            暫停.prepend(*c);
            QGuiApplication::restoreOverrideCursor();
        }
    }
    顯示();
    for (const QCursor& c : 暫停) QGuiApplication::setOverrideCursor(c);
}

// A name beside 檔案 that does not exist yet: 前綴, the time and a counter.
QString 未用名稱(const QString& 資料夾, const QString& 前綴) {
    const QString 時戳 = 系統時鐘::現在().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    for (int n = 0; n < 1000; ++n) {
        const QString 名 = QDir(資料夾).filePath(
            QStringLiteral("%1%2%3.mdb")
                .arg(前綴, 時戳, n ? QStringLiteral("-%1").arg(n) : QString()));
        if (!QFileInfo::exists(名)) return 名;
    }
    return {};
}

// A stale compaction file may be the only copy left by an earlier run that
// was cut off: it is moved aside under a name of its own, never deleted.
void 移開舊暫存檔(const QString& 暫存) {
    if (!QFileInfo::exists(暫存)) return;
    const QString 新名 = 未用名稱(QFileInfo(暫存).path(), QStringLiteral("Tmp-"));
    if (!新名.isEmpty() && QFile::rename(暫存, 新名)) return;
    throw 修復失敗{QStringLiteral("無法移開舊的暫存檔 %1").arg(暫存)};
}

// Keeps the original under a dated name: a second name for the same file
// where the file system allows it, else a copy.
QString 保留原檔(const QString& 資料庫) {
    const QString 名 = 未用名稱(QFileInfo(資料庫).path(), QStringLiteral("Tallyforge-修復前-"));
    if (名.isEmpty()) throw 修復失敗{QStringLiteral("無法保留原來的資料庫檔案 %1").arg(資料庫)};
    const QByteArray from = QFile::encodeName(資料庫), to = QFile::encodeName(名);
    if (::link(from.constData(), to.constData()) == 0) return 名;
    if (QFile::copy(資料庫, 名)) return 名;
    const int e = errno;
    QFile::remove(名);
    throw 修復失敗{錯誤說明::檔案錯誤(QStringLiteral("無法保留原來的資料庫檔案, 複製到"), 名, e)};
}

void 取代(const QString& 資料庫, const QString& 暫存, 修復結果& r) {
    const QByteArray from = QFile::encodeName(暫存), to = QFile::encodeName(資料庫);
    // The workstations of a firm may reach the file under other accounts of one
    // group: the new file keeps the old one's group (where allowed) and, when
    // the group could write the old one, the group's rights; otherwise it has
    // the access of its folder. Never others'.
    struct stat st {};
    unsigned 群組權限 = 0;
    if (::stat(to.constData(), &st) == 0) {
        if (st.st_mode & 0020) 群組權限 = st.st_mode & 0060;
        if (::chown(from.constData(), static_cast<uid_t>(-1), st.st_gid) != 0) {
            // Not a member of that group: the file keeps this account's group.
        }
    }
    if (!資料庫::設定檔案權限(暫存, 群組權限)) {
        const int e = errno;
        QFile::remove(暫存);
        throw 修復失敗{錯誤說明::檔案錯誤(QStringLiteral("無法設定存取權限:"), 暫存, e)};
    }
    r.原檔 = 保留原檔(資料庫);
    if (std::rename(from.constData(), to.constData()) != 0) {
        const int e = errno;
        // The original is still in place under both names: drop the second.
        QFile::remove(r.原檔);
        r.原檔.clear();
        throw 修復失敗{錯誤說明::檔案錯誤(QStringLiteral("無法以修復後的檔案取代"), 資料庫, e)};
    }
    // The original kept aside is a copy like the others: nobody else reads it.
    資料庫::設定檔案權限(r.原檔, 群組權限);
}

void 修復(const QString& 資料庫, const QString& 暫存, const QString& 密碼, 修復結果& r) {
    移開舊暫存檔(暫存);
    try {
        資料庫::壓縮複製(資料庫, 密碼, 暫存, 密碼);
    } catch (const 資料庫錯誤& e) {
        // Any failure but damage (a full disk, a read-only folder) is reported
        // as it is; the original is untouched.
        if (e.種類() != 錯誤種類::一般錯誤) throw 修復失敗{e.訊息()};
        資料庫::清空檔案連線(暫存);
        QFile::remove(暫存);  // our own unfinished copy
        try {
            r.搶救 = 搶救資料庫(資料庫, 暫存, 密碼);
            r.已搶救 = true;
        } catch (const 搶救失敗& f) {
            throw 修復失敗{f.訊息()};
        }
    }
    資料庫::清空檔案連線(暫存);
    QString 原因;
    if (!完整檢查(暫存, 密碼, &原因)) {
        // The original is still in place, so this failed copy is no loss.
        資料庫::清空檔案連線(暫存);
        QFile::remove(暫存);
        throw 修復失敗{原因};
    }
    資料庫::清空檔案連線(暫存);
    取代(資料庫, 暫存, r);
}

// The tables a login reads to accept a user.
const char* const 登入資料表[] = {"使用者資料", "使用者資料明細"};

}  // namespace

QString 資料庫檔案路徑(const QString& 程式資料夾) {
    return QDir(程式資料夾).filePath(QStringLiteral("Tallyforge.mdb"));
}

QString 壓縮暫存檔路徑(const QString& 程式資料夾) {
    return QDir(程式資料夾).filePath(QStringLiteral("Tmp.mdb"));
}

bool 修復結果::登入資料完整() const {
    if (!已搶救) return true;
    for (const char* t : 登入資料表) {
        const 搶救表結果* r = 搶救.找(QString::fromUtf8(t));
        if (r && !r->完整()) return false;
    }
    return true;
}

QString 修復結果::遺失說明() const {
    if (!已搶救) return {};
    const QVector<搶救表結果> 遺失 = 搶救.遺失();
    if (遺失.isEmpty()) return {};
    QStringList 行;
    行 << QStringLiteral("資料庫檔案已損壞, 已救回能讀取的資料, 下列資料無法讀取而遺失:");
    for (const 搶救表結果& t : 遺失) {
        if (t.無法讀取)
            行 << QStringLiteral("・%1: 整個資料表無法讀取").arg(t.表);
        else if (t.原有 > t.救回)
            行 << QStringLiteral("・%1: 原有 %2 筆, 救回 %3 筆, 遺失 %4 筆")
                      .arg(t.表)
                      .arg(t.原有)
                      .arg(t.救回)
                      .arg(t.原有 - t.救回);
        else
            行 << QStringLiteral("・%1: 救回 %2 筆, 其餘無法讀取").arg(t.表).arg(t.救回);
    }
    if (!登入資料完整()) 行 << QStringLiteral("使用者資料不完整, 部分使用者可能無法登入。");
    if (!原檔.isEmpty())
        行 << QStringLiteral("原來的資料庫檔案保留為 %1。").arg(QFileInfo(原檔).fileName());
    return 行.join(QLatin1Char('\n'));
}

修復結果 修復資料庫檔案(const QString& 程式資料夾, const QString& 密碼) {
    const QString 資料庫 = 資料庫檔案路徑(程式資料夾);
    const QString 暫存 = 壓縮暫存檔路徑(程式資料夾);
    修復結果 r;
    // No pooled handle of this program may keep the old file.
    資料庫::清空連線池();
    const bool 原已登記 = 資料庫使用鎖::已登記(資料庫);
    auto 交還鎖 = [&] {
        if (原已登記)
            資料庫使用鎖::恢復共用(資料庫);
        else
            資料庫使用鎖::釋放(資料庫);
    };
    try {
        if (!QFileInfo::exists(資料庫))
            throw 修復失敗{QStringLiteral("找不到資料庫檔案 %1").arg(資料庫)};
        if (!資料庫使用鎖::取得獨佔(資料庫)) {
            交還鎖();
            throw 修復失敗{QStringLiteral("資料庫正由其他工作站使用中, 無法修復!")};
        }
        try {
            修復(資料庫, 暫存, 密碼, r);
        } catch (...) {
            交還鎖();
            throw;
        }
        交還鎖();
    } catch (const 修復失敗& e) {
        r.答覆 = 9;
        r.錯誤 = e.訊息;
        return r;
    }
    r.答覆 = 0;
    return r;
}

int 修復資料庫(const 工作階段& s) {
    const 修復結果 r = 修復資料庫檔案(s.g程式資料夾, s.g資料庫密碼);
    if (r.答覆 != 0) {
        以一般游標([&] { 錯誤訊息(r.錯誤, QStringLiteral("修復資料庫錯誤")); });
        return 9;
    }
    const QString 遺失 = r.遺失說明();
    if (!遺失.isEmpty()) 以一般游標([&] { 警告訊息(遺失, QStringLiteral("修復資料庫")); });
    return 0;
}
