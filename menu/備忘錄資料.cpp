#include "menu/備忘錄資料.h"

#include "core/通用工具.h"
#include "platform/forms/查詢條件.h"

namespace 備忘錄資料 {

namespace {
const QString 欄位清單 = QStringLiteral("代號, 日期, 對象, 摘要");
}

QStringList 所有代號(const QString& 連線字串) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 代號 FROM 備忘錄 ORDER BY 代號"));
    QStringList r;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) r.append(rs.文字(0).trimmed());
    return r;
}

std::optional<備忘錄> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(
        QStringLiteral("SELECT ") + 欄位清單 + QStringLiteral(" FROM 備忘錄 WHERE 代號 = ?"),
        {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 備忘錄{rs.文字(0), rs.文字(1), rs.文字(2), rs.文字(3)};
}

QString 下一代號(const QString& 連線字串, const QDate& 日期) {
    const QString 前置 = 日期轉民國日期(日期);
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 代號 FROM 備忘錄 WHERE 代號 LIKE ? ESCAPE '\\'"),
                      {轉義LIKE(前置) + QStringLiteral("%")});
    int 最大 = 0;
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString 代號 = rs.文字(0).trimmed();
        if (代號.size() != 前置.size() + 2) continue;
        const QString 尾 = 代號.right(2);
        if (!尾.at(0).isDigit() || !尾.at(1).isDigit()) continue;
        最大 = qMax(最大, 尾.toInt());
    }
    if (最大 >= 99) return {};
    return 前置 + QStringLiteral("%1").arg(最大 + 1, 2, 10, QLatin1Char('0'));
}

namespace {
void 插入(資料庫連線& cn, const 備忘錄& m) {
    cn.執行(
        QStringLiteral("INSERT INTO 備忘錄 (") + 欄位清單 + QStringLiteral(") VALUES (?, ?, ?, ?)"),
        {m.代號.trimmed(), m.日期.trimmed(), m.對象.trimmed(), m.摘要.trimmed()});
}
}  // namespace

void 新增(const QString& 連線字串, const 備忘錄& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    插入(cn, 資料);
    t.認可();
}

void 更新(const QString& 連線字串, const QString& 原代號, const 備忘錄& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 備忘錄 WHERE 代號 = ?"), {原代號.trimmed()});
    插入(cn, 資料);
    t.認可();
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    int n = cn.執行(QStringLiteral("DELETE FROM 備忘錄 WHERE 代號 = ?"), {代號.trimmed()});
    t.認可();
    return n;
}

語法 查詢語法(const 查詢條件值& 條件) {
    查詢條件 w;
    const QString 文字 = 條件.文字.trimmed();
    switch (條件.選項) {
        case 0:
            w.開頭為(QStringLiteral("備忘錄.代號"), 文字);
            break;
        case 1:
            if (!文字.isEmpty()) w.包含(QStringLiteral("備忘錄.對象"), 文字);
            break;
        default:
            if (!文字.isEmpty()) w.包含(QStringLiteral("備忘錄.摘要"), 文字);
            break;
    }
    w.介於(QStringLiteral("備忘錄.日期"), 條件.起始日期.trimmed(), 條件.結束日期.trimmed());
    return {QStringLiteral("SELECT 備忘錄.代號, 備忘錄.日期, 備忘錄.對象, 備忘錄.摘要, "
                           "備忘錄.代號 AS H代號 FROM 備忘錄") +
                w.子句() + QStringLiteral(" ORDER BY 備忘錄.代號 DESC"),
            w.參數()};
}

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    const QString 選取 = QStringLiteral("SELECT ") + 欄位清單 + QStringLiteral(" FROM 備忘錄");
    if (參數1 == QLatin1String("-8")) return {選取 + QStringLiteral(" WHERE 代號 = ?"), {參數2}};
    if (參數1 == QLatin1String("-9")) return {選取 + QStringLiteral(" ORDER BY 代號"), {}};
    return {選取 + QStringLiteral(" WHERE 代號 >= ? AND 代號 <= ? ORDER BY 代號"), {參數1, 參數2}};
}

QVector<int> 查詢欄寬() { return {1400, 1200, 3000, 4300, 0}; }

}  // namespace 備忘錄資料
