// Members of typed lines a form changed outside the grid (a batch stamp)
// written back into their cells.

#include "platform/forms/單據表單.h"

void 單據表單::寫回明細格(int 列, int 欄, const QString& 文字) {
    if (欄 > 0) 表格_->設定文字(列, 欄, 文字);
}
