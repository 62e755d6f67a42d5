/*
 * Keeps the registered run in a function-local static, usable during static initialisation.
 */
#include "quotations/報價列印.h"

namespace 報價列印 {

namespace {
執行函式& 執行_() {
    static 執行函式 f;
    return f;
}
}  // namespace

bool 註冊(執行函式 執行) {
    執行_() = std::move(執行);
    return true;
}

const 執行函式& 目前() { return 執行_(); }

}  // namespace 報價列印
