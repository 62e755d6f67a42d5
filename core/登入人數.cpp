#include "core/登入人數.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QRegularExpression>
#include <optional>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/forms/欄位工具.h"
#include "platform/forms/訊息.h"
#include "platform/system/系統.h"

QString 登入識別() { return 取得電腦名稱() + QLatin1Char('\\') + 系統資訊::環境使用者名稱(); }

QString 登入時間文字(const QTime& 時間, const QLocale& 地區) {
    // The long time format without its time-zone part; a day period ("B")
    // is written as the locale's AM/PM text.
    QString 格式 = 地區.timeFormat(QLocale::LongFormat);
    格式.remove(QRegularExpression(QStringLiteral("\\s*[\\[(]?t+[\\])]?")));
    if (!格式.contains(QLatin1Char('A')) && !格式.contains(QLatin1Char('a')))
        格式.replace(QLatin1Char('B'), QStringLiteral("AP"));
    QString 文字 = 地區.toString(時間, 格式.trimmed()).trimmed();
    if (文字.startsWith(QStringLiteral("上午")))
        文字 = QStringLiteral("AM") + 文字.mid(2);
    else if (文字.startsWith(QStringLiteral("下午")))
        文字 = QStringLiteral("PM") + 文字.mid(2);
    return 文字;
}

int 取得登入人數(const 工作階段& s) {
    QCoreApplication::processEvents();
    try {
        資料庫連線 cn(s.g連線字串);
        return static_cast<int>(
            cn.單值(QStringLiteral("SELECT COUNT(*) FROM SYSUSER")).toLongLong());
    } catch (const std::exception&) {
        return -1;
    }
}

int 處理登入人數(bool 登入, const 工作階段& s) {
    // Busy pointer while the registry is written. Pending events run, but no
    // input: a second press of the login's confirm must not start again here.
    std::optional<忙碌游標> 忙;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) 忙.emplace();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        const QDateTime 現在 = 系統時鐘::現在();
        const QString 日期 = 今日民國日期();
        const QString 時間 = 登入時間文字(現在.time());
        const QString 識別 = 登入識別();
        資料庫連線 cn(s.g連線字串);
        交易 t(cn);
        if (登入) {
            const qlonglong 今日列數 =
                cn.單值(QStringLiteral("SELECT COUNT(*) FROM SYSUSER WHERE IDATE = ?"), {日期})
                    .toLongLong();
            if (今日列數 == 0) cn.執行(QStringLiteral("DELETE FROM SYSUSER"));
            cn.執行(QStringLiteral("DELETE FROM SYSUSER WHERE ID = ?"), {識別});
            cn.執行(QStringLiteral("INSERT INTO SYSUSER (ID, IDATE, ITIME, \"USER\") "
                                   "VALUES (?, ?, ?, ?)"),
                    {識別, 日期, 時間, s.g使用者});
        } else {
            cn.執行(QStringLiteral("DELETE FROM SYSUSER WHERE ID = ?"), {識別});
        }
        t.認可();
    } catch (const 資料庫錯誤& e) {
        忙.reset();  // the message is read under the normal pointer
        錯誤訊息(e.訊息(), QStringLiteral("處理登入人數錯誤"));
        return 9;
    }
    return 0;
}
