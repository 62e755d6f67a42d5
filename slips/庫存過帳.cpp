#include "slips/庫存過帳.h"

#include <QVector>

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "slips/單據記錄.h"

namespace 庫存過帳 {

QString 庫存文字(double 數量) {
    // Round half away from zero at the second decimal, as "0.00" formats.
    return 資料庫::數字文字(四捨五入(數量, 2));
}

namespace {

// The stock of a product read through val; false when it does not exist.
bool 讀取庫存(資料庫連線& cn, const QString& 代號, double* 庫存) {
    auto rs = cn.查詢(QStringLiteral("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?"), {代號});
    if (rs.空的()) return false;
    *庫存 = 資料庫::val(rs.文字(0));
    return true;
}

struct 元件 {
    QString 代號;
    double 使用量;
};

QVector<元件> 元件列(資料庫連線& cn, const QString& 產品代號) {
    auto rs = cn.查詢(QStringLiteral("SELECT trim(子產品代號), 使用量 FROM 產品明細 "
                                     "WHERE 產品代號 = ? ORDER BY 序"),
                      {產品代號});
    QVector<元件> 列;
    for (; !rs.eof(); rs.MoveNext()) 列.append({rs.文字(0), 資料庫::val(rs.文字(1))});
    return 列;
}

}  // namespace

bool 調整產品(資料庫連線& cn, const QString& 產品代號, double 變動) {
    double 庫存 = 0;
    if (!讀取庫存(cn, 產品代號, &庫存)) return false;
    cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?"),
            {庫存文字(庫存 + 變動), 產品代號});
    return true;
}

void 調整元件(資料庫連線& cn, const QString& 產品代號, double 變動) {
    for (const auto& c : 元件列(cn, 產品代號)) 調整產品(cn, c.代號, c.使用量 * 變動);
}

bool 元件足夠(資料庫連線& cn, const QString& 產品代號, double 數量) {
    const auto 列 = 元件列(cn, 產品代號);
    if (列.isEmpty()) return false;
    for (const auto& c : 列) {
        double 庫存 = 0;
        if (!讀取庫存(cn, c.代號, &庫存)) return false;
        if (庫存 - c.使用量 * 數量 < 0) return false;
    }
    return true;
}

QString 決定扣庫存(資料庫連線& cn, const QString& 產品代號, double 數量, bool 出貨,
                   bool 元件扣庫存) {
    const QString 本身 = QStringLiteral("1");
    if (!元件扣庫存 || !出貨) return 本身;
    double 庫存 = 0;
    if (!讀取庫存(cn, 產品代號, &庫存) || 庫存 - 數量 >= 0) return 本身;
    return 元件足夠(cn, 產品代號, 數量) ? QStringLiteral("2") : 本身;
}

void 移動(資料庫連線& cn, const QString& 產品代號, const QString& 旗標, double 變動) {
    if (旗標.trimmed() == QLatin1String("2"))
        調整元件(cn, 產品代號, 變動);
    else
        調整產品(cn, 產品代號, 變動);
}

int 刪除連結調整單(資料庫連線& cn, 調整單 種類, const QString& 單號) {
    const bool 出庫 = 種類 == 調整單::出庫;
    const QString 表頭 = 出庫 ? QStringLiteral("出庫作業") : QStringLiteral("入庫作業");
    const QString 明細 = 出庫 ? QStringLiteral("出庫明細") : QStringLiteral("入庫明細");
    const QString 來源 = 出庫 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號");
    // A saved stock-out line took its quantity out, a stock-in line put it in.
    const double 取回 = 出庫 ? 1 : -1;
    auto rs = cn.查詢(QStringLiteral("SELECT trim(d.產品代號), d.數量 FROM %1 d "
                                     "JOIN %2 h ON h.單號 = d.單號 WHERE h.%3 = ? "
                                     "ORDER BY d.單號, d.序")
                          .arg(明細, 表頭, 來源),
                      {單號});
    for (; !rs.eof(); rs.MoveNext()) 調整產品(cn, rs.文字(0), 取回 * 資料庫::val(rs.文字(1)));
    return 單據記錄::刪除連同明細(cn, 表頭, QStringLiteral("單號"), 來源, 單號, 明細,
                                  QStringLiteral("單號"));
}

}  // namespace 庫存過帳
