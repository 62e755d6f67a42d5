/*
 * Stores and loads one remark text through the generic single-row helpers. Blanks are cut on
 * saving and again on loading into the session, so a row stored with blanks around it still loads
 * trimmed.
 */
#include "core/備註預設值.h"

#include "core/工作階段.h"
#include "platform/database/資料庫.h"

namespace 備註預設值 {

const 單列定義& 資料表() {
    static const 單列定義 d{.表 = "備註預設值", .欄位 = {"備註"}, .不修剪 = {"備註"}};
    return d;
}

std::optional<QString> 讀取(const QString& 連線字串) {
    const auto r = 讀取單列(連線字串, 資料表());
    if (!r) return std::nullopt;
    return r->value(QStringLiteral("備註")).toString();
}

void 儲存(const QString& 連線字串, const QString& 備註) {
    儲存單列(連線字串, 資料表(), {{QStringLiteral("備註"), 去除前後空白(備註)}});
}

QString 去除前後空白(const QString& 文字) {
    qsizetype 起 = 0, 迄 = 文字.size();
    while (起 < 迄 && 文字.at(起) == QLatin1Char(' ')) ++起;
    while (迄 > 起 && 文字.at(迄 - 1) == QLatin1Char(' ')) --迄;
    // Text of blanks only ends with 起 equal to 迄 and gives "".
    return 文字.mid(起, 迄 - 起);
}

void 載入(const QString& 連線字串) {
    g().g備註預設值 = 去除前後空白(讀取(連線字串).value_or(QString()));
}

}  // namespace 備註預設值
