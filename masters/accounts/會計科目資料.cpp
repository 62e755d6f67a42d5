#include "masters/accounts/會計科目資料.h"

#include "masters/accounts/主檔表.h"
#include "masters/accounts/代號流水號.h"
#include "masters/accounts/查詢子句.h"
#include "platform/database/資料庫.h"

namespace 會計科目資料 {

namespace {
const QString 欄位清單 = QStringLiteral("會計科目, 科目名稱, 分類代號, 科目分類, 借貸");

會計科目 修整(const 會計科目& a) {
    return {a.會計科目.trimmed(), a.科目名稱.trimmed(), a.分類代號.trimmed(), a.科目分類.trimmed(),
            a.借貸.trimmed()};
}

const QStringList 分類欄 = {QStringLiteral("分類代號"), QStringLiteral("科目分類")};
}  // namespace

const QStringList& 固定科目() {
    static const QStringList 清單 = {QStringLiteral("1101"), QStringLiteral("3211"),
                                     QStringLiteral("3213"), QStringLiteral("4101"),
                                     QStringLiteral("4102"), QStringLiteral("5201"),
                                     QStringLiteral("5202"), QStringLiteral("5203")};
    return 清單;
}

bool 是固定科目(const QString& 代號) { return 固定科目().contains(代號.trimmed()); }

QStringList 所有代號(const QString& 連線字串) {
    return 主檔表::代號清單(連線字串, QStringLiteral("會計科目資料"), QStringLiteral("會計科目"));
}

std::optional<會計科目> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 欄位清單 +
                          QStringLiteral(" FROM 會計科目資料 WHERE 會計科目 = ?"),
                      {代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 會計科目{rs.文字(0), rs.文字(1), rs.文字(2), rs.文字(3), rs.文字(4)};
}

QString 下一代號(const QString& 連線字串) {
    return 代號流水號::下一代號(所有代號(連線字串), QStringLiteral("0001"));
}

std::optional<科目分類> 依分類代號取得科目分類(const QString& 連線字串, const QString& 分類代號) {
    資料庫連線 cn(連線字串);
    auto rs =
        cn.查詢(QStringLiteral("SELECT 分類代號, 分類說明 FROM 科目分類資料 WHERE 分類代號 = ?"),
                {分類代號.trimmed()});
    if (rs.空的()) return std::nullopt;
    return 科目分類{rs.文字(0).trimmed(), rs.文字(1).trimmed()};
}

QString 儲存檢查(bool 允許修改, const QString& 目前代號, const 會計科目& 資料) {
    if (允許修改 && 是固定科目(目前代號)) return QStringLiteral("固定科目不可修改!");
    const 會計科目 a = 修整(資料);
    if (a.會計科目.isEmpty() || a.分類代號.isEmpty() || a.科目名稱.isEmpty() ||
        a.科目分類.isEmpty())
        return QStringLiteral("所有欄位皆不可為空白!");
    return {};
}

QString 刪除檢查(const QString& 代號) {
    return 是固定科目(代號) ? QStringLiteral("固定科目不可刪除!") : QString();
}

void 新增(const QString& 連線字串, const 會計科目& 資料) {
    主檔表::刪除並插入(連線字串, QStringLiteral("會計科目資料"), QStringLiteral("會計科目"),
                       QString(), 欄位清單.split(QStringLiteral(", ")),
                       {資料.會計科目, 資料.科目名稱, 資料.分類代號, 資料.科目分類, 資料.借貸});
}

void 更新(const QString& 連線字串, const QString& 原代號, const 會計科目& 資料) {
    const 會計科目 a = 修整(資料);
    const QString 原 = 原代號.trimmed();
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(
        QStringLiteral("UPDATE 轉帳傳票作業明細 SET 借方代號 = ?, 借方科目 = ? WHERE 借方代號 = ?"),
        {a.會計科目, a.科目名稱, 原});
    cn.執行(
        QStringLiteral("UPDATE 轉帳傳票作業明細 SET 貸方代號 = ?, 貸方科目 = ? WHERE 貸方代號 = ?"),
        {a.會計科目, a.科目名稱, 原});
    const int n = cn.執行(QStringLiteral("UPDATE 會計科目資料 SET 會計科目 = ?, 科目名稱 = ?, "
                                         "分類代號 = ?, 科目分類 = ?, 借貸 = ? WHERE 會計科目 = ?"),
                          {a.會計科目, a.科目名稱, a.分類代號, a.科目分類, a.借貸, 原});
    if (n == 0)
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("找不到會計科目 %1, 可能已被其他使用者刪除!").arg(原));
    t.認可();
}

int 刪除(const QString& 連線字串, const QString& 代號) {
    return 主檔表::刪除(連線字串, QStringLiteral("會計科目資料"), QStringLiteral("會計科目"), 代號);
}

語法 查詢語法(int 選項, const QString& 文字) {
    查詢子句 w;
    const QString t = 文字.trimmed();
    if (!t.isEmpty()) {
        switch (選項) {
            case 0:
                w.開頭為({QStringLiteral("會計科目")}, t);
                break;
            case 1:
                w.開頭為({QStringLiteral("科目名稱")}, t);
                break;
            case 2:
                w.開頭為(分類欄, t);
                break;
            case 3:
                w.開頭為({QStringLiteral("借貸")}, t);
                break;
            default:
                break;
        }
    }
    return {QStringLiteral("SELECT 會計科目, 科目名稱, "
                           "COALESCE(分類代號, '') || '  ' || COALESCE(科目分類, '') AS 科目分類, "
                           "借貸, 會計科目 AS H會計科目 FROM 會計科目資料") +
                w.子句() + QStringLiteral(" ORDER BY 會計科目"),
            w.參數()};
}

QVector<int> 查詢欄寬() { return {1500, 4000, 2900, 1500, 0}; }

語法 列印語法(const 列印條件& 條件) {
    // An empty criterion adds no condition, so that accounts with a null
    // name or side are printed too when nothing restricts them.
    查詢子句 w;
    auto 加入 = [&w](const QStringList& 欄, const QString& 文字) {
        if (!文字.trimmed().isEmpty()) w.開頭為(欄, 文字.trimmed());
    };
    加入({QStringLiteral("會計科目")}, 條件.會計科目);
    加入({QStringLiteral("科目名稱")}, 條件.科目名稱);
    加入(分類欄, 條件.科目分類);
    加入({QStringLiteral("借貸")}, 條件.借貸);
    return {QStringLiteral("SELECT ") + 欄位清單 + QStringLiteral(" FROM 會計科目資料") + w.子句() +
                QStringLiteral(" ORDER BY 會計科目"),
            w.參數()};
}

}  // namespace 會計科目資料
