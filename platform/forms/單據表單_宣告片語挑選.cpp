// The phrase pick-list a slip's phrase columns open: the window is the
// program's (the kit does not know it), the step around it the kit's.

#include "platform/forms/單據表單.h"

void 單據表單::宣告片語挑選(片語挑選視窗 開啟, int 欄) {
    片語挑選_ = std::move(開啟);
    片語挑選欄_ = 欄;
}

QString 單據表單::挑選片語(const QString& 類別) {
    if (!片語挑選_) return {};
    return 片語挑選_(類別, this).value(片語挑選欄_).toString().trimmed();
}
