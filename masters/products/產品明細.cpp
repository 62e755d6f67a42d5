/*
 * Reads and rewrites a product's component lines, prices them, and turns components into finished
 * stock. Each public function that touches the database opens its own connection from the
 * connection string; 儲存 and 組成 also open a transaction on it, and leaving either before 認可 writes
 * nothing. 組成 relies on the private 可組成數量, which takes an open connection, so that the check and
 * the stock changes belong to one transaction. Stock, cost and usage travel as text and become
 * numbers only where they are calculated.
 */
#include "masters/products/產品明細.h"

#include <QMap>
#include <cmath>
#include <stdexcept>

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/records/記錄影像.h"
#include "platform/formats/十進位.h"

namespace 產品明細 {

namespace {
QString 兩位(double 值) { return 資料庫::數字文字(四捨五入(值, 2)); }
}  // namespace

QVector<明細列> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QVector<明細列> 列;
    資料集 rs =
        cn.查詢(QStringLiteral("SELECT d.子產品代號, d.子產品名稱, d.使用量, d.備註, "
                               "p.庫存數量, p.成本價格 FROM 產品明細 d LEFT JOIN 產品資料 p "
                               "ON p.產品代號 = d.子產品代號 WHERE d.產品代號 = ? "
                               "ORDER BY d.序"),
                {代號});
    for (; !rs.eof(); rs.MoveNext()) {
        明細列 r;
        r.子產品代號 = rs.文字(0).trimmed();
        r.子產品名稱 = rs.文字(1).trimmed();
        // A null usage becomes an empty text, so the caller can tell it from a stored 0.
        r.使用量 =
            rs.值(2).isNull() ? QString() : 資料庫::數字文字(rs.數值(QStringLiteral("使用量")));
        r.備註 = rs.文字(3).trimmed();
        r.庫存數量 = rs.文字(4).trimmed();
        r.成本價格 = rs.文字(5).trimmed();
        列.append(r);
    }
    return 列;
}

std::optional<QStringList> 查詢產品(const QString& 連線字串, const QString& 文字) {
    資料庫連線 cn(連線字串);
    資料集 rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn, QStringLiteral("SELECT 產品代號, 產品名稱, 建議售價, 庫存數量, 成本價格 FROM 產品資料"), 文字);
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < 5; ++i) r << rs.文字(i).trimmed();
    return r;
}

int 自身列(const QString& 代號, const QVector<明細列>& 列) {
    // A blank product code matches nothing; otherwise a product without a code yet would match its
    // own blank lines.
    for (int i = 0; i < 列.size(); ++i)
        if (!代號.trimmed().isEmpty() && 列[i].子產品代號.trimmed() == 代號.trimmed()) return i;
    return -1;
}

QString 儲存(const QString& 連線字串, const QString& 代號, const QVector<明細列>& 列) {
    // Checked before the connection is opened, so a refused list never reaches the database.
    if (自身列(代號, 列) >= 0) throw std::invalid_argument("self component");
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // A product deleted meanwhile takes no list: the next product given its
    // code would inherit it.
    if (!cn.單值(QStringLiteral("SELECT 1 FROM 產品資料 WHERE 產品代號 = ? LIMIT 1"),
                 {代號.trimmed()})
             .isValid())
        throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::擁有者不存在訊息(代號));
    cn.執行(QStringLiteral("DELETE FROM 產品明細 WHERE 產品代號 = ?"), {代號});
    int 序 = 0;
    for (const 明細列& r : 列) {
        // Skipping comes before ++序, so the numbers stay without gaps: lines A, blank, B are
        // stored as 1 and 2.
        if (r.子產品代號.trimmed().isEmpty()) continue;
        cn.執行(
            QStringLiteral("INSERT INTO 產品明細 (產品代號, 序, 子產品代號, 子產品名稱, 使用量, "
                           "備註) VALUES (?, ?, ?, ?, ?, ?)"),
            {代號, ++序, r.子產品代號.trimmed(), r.子產品名稱.trimmed(), 資料庫::val(r.使用量),
             r.備註.trimmed()});
    }
    // 序 now holds the number of lines written, so a list of only blank lines gives "N".
    const QString 旗標 = 序 > 0 ? QStringLiteral("Y") : QStringLiteral("N");
    cn.執行(QStringLiteral("UPDATE 產品資料 SET BOM = ? WHERE 產品代號 = ?"), {旗標, 代號});
    t.認可();
    return 旗標;
}

