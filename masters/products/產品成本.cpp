/*
 * Works out a product's cost from its latest confirmed purchases and stores it together with a log
 * row. Both ways in, for one product and for all in stock, pass the purchase lines of 進貨明細 to 計算成本
 * and the result to 寫入, which decides whether anything changes. They open their own connection and
 * transaction, while 結轉 works inside one the caller already holds.
 */
#include "masters/products/產品成本.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/記錄定義.h"

namespace 產品成本 {

namespace {

// The order matters: 計算成本 takes the lines as they come and stops when the stock is covered, so the
// newest must be first. Ties on the date are settled by purchase number, then by line.
QVector<進貨列> 進貨明細(資料庫連線& cn, const QString& 代號) {
    QVector<進貨列> 列;
    資料集 rs =
        // A line of an older file on the code padded ('P1 ') is the product's.
        cn.查詢(QStringLiteral("SELECT d.數量, d.單價 FROM 進貨明細 d INNER JOIN 進貨資料 h "
                               "ON h.進貨單號 = d.進貨單號 WHERE ") +
                    代號相符(QStringLiteral("d.產品代號")) +
                    QStringLiteral(" AND h.帳款確認 IS NOT NULL AND h.帳款確認 <> '' "
                                   "ORDER BY h.異動日期 DESC, h.進貨單號 DESC, d.序 DESC"),
                代號相符參數(代號));
    for (; !rs.eof(); rs.MoveNext())
        列.append({rs.數值(QStringLiteral("數量")), rs.數值(QStringLiteral("單價"))});
    return 列;
}

// Writes the cost and its log row when it changed; true when written.
bool 寫入(資料庫連線& cn, const QString& 代號, double 舊成本, double 新成本, const QString& 人員,
          const QString& 時間) {
    // A result of 0 means no purchase counted, and the stored cost is then kept. An unchanged cost
    // leaves no log row either.
    if (!(新成本 > 0) || 新成本 == 舊成本) return false;
    const QString 文字 = 資料庫::數字文字(新成本);
    cn.執行(QStringLiteral("UPDATE 產品資料 SET 成本價格 = ? WHERE 產品代號 = ?"), {文字, 代號});
    // The next number is the count of the product's log rows plus one: with two rows present the
    // new one gets 3. The count and the insert both use the trimmed code, so they refer to the
    // same rows.
    const int 序 = cn.單值(QStringLiteral("SELECT count(*) FROM 產品成本結轉 WHERE 產品代號 = ?"),
                           {代號.trimmed()})
                       .toInt() +
                   1;
    cn.執行(QStringLiteral("INSERT INTO 產品成本結轉 (產品代號, 序, 人員, 時間, 單價) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {代號.trimmed(), 序, 人員, 時間, 文字});
    return true;
}

}  // namespace

// For a stock of 10 and lines of 6 at 12.5 and 8 at 11, the first gives 75, the second only its
// needed 4, or 44; the cost is 119 / 10 = 11.9. If the lines run out first, the average covers
// only the quantity found.
double 計算成本(double 庫存, const QVector<進貨列>& 列) {
    double 剩餘 = 庫存, 數量和 = 0, 金額和 = 0;
    for (const 進貨列& l : 列) {
        const double 取 = l.數量 <= 剩餘 ? l.數量 : 剩餘;
        數量和 += 取;
        金額和 += 四捨五入(l.單價 * 取, 0);
        // The full line is subtracted, not just the part taken, so a line larger than the need
        // brings the rest below zero and ends the walk.
        剩餘 -= l.數量;
        if (剩餘 <= 0) break;
    }
    // Guards the division when there are no lines or their quantities sum to zero.
    return 數量和 != 0 ? 四捨五入(金額和 / 數量和, 4) : 0;
}

double 庫存數量(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    return 資料庫::val(
        cn.單值(QStringLiteral("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?"), {代號})
            .toString());
}

QVector<記錄列> 讀取記錄(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QVector<記錄列> 列;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 人員, 時間, 單價 FROM 產品成本結轉 "
                                       "WHERE 產品代號 = ? ORDER BY 時間, 序"),
                        {代號});
    for (; !rs.eof(); rs.MoveNext())
        列.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed()});
    return 列;
}

bool 結轉(資料庫連線& cn, const QString& 代號, const QString& 人員, const QString& 時間) {
    // One code for the read, the purchases, the cost and the log: a code
    // handed in with blanks would update nothing while the log says it did.
    const QString c = 代號.trimmed();
    資料集 rs = cn.查詢(
        QStringLiteral("SELECT 庫存數量, 成本價格 FROM 產品資料 WHERE 產品代號 = ?"), {c});
    const double 庫存 = rs.空的() ? 0 : rs.數值(QStringLiteral("庫存數量"));
    const double 舊成本 = rs.空的() ? 0 : rs.數值(QStringLiteral("成本價格"));
    const double 新成本 = 計算成本(庫存, 進貨明細(cn, c));
    // An unknown code was read as stock 0 and cost 0 above; the check here keeps it from getting a
    // log row.
    return !rs.空的() && 寫入(cn, c, 舊成本, 新成本, 人員, 時間);
}

bool 結轉一項(const QString& 連線字串, const QString& 代號, const QString& 人員,
              const QString& 時間) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const bool 已寫 = 結轉(cn, 代號, 人員, 時間);
    // The commit comes after both the cost and its log row, so they are stored together.
    t.認可();
    return 已寫;
}

qint64 整批結轉(const QString& 連線字串, const QString& 人員, const QString& 時間,
                const std::function<void(qint64, qint64)>& 進度) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    資料集 rs =
        cn.查詢(QStringLiteral("SELECT 產品代號, 庫存數量, 成本價格 FROM 產品資料 "
                               "WHERE val(庫存數量) > 0 ORDER BY 產品代號"));
    const qint64 總數 = rs.RecordCount();
    qint64 目前 = 0, 筆數 = 0;
    for (; !rs.eof(); rs.MoveNext()) {
        if (進度) 進度(++目前, 總數);
        const QString 存放代號 = rs.文字(0);
        const QString 代號 = 存放代號.trimmed();
        // Purchases are looked up by the trimmed code, though the product row itself is addressed
        // by its stored one.
        const double 新成本 = 計算成本(rs.數值(QStringLiteral("庫存數量")), 進貨明細(cn, 代號));
        // The row is written under its stored code (which may carry blanks).
        if (寫入(cn, 存放代號, rs.數值(QStringLiteral("成本價格")), 新成本, 人員, 時間)) ++筆數;
    }
    t.認可();
    return 筆數;
}

}  // namespace 產品成本
