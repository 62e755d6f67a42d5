/*
 * Reads and writes a sales slip's approval flag; 儲存 does not check rights itself, so a caller asks
 * 權限訊息 first.
 */
#include "sales/銷貨審單.h"

#include "platform/database/資料庫.h"
#include "sales/銷貨資料.h"
#include "slips/單據記錄.h"

namespace 銷貨審單 {

bool 已審單(資料庫連線& cn, const QString& 單號) {
    const QVariant v =
        cn.單值(QStringLiteral("SELECT 審單 FROM 銷貨資料 WHERE 銷貨單號 = ?"), {單號});
    // Anything but "V" reads as not approved, a null included.
    return v.toString().trimmed() == QStringLiteral("V");
}

單據交易::結果 儲存(const QString& 連線字串, const QString& 單號, bool 審單, const QString& 使用者,
                    const QDateTime& 時刻) {
    return 單據交易::執行(
        連線字串, {銷貨資料::重複訊息, QStringLiteral("儲存錯誤")}, [&](資料庫連線& cn) {
            // The update and the log row use the connection passed in, which keeps them in the
            // same transaction.
            cn.執行(QStringLiteral("UPDATE 銷貨資料 SET 審單 = ? WHERE 銷貨單號 = ?"),
                    {審單 ? QStringLiteral("V") : QString(""), 單號});
            單據記錄::附加(cn, QStringLiteral("記錄_銷貨"), QStringLiteral("銷貨單號"), 單號,
                           使用者, 時刻);
        });
}

QString 權限訊息(bool 管理者, const QString& 銷貨作業細部) {
    // The copy's rule binds position 11 alone.
    return 銷貨資料::權限訊息(管理者, 銷貨作業細部, 銷貨資料::銷貨動作::複製);
}

}  // namespace 銷貨審單
