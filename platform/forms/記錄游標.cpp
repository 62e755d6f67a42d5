/*
 * Keeps a position in a list of keys: 移動 steps by index, while 移動自 compares key values. 位置_ stays
 * a valid index while the list has keys and is 0 otherwise.
 */
#include "platform/forms/記錄游標.h"

void 記錄游標::載入(const QStringList& 鍵) {
    鍵_ = 鍵;
    位置_ = 鍵_.isEmpty() ? 0 : 鍵_.size() - 1;
    已載入_ = true;
}

void 記錄游標::釋放() {
    鍵_.clear();
    位置_ = 0;
    已載入_ = false;
}

QString 記錄游標::目前() const { return 鍵_.isEmpty() ? QString() : 鍵_.at(位置_); }

移動結果 記錄游標::移動(移動方向 方向) {
    if (鍵_.isEmpty()) return 移動結果::無資料;
    switch (方向) {
        case 移動方向::第一筆:
            位置_ = 0;
            break;
        case 移動方向::最末筆:
            位置_ = 鍵_.size() - 1;
            break;
        case 移動方向::上一筆:
            if (位置_ == 0) return 移動結果::已在第一筆;
            --位置_;
            break;
        case 移動方向::下一筆:
            if (位置_ == 鍵_.size() - 1) return 移動結果::已在最後一筆;
            ++位置_;
            break;
    }
    return 移動結果::已移動;
}

bool 記錄游標::定位(const QString& 鍵) {
    int i = 鍵_.indexOf(鍵);
    if (i < 0) return false;
    位置_ = i;
    return true;
}

移動結果 記錄游標::移動自(const QString& 鍵, 移動方向 方向) {
    if (鍵_.isEmpty()) return 移動結果::無資料;
    // Searching from the end finds the nearest smaller key only if the list ascends in QString
    // order: with A, C, E and the key D it stops at C.
    if (方向 == 移動方向::上一筆) {
        for (int i = 鍵_.size() - 1; i >= 0; --i)
            if (鍵_.at(i) < 鍵) {
                位置_ = i;
                return 移動結果::已移動;
            }
        // With no smaller key, stands on the key itself if held; otherwise the position stays.
        定位(鍵);
        return 移動結果::已在第一筆;
    }
    if (方向 == 移動方向::下一筆) {
        for (int i = 0; i < 鍵_.size(); ++i)
            if (鍵_.at(i) > 鍵) {
                位置_ = i;
                return 移動結果::已移動;
            }
        定位(鍵);
        return 移動結果::已在最後一筆;
    }
    return 移動(方向);
}
