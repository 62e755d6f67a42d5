#include "masters/accounts/frm科目分類選擇.h"

#include "core/工作階段.h"
#include "masters/accounts/frm輔助視窗基底.h"
#include "masters/accounts/輔助視窗資料.h"
#include "platform/database/資料庫.h"

std::optional<會計科目資料::科目分類> 選擇科目分類(const QString& 鍵, QWidget* 父視窗) {
    // Until the shared class pick-list is part of the program, a pick-list of
    // this folder lists the classes the same way.
    輔助視窗基底 視窗({QStringLiteral("frm分類輔助視窗"), QStringLiteral("分類輔助視窗"),
                       QStringLiteral("取得所有分類資料錯誤"), &輔助視窗資料::取得所有科目分類,
                       輔助視窗資料::科目分類欄寬()},
                      父視窗);
    const QVector<QVariant> r = 顯示輔助視窗(視窗, 鍵);
    if (r.value(0).toString().trimmed().isEmpty()) return std::nullopt;
    return 會計科目資料::科目分類{r.value(0).toString().trimmed(), r.value(1).toString().trimmed()};
}
