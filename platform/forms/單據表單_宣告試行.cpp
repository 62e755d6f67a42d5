// A form's step over a service that opens its own connection, with the
// service's failure said under the step's title.

#include "platform/database/資料庫.h"
#include "platform/forms/單據表單.h"
#include "platform/forms/訊息.h"

bool 資料庫試行(const QString& 標題, QWidget* 父視窗, const std::function<void()>& 步驟) {
    try {
        步驟();
        return true;
    } catch (const 資料庫錯誤& e) {
        錯誤訊息(e.訊息(), 標題, 父視窗);
        return false;
    }
}
