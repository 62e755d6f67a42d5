#include "core/系統設定.h"

#include "platform/database/資料庫.h"

namespace 系統設定 {

namespace {
QString 欄名(int i) { return QStringLiteral("設定%1").arg(i); }
}  // namespace

QString& 工作階段值(工作階段& s, int 編號) {
    QString* 欄[] = {&s.g設定1, &s.g設定2, &s.g設定3, &s.g設定4,  &s.g設定5, &s.g設定6,
                     &s.g設定7, &s.g設定8, &s.g設定9, &s.g設定10, &s.g設定11};
    return *欄[qBound(1, 編號, 11) - 1];
}

std::optional<QStringList> 讀取(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    return 讀取(cn);
}

std::optional<QStringList> 讀取(資料庫連線& cn) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT * FROM 設定"));
    if (rs.空的()) return std::nullopt;
    QStringList 值;
    for (int i = 1; i <= 11; ++i) 值 << rs.文字(欄名(i));
    return 值;
}

void 儲存(const QString& 連線字串, const QStringList& 值) {
    QStringList 欄, 問號;
    QVariantList 參數;
    for (int i = 1; i <= 11; ++i) {
        欄 << 欄名(i);
        問號 << QStringLiteral("?");
        參數 << 值.value(i - 1);
    }
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 設定"));
    cn.執行(QStringLiteral("INSERT INTO 設定 (%1) VALUES (%2)")
                .arg(欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", "))),
            參數);
    t.認可();
}

void 套用(工作階段& s, const QStringList& 值) {
    for (int i = 1; i <= 11; ++i) 工作階段值(s, i) = 值.value(i - 1).trimmed();
}

}  // namespace 系統設定
