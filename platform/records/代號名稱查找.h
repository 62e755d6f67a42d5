#pragma once
// The one rule of a box that takes a code or a name (a partner's code or
// short name, a product's code or name, a salesman's code or name): the row
// whose code is the text typed, else the one whose name is (the lowest code
// of several). A short name may well be another partner's code, so a code
// typed never finds the partner whose short name it is.
//
//   const 代號名稱查找 找{"廠商代號", "廠商簡稱"};
//   auto rs = cn.查詢("SELECT 廠商代號, 廠商簡稱 FROM 廠商資料 WHERE " +
//                     找.條件(" AND coalesce(停用日期, '') = ''"), 找.參數(文字));
//   auto rs = 找.查一筆(cn, "SELECT 廠商代號, 廠商簡稱 FROM 廠商資料", 文字);

#include <QString>
#include <QVariantList>

class 資料庫連線;
class 資料集;

struct 代號名稱查找 {
    QString 代號欄, 名稱欄;

    // "(代號 = ? OR 名稱 = ?)", the caller's own further conditions 另外
    // (" AND ..."), and the order that takes the code first, one row.
    QString 條件(const QString& 另外 = {}) const;
    // The values of 條件's "?": the text trimmed, 另外's own in their place.
    QVariantList 參數(const QString& 文字, const QVariantList& 另外參數 = {}) const;
    // 選取 ("SELECT ... FROM ...") with 條件: the row found, or none.
    資料集 查一筆(資料庫連線& cn, const QString& 選取, const QString& 文字, const QString& 另外 = {},
                 const QVariantList& 另外參數 = {}) const;
};
