/*
 * Builds a grouped statement's SQL with its parameters and reads its rows, whole or a key at a
 * time. The query and the existence check start from one grouping text, so they keep the same
 * groups. 彙總游標 picks one of three readings when constructed: the single statement, a part opened
 * per key, or every part gathered and sorted in memory; its accessors then hide which one runs.
 * The cursor, its keys and its parts share one connection, which must outlive them.
 */
#include "reports/common/彙總陳述.h"

#include <algorithm>
#include <cstring>

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"

void 彙總陳述::保留(const QString& 條件, const QVariantList& 參數) {
    // The parentheses keep an Or inside one condition, as 保留有量或額 passes, from splitting across the
    // AND that joins the conditions.
    保留_ << QStringLiteral("(%1)").arg(條件);
    保留參數_ << 參數;
}

語法 彙總陳述::分組語法(const QString& 欄) const {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(欄, 明細.來源) + 明細.條件().子句();
    // OFFSET keeps SQLite from flattening the rows into the grouping; as the
    // only table of the FROM they are stepped as a co-routine, one at a time.
    if (!列欄位.isEmpty())
        sql = QStringLiteral("SELECT %1 FROM (SELECT %2 FROM %3%4 LIMIT -1 OFFSET 0) AS %3")
                  .arg(欄, 列欄位, 明細.來源, 明細.條件().子句());
    if (!群組.isEmpty()) sql += QStringLiteral(" GROUP BY ") + 群組;
    if (!保留_.isEmpty()) sql += QStringLiteral(" HAVING ") + 保留_.join(QStringLiteral(" AND "));
    // Parameters bind by position, so they follow the text: the source's, the WHERE's, then the
    // HAVING's.
    return {sql, 明細.來源參數 + 明細.條件().參數() + 保留參數_};
}

語法 彙總陳述::查詢語法() const {
    語法 q = 分組語法(欄位);
    if (!排序.isEmpty()) q.sql += QStringLiteral(" ORDER BY ") + 排序;
    return q;
}

語法 彙總陳述::存在語法() const {
    語法 q = 分組語法(欄位);
    q.sql = QStringLiteral("SELECT EXISTS (%1)").arg(q.sql);
    return q;
}

bool 彙總陳述::有資料(資料庫連線& cn) const {
    // A statement read a key at a time is checked as it is read: its first
    // row, not every row of the run summed and sorted at once.
    if (分段) {
        彙總游標 q(cn, *this);
        return q.下一筆();
    }
    const 語法 q = 存在語法();
    return cn.單值(q.sql, q.參數).toInt() != 0;
}

讀取快取限制::讀取快取限制(資料庫連線& cn) : cn_(cn) {
    // A negative cache_size counts KiB rather than pages: 8 * 1024 gives -8192, or 8 MiB.
    cn_.查詢(QStringLiteral("PRAGMA cache_size = %1").arg(-匯出頁快取KB));
}

讀取快取限制::~讀取快取限制() {
    try {
        cn_.查詢(QStringLiteral("PRAGMA cache_size = %1").arg(-資料庫::頁快取KB));
    } catch (const 資料庫錯誤&) {
        // A connection that failed keeps the smaller cache: it holds less.
    }
}

namespace {

// SQLite's order of two values: NULL, then numbers by value, then texts by
// their UTF-8 bytes, then blobs by their bytes.
int 值序(const QVariant& v) {
    if (v.isNull()) return 0;
    switch (v.typeId()) {
        case QMetaType::LongLong:
        case QMetaType::Int:
        case QMetaType::Double:
            return 1;
        case QMetaType::QByteArray:
            return 3;
        default:
            return 2;
    }
}
int 位元組比較(const QByteArray& a, const QByteArray& b) {
    const int n = std::min(a.size(), b.size());
    if (const int c = n ? std::memcmp(a.constData(), b.constData(), n) : 0; c != 0) return c;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
int 比較值(const QVariant& a, const QVariant& b) {
    const int 甲 = 值序(a), 乙 = 值序(b);
    if (甲 != 乙) return 甲 < 乙 ? -1 : 1;
    switch (甲) {
        case 0:
            return 0;
        case 1:
            // Two integers are compared as integers, since a double cannot tell 9007199254740993
            // from 9007199254740992.
            if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
                const qlonglong x = a.toLongLong(), y = b.toLongLong();
                return x < y ? -1 : x > y ? 1 : 0;
            } else {
                const double x = a.toDouble(), y = b.toDouble();
                return x < y ? -1 : x > y ? 1 : 0;
            }
        case 3:
            return 位元組比較(a.toByteArray(), b.toByteArray());
        default:
            return 位元組比較(a.toString().toUtf8(), b.toString().toUtf8());
    }
}

}  // namespace

分段鍵們::分段鍵們(資料庫連線& cn, const 語法& 鍵, 下一鍵函式 下一鍵)
    : cn_(cn), 下一鍵_(std::move(下一鍵)) {
    if (!下一鍵_) q_ = std::make_unique<逐筆查詢>(cn_, 鍵.sql, 鍵.參數);
}

分段鍵們::~分段鍵們() = default;

bool 分段鍵們::下一筆() {
    if (完_) return false;
    // 下一鍵 receives the previous key in 列_ and overwrites it with the next, so 列_ must stay
    // untouched between calls.
    if (q_ ? q_->下一筆() : 下一鍵_(cn_, 列_)) {
        if (q_) 列_ = q_->列();
        return true;
    }
    完_ = true;
    列_.clear();
    return false;
}

