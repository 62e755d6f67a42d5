#include "masters/staff/主檔語法.h"

#include "platform/database/資料庫.h"

namespace 主檔語法 {

namespace {
QString 樣式文字(const QString& 文字) {
    QString r;
    for (QChar c : 文字) {
        if (c == u'\\' || c == u'%' || c == u'_') r.append(u'\\');
        r.append(c);
    }
    return r;
}
const QString 樣式子句 = QStringLiteral(" LIKE ? ESCAPE '\\'");
}  // namespace

void 條件::加入(const QString& 條件式, const QVariantList& 參數) {
    條件_.append(條件式);
    參數_.append(參數);
}

void 條件::包含(const QString& 欄位, const QString& 文字) {
    加入(欄位 + 樣式子句, {QStringLiteral("%") + 樣式文字(文字) + QStringLiteral("%")});
}

void 條件::開頭為(const QString& 欄位, const QString& 文字) {
    加入(欄位 + 樣式子句, {樣式文字(文字) + QStringLiteral("%")});
}

void 條件::等於(const QString& 欄位, const QVariant& 值) { 加入(欄位 + QStringLiteral(" = ?"), {值}); }

void 條件::介於(const QString& 欄位, const QVariant& 起, const QVariant& 迄) {
    加入(欄位 + QStringLiteral(" >= ? And ") + 欄位 + QStringLiteral(" <= ?"), {起, 迄});
}

QString 條件::子句() const {
    return 條件_.isEmpty() ? QString() : QStringLiteral(" WHERE ") + 條件_.join(QStringLiteral(" And "));
}

QStringList 代號清單(const QString& 連線字串, const QString& 資料表, const QString& 代號欄) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(代號欄, 資料表));
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字(0).trimmed());
    return r;
}

void 加入列印範圍(條件& w, const QString& 代號欄, const QString& 參數1, const QString& 參數2,
                  bool 非空代號) {
    if (參數1 == QLatin1String("-8"))
        w.等於(代號欄, 參數2);
    else if (參數1 == QLatin1String("-9")) {
        if (非空代號) w.加入(代號欄 + QStringLiteral(" <> ''"));
    } else
        w.介於(代號欄, 參數1, 參數2);
}

語法 全欄依代號(const QString& 資料表, const QString& 代號欄, const 條件& w) {
    return {QStringLiteral("SELECT * FROM ") + 資料表 + w.子句() + QStringLiteral(" ORDER BY ") +
                代號欄,
            w.參數()};
}

}  // namespace 主檔語法
