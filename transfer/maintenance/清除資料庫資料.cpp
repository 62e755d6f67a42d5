#include "transfer/maintenance/清除資料庫資料.h"

#include "platform/database/資料庫.h"
#include "transfer/maintenance/歷史資料刪除.h"

namespace 維護 {

void 清除傳票(資料庫連線& cn, const QString& 日期) {
    static const 歷史單據表 傳票們[] = {
        {"轉帳傳票作業", "DATE", "轉帳傳票作業明細", "ID"},
        {"現金收入資料", "異動日期", "現金收入明細", "傳票單號"},
        {"現金支出資料", "異動日期", "現金支出明細", "傳票單號"},
    };
    for (const auto& t : 傳票們) 刪除單據與明細(cn, t, 日期.trimmed());
}

QString 產品庫存歸零(資料庫連線& cn) {
    cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = '0'"));
    const QString 時間 = 維護時間文字();
    交易 t(cn);
    if (cn.單值(QStringLiteral("SELECT count(*) FROM 系統資料")).toInt() == 0)
        cn.執行(QStringLiteral("INSERT INTO 系統資料 DEFAULT VALUES"));
    cn.執行(QStringLiteral("UPDATE 系統資料 SET 產品歸零時間 = ? WHERE rowid = "
                           "(SELECT min(rowid) FROM 系統資料)"),
            {時間});
    t.認可();
    return 時間;
}

}  // namespace 維護
