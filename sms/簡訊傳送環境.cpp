/*
 * Holds one process-wide pair of functions that yield the host setting and the client; a run first
 * completes its request from them, and a settings error ends it before any client is created.
 */
#include "sms/簡訊傳送環境.h"

#include "core/安裝設定.h"
#include "core/工作階段.h"

namespace 手機簡訊 {

namespace {

傳送環境 預設環境() {
    // Each lambda reads the program folder when called, not here.
    return {
        .閘道主機 = [] { return 安裝設定::讀取(安裝設定::檔案路徑(g().g程式資料夾)).簡訊主機; },
        .工廠 = [](QString* 錯誤) { return 程式資料夾用戶端(g().g程式資料夾)(錯誤); },
    };
}

}  // namespace

傳送環境& 目前傳送環境() {
    static 傳送環境 e = 預設環境();
    return e;
}

void 重設傳送環境() { 目前傳送環境() = 預設環境(); }

std::optional<傳送要求> 填入閘道(傳送要求 要求, 傳送結果* 錯誤) {
    try {
        const 閘道位址 a = 解析閘道主機(目前傳送環境().閘道主機());
        要求.主機 = a.主機;
        要求.埠 = a.埠;
        return 要求;
    } catch (const 安裝設定錯誤& x) {
        *錯誤 = {};
        錯誤->訊息 = x.訊息();
        錯誤->標題 = QStringLiteral("錯誤");
        return std::nullopt;
    }
}

傳送結果 依環境傳送(傳送要求 要求, const 傳送控制& 控制) {
    傳送結果 r;
    const auto 要 = 填入閘道(std::move(要求), &r);
    if (!要) return r;
    return 傳送簡訊(目前傳送環境().工廠, *要, 控制);
}

}  // namespace 手機簡訊
