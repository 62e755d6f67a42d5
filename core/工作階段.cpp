#include "core/工作階段.h"

#include "core/表單環境.h"

工作階段& g() {
    static 工作階段 instance;
    // The record forms read the session through the kit's environment.
    static const bool 環境已安裝 = (安裝記錄表單環境(), true);
    Q_UNUSED(環境已安裝);
    return instance;
}
