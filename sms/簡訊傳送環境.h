#pragma once
// Where a sending run of the SMS forms gets its gateway host and its client:
// by default the installation settings' [SMS] GatewayHost of the program
// folder and the client created by its ProgID there. Tests put a loopback
// gateway and a client with short time-outs in their place.

#include <QString>
#include <functional>
#include <optional>

#include "sms/手機簡訊.h"

namespace 手機簡訊 {

struct 傳送環境 {
    // The host setting as written ("host" or "host:port"); throws
    // 安裝設定錯誤 when the settings file cannot be read.
    std::function<QString()> 閘道主機;
    用戶端工廠 工廠;
};

// The environment of the running program.
傳送環境& 目前傳送環境();
// Back to the program folder's settings and component.
void 重設傳送環境();

// The request with the host and port of the setting; none when the settings
// file cannot be read, its text then in *錯誤 under "錯誤".
std::optional<傳送要求> 填入閘道(傳送要求 要求, 傳送結果* 錯誤);
// The run as the forms start it: the host read and parsed, then the run; a
// settings file that cannot be read gives its text under "錯誤".
傳送結果 依環境傳送(傳送要求 要求, const 傳送控制& 控制 = {});

}  // namespace 手機簡訊
