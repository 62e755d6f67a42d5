#include "menu/rpt備忘錄資料表.h"

#include "platform/forms/訊息.h"

void rpt備忘錄資料表::輸出(bool, QWidget* 父) {
    提示訊息(QStringLiteral("備忘錄資料表的列印功能尚未提供!"), QStringLiteral("訊息"), 父);
}
