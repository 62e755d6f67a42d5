#include "statements/廠商應付明細.h"

#include "platform/database/資料庫.h"

namespace 廠商應付明細 {

語法 查詢語法(const QString& 年月起, const QString& 年月末, const QString& 廠商起,
              const QString& 廠商末) {
    // The view's month is blank while a slip is not received, so it is no
    // column an index holds. A first month given leaves the blank out, and
    // the slips of those months are then found through the slips' month
    // index; the vendor range filters them (unary "+"), unless it is one
    // vendor, whose own index is narrower still.
    const bool 一家 = !廠商起.isEmpty() && 廠商起 == 廠商末;
    if (年月起.isEmpty() || 一家)
        return {QStringLiteral("SELECT * FROM 廠商應付明細 WHERE 請款年月 BETWEEN ? AND ? AND 廠商代號 "
                               "BETWEEN ? AND ? ORDER BY 廠商代號, 請款年月, 異動日期, 進貨單號, 序"),
                {年月起, 年月末, 廠商起, 廠商末}};
    return {QStringLiteral("SELECT * FROM 廠商應付明細 WHERE 請款年月 BETWEEN ? AND ? AND +廠商代號 "
                           "BETWEEN ? AND ? AND 進貨單號 IN (SELECT 進貨單號 FROM 進貨資料 WHERE "
                           "請款年月 BETWEEN ? AND ?) ORDER BY 廠商代號, 請款年月, 異動日期, 進貨單號, 序"),
            {年月起, 年月末, 廠商起, 廠商末, 年月起, 年月末}};
}

}  // namespace 廠商應付明細

namespace 備註預設 {

QString 去除空白(const QString& 文字) {
    int i = 0, j = 文字.size();
    while (i < j && 文字.at(i) == u' ') ++i;
    while (j > i && 文字.at(j - 1) == u' ') --j;
    return 文字.mid(i, j - i);
}

單列定義 資料表(const QString& 表) {
    return {.表 = 表, .欄位 = {QStringLiteral("備註")}, .不修剪 = {QStringLiteral("備註")}};
}

QString 讀取(資料庫連線& cn, const QString& 表) {
    const auto 列 = 讀取單列(cn, 資料表(表));
    return 列 ? 去除空白(列->value(QStringLiteral("備註")).toString()) : QString();
}

void 儲存(const QString& 連線字串, const QString& 表, const QString& 備註) {
    記錄 r;
    r.insert(QStringLiteral("備註"), 去除空白(備註));
    儲存單列(連線字串, 資料表(表), r);
}

}  // namespace 備註預設
