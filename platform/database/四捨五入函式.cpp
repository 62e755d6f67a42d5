// The SQL function 四捨五入(number, decimals): the program's one rounding
// (platform/formats/十進位.h: the decimal of 15 significant digits, halves
// away from zero) inside a query, where SQLite's round() rounds the binary
// value instead (round(2.675, 2) is 2.67, 四捨五入(2.675, 2) 2.68). Null for
// a null number; a text is read through val.
#include "platform/database/資料庫內部.h"
#include "platform/formats/十進位.h"

namespace 資料庫內部 {

void 函式_四捨五入(sqlite3_context* ctx, int, sqlite3_value** argv) {
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL) return sqlite3_result_null(ctx);
    double x = 0;
    switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
        case SQLITE_FLOAT:
            x = sqlite3_value_double(argv[0]);
            break;
        default: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(argv[0]));
            x = 資料庫::val(QString::fromUtf8(p, sqlite3_value_bytes(argv[0])));
        }
    }
    const int 位數 = sqlite3_value_type(argv[1]) == SQLITE_NULL ? 0 : sqlite3_value_int(argv[1]);
    sqlite3_result_double(ctx, 四捨五入(x, 位數));
}

}  // namespace 資料庫內部
