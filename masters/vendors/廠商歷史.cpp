#include "masters/vendors/廠商歷史.h"

#include "platform/records/查詢條件.h"

namespace 廠商歷史 {

namespace {

QString 排序子句(排序 次序, const QString& 單號欄, bool 含序) {
    const QString 尾 = QStringLiteral("異動日期 DESC, ") + 單號欄 + QStringLiteral(" DESC") +
                       (含序 ? QStringLiteral(", 序") : QString());
    switch (次序) {
        case 排序::日期:
            return 尾;
        case 排序::品名:
            return QStringLiteral("產品代號, ") + 尾;
        case 排序::數量:
            return QStringLiteral("val(數量), ") + 尾;
        case 排序::單價:
            break;
    }
    return QStringLiteral("val(單價), ") + 尾;
}

}  // namespace

資料集 全部交易(const QString& 連線字串, const QString& 廠商代號, const QString& 篩選, 排序 次序) {
    查詢條件 w;
    w.等於(QStringLiteral("廠商代號"), 廠商代號.trimmed());
    const QString f = 篩選.trimmed();
    if (!f.isEmpty()) w.任一包含({QStringLiteral("產品代號"), QStringLiteral("產品名稱")}, f);
    資料庫連線 cn(連線字串);
    return cn.查詢(QStringLiteral("SELECT 進貨單號 AS 採購單號, 異動日期 AS 採購日期, 產品代號, "
                                  "產品名稱, 數量, 單位, 單價, 小計 FROM 廠商應付明細") +
                       w.子句() + QStringLiteral(" ORDER BY ") +
                       排序子句(次序, QStringLiteral("進貨單號"), true),
                   w.參數());
}

void 填入近期交易(資料庫連線& cn, const QString& 工作階段鍵, const QString& 廠商代號,
                  const QString& 篩選) {
    const QString 廠商 = 廠商代號.trimmed();
    cn.執行(QStringLiteral("DELETE FROM 歷史資料_暫存 WHERE 工作階段 = ?"), {工作階段鍵});
    查詢條件 w;
    w.等於(QStringLiteral("廠商代號"), 廠商);
    const QString f = 篩選.trimmed();
    if (!f.isEmpty()) w.任一包含({QStringLiteral("產品代號"), QStringLiteral("產品名稱")}, f);
    資料集 產品 = cn.查詢(QStringLiteral("SELECT 產品代號 FROM 廠商歷史資料A") + w.子句() +
                              QStringLiteral(" ORDER BY 產品代號"),
                          w.參數());
    for (; !產品.eof(); 產品.MoveNext()) {
        const QString 代號 = 產品.文字(0).trimmed();
        資料集 末筆 = cn.查詢(
            QStringLiteral("SELECT 進貨單號, 異動日期, 產品名稱, 數量, 單位, 單價, 小計, 成本價格 "
                           "FROM 廠商歷史資料B WHERE 廠商代號 = ? And trim(產品代號) = ? "
                           "ORDER BY 異動日期 DESC, 進貨單號 DESC LIMIT 1"),
            {廠商, 代號});
        QVariantList v;
        for (int i = 0; i < 8; ++i) v << (末筆.空的() ? QString() : 末筆.文字(i).trimmed());
        v.insert(2, 代號);
        v << 工作階段鍵;
        cn.執行(QStringLiteral("INSERT INTO 歷史資料_暫存 (單號, 異動日期, 產品代號, 產品名稱, "
                               "數量, 單位, 單價, 小計, 成本價格, 工作階段) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                v);
    }
}

資料集 近期交易(const QString& 連線字串, const QString& 工作階段鍵, const QString& 廠商代號,
                const QString& 篩選, 排序 次序) {
    資料庫連線 cn(連線字串);
    {
        交易 t(cn);
        填入近期交易(cn, 工作階段鍵, 廠商代號, 篩選);
        t.認可();
    }
    return cn.查詢(QStringLiteral("SELECT 單號 AS 進貨單號, 異動日期 AS 採購日期, 產品代號, "
                                  "產品名稱, 數量, 單位, 單價, 小計 FROM 歷史資料_暫存 "
                                  "WHERE 工作階段 = ? ORDER BY ") +
                       排序子句(次序, QStringLiteral("單號"), false),
                   {工作階段鍵});
}

}  // namespace 廠商歷史
