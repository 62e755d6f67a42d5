#include "reports/common/彙總陳述.h"

#include "platform/database/資料庫.h"
#include "platform/database/逐筆查詢.h"

void 彙總陳述::保留(const QString& 條件, const QVariantList& 參數) {
    保留_ << QStringLiteral("(%1)").arg(條件);
    保留參數_ << 參數;
}

語法 彙總陳述::分組語法(const QString& 欄) const {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(欄, 明細.來源) + 明細.條件().子句();
    if (!群組.isEmpty()) sql += QStringLiteral(" GROUP BY ") + 群組;
    if (!保留_.isEmpty()) sql += QStringLiteral(" HAVING ") + 保留_.join(QStringLiteral(" AND "));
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
    const 語法 q = 存在語法();
    return cn.單值(q.sql, q.參數).toInt() != 0;
}

彙總游標::快取限制::快取限制(資料庫連線& c) : cn(c) {
    cn.查詢(QStringLiteral("PRAGMA cache_size = %1").arg(-匯出頁快取KB));
}

彙總游標::快取限制::~快取限制() {
    try {
        cn.查詢(QStringLiteral("PRAGMA cache_size = %1").arg(-資料庫::頁快取KB));
    } catch (const 資料庫錯誤&) {
        // A connection that failed keeps the smaller cache: it holds less.
    }
}

彙總游標::彙總游標(資料庫連線& cn, const 彙總陳述& s) : cn_(cn), 快取_(cn) {
    if (s.分段) {
        分段_ = s.分段->分段;
        鍵們_ = std::make_unique<逐筆查詢>(cn_, s.分段->鍵.sql, s.分段->鍵.參數);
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
    while (q_) {
        if (q_->下一筆()) return true;
        if (!分段_ || !開下一段()) q_.reset();
    }
    return false;
}

const QVector<QVariant>& 彙總游標::列() const {
    static const QVector<QVariant> 無;
    return q_ ? q_->列() : 無;
}

QVariant 彙總游標::值(int 欄) const { return q_ ? q_->值(欄) : QVariant(); }

QVariant 彙總游標::值(const QString& 欄位) const { return q_ ? q_->值(欄位) : QVariant(); }

QString 排行數量和欄(const 排行金額& e) {
    return QStringLiteral(
               "sum(%1) / 10000.0 AS 數量, sum(%2) / 10000.0 AS 金額, "
               "sum(CASE WHEN 單別 = '銷貨' THEN %1 ELSE 0 END) / 10000.0 AS 銷貨數量, "
               "sum(CASE WHEN 單別 = '退貨' THEN %1 ELSE 0 END) / 10000.0 AS 退貨數量")
        .arg(e.量, e.額);
}

void 保留有量或額(彙總陳述& s, const 排行金額& e) {
    s.保留(QStringLiteral("sum(%1) <> 0 Or sum(%2) <> 0").arg(e.量, e.額));
}

QString 排行金額和(const 排行金額& e) { return QStringLiteral("sum(%1) / 10000.0").arg(e.額); }
