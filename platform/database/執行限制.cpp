/*
 * SQLite calls 處理 during a running statement, and a nonzero return interrupts it.
 */
#include "platform/database/執行限制.h"

#include <sqlcipher/sqlite3.h>

#include "platform/database/資料庫.h"

namespace {
// Virtual-machine steps between two looks at the clock: a few microseconds.
constexpr int 步數 = 1000;
}  // namespace

執行限制::執行限制(資料庫連線& cn, int 限時毫秒, std::function<bool()> 繼續)
    : cn_(cn), 限時_(限時毫秒), 繼續_(std::move(繼續)) {
    自上次向前_.start();
    自上次詢問_.start();
    sqlite3_progress_handler(cn_.原生(), 步數, &執行限制::處理, this);
}

執行限制::~執行限制() { sqlite3_progress_handler(cn_.原生(), 0, nullptr, nullptr); }

void 執行限制::向前() { 自上次向前_.restart(); }

int 執行限制::處理(void* 自己) {
    auto* s = static_cast<執行限制*>(自己);
    // Once tripped, it keeps interrupting later statements too, until the destructor removes the
    // handler.
    if (s->逾時_ || s->取消_) return 1;
    // A negative limit turns the time check off; 繼續 is still asked.
    if (s->限時_ >= 0 && s->自上次向前_.elapsed() > s->限時_) {
        s->逾時_ = true;
        return 1;
    }
    if (s->繼續_ && s->自上次詢問_.elapsed() >= 詢問間隔毫秒) {
        s->自上次詢問_.restart();
        if (!s->繼續_()) {
            s->取消_ = true;
            return 1;
        }
    }
    return 0;
}
