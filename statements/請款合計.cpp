#include "statements/請款合計.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 請款合計 {

void 累計::加入明細(const QString& 銷貨單號, int 號, double 小計值, double 合計值, double 稅額值,
                    double 總計值) {
    小計 += 號 < 0 ? -小計值 : 小計值;
    加入單據(銷貨單號, 合計值, 稅額值, 總計值);
}

void 累計::加入單據(const QString& 銷貨單號, double 合計值, double 稅額值, double 總計值) {
    if (已計單號_.contains(銷貨單號)) return;
    已計單號_.insert(銷貨單號);
    合計 += 合計值;
    稅額 += 稅額值;
    總計 += 總計值;
}

稅額結果 計算稅額(const 累計& a, const QString& 稅率別, double 發票稅率, bool 稅額分開計算) {
    if (稅額分開計算) return {a.合計, a.稅額, a.總計};
    const QString k = 稅率別.trimmed();
    if (k == u"內稅") {
        const double S = a.小計;
        const double U = 四捨五入(S / (1 + 發票稅率 / 100), 0);
        // The difference as the decimals show it, without a binary remainder.
        return {U, 四捨五入(S - U, 10), S};
    }
    if (k == u"零稅") return {a.小計, 0, a.小計};
    // 外稅, and a kind left empty or unknown.
    const double T = 四捨五入(a.小計 * 發票稅率 / 100, 0);
    return {a.小計, T, T + a.小計};
}

前期本期 取得前期未收本期已收(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月) {
    前期本期 r;
    資料集 p = cn.查詢(QStringLiteral("SELECT sum(未收金額) FROM 銷貨未銷明細 WHERE 客戶代號 = ? AND "
                                      "請款年月 < ?"),
                        {客戶代號, 請款年月});
    if (!p.eof()) r.前期未收 = p.值(0).toDouble();
    資料集 q = cn.查詢(QStringLiteral("SELECT sum(已收金額) FROM 銷貨未銷明細 WHERE 客戶代號 = ? AND "
                                      "請款年月 = ?"),
                        {客戶代號, 請款年月});
    if (!q.eof()) r.本期已收 = q.值(0).toDouble();
    return r;
}

總計列 本期總計(const 稅額結果& t, const 前期本期& b, bool 前期, bool 本期, bool 活頁簿) {
    const QString 本期總計標籤 = QStringLiteral("本期總計:");
    if (前期 && 本期) return {本期總計標籤, t.總計 + b.前期未收 - b.本期已收};
    if (前期) return {活頁簿 ? QStringLiteral("應收總計:") : 本期總計標籤, t.總計 + b.前期未收};
    if (本期) return {本期總計標籤, t.總計 - b.本期已收};
    return {};
}

QString 發票明細文字(資料庫連線& cn, const QString& 客戶代號, const QString& 請款年月) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT 發票明細 FROM 客戶發票明細 WHERE 客戶代號 = ? AND "
                                       "請款年月 = ?"),
                         {客戶代號, 請款年月});
    if (rs.eof()) return {};
    const QString v = rs.文字(0).trimmed();
    return v.isEmpty() ? QString() : QStringLiteral("發票明細:  ") + v;
}

QString 帳單鍵(const QString& 客戶代號, const QString& 請款年月) {
    return 客戶代號 + QLatin1Char('\n') + 請款年月;
}

namespace {

// Customers per statement, with the month well inside the engine's 999
// parameters.
constexpr int 每批客戶 = 900;

// "(?, ?, ...)" of the customers, their codes appended to 參數.
QString 客戶清單(QVariantList& 參數, const QStringList& 客戶們) {
    QString s = QStringLiteral("(");
    for (qsizetype i = 0; i < 客戶們.size(); ++i) {
        s += i ? QStringLiteral(", ?") : QStringLiteral("?");
        參數.append(客戶們[i]);
    }
    return s + QLatin1Char(')');
}

}  // namespace

