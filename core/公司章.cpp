/*
 * Reads and replaces the picture bytes held in a one-row table, and answers the size limit and
 * work file path that go with choosing a picture.
 */
#include "core/公司章.h"
#include "core/工作檔.h"

#include <QDir>
#include <QFile>
#include <QVariant>

#include "platform/database/資料庫.h"

namespace 公司章 {

// Dividing by 1024.0 keeps the fraction: 512000 bytes give exactly 500.0 and pass, 512001 do not.
// Integer division would let through up to 513023.
bool 大小可接受(qint64 位元組數) { return 位元組數 / 1024.0 <= 500.0; }

QString 過大訊息() { return QStringLiteral("圖片檔案大小不能超過 500k !"); }

讀取結果 讀取(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(QStringLiteral("SELECT IMAGE FROM 公司章"));
    讀取結果 r;
    if (rs.空的()) return r;
    r.有列 = true;
    const QVariant v = rs.值(QStringLiteral("IMAGE"));
    if (v.isValid() && !v.isNull()) r.圖 = v.toByteArray();
    return r;
}

void 儲存(const QString& 連線字串, const std::optional<QByteArray>& 圖) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 公司章"));
    const QVariant 值 = (圖 && !圖->isEmpty()) ? QVariant(*圖) : QVariant();
    cn.執行(QStringLiteral("INSERT INTO 公司章 (IMAGE) VALUES (?)"), {值});
    t.認可();
}

std::optional<QByteArray> 儲存用圖檔(bool 有章, const QString& 工作檔) {
    return 工作檔圖片(有章, 工作檔);
}

QString 工作檔路徑(const QString& 程式資料夾) {
    return 工作站工作檔路徑(程式資料夾, QStringLiteral("公司章_電子章"));
}

}  // namespace 公司章
