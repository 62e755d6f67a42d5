#include "masters/products/詢價記錄.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"
#include "platform/records/記錄定義.h"
#include "platform/records/記錄影像.h"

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

// The owner of a list (the product of its price records, the vendor of its
// enquiries) still stored: its key as stored (a converted file's 'V02 '
// beside 'V02' owns only its own rows), else nothing is written.
QString 須有擁有者(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 代號) {
    if (const std::optional<QString> 存 = 存放代號(cn, 表, 欄, 代號)) return *存;
    throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::擁有者不存在訊息(代號));
}

// Whether two rows hold the same stored values (比名稱: the name is stored).
bool 相同(const 列& a, const 列& b, bool 比名稱) {
    return a.鍵 == b.鍵 && (!比名稱 || a.名稱 == b.名稱) && a.日期 == b.日期 && a.數量 == b.數量 &&
           a.單價 == b.單價 && a.人員代號 == b.人員代號 && a.人員 == b.人員 && a.備註 == b.備註;
}

// Rewrites the rows of 擁有欄 = 擁有者 in 表 that the window showed (顯示, as
// 現存 read them; 鍵欄 is the row's key column and 名稱欄 the stored name
// column, none for the enquiries): each shown row is deleted only while it
// is still as shown, the grid's rows are added, and a row another station
// wrote since (a purchase's price record) is kept. A shown row changed or
// gone since (deleted, or moved away by a rename of its vendor or product),
// or a new row on a key written since, refuses the save (清單已被異動訊息):
// the grid would put back a row another station took out.
void 寫回(資料庫連線& cn, const QString& 表, const QString& 擁有欄, const QString& 擁有者,
          const QString& 鍵欄, const QString& 名稱欄, const QVector<列>& 現存,
          const QVector<列>& 顯示, const QVector<列>& 列表) {
    const bool 比名稱 = !名稱欄.isEmpty();
    const auto 找 = [](const QVector<列>& 清單, const QString& 鍵) -> const 列* {
        for (const 列& r : 清單)
            if (r.鍵 == 鍵.trimmed()) return &r;
        return nullptr;
    };
    const auto 已異動 = [] { return 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::清單已被異動訊息()); };
    // Table and column names come from this file, never from the user.
    // The owner's rows as 現存 read them: under its key as stored.
    const QString 刪除 =
        QStringLiteral("DELETE FROM %1 WHERE %2 = ? AND %3").arg(表, 擁有欄, 代號相符(鍵欄));
    for (const 列& s : 顯示) {
        const 列* 現 = 找(現存, s.鍵);
        if (!現 || !相同(*現, s, 比名稱)) throw 已異動();
        cn.執行(刪除, QVariantList{擁有者} + 代號相符參數(s.鍵));
    }
    QStringList 欄 = {鍵欄,
                      QStringLiteral("調價日期"),
                      QStringLiteral("數量"),
                      QStringLiteral("單價"),
                      QStringLiteral("調價人員代號"),
                      QStringLiteral("調價人員"),
                      QStringLiteral("備註"),
                      擁有欄};
    if (比名稱) 欄 << 名稱欄;
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(表, 欄.join(QStringLiteral(", ")),
                 QStringList(欄.size(), QStringLiteral("?")).join(QStringLiteral(", ")));
    for (const 列& r : 列表) {
        if (r.鍵.trimmed().isEmpty()) continue;
        if (找(現存, r.鍵) && !找(顯示, r.鍵)) throw 已異動();
        QVariantList v = {r.鍵.trimmed(),       r.日期.trimmed(), 數字(r.數量),     數字(r.單價),
                          r.人員代號.trimmed(), r.人員.trimmed(), r.備註.trimmed(), 擁有者};
        if (比名稱) v << r.名稱.trimmed();
        cn.執行(sql, v);
    }
}

