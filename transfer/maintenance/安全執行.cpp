#include "transfer/maintenance/安全執行.h"

#include <QDir>
#include <QFileInfo>
#include <exception>

#include "platform/database/資料庫.h"
#include "platform/system/系統.h"

namespace 維護 {

QStringList 其他工作階段(const QString& 連線字串, const QString& 本身) {
    資料庫連線 cn(連線字串);
    const auto rs = cn.查詢(QStringLiteral("SELECT ID FROM SYSUSER WHERE ID <> ? ORDER BY ID"),
                            {本身});
    QStringList 清單;
    for (const auto& 列 : rs.全部列()) 清單 << 列.value(0).toString();
    return 清單;
}

QString 其他工作階段問題(const QStringList& 工作階段) {
    return QStringLiteral("下列電腦尚未退出軟體：\n") + 工作階段.join(QLatin1Char('\n')) +
           QStringLiteral("\n\n確定要繼續嗎？");
}

QString 備份檔名(const QString& 種類, const QDateTime& 時刻) {
    const QDate d = 時刻.date();
    const QString 日期 = QStringLiteral("%1%2%3")
                             .arg(d.year() - 1911, 3, 10, QLatin1Char('0'))
                             .arg(d.month(), 2, 10, QLatin1Char('0'))
                             .arg(d.day(), 2, 10, QLatin1Char('0'));
    const QString 前綴 = 種類.isEmpty() ? QString() : 種類 + QStringLiteral("前-");
    return QStringLiteral("Tallyforge-%1%2-%3.mdb")
        .arg(前綴, 日期, 時刻.time().toString(QStringLiteral("HHmmss")));
}

QString 備份路徑(const QString& 資料夾, const QString& 種類) {
    const QString 名 = 備份檔名(種類, 系統時鐘::現在());
    const QDir dir(資料夾);
    QString 路徑 = dir.filePath(名);
    const QString 主名 = 名.chopped(4);
    for (int n = 2; QFileInfo::exists(路徑); ++n)
        路徑 = dir.filePath(QStringLiteral("%1-%2.mdb").arg(主名).arg(n));
    return 路徑;
}

namespace {
QString 失敗訊息(const QString& 原因) { return 原因 + QLatin1Char('\n') + 未變更; }
}  // namespace

安全執行結果 安全執行(const QString& 連線字串, const QString& 備份資料夾, const QString& 種類,
                      const std::function<void(資料庫連線&)>& 作業) {
    安全執行結果 結果;
    const 連線設定 設定 = 連線設定::解析(連線字串);
    try {
        // The write lock is taken before the copy and held to the commit: a
        // slip another workstation saves meanwhile waits, so whatever the run
        // removes is in the copy. The copy reads on a handle of its own, which
        // a held write lock still lets through until this run writes.
        資料庫連線 cn(連線字串);
        cn.開始交易();
        try {
            // Named under the lock: a run that started in the same second
            // on another station has made its copy by now, and this one
            // takes the next free name beside it.
            結果.備份檔 = 備份路徑(備份資料夾, 種類);
            try {
                資料庫::壓縮複製(設定.檔案, 設定.密碼, 結果.備份檔, 設定.密碼);
            } catch (const 資料庫錯誤& e) {
                結果.訊息 = 失敗訊息(
                    QStringLiteral("無法備份資料庫至「%1」：%2").arg(結果.備份檔, e.訊息()));
                結果.備份檔.clear();
                cn.復原();
                return 結果;
            }
            作業(cn);
            cn.認可();
        } catch (...) {
            if (cn.交易中()) {
                try {
                    cn.復原();
                } catch (const 資料庫錯誤&) {
                    // The handle is dropped unfit; its transaction goes with it.
                }
            }
            throw;
        }
    } catch (const 資料庫錯誤& e) {
        結果.訊息 = 失敗訊息(e.訊息());
        return 結果;
    } catch (const std::exception& e) {
        結果.訊息 = 失敗訊息(QString::fromUtf8(e.what()));
        return 結果;
    }
    結果.成功 = true;
    return 結果;
}

}  // namespace 維護
