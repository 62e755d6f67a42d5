/*
 * Keeps a product's quantity price bands, guarding a save against changes made elsewhere. 讀取 and
 * 儲存 share 讀取列, so the bands shown and the bands compared later are trimmed and ordered alike. 儲存
 * removes the shown bands one by one, then inserts the new ones, and a mismatch on the way throws
 * before 認可.
 */
#include "masters/products/產品牌價.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/記錄影像.h"

namespace 產品牌價 {

QString 整理數字(const QString& 文字, int 小數位) {
    return 資料庫::數字文字(四捨五入(資料庫::val(文字), 小數位));
}

namespace {

// Carries 序 beside the band because the delete needs it and the public 列 has no place for it.
struct 存列 {
    列 值;
    int 序;
};

QVector<存列> 讀取列(資料庫連線& cn, const QString& 代號) {
    QVector<存列> 列表;
    資料集 rs = cn.查詢(QStringLiteral("SELECT 數量1, 數量2, 售價, 備註, 序 FROM 產品牌價 "
                                       "WHERE 產品代號 = ? ORDER BY val(數量1), val(數量2), 序"),
                        {代號});
    for (; !rs.eof(); rs.MoveNext())
        列表.append({{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                      rs.文字(3).trimmed()},
                     rs.值(4).toInt()});
    return 列表;
}

// Compares texts, not numbers: "10" and "10.0" differ, so 顯示 must be passed back unedited.
bool 相同(const 列& a, const 列& b) {
    return a.數量1 == b.數量1 && a.數量2 == b.數量2 && a.售價 == b.售價 && a.備註 == b.備註;
}

}  // namespace

QVector<列> 讀取(const QString& 連線字串, const QString& 代號) {
    資料庫連線 cn(連線字串);
    QVector<列> 列表;
    for (const 存列& r : 讀取列(cn, 代號)) 列表.append(r.值);
    return 列表;
}

void 儲存(const QString& 連線字串, const QString& 代號, const QVector<列>& 列表,
          const QVector<列>& 顯示) {
    資料庫連線 cn(連線字串);
    交易 t(cn);
    if (!cn.單值(QStringLiteral("SELECT 1 FROM 產品資料 WHERE 產品代號 = ? LIMIT 1"),
                 {代號.trimmed()})
             .isValid())
        throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::擁有者不存在訊息(代號));
    // Each shown band is taken out while it is still stored as shown; a band
    // stored since by another station stays.
    QVector<存列> 存 = 讀取列(cn, 代號);
    for (const 列& s : 顯示) {
        int i = 0;
        while (i < 存.size() && !相同(存[i].值, s)) ++i;
        if (i == 存.size()) throw 資料庫錯誤(錯誤種類::其他, 0, 記錄程序::清單已被異動訊息());
        cn.執行(QStringLiteral("DELETE FROM 產品牌價 WHERE 產品代號 = ? AND 序 = ?"),
                {代號, 存[i].序});
        // Each stored row can answer for one shown band only, so two identical bands need two
        // matching rows.
        存.removeAt(i);
    }
    // Starts from the highest number still stored: a kept band with 序 4 makes the new ones 5, 6;
    // with none kept they start at 1.
    int 序 = 0;
    for (const 存列& r : 存) 序 = qMax(序, r.序);
    for (const 列& r : 列表)
        cn.執行(QStringLiteral("INSERT INTO 產品牌價 (數量1, 數量2, 售價, 備註, 產品代號, 序) "
                               "VALUES (?, ?, ?, ?, ?, ?)"),
                {資料庫::數字文字(資料庫::val(r.數量1)), 資料庫::數字文字(資料庫::val(r.數量2)),
                 資料庫::數字文字(資料庫::val(r.售價)), r.備註.trimmed(), 代號, ++序});
    t.認可();
}

}  // namespace 產品牌價
