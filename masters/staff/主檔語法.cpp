#include "masters/staff/主檔語法.h"

#include "platform/database/資料庫.h"
#include "platform/forms/查詢條件.h"

namespace 主檔語法 {

QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 代號欄) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(代號欄, 資料表));
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字(0).trimmed());
    return r;
}

void 加入列印範圍(查詢條件& w, const QString& 代號欄, const QString& 參數1, const QString& 參數2,
                  bool 非空代號) {
    if (參數1 == QLatin1String("-8"))
        w.等於(代號欄, 參數2);
    else if (參數1 == QLatin1String("-9")) {
        if (非空代號) w.加入(代號欄 + QStringLiteral(" <> ''"));
    } else
        w.介於(代號欄, 參數1, 參數2);
}

語法 全欄依代號(const QString& 資料表, const QString& 代號欄, const 查詢條件& w) {
    return {QStringLiteral("SELECT * FROM ") + 資料表 + w.子句() + QStringLiteral(" ORDER BY ") +
                代號欄,
            w.參數()};
}

}  // namespace 主檔語法
