#include "masters/accounts/摘要資料.h"

#include "masters/accounts/主檔表.h"
#include "masters/accounts/代號流水號.h"
#include "masters/accounts/查詢子句.h"
#include "platform/database/資料庫.h"

namespace 摘要資料 {

namespace {
const QString 欄位清單 = QStringLiteral("代號, 摘要說明, 備註");
}  // namespace

QStringList 所有代號(const QString& 連線字串) {
    return 主檔表::代號清單(連線字串, QStringLiteral("摘要資料"), QStringLiteral("代號"));
}

std::optional<摘要> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(
        QStringLiteral("SELECT ") + 欄位清單 + QStringLiteral(" FROM 摘要資料 WHERE 代號 = ?"),
        {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 摘要{rs.文字(0), rs.文字(1), rs.文字(2)};
}

QString 下一代號(const QString& 連線字串) {
    return 代號流水號::下一代號(所有代號(連線字串), QStringLiteral("00001"));
}

QString 儲存檢查(const 摘要& 資料) {
    if (資料.代號.trimmed().isEmpty() || 資料.摘要說明.trimmed().isEmpty())
        return QStringLiteral("「代號」、「摘要說明」欄位不可為空白!");
    return {};
}

namespace {
void 存入(const QString& 連線字串, const QString& 原代號, const 摘要& 資料) {
    主檔表::刪除並插入(連線字串, QStringLiteral("摘要資料"), QStringLiteral("代號"), 原代號,
                       {QStringLiteral("代號"), QStringLiteral("摘要說明"), QStringLiteral("備註")},
                       {資料.代號, 資料.摘要說明, 資料.備註});
}
}  // namespace

void 新增(const QString& 連線字串, const 摘要& 資料) { 存入(連線字串, QString(), 資料); }

void 更新(const QString& 連線字串, const QString& 原代號, const 摘要& 資料) {
    存入(連線字串, 原代號.isNull() ? QStringLiteral("") : 原代號, 資料);
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    return 主檔表::刪除(連線字串, QStringLiteral("摘要資料"), QStringLiteral("代號"), 代號);
}

語法 查詢語法(int 選項, const QString& 文字) {
    查詢子句 w;
    const QString t = 文字.trimmed();
    if (!t.isEmpty()) w.包含(選項 == 1 ? QStringLiteral("摘要說明") : QStringLiteral("代號"), t);
    return {QStringLiteral("SELECT 代號, 摘要說明, 備註, 代號 AS H代號 FROM 摘要資料") + w.子句() +
                QStringLiteral(" ORDER BY 代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1500, 4400, 4000, 0}; }

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    const QString 選取 = QStringLiteral("SELECT ") + 欄位清單 + QStringLiteral(" FROM 摘要資料");
    if (參數1 == QLatin1String("-8")) return {選取 + QStringLiteral(" WHERE 代號 = ?"), {參數2}};
    if (參數1 == QLatin1String("-9")) return {選取 + QStringLiteral(" ORDER BY 代號"), {}};
    return {選取 + QStringLiteral(" WHERE 代號 >= ? AND 代號 <= ? ORDER BY 代號"), {參數1, 參數2}};
}

}  // namespace 摘要資料
