/*
 * Moves stock for sales lines, on the product itself or, under flag "2", on its components. 決定扣庫存
 * picks the flag, 過帳銷貨行 applies the change and records what each component moved, and 還原銷貨行 plays
 * those records back, so a component list edited in between does not distort the undo. Stock is
 * read and written back in separate statements, so callers need one transaction around them.
 * Linked stock-in and stock-out slips are also deleted here, after their quantities are reversed.
 */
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

// 變動 is signed and added to the stock: 10 with -3 becomes 7, and a result below zero is stored as
// it is. A missing product answers false without an error.
bool 調整產品(資料庫連線& cn, const QString& 產品代號, double 變動) {
    double 庫存 = 0;
    if (!讀取庫存(cn, 產品代號, &庫存)) return false;
    cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?"),
            {庫存文字(庫存 + 變動), 產品代號});
    return true;
}

QVector<元件異動> 調整元件(資料庫連線& cn, const QString& 產品代號, double 變動) {
    QVector<元件異動> 已動;
    // A component without a product row is left out of the answer, so only movements that happened
    // get recorded. Usage 2 with a change of -3 moves that component by -6.
    for (const auto& c : 元件列(cn, 產品代號))
        if (調整產品(cn, c.代號, c.使用量 * 變動)) 已動.append({c.代號, c.使用量 * 變動, c.使用量});
    return 已動;
}

bool 元件足夠(資料庫連線& cn, const QString& 產品代號, double 數量) {
    const auto 列 = 元件列(cn, 產品代號);
    // A product without components cannot be made from them, so an empty list counts as not
    // enough.
    if (列.isEmpty()) return false;
    for (const auto& c : 列) {
        double 庫存 = 0;
        if (!讀取庫存(cn, c.代號, &庫存)) return false;
        if (庫存 - c.使用量 * 數量 < 0) return false;
    }
    return true;
}

bool 元件不缺(資料庫連線& cn, const QString& 產品代號, double 數量) {
    // The LEFT JOIN keeps a component whose product row is gone in the comparison instead of
    // dropping it. Unlike in 元件足夠, an empty list passes here.
    auto rs = cn.查詢(QStringLiteral("SELECT b.使用量, p.庫存數量 FROM 產品明細 b "
                                     "LEFT JOIN 產品資料 p ON p.產品代號 = trim(b.子產品代號) "
                                     "WHERE b.產品代號 = ?"),
                      {產品代號});
    bool 不缺 = true;
    for (; !rs.eof(); rs.MoveNext())
        if (資料庫::val(rs.文字(0)) * 數量 > 資料庫::val(rs.文字(1))) 不缺 = false;
    return 不缺;
}

QString 決定扣庫存(資料庫連線& cn, const QString& 產品代號, double 數量, bool 出貨,
                   bool 元件扣庫存) {
    const QString 本身 = QStringLiteral("1");
    if (!元件扣庫存 || !出貨) return 本身;
    double 庫存 = 0;
    // An unknown product, or stock that covers the sale down to exactly 0, keeps the line on the
    // product.
    if (!讀取庫存(cn, 產品代號, &庫存) || 庫存 - 數量 >= 0) return 本身;
    // The components must cover the whole quantity, not the shortfall: with 2 in stock and 5 sold,
    // they must make all 5.
    return 元件足夠(cn, 產品代號, 數量) ? QStringLiteral("2") : 本身;
}

void 移動(資料庫連線& cn, const QString& 產品代號, const QString& 旗標, double 變動) {
    // Any other flag, a blank one included, moves the product itself.
    if (旗標.trimmed() == QLatin1String("2"))
        調整元件(cn, 產品代號, 變動);
    else
        調整產品(cn, 產品代號, 變動);
}

