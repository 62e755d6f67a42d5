#include "platform/records/明細科目替代.h"

#include "platform/records/查詢條件.h"

明細科目條件 明細科目篩選(const 明細科目來源& 來源, const QString& 表頭鍵, const 查詢條件& 比對) {
    // The table name is the program's own, never typed: it stands in the text.
    const QString 對 = QStringLiteral("代.表 = '%1' AND (%2)").arg(來源.明細表, 比對.條件());
    const QString 代號 = QStringLiteral("SELECT 代.代號 FROM 傳票明細科目 代 WHERE ") + 對;
    // The lines of a side without a code, read only when a pair without a
    // code matches: the pair's search is the outer loop (many lines of one
    // side carry no code, the other side's account).
    const QString 無代號 =
        QStringLiteral("FROM (SELECT 1 FROM 傳票明細科目 代 WHERE 代.代號 IS NULL AND ") + 對 +
        QStringLiteral(" LIMIT 1) 有 CROSS JOIN %1 明 WHERE 明.").arg(來源.明細表);
    QStringList 各支;
    QVariantList 參數;
    for (const QString& 欄 : 來源.代號欄) {
        各支 << QStringLiteral("FROM %1 明 WHERE 明.%2 IN (").arg(來源.明細表, 欄) + 代號 +
                    QStringLiteral(")")
             << 無代號 + 欄 + QStringLiteral(" IS NULL");
        參數 << 比對.參數() << 比對.參數();
    }
    明細科目條件 r;
    QStringList 鍵支, 計支;
    for (const QString& 支 : 各支) {
        鍵支 << QStringLiteral("SELECT 明.") + 來源.明細鍵 + u' ' + 支;
        計支 << QStringLiteral("SELECT 1 ") + 支;
    }
    r.條件 = 表頭鍵 + QStringLiteral(" IN (") + 鍵支.join(QStringLiteral(" UNION ")) + u')';
    r.參數 = 參數;
    r.探測 = QStringLiteral("SELECT count(*) <= %1 FROM (%2 LIMIT %3)")
                 .arg(明細科目稀少列數)
                 .arg(計支.join(QStringLiteral(" UNION ALL ")))
                 .arg(明細科目稀少列數 + 1);
    r.探測參數 = 參數;
    return r;
}
