/*
 * Turns the row chosen in the class window into a trimmed code and description, or nullopt when
 * its code is blank.
 */
#include "masters/accounts/frm科目分類選擇.h"

#include "picklists/forms/挑選視窗開啟.h"

std::optional<會計科目資料::科目分類> 選擇科目分類(const QString& 鍵, QWidget* 父視窗) {
    const 挑選結果 r = 開啟分類輔助視窗(鍵, 父視窗);
    if (r.value(0).toString().trimmed().isEmpty()) return std::nullopt;
    return 會計科目資料::科目分類{r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}
