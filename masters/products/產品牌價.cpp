#include "masters/products/產品牌價.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 產品牌價 {

QString 整理數字(const QString& 文字, int 小數位) {
    return 資料庫::數字文字(四捨五入(資料庫::val(文字), 小數位));
}

QVector<列> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QVector<列> 列表;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 數量1, 數量2, 售價, 備註 FROM 產品牌價 "
                                       "WHERE 產品代號 = ? ORDER BY val(數量1), val(數量2), 序"),
                        {代號});
    for (; !rs.eof(); rs.MoveNext())
        列表.append({rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                     rs.文字(3).trimmed()});
    return 列表;
}

void 儲存(const QString& 連線字串, const QString& 代號, const QVector<列>& 列表) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 產品牌價 WHERE 產品代號 = ?"), {代號});
    int 序 = 0;
    for (const 列& r : 列表)
        cn.執行(QStringLiteral("INSERT INTO 產品牌價 (數量1, 數量2, 售價, 備註, 產品代號, 序) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {資料庫::數字文字(資料庫::val(r.數量1)), 資料庫::數字文字(資料庫::val(r.數量2)),
                 資料庫::數字文字(資料庫::val(r.售價)), r.備註.trimmed(), 代號, ++序});
    t.認可();
}

}  // namespace 產品牌價