double 行成本(const 明細列& 列) {
    return 四捨五入(資料庫::val(列.使用量) * 資料庫::val(列.成本價格), 0);
}

double 單位成本(const QVector<明細列>& 列) {
    double 和 = 0;
    for (const 明細列& r : 列) 和 += 行成本(r);
    return 和;
}

namespace {
// Grouping by the trimmed code adds up the usages of a component listed twice: usages 2 and 3 with
// stock 12 give floor(12 / 5) = 2. The stock is the same on each joined row, so max() takes it
// once where sum() would count it double.
qint64 可組成數量(資料庫連線& cn, const QString& 代號) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT trim(d.子產品代號), sum(d.使用量), max(p.庫存數量) "
                                       "FROM 產品明細 d INNER JOIN 產品資料 p "
                                       "ON p.產品代號 = trim(d.子產品代號) WHERE d.產品代號 = ? "
                                       "GROUP BY trim(d.子產品代號)"),
                        {代號});
    qint64 可 = 99999999;
    for (; !rs.eof(); rs.MoveNext()) {
        const double 用量 = rs.值(1).toDouble();
        // Skips a zero or null usage, which would otherwise be a divisor.
        if (用量 <= 0) continue;
        const double 商 = std::floor(資料庫::val(rs.文字(2)) / 用量);
        // Compared as double before the cast, so a huge quotient from a tiny usage is dropped and
        // not converted to an integer. Negative stock gives a negative result, which 組成 then
        // refuses.
        if (商 < 可) 可 = static_cast<qint64>(商);
    }
    return 可;
}
}  // namespace

qint64 可組成數量(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    return 可組成數量(cn, 代號);
}

QVector<組合記錄> 讀取組合記錄(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QVector<組合記錄> 列;
    資料集 rs =
        cn.查詢(QStringLiteral("SELECT 人員, 時間, 數量 FROM 產品組合明細 WHERE 產品代號 = ? "
                               "ORDER BY 時間 DESC, 序 DESC"),
                {代號});
    for (; !rs.eof(); rs.MoveNext())
        列.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed()});
    return 列;
}

qint64 組成(const QString& 連線字串, const QString& 代號, double 數量, const QString& 人員,
            const QString& 時間) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(數量 > 0)) throw std::invalid_argument("quantity");
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const qint64 可 = 可組成數量(cn, 代號);
    if (可 < 數量) return 可;  // rolled back: nothing written
    // Reads the stock afresh at each call, which the loop below depends on when a component occurs
    // on several lines.
    const auto 庫存 = [&](const QString& c) {
        return 資料庫::val(
            cn.單值(QStringLiteral("SELECT 庫存數量 FROM 產品資料 WHERE 產品代號 = ?"), {c})
                .toString());
    };
    const auto 寫庫存 = [&](const QString& c, double 值) {
        cn.執行(QStringLiteral("UPDATE 產品資料 SET 庫存數量 = ? WHERE 產品代號 = ?"),
                {兩位(值), c});
    };
    寫庫存(代號, 庫存(代號) + 數量);
    資料集 rs =
        cn.查詢(QStringLiteral(
                    "SELECT trim(子產品代號), 使用量 FROM 產品明細 WHERE 產品代號 = ? ORDER BY 序"),
                {代號});
    for (; !rs.eof(); rs.MoveNext()) {
        const QString 子 = rs.文字(0);
        // Each line subtracts from what the previous one left: stock 12, usages 2 and 3, quantity
        // 2 go 12 - 4 = 8, then 8 - 6 = 2.
        寫庫存(子, 庫存(子) - rs.值(1).toDouble() * 數量);
    }
    const int 序 =
        cn.單值(QStringLiteral("SELECT count(*) FROM 產品組合明細 WHERE 產品代號 = ?"), {代號})
            .toInt() +
        1;
    cn.執行(QStringLiteral("INSERT INTO 產品組合明細 (產品代號, 序, 人員, 時間, 數量) "
                           "VALUES (?, ?, ?, ?, ?)"),
            {代號, 序, 人員, 時間, 資料庫::數字文字(數量)});
    t.認可();
    // This is the count from before the assembly; a caller recognises success by a result not
    // below 數量.
    return 可;
}

}  // namespace 產品明細
