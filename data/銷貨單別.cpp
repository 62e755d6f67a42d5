/*
 * Settles whether a sales slip is a sale or a return, as 1 or -1. The C++ functions go by the
 * kind's text when it is recognised and otherwise by a sign the database worked out; the SQL
 * builders give a query the same decision as an expression.
 */
#include "data/銷貨單別.h"

#include "platform/database/資料庫.h"

namespace 銷貨單別 {

namespace {

// SQL's trim(): spaces only.
QString 去空格(const QString& s) {
    qsizetype a = 0, b = s.size();
    while (a < b && s[a] == u' ') ++a;
    while (b > a && s[b - 1] == u' ') --b;
    return s.mid(a, b - a);
}

}  // namespace

種類 判斷(const QString& 單別) {
    const QString k = 去空格(單別);
    if (k == u"銷貨") return 種類::銷貨;
    if (k == u"退貨") return 種類::退貨;
    return 種類::不明;
}

bool 可辨(const QString& 單別) { return 判斷(單別) != 種類::不明; }

int 號(const QString& 單別, const QVariant& 檢視號) {
    switch (判斷(單別)) {
        case 種類::銷貨: return 1;
        case 種類::退貨: return -1;
        case 種類::不明: break;
    }
    // 退回 with a sign of -1 gives -1, and with null or 0 it gives 1; 銷貨 with -1 has already
    // returned 1 above.
    return !檢視號.isNull() && 檢視號.toDouble() < 0 ? -1 : 1;
}

int 存檔號(資料庫連線& cn, const QString& 單號) {
    const QVariant v =
        cn.單值(QStringLiteral("SELECT 號 FROM 銷貨單別號 WHERE 銷貨單號 = ?"), {單號});
    // Test for this 0 before calling 文字, which would turn it into 銷貨.
    return v.isNull() ? 0 : v.toInt();
}

QString 文字(int 號) { return 號 < 0 ? QStringLiteral("退貨") : QStringLiteral("銷貨"); }

QString 文字語法(const QString& 別名) {
    return QStringLiteral("CASE WHEN (%1) = -1 THEN '退貨' ELSE '銷貨' END").arg(號語法(別名));
}

// The first WHEN that matches ends the search: with 合計 100 and 應收合計 100 the slip is a sale, and
// neither the totals nor the lines are looked at. 別名 goes into the SQL as it stands and must
// differ from 單別行, the inner table's alias.
QString 號語法(const QString& 別名) {
    // As the view states it, written out so that a query needs no view of
    // a later version.
    return QStringLiteral(
               "CASE WHEN trim(coalesce(%1.單別, '')) = '銷貨' THEN 1 "
               "WHEN trim(coalesce(%1.單別, '')) = '退貨' THEN -1 "
               "WHEN val(%1.合計) <> 0 THEN CASE WHEN val(%1.應收合計) = -val(%1.合計) THEN -1 "
               "ELSE 1 END "
               "WHEN val(%1.總計) <> 0 THEN CASE WHEN val(%1.應收總計) = -val(%1.總計) THEN -1 "
               "ELSE 1 END "
               "WHEN EXISTS (SELECT 1 FROM 銷貨明細 單別行 WHERE 單別行.銷貨單號 = %1.銷貨單號 AND "
               "((val(單別行.數量) <> 0 AND val(單別行.應收數量) = -val(單別行.數量)) OR "
               "(val(單別行.小計) <> 0 AND val(單別行.應收小計) = -val(單別行.小計)))) THEN -1 "
               "ELSE 1 END")
        .arg(別名);
}

}  // namespace 銷貨單別
