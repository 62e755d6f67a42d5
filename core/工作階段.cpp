#include "core/工作階段.h"

工作階段& g() {
    static 工作階段 instance;
    return instance;
}
