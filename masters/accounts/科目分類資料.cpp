#include "masters/accounts/科目分類資料.h"

#include "masters/accounts/主檔表.h"
#include "masters/accounts/查詢子句.h"
#include "platform/database/資料庫.h"

namespace 科目分類資料 {

QStringList 所有代號(const QString& 連線字串) {
    return 主檔表::代號清單(連線字串, QStringLiteral("科目分類資料"), QStringLiteral("分類代號"));
}

std::optional<科目分類> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 分類代號, 分類說明 FROM 科目分類資料 WHERE 分類代號 = ?"),
                {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 科目分類{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

QString 儲存檢查(const 科目分類& 資料) {
    if (資料.分類代號.trimmed().isEmpty() || 資料.分類說明.trimmed().isEmpty())
        return QStringLiteral("所有欄位皆不可為空白!");
    return {};
}

namespace {
void 存入(const QString& 連線字串, const QString& 原代號, const 科目分類& 資料) {
    主檔表::刪除並插入(連線字串, QStringLiteral("科目分類資料"), QStringLiteral("分類代號"), 原代號,
                       {QStringLiteral("分類代號"), QStringLiteral("分類說明")},
                       {資料.分類代號, 資料.分類說明});
}
}  // namespace

void 新增(const QString& 連線字串, const 科目分類& 資料) { 存入(連線字串, QString(), 資料); }

void 更新(const QString& 連線字串, const QString& 原代號, const 科目分類& 資料) {
    存入(連線字串, 原代號.isNull() ? QStringLiteral("") : 原代號, 資料);
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    return 主檔表::刪除(連線字串, QStringLiteral("科目分類資料"), QStringLiteral("分類代號"), 代號);
}

語法 查詢語法(int 選項, const QString& 文字) {
    查詢子句 w;
    const QString t = 文字.trimmed();
    if (!t.isEmpty())
        w.開頭為({選項 == 1 ? QStringLiteral("分類說明") : QStringLiteral("分類代號")}, t);
    return {QStringLiteral("SELECT 分類代號, 分類說明, 分類代號 AS H分類代號 FROM 科目分類資料") +
                w.子句() + QStringLiteral(" ORDER BY 分類代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1500, 4000, 0}; }

}  // namespace 科目分類資料
