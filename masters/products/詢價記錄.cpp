#include "masters/products/詢價記錄.h"

#include "platform/database/資料庫.h"

namespace 詢價記錄 {

namespace {

QString 數字(const QString& s) { return 資料庫::數字文字(資料庫::val(s)); }

QVector<列> 讀出(資料集 rs) {
    QVector<列> 列表;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList v;
        for (int i = 0; i < 8; ++i) v << rs.文字(i).trimmed();
        列表.append({v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
    }
    return 列表;
}

// Rewrites the rows of 擁有欄 = 擁有者 in 表; 鍵欄 is the row's key column and
// 名稱欄 the stored name column (none for the enquiries).
void 寫回(const QString& 連線字串, const QString& 表, const QString& 擁有欄, const QString& 擁有者,
          const QString& 鍵欄, const QString& 名稱欄, const QVector<列>& 列表) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    // Table and column names come from this file, never from the user.
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(表, 擁有欄), {擁有者});
    QStringList 欄 = {鍵欄,
                      QStringLiteral("調價日期"),
                      QStringLiteral("數量"),
                      QStringLiteral("單價"),
                      QStringLiteral("調價人員代號"),
                      QStringLiteral("調價人員"),
                      QStringLiteral("備註"),
                      擁有欄};
    if (!名稱欄.isEmpty()) 欄 << 名稱欄;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(表, 欄.join(QStringLiteral(", ")),
                 QStringList(欄.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const 列& r : 列表) {
        if (r.鍵.trimmed().isEmpty()) continue;
        QVariantList v = {r.鍵.trimmed(),       r.日期.trimmed(), 數字(r.數量),     數字(r.單價),
                          r.人員代號.trimmed(), r.人員.trimmed(), r.備註.trimmed(), 擁有者};
        if (!名稱欄.isEmpty()) v << r.名稱.trimmed();
        cn.執行(sql, v);
    }
    t.認可();
}

std::optional<QStringList> 查一列(const QString& 連線字串, const QString& sql, const QString& 文字,
                                  int 欄數) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(sql, {文字, 文字});
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < 欄數; ++i) r << rs.文字(i).trimmed();
    return r;
}

}  // namespace

QVector<列> 讀取調價(const QString& 連線字串, const QString& 產品代號) {
    資料庫連線 cn(連線字串);
    return 讀出(
        cn.查詢(QStringLiteral("SELECT 廠商代號, 廠商簡稱, 調價日期, 數量, 單價, 調價人員代號, "
                               "調價人員, 備註 FROM 產品調價記錄 WHERE 產品代號 = ? "
                               "ORDER BY 廠商代號"),
                {產品代號}));
}

void 儲存調價(const QString& 連線字串, const QString& 產品代號, const QVector<列>& 列表) {
    寫回(連線字串, QStringLiteral("產品調價記錄"), QStringLiteral("產品代號"), 產品代號,
         QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), 列表);
}

QVector<列> 讀取詢價(const QString& 連線字串, const QString& 廠商代號) {
    資料庫連線 cn(連線字串);
    return 讀出(cn.查詢(QStringLiteral("SELECT q.產品代號, p.產品名稱, q.調價日期, q.數量, q.單價, "
                                       "q.調價人員代號, q.調價人員, q.備註 FROM 廠商詢價記錄 q "
                                       "LEFT JOIN 產品資料 p ON p.產品代號 = q.產品代號 "
                                       "WHERE q.廠商代號 = ? ORDER BY q.產品代號"),
                        {廠商代號}));
}

void 儲存詢價(const QString& 連線字串, const QString& 廠商代號, const QVector<列>& 列表) {
    寫回(連線字串, QStringLiteral("廠商詢價記錄"), QStringLiteral("廠商代號"), 廠商代號,
         QStringLiteral("產品代號"), {}, 列表);
}

std::optional<QStringList> 查詢廠商(const QString& 連線字串, const QString& 文字) {
    return 查一列(連線字串,
                  QStringLiteral("SELECT 廠商代號, 廠商簡稱 FROM 廠商資料 WHERE 廠商代號 = ? OR "
                                 "廠商簡稱 = ? LIMIT 1"),
                  文字, 2);
}

std::optional<QStringList> 查詢業務(const QString& 連線字串, const QString& 文字) {
    return 查一列(
        連線字串,
        QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料 WHERE 業務員代號 = ? OR "
                       "業務員名稱 = ? LIMIT 1"),
        文字, 2);
}

std::optional<QStringList> 查詢產品(const QString& 連線字串, const QString& 文字) {
    return 查一列(連線字串,
                  QStringLiteral("SELECT 產品代號, 產品名稱, 成本價格 FROM 產品資料 WHERE "
                                 "(產品代號 = ? OR 產品名稱 = ?) AND (停用日期 = '' OR 停用日期 IS "
                                 "NULL) LIMIT 1"),
                  文字, 3);
}

}  // namespace 詢價記錄
