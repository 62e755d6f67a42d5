// A line a slip reads for the row picked in a list (a cheque still
// uncashed), appended to the lines the grid holds.

#include "platform/forms/單據表單.h"

void 單據表單::附加後顯示(const QVector<QStringList>& 列, int 作用列) {
    取代明細(列);
    表格_->設定作用中儲存格(作用列 > 0 ? 作用列 : m明細筆數, 1);
    設定明細按鈕();
    表格_->setFocus();
}
