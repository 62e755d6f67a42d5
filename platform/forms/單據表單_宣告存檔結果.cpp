// A save's outcome given by its parts.

#include "platform/forms/單據表單.h"

單據存檔 單據存檔結果(bool 成功, const QString& 訊息, const QString& 標題, const QString& 單號) {
    單據存檔 s;
    s.成功 = 成功;
    s.訊息 = 訊息;
    s.標題 = 標題;
    s.單號 = 單號;
    return s;
}
