#pragma once
// The one-row table of the SMS gateway account, as the settings kit saves it
// (every row replaced by one, texts trimmed).

#include "platform/records/單列資料.h"

namespace 手機簡訊資料表 {

inline 單列定義 帳號設定() {
    return {.表 = QStringLiteral("手機簡訊設定"),
            .欄位 = {QStringLiteral("帳號"), QStringLiteral("密碼")}};
}

}  // namespace 手機簡訊資料表
