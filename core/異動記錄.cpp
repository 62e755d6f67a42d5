#include "core/異動記錄.h"

#include "platform/database/資料庫.h"

namespace 異動記錄 {

std::optional<記錄表> 依種類(const QString& 單據種類) {
    static const struct {
        const char* 種類;
        const char* 表格;
        const char* 單號欄;
    } 表[] = {
        {"銷貨", "記錄_銷貨", "銷貨單號"}, {"進貨", "記錄_進貨", "進貨單號"},
        {"報價", "記錄_報價", "報價單號"}, {"收款", "記錄_收款", "銷帳單號"},
        {"付款", "記錄_付款", "付款單號"},
    };
    for (const auto& r : 表)
        if (單據種類 == QString::fromUtf8(r.種類))
            return 記錄表{QString::fromUtf8(r.表格), QString::fromUtf8(r.單號欄)};
    return std::nullopt;
}

QVector<記錄列> 讀取(const QString& 連線字串, const QString& 單據種類, const QString& 單據號碼) {
    const std::optional<記錄表> t = 依種類(單據種類);
    if (!t) throw 資料庫錯誤(錯誤種類::其他, 0, QStringLiteral("無此單據種類: ") + 單據種類);
    // The table and column names come from the fixed list above; the number
    // is a parameter.
    資料庫連線 cn(連線字串);
    資料集 rs = cn.查詢(QStringLiteral("SELECT 人員, 時間 FROM %1 WHERE %2 = ? ORDER BY 時間, 序")
                            .arg(t->表格, t->單號欄),
                        {單據號碼});
    QVector<記錄列> 列;
    列.reserve(rs.RecordCount());
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext())
        列.append({rs.文字(0).trimmed(), rs.文字(1).trimmed()});
    return 列;
}

}  // namespace 異動記錄
