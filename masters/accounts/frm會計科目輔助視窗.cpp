#include "masters/accounts/frm會計科目輔助視窗.h"

#include "masters/accounts/輔助視窗資料.h"
#include "platform/database/資料庫.h"

frm會計科目輔助視窗::frm會計科目輔助視窗(QWidget* 父視窗)
    : 輔助視窗基底({QStringLiteral("frm會計科目輔助視窗"), QStringLiteral("會計科目輔助視窗"),
                    QStringLiteral("取得所有會計目科資料錯誤"), &輔助視窗資料::取得所有會計目科資料,
                    輔助視窗資料::會計科目欄寬()},
                   父視窗) {}

QVector<QVariant> 開啟會計科目輔助視窗(const QString& 鍵, QWidget* 父視窗) {
    frm會計科目輔助視窗 視窗(父視窗);
    return 顯示輔助視窗(視窗, 鍵);
}
