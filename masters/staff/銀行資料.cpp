#include "masters/staff/銀行資料.h"

#include "masters/staff/代號流水號.h"
#include "masters/staff/主檔語法.h"
#include "platform/database/資料庫.h"
#include "platform/forms/查詢條件.h"

namespace 銀行資料 {

namespace {

QVariantList 值清單(const 銀行& b) {
    return {b.銀行代號.trimmed(), b.銀行名稱.trimmed(), b.帳號.trimmed(),
            b.會計科目代號.trimmed()};
}

// Another bank (not the row stored under 除外代號) already has the name.
bool 名稱已用(資料庫連線& cn, const QString& 名稱, const QString* 除外代號) {
    QString sql = QStringLiteral("SELECT 1 FROM 銀行資料 WHERE 銀行名稱 = ?");
    QVariantList 參數{名稱.trimmed()};
    if (除外代號) {
        sql += QStringLiteral(" AND 銀行代號 <> ?");
        參數.append(除外代號->trimmed());
    }
    return cn.單值(sql + QStringLiteral(" LIMIT 1"), 參數).isValid();
}

}  // namespace

QStringList 所有代號(const QString& 連線字串) {
    return 主檔語法::代號清單(連線字串, QStringLiteral("銀行資料"), QStringLiteral("銀行代號"));
}

std::optional<銀行> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 銀行代號, 銀行名稱, 帳號, 會計科目代號 FROM 銀行資料 "
                                     "WHERE 銀行代號 = ?"),
                      {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 銀行{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                rs.文字(3).trimmed()};
}

QString 下一代號(const QString& 連線字串) { return 代號流水號::下一代號(所有代號(連線字串)); }

儲存結果 新增(const QString& 連線字串, const 銀行& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (名稱已用(cn, 資料.銀行名稱, nullptr)) return 儲存結果::名稱重複;
    cn.執行(QStringLiteral("INSERT INTO 銀行資料 (銀行代號, 銀行名稱, 帳號, 會計科目代號) "
                           "VALUES (?, ?, ?, ?)"),
            值清單(資料));
    t.認可();
    return 儲存結果::完成;
}

儲存結果 更新(const QString& 連線字串, const QString& 原代號, const 銀行& 資料) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (名稱已用(cn, 資料.銀行名稱, &原代號)) return 儲存結果::名稱重複;
    QVariantList 參數 = 值清單(資料);
    參數.append(原代號.trimmed());
    const int n = cn.執行(QStringLiteral("UPDATE 銀行資料 SET 銀行代號 = ?, 銀行名稱 = ?, 帳號 = ?, "
                                         "會計科目代號 = ? WHERE 銀行代號 = ?"),
                          參數);
    if (n == 0)
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("找不到銀行代號「%1」的資料, 可能已被刪除!")
                             .arg(原代號.trimmed()));
    t.認可();
    return 儲存結果::完成;
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    const int n =
        cn.執行(QStringLiteral("DELETE FROM 銀行資料 WHERE 銀行代號 = ?"), {代號.trimmed()});
    t.認可();
    return n;
}

std::optional<會計科目> 查詢會計科目(const QString& 連線字串, const QString& 科目代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT 會計科目, 科目名稱, 分類代號, 科目分類, 借貸 "
                                     "FROM 會計科目資料 WHERE 會計科目 = ?"),
                      {科目代號});
    if (rs.空的()) return std::nullopt;
    return 會計科目{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                    rs.文字(3).trimmed(), rs.文字(4).trimmed()};
}

語法 查詢語法(int 條件, const QString& 文字) {
    查詢條件 w;
    if (條件 == 1)
        w.包含(QStringLiteral("銀行名稱"), 文字.trimmed());
    else
        w.開頭為(QStringLiteral("銀行代號"), 文字.trimmed());
    return {QStringLiteral("SELECT 銀行代號, 銀行名稱, 帳號, 銀行代號 AS H銀行代號 FROM 銀行資料") +
                w.子句() + QStringLiteral(" ORDER BY 銀行代號"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1500, 5000, 3400, 0}; }

語法 列印語法(const QString& 參數1, const QString& 參數2) {
    查詢條件 w;
    主檔語法::加入列印範圍(w, QStringLiteral("銀行代號"), 參數1, 參數2);
    return 主檔語法::全欄依代號(QStringLiteral("銀行資料"), QStringLiteral("銀行代號"), w);
}

}  // namespace 銀行資料
