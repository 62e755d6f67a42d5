#pragma once
// A product's list prices by quantity band (產品牌價): read in the order
// val(數量1), val(數量2), 序, rewritten as a whole with 序 renumbered 1..n in
// one transaction. Bounds and price are stored as plain number text, an empty
// one as "0"; the band contract (both bounds inclusive) is the readers'. No
// widgets.

#include <QString>
#include <QVector>

namespace 產品牌價 {

struct 列 {
    QString 數量1;
    QString 數量2;
    QString 售價;
    QString 備註;
};

QVector<列> 讀取(const QString& 連線字串, const QString& 代號);
// Replaces the bands the window read (顯示, as 讀取 gave them) with these,
// numbered in this order, in one transaction. Refused, nothing written, when
// the product is gone (記錄程序::擁有者不存在訊息) or a shown band is no
// longer stored as shown (記錄程序::清單已被異動訊息); a band stored since by
// another station is kept, the new ones numbered after it.
void 儲存(const QString& 連線字串, const QString& 代號, const QVector<列>& 列表,
          const QVector<列>& 顯示);
// A typed number rounded to 小數位 decimals (halves away from zero) as plain
// number text: "12.3456" -> "12.346" (3), "7.000" -> "7", "" and "abc" -> "0".
QString 整理數字(const QString& 文字, int 小數位);

}  // namespace 產品牌價