語法 帳單發票語法(const QString& 年月, const QStringList& 客戶們) {
    // The customer and month are the table's key: one row at most.
    語法 q;
    q.參數 = {年月};
    q.sql = QStringLiteral("SELECT 客戶代號, 發票明細 FROM 客戶發票明細 WHERE 請款年月 = ? AND "
                           "客戶代號 IN ") +
            客戶清單(q.參數, 客戶們);
    return q;
}

語法 帳單前期語法(const QString& 年月, const QStringList& 客戶們) {
    // The customers' open slips of earlier months only, through their own
    // index (the term as the index states it): a settled slip's open amount
    // is exactly 0, so the sums are those of the one-customer statement, the
    // others added in the same order (customer, month, slip), to the last bit.
    語法 q;
    q.參數 = {年月};
    q.sql = QStringLiteral("SELECT s.客戶代號, sum(u.未收金額) FROM 銷貨資料 s "
                           "JOIN 銷貨未銷明細 u ON u.銷貨單號 = s.銷貨單號 "
                           "WHERE s.已收金額 IS NOT s.應收總計 AND s.請款年月 < ? AND s.客戶代號 IN ") +
            客戶清單(q.參數, 客戶們) + QStringLiteral(" GROUP BY s.客戶代號");
    return q;
}

語法 帳單本期語法(const QString& 年月, const QStringList& 客戶們) {
    // The month's slips of each customer in the order the one-customer
    // statement adds them.
    語法 q;
    q.參數 = {年月};
    q.sql = QStringLiteral("SELECT 客戶代號, sum(已收金額) FROM 銷貨未銷明細 WHERE 請款年月 = ? AND "
                           "客戶代號 IN ") +
            客戶清單(q.參數, 客戶們) + QStringLiteral(" GROUP BY 客戶代號");
    return q;
}

QHash<QString, 帳單查詢> 讀取帳單查詢(資料庫連線& cn, const QVector<帳單>& 帳單們, bool 含餘額) {
    QHash<QString, 帳單查詢> r;
    // The customers of each billing month, in first-seen order, each once.
    QVector<QString> 年月序;
    QHash<QString, QStringList> 客戶們;
    for (const 帳單& b : 帳單們) {
        const QString k = 帳單鍵(b.客戶代號, b.請款年月);
        if (r.contains(k)) continue;
        r.insert(k, {});
        if (!客戶們.contains(b.請款年月)) 年月序.append(b.請款年月);
        客戶們[b.請款年月].append(b.客戶代號);
    }
    for (const QString& 年月 : 年月序) {
        const QStringList& 全部 = 客戶們[年月];
        for (qsizetype 起 = 0; 起 < 全部.size(); 起 += 每批客戶) {
            const QStringList 批 = 全部.mid(起, 每批客戶);
            const 語法 f = 帳單發票語法(年月, 批);
            for (資料集 rs = cn.查詢(f.sql, f.參數); !rs.eof(); rs.MoveNext()) {
                auto it = r.find(帳單鍵(rs.文字(0), 年月));
                if (it == r.end()) continue;
                const QString v = rs.文字(1).trimmed();
                it->發票明細 = v.isEmpty() ? QString() : QStringLiteral("發票明細:  ") + v;
            }
            if (!含餘額) continue;
            const 語法 p = 帳單前期語法(年月, 批);
            for (資料集 rs = cn.查詢(p.sql, p.參數); !rs.eof(); rs.MoveNext()) {
                auto it = r.find(帳單鍵(rs.文字(0), 年月));
                if (it != r.end()) it->餘額.前期未收 = rs.值(1).toDouble();
            }
            const 語法 b = 帳單本期語法(年月, 批);
            for (資料集 rs = cn.查詢(b.sql, b.參數); !rs.eof(); rs.MoveNext()) {
                auto it = r.find(帳單鍵(rs.文字(0), 年月));
                if (it != r.end()) it->餘額.本期已收 = rs.值(1).toDouble();
            }
        }
    }
    return r;
}

}  // namespace 請款合計