QVector<列> 讀取調價(資料庫連線& cn, const QString& 產品代號) {
    return 讀出(
        cn.查詢(QStringLiteral("SELECT 廠商代號, 廠商簡稱, 調價日期, 數量, 單價, 調價人員代號, "
                               "調價人員, 備註 FROM 產品調價記錄 WHERE 產品代號 = ? "
                               "ORDER BY 廠商代號"),
                {產品代號}));
}

QVector<列> 讀取詢價(資料庫連線& cn, const QString& 廠商代號) {
    return 讀出(cn.查詢(QStringLiteral("SELECT q.產品代號, p.產品名稱, q.調價日期, q.數量, q.單價, "
                                       "q.調價人員代號, q.調價人員, q.備註 FROM 廠商詢價記錄 q "
                                       "LEFT JOIN 產品資料 p ON p.產品代號 = q.產品代號 "
                                       "WHERE q.廠商代號 = ? ORDER BY q.產品代號"),
                        {廠商代號}));
}

std::optional<QStringList> 查一列(const QString& 連線字串, const 代號名稱查找& 找, const QString& 選取,
                                  const QString& 文字, int 欄數, const QString& 另外 = {}) {
    資料庫連線 cn(連線字串);
    資料集 rs = 找.查一筆(cn, 選取, 文字, 另外);
    if (rs.空的()) return std::nullopt;
    QStringList r;
    for (int i = 0; i < 欄數; ++i) r << rs.文字(i).trimmed();
    return r;
}

}  // namespace

QVector<列> 讀取調價(const QString& 連線字串, const QString& 產品代號) {
    資料庫連線 cn(連線字串);
    return 讀取調價(cn, 產品代號);
}

void 儲存調價(const QString& 連線字串, const QString& 產品代號, const QVector<列>& 列表,
              const QVector<列>& 顯示) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const QString 擁有 =
        須有擁有者(cn, QStringLiteral("產品資料"), QStringLiteral("產品代號"), 產品代號);
    寫回(cn, QStringLiteral("產品調價記錄"), QStringLiteral("產品代號"), 擁有,
         QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱"), 讀取調價(cn, 擁有), 顯示, 列表);
    t.認可();
}

QVector<列> 讀取詢價(const QString& 連線字串, const QString& 廠商代號) {
    資料庫連線 cn(連線字串);
    return 讀取詢價(cn, 廠商代號);
}

void 儲存詢價(const QString& 連線字串, const QString& 廠商代號, const QVector<列>& 列表,
              const QVector<列>& 顯示) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const QString 擁有 =
        須有擁有者(cn, QStringLiteral("廠商資料"), QStringLiteral("廠商代號"), 廠商代號);
    寫回(cn, QStringLiteral("廠商詢價記錄"), QStringLiteral("廠商代號"), 擁有,
         QStringLiteral("產品代號"), {}, 讀取詢價(cn, 擁有), 顯示, 列表);
    t.認可();
}

std::optional<QStringList> 查詢廠商(const QString& 連線字串, const QString& 文字) {
    return 查一列(連線字串, {QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")},
                  QStringLiteral("SELECT 廠商代號, 廠商簡稱 FROM 廠商資料"), 文字, 2);
}

std::optional<QStringList> 查詢業務(const QString& 連線字串, const QString& 文字) {
    return 查一列(連線字串, {QStringLiteral("業務員代號"), QStringLiteral("業務員名稱")},
                  QStringLiteral("SELECT 業務員代號, 業務員名稱 FROM 業務資料"), 文字, 2);
}

std::optional<QStringList> 查詢產品(const QString& 連線字串, const QString& 文字) {
    return 查一列(連線字串, {QStringLiteral("產品代號"), QStringLiteral("產品名稱")},
                  QStringLiteral("SELECT 產品代號, 產品名稱, 成本價格 FROM 產品資料"), 文字, 3,
                  QStringLiteral(" AND (停用日期 = '' OR 停用日期 IS NULL)"));
}

}  // namespace 詢價記錄
