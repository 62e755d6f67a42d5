#include "core/備註預設值.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"

namespace 備註預設值 {

std::optional<QString> 讀取(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(QStringLiteral("SELECT 備註 FROM 備註預設值"));
    if (rs.空的()) return std::nullopt;
    return rs.文字(QStringLiteral("備註"));
}

void 儲存(const QString& 連線字串, const QString& 備註) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 備註預設值"));
    cn.執行(QStringLiteral("INSERT INTO 備註預設值 (備註) VALUES (?)"), {去除前後空白(備註)});
    t.認可();
}

QString 去除前後空白(const QString& 文字) {
    qsizetype 起 = 0, 迄 = 文字.size();
    while (起 < 迄 && 文字.at(起) == QLatin1Char(' ')) ++起;
    while (迄 > 起 && 文字.at(迄 - 1) == QLatin1Char(' ')) --迄;
    return 文字.mid(起, 迄 - 起);
}

void 載入(const QString& 連線字串) {
    g().g備註預設值 = 去除前後空白(讀取(連線字串).value_or(QString()));
}

}  // namespace 備註預設值
