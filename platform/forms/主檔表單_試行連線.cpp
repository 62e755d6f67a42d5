// A master's step on one connection to its database, under the busy pointer
// with its database failure said under the step's title.

#include "platform/database/資料庫.h"
#include "platform/forms/主檔表單.h"

bool 主檔表單::試行(const QString& 標題, const std::function<void(資料庫連線&)>& 動作) {
    return 試行(標題, [&] {
        資料庫連線 cn(連線字串());
        動作(cn);
    });
}
