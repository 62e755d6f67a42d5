// The SQL function 距今天數(ROC date): the days from today to the date,
// null for a blank or unreadable one.
#include <mutex>

#include "platform/database/今天來源.h"
#include "platform/database/資料庫內部.h"

namespace {
// Turns an ROC date written in digits into a signed count of days, negative for past dates. Today
// comes from a replaceable source, kept under this mutex, or from the system date when none is
// set.
std::mutex 鎖;
std::function<QDate()>& 來源() {
    static std::function<QDate()> f;
    return f;
}
}  // namespace

namespace 資料庫 {

void 設定今天來源(std::function<QDate()> f) {
    std::lock_guard<std::mutex> g(鎖);
    來源() = std::move(f);
}

QDate 今天() {
    std::function<QDate()> f;
    {
        std::lock_guard<std::mutex> g(鎖);
        f = 來源();
    }
    // Called on the copy after the lock is released, so a source may itself call 設定今天來源 without
    // deadlock.
    return f ? f() : QDate::currentDate();
}

std::optional<int> 距今天數(const QString& 民國日期) {
    const QString s = 民國日期.trimmed();
    if (s.size() < 5) return std::nullopt;
    for (QChar c : s)
        if (!c.isDigit()) return std::nullopt;
    // The last four digits are month and day: "1130215" gives 113 + 1911, so 2024-02-15.
    const QDate d(s.left(s.size() - 4).toInt() + 1911, s.mid(s.size() - 4, 2).toInt(),
                  s.right(2).toInt());
    if (!d.isValid()) return std::nullopt;
    return static_cast<int>(今天().daysTo(d));
}

}  // namespace 資料庫

namespace 資料庫內部 {

void 函式_距今天數(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
    // The text was fetched first, so the byte count is that of its UTF-8 form.
    const auto n = 資料庫::距今天數(QString::fromUtf8(p, sqlite3_value_bytes(argv[0])));
    if (n) return sqlite3_result_int(ctx, *n);
    sqlite3_result_null(ctx);
}

}  // namespace 資料庫內部
