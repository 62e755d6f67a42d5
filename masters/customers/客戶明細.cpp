/*
 * Reads and replaces a customer's lines in one of two tables, with 表名 and 欄位 supplying the names
 * so that the same code serves both. 儲存 deletes the old lines and inserts the given ones in one
 * transaction, so callers must pass the complete list, not just the changed lines.
 */
#include "masters/customers/客戶明細.h"

#include "platform/database/資料庫.h"

namespace 客戶明細 {

QString 表名(清單 種類) {
    return 種類 == 清單::明細 ? QStringLiteral("客戶明細") : QStringLiteral("客戶銀行");
}

const QStringList& 欄位(清單 種類) {
    static const QStringList 明細 = {QStringLiteral("聯絡人"),   QStringLiteral("地址"),
                                     QStringLiteral("電話"),     QStringLiteral("傳真"),
                                     QStringLiteral("行動電話"), QStringLiteral("備註")};
    static const QStringList 銀行 = {QStringLiteral("銀行名稱"), QStringLiteral("帳號")};
    return 種類 == 清單::明細 ? 明細 : 銀行;
}

QVector<QStringList> 讀取(const QString& 連線字串, 清單 種類, const QString& 客戶代號) {
    資料庫連線 cn(連線字串);
    // Table and column names come from the lists above, never from the user.
    資料集 rs = cn.查詢(QStringLiteral("SELECT %1 FROM %2 WHERE 客戶代號 = ? ORDER BY 序")
                            .arg(欄位(種類).join(QStringLiteral(", ")), 表名(種類)),
                        {客戶代號.trimmed()});
    QVector<QStringList> r;
    for (; !rs.eof(); rs.MoveNext()) {
        QStringList 列;
        for (int i = 0; i < 欄位(種類).size(); ++i) 列 << rs.文字(i).trimmed();
        r.append(列);
    }
    return r;
}

int 儲存(const QString& 連線字串, 清單 種類, const QString& 客戶代號,
         const QVector<QStringList>& 列) {
    const QString 客戶 = 客戶代號.trimmed();
    const QStringList& 欄 = 欄位(種類);
    QStringList 問號;
    // Two more placeholders than text columns, for 客戶代號 and 序: 8 for 明細, 4 for 銀行. The values are
    // appended below in that same order.
    for (int i = 0; i < 欄.size() + 2; ++i) 問號 << QStringLiteral("?");
    const QString 插入 =
        QStringLiteral("INSERT INTO %1 (%2, 客戶代號, 序) VALUES (%3)")
            .arg(表名(種類), 欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", ")));
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE 客戶代號 = ?").arg(表名(種類)), {客戶});
    int 序 = 0;
    for (const QStringList& r : 列) {
        QVariantList v;
        bool 空白 = true;
        for (int i = 0; i < 欄.size(); ++i) {
            // value(i) gives an empty text past the end, so a line with too few entries is filled
            // up with blanks.
            const QString s = r.value(i).trimmed();
            空白 = 空白 && s.isEmpty();
            v << s;
        }
        // Skipped before 序 is raised, so the numbers have no gaps: of three lines with a blank
        // second, the others get 1 and 2.
        if (空白) continue;
        v << 客戶 << ++序;
        cn.執行(插入, v);
    }
    t.認可();
    return 序;
}

}  // namespace 客戶明細
