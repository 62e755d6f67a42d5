// A form's read on a connection of its own whose database failure is passed
// over without a message (a poll's tick, a refresh after the form's own
// write, a check the display repeats).

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"

bool 連線靜默試行(const QString& 連線字串, const std::function<void(資料庫連線&)>& 步驟) {
    try {
        資料庫連線 cn(連線字串);
        步驟(cn);
        return true;
    } catch (const 資料庫錯誤&) {
        return false;
    }
}
