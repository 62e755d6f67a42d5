/*
 * Turns the criteria of a receivable or payable cheque run into one statement of conditions and
 * sort order, and finds the party names those criteria use. Both builders first demand an amount
 * above 0. A cheque-number run then returns early, so its bank, party, date and cashed criteria
 * are ignored. The receivable side sorts by the layout 應收版面 picks, so a change there can also
 * change the row order.
 */
#include "cheques/collection/票據清單.h"

#include "platform/database/資料庫.h"
#include "platform/records/代號名稱查找.h"

namespace 票據清單 {

namespace {

// Any value but 1 and 2 adds no condition, so 3 lists cashed and uncashed alike. The coalesce
// makes a NULL date count as blank, and the outer parentheses hold the OR together beside other
// conditions.
void 兌現條件(報表陳述& s, int 兌現) {
    if (兌現 == 已兌現)
        s.加入(QStringLiteral("(trim(coalesce(兌現日期, '')) <> '' OR "
                              "trim(coalesce(兌現日期1, '')) <> '')"));
    else if (兌現 == 未兌現)
        s.加入(QStringLiteral("(trim(coalesce(兌現日期, '')) = '' AND "
                              "trim(coalesce(兌現日期1, '')) = '')"));
}

// Seven nines sort after any seven-digit date such as "1150310", which leaves the range open at
// its end.
QString 迄日(const QString& 日期) {
    const QString t = 日期.trimmed();
    return t.isEmpty() ? QStringLiteral("9999999") : t;
}

}  // namespace

QString 應收版面(const 應收條件& c) {
    // A cheque-number run never takes the per-bank layout, even with 分銀行 set; its layout comes
    // from 排序 alone.
    if (c.分銀行 && c.種類 != 應收種類::票號) return QStringLiteral("rpt應收票據明細");
    switch (c.排序) {
        case 應收排序::到期日: return QStringLiteral("rpt應收票據明細_2");
        case 應收排序::收款日: return QStringLiteral("rpt應收票據明細_3");
        default: return QStringLiteral("rpt應收票據明細_1");
    }
}

報表陳述 應收陳述(const 應收條件& c) {
    報表陳述 s(QStringLiteral("應收票據明細"));
    s.加入(QStringLiteral("支票金額 > 0"));
    const QString 版面 = 應收版面(c);
    if (c.種類 == 應收種類::票號) {
        s.包含({QStringLiteral("支票號碼")}, c.票號, 報表陳述::空字串::配非空);
        s.排序 = 版面 == QStringLiteral("rpt應收票據明細_1")
                     ? QStringLiteral("入帳銀行, 到期日, 日期, 客戶代號")
                     : QStringLiteral("日期, 入帳銀行, 到期日, 客戶代號");
        return s;
    }
    const bool 收款日 = c.種類 == 應收種類::收款日;
    s.包含({QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}, c.客戶, 報表陳述::空字串::配非空);
    s.包含({QStringLiteral("入帳銀行")}, c.入帳銀行, 報表陳述::空字串::配非空);
    s.範圍(收款日 ? QStringLiteral("日期") : QStringLiteral("到期日"), c.日期起, 迄日(c.日期迄));
    兌現條件(s, c.兌現);
    // The last branch serves both rpt應收票據明細 and _1: bank first, then the date column the range was
    // filtered on.
    if (版面 == QStringLiteral("rpt應收票據明細_2"))
        s.排序 = QStringLiteral("到期日, 入帳銀行, 日期, 客戶代號");
    else if (版面 == QStringLiteral("rpt應收票據明細_3"))
        s.排序 = QStringLiteral("日期, 入帳銀行, 到期日, 客戶代號");
    else
        s.排序 = 收款日 ? QStringLiteral("入帳銀行, 日期, 到期日, 客戶代號")
                        : QStringLiteral("入帳銀行, 到期日, 日期, 客戶代號");
    return s;
}

報表陳述 應付陳述(const 應付條件& c) {
    報表陳述 s(QStringLiteral("應付票據明細"));
    s.加入(QStringLiteral("支票金額 > 0"));
    // Set before the branch so that the early return carries it too.
    s.排序 = QStringLiteral("付款銀行, 到期日, 支票號碼, 廠商代號");
    if (c.種類 == 應付種類::票號) {
        s.包含({QStringLiteral("支票號碼")}, c.票號, 報表陳述::空字串::配非空);
        return s;
    }
    s.包含({QStringLiteral("廠商代號"), QStringLiteral("廠商簡稱")}, c.廠商, 報表陳述::空字串::配非空);
    s.包含({QStringLiteral("付款銀行")}, c.付款銀行, 報表陳述::空字串::配非空);
    s.範圍(c.種類 == 應付種類::付款日 ? QStringLiteral("日期") : QStringLiteral("到期日"), c.日期起,
           迄日(c.日期迄));
    兌現條件(s, c.兌現);
    return s;
}

namespace {

// The short name of the party of 表 whose code or short name is 鍵.
std::optional<QString> 對象簡稱(資料庫連線& cn, const QString& 表, const QString& 鍵) {
    // The first two characters of the table name prefix its columns: 客戶資料 gives 客戶代號 and 客戶簡稱. A
    // table named otherwise would not work here.
    const QString 代號 = 表.left(2) + QStringLiteral("代號"), 簡稱 = 表.left(2) + QStringLiteral("簡稱");
    const 資料集 r = 代號名稱查找{代號, 簡稱}.查一筆(cn, QStringLiteral("SELECT %1 FROM %2").arg(簡稱, 表), 鍵);
    if (r.空的()) return std::nullopt;
    return r.文字(0).trimmed();
}

}  // namespace

std::optional<QString> 客戶簡稱(資料庫連線& cn, const QString& 鍵) {
    return 對象簡稱(cn, QStringLiteral("客戶資料"), 鍵);
}

std::optional<QString> 廠商簡稱(資料庫連線& cn, const QString& 鍵) {
    return 對象簡稱(cn, QStringLiteral("廠商資料"), 鍵);
}

// 兌現日期 wins when both are filled; blanks count as empty, so "  " and "1150315" give "1150315".
QString 列印兌現日(const QString& 兌現日期, const QString& 兌現日期1) {
    return 兌現日期.trimmed().isEmpty() ? 兌現日期1.trimmed() : 兌現日期.trimmed();
}

}  // namespace 票據清單
