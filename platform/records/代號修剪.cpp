#include "platform/records/代號修剪.h"

#include "platform/database/資料庫.h"
#include "platform/records/記錄定義.h"

namespace 代號修剪 {

void 修剪(std::initializer_list<QString*> 欄) {
    for (QString* s : 欄) *s = s->trimmed();
}

bool 已用(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 代號,
          const std::optional<QString>& 除外) {
    QString sql = QStringLiteral("SELECT 1 FROM ") + 表 + QStringLiteral(" WHERE ") + 代號相符(欄);
    QVariantList 參數 = 代號相符參數(代號);
    if (除外) {
        sql += QStringLiteral(" AND ") + 欄 + QStringLiteral(" <> ?");
        參數.append(*除外);
    }
    return !cn.查詢(sql + QStringLiteral(" LIMIT 1"), 參數).空的();
}

void 檢查未用(資料庫連線& cn, const QString& 表, const QString& 欄, const QString& 代號,
              const std::optional<QString>& 除外) {
    if (已用(cn, 表, 欄, 代號, 除外))
        throw 資料庫錯誤(錯誤種類::重複鍵, 0,
                         QStringLiteral("%1「%2」重複!").arg(欄, 代號.trimmed()));
}

}  // namespace 代號修剪