namespace {

bool 是元件行(const QString& 旗標) { return 旗標.trimmed() == QLatin1String("2"); }

// The line's key as 銷貨明細 stores it: 序 is read through val, as the
// line's insert binds it.
QVariantList 行鍵(const 銷貨行& 行) { return {行.單號, 資料庫::val(行.序.toString())}; }

void 刪除行異動(資料庫連線& cn, const 銷貨行& 行) {
    cn.執行(QStringLiteral("DELETE FROM 銷貨明細元件 WHERE 銷貨單號 = ? AND 序 = ?"), 行鍵(行));
}

}  // namespace

void 過帳銷貨行(資料庫連線& cn, const 銷貨行& 行, double 變動) {
    // Rows a slip of this number left before (one deleted without them)
    // are no movement of this line.
    刪除行異動(cn, 行);
    if (!是元件行(行.旗標)) {
        調整產品(cn, 行.產品代號, 變動);
        return;
    }
    // The quantities moved are stored, not just the usage, because the undo reads them back. 元件序
    // counts from 1 over the components that moved.
    const QVector<元件異動> 已動 = 調整元件(cn, 行.產品代號, 變動);
    QVariantList 鍵 = 行鍵(行);
    for (int i = 0; i < 已動.size(); ++i)
        cn.執行(QStringLiteral("INSERT INTO 銷貨明細元件 (銷貨單號, 序, 元件序, 產品代號, "
                               "子產品代號, 異動數量, 使用量) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {鍵[0], 鍵[1], i + 1, 行.產品代號, 已動[i].代號, 資料庫::數字文字(已動[i].變動),
                 資料庫::數字文字(已動[i].使用量)});
}

// 變動 is the undoing change, opposite in sign to the one posted; recorded component rows take
// precedence over it.
void 還原銷貨行(資料庫連線& cn, const 銷貨行& 行, double 變動) {
    if (!是元件行(行.旗標)) {
        調整產品(cn, 行.產品代號, 變動);
        return;
    }
    auto rs = cn.查詢(QStringLiteral("SELECT 子產品代號, 異動數量 FROM 銷貨明細元件 "
                                     "WHERE 銷貨單號 = ? AND 序 = ? ORDER BY 元件序"),
                      行鍵(行));
    // With nothing recorded, the present component list is the only basis left for the undo.
    if (rs.空的()) {
        調整元件(cn, 行.產品代號, 變動);
        return;
    }
    QVector<元件異動> 已動;
    for (; !rs.eof(); rs.MoveNext()) 已動.append({rs.文字(0), 資料庫::val(rs.文字(1))});
    // The rows hold the change as posted, so the sign is turned here: a recorded -6 puts 6 back.
    for (const auto& c : 已動) 調整產品(cn, c.代號, -c.變動);
    刪除行異動(cn, 行);
}

// Drops the records without touching stock, so lines to be undone must pass through 還原銷貨行 first.
void 刪除元件異動(資料庫連線& cn, const QString& 單號) {
    cn.執行(QStringLiteral("DELETE FROM 銷貨明細元件 WHERE 銷貨單號 = ?"), {單號});
}

QString 無明細元件異動刪除語句() {
    return QStringLiteral("DELETE FROM 銷貨明細元件 WHERE NOT EXISTS (SELECT 1 FROM 銷貨明細 d "
                          "WHERE d.銷貨單號 = 銷貨明細元件.銷貨單號 AND d.序 = 銷貨明細元件.序)");
}

int 刪除無明細元件異動(資料庫連線& cn) { return cn.執行(無明細元件異動刪除語句()); }

int 刪除連結調整單(資料庫連線& cn, 調整單 種類, const QString& 單號) {
    const bool 出庫 = 種類 == 調整單::出庫;
    const QString 表頭 = 出庫 ? QStringLiteral("出庫作業") : QStringLiteral("入庫作業");
    const QString 明細 = 出庫 ? QStringLiteral("出庫明細") : QStringLiteral("入庫明細");
    const QString 來源 = 出庫 ? QStringLiteral("銷貨單號") : QStringLiteral("進貨單號");
    // A saved stock-out line took its quantity out, a stock-in line put it in.
    const double 取回 = 出庫 ? 1 : -1;
    // The reversal has to come before the delete, as this join needs both the header and its
    // lines.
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
