#include "masters/staff/主檔語法.h"

#include "platform/records/查詢條件.h"

namespace 主檔語法 {

QString 下一代號(const QString& 連線字串, const QString& 表, const QString& 欄, int 寬度) {
    const QString r = ::下一代號(連線字串, 表, 欄, 寬度);
    return r.isEmpty() ? QStringLiteral("0001") : r;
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

void 加入有值條件(const 查詢定義& 定義, int 選項, const QString& 文字, 查詢條件& w) {
    if (!文字.trimmed().isEmpty() || 選項 < 0 || 選項 >= 定義.選項.size()) return;
    QStringList 有值;
    for (const 查詢比對& m : 定義.選項.at(選項).比對)
        if (m.種類 == 比對::開頭為 || m.種類 == 比對::包含)
            有值.append(m.欄 + QStringLiteral(" Is Not Null"));
    if (!有值.isEmpty())
        w.加入(QStringLiteral("(") + 有值.join(QStringLiteral(" Or ")) + QStringLiteral(")"));
}

語法 列表語法(const 查詢定義& 定義, int 選項, const QString& 文字,
              const std::function<void(查詢條件&)>& 額外) {
    return 組合查詢(定義, 選項, {文字}, [&](查詢條件& w) {
        加入有值條件(定義, 選項, 文字, w);
        if (額外) 額外(w);
    });
}

}  // namespace 主檔語法