int 分段鍵們::欄數() const {
    return q_ ? static_cast<int>(q_->欄位名稱().size()) : static_cast<int>(列_.size());
}

合併排序結果 讀取合併排序(資料庫連線& cn, const 彙總陳述& s) {
    合併排序結果 r;
    分段鍵們 鍵們(cn, s.分段->鍵, s.分段->下一鍵);
    while (鍵們.下一筆()) {
        const 語法 q = s.分段->分段(鍵們.列());
        逐筆查詢 段(cn, q.sql, q.參數, 陳述重用::快取);
        // The first part names the columns for all of them, so each part must give the same
        // columns in the same order.
        if (r.欄名.isEmpty()) r.欄名 = 段.欄位名稱();
        while (段.下一筆()) r.列.append(段.列());
    }
    // 排序: "欄 [DESC|ASC], ..." over the part's columns.
    struct 鍵 {
        int 欄;
        bool 遞減;
    };
    QVector<鍵> 鍵們序;
    // "金額 DESC, 廠商代號" becomes 金額's index descending, then 廠商代號's ascending. The split at commas
    // and the lookup by name allow plain column names only, not expressions.
    for (const QString& 項 : s.排序.split(u',', Qt::SkipEmptyParts)) {
        QStringList 字 = 項.simplified().split(u' ');
        const bool 遞減 =
            字.size() > 1 && 字.last().compare(QStringLiteral("DESC"), Qt::CaseInsensitive) == 0;
        const int i = r.欄名.indexOf(字.first());
        if (i < 0)
            throw 資料庫錯誤(錯誤種類::一般錯誤, 0, QStringLiteral("no column ") + 字.first());
        鍵們序.append({i, 遞減});
    }
    std::stable_sort(r.列.begin(), r.列.end(),
                     [&](const QVector<QVariant>& a, const QVector<QVariant>& b) {
                         for (const 鍵& k : 鍵們序)
                             if (const int c = 比較值(a.value(k.欄), b.value(k.欄)); c != 0)
                                 return k.遞減 ? c > 0 : c < 0;
                         return false;
                     });
    return r;
}

彙總游標::彙總游標(資料庫連線& cn, const 彙總陳述& s) : cn_(cn), 快取_(cn) {
    // 整句 wins over both keyed readings, 依排序合併 included.
    const bool 分段 = s.分段 && !(s.分段->整句 && s.分段->整句(cn_));
    if (分段 && s.分段->依排序合併) {
        合併_ = 讀取合併排序(cn_, s);
    } else if (分段) {
        分段_ = s.分段->分段;
        鍵們_ = std::make_unique<分段鍵們>(cn_, s.分段->鍵, s.分段->下一鍵);
        開下一段();
    } else {
        const 語法 q = s.查詢語法();
        q_ = std::make_unique<逐筆查詢>(cn_, q.sql, q.參數);
    }
}

彙總游標::~彙總游標() = default;

bool 彙總游標::開下一段() {
    q_.reset();
    if (!鍵們_ || !鍵們_->下一筆()) {
        鍵們_.reset();
        return false;
    }
    // Every part is one text with its key's values: prepared once, kept.
    const 語法 q = 分段_(鍵們_->列());
    q_ = std::make_unique<逐筆查詢>(cn_, q.sql, q.參數, 陳述重用::快取);
    return true;
}

bool 彙總游標::下一筆() {
    if (合併_) {
        // 位置_ goes from -1 to the row count and stops there: with two rows, 0 and 1 give true, 2
        // and later calls false.
        if (位置_ < 合併_->列.size()) ++位置_;
        return 位置_ < 合併_->列.size();
    }
    // A part without rows is passed over: the loop opens the next until one yields a row or the
    // keys run out.
    while (q_) {
        if (q_->下一筆()) return true;
        if (!分段_ || !開下一段()) q_.reset();
    }
    return false;
}

const QVector<QVariant>& 彙總游標::列() const {
    static const QVector<QVariant> 無;
    if (合併_) return 位置_ >= 0 && 位置_ < 合併_->列.size() ? 合併_->列[位置_] : 無;
    return q_ ? q_->列() : 無;
}

QVariant 彙總游標::值(int 欄) const {
    if (合併_) return 列().value(欄);
    return q_ ? q_->值(欄) : QVariant();
}

QVariant 彙總游標::值(const QString& 欄位) const {
    // An unknown name gives index -1, and value() answers that with an empty QVariant.
    if (合併_) return 列().value(合併_->欄名.indexOf(欄位));
    return q_ ? q_->值(欄位) : QVariant();
}

// The sums are whole ten-thousandths, and 10000.0 makes the division real: 125000 gives 12.5 where
// 10000 would give 12. The two CASEs split the rows between them, so 數量 equals 銷貨數量 plus 退貨數量,
// returns keeping their stored sign.
QString 排行數量和欄(const 排行金額& e) {
    return QStringLiteral(
               "sum(%1) / 10000.0 AS 數量, sum(%2) / 10000.0 AS 金額, "
               "sum(CASE WHEN %3 THEN 0 ELSE %1 END) / 10000.0 AS 銷貨數量, "
               "sum(CASE WHEN %3 THEN %1 ELSE 0 END) / 10000.0 AS 退貨數量")
        .arg(e.量, e.額, 退貨條件());
}

void 保留有量或額(彙總陳述& s, const 排行金額& e) {
    s.保留(QStringLiteral("sum(%1) <> 0 Or sum(%2) <> 0").arg(e.量, e.額));
}

QString 排行金額和(const 排行金額& e) { return QStringLiteral("sum(%1) / 10000.0").arg(e.額); }
