/*
 * Describes the receipt search list as data and adds its filters and order. 定義 gives the joined
 * tables, columns, date range and search kinds; 加入篩選 puts the cashing and rest conditions on the
 * caller's 查詢條件. The filters and the order name 收款銷帳資料 in full, so they fit only a statement that
 * reads from that table, as 來源 does.
 */
#include "receivables/收款查詢.h"

#include "core/通用工具.h"
#include "platform/records/查詢條件.h"

namespace 收款查詢 {

QString 預設起() { return 六十天前月初(); }

QString 預設迄() { return 本月最後一天(); }

// Built at the first call and shared by reference until the program ends.
const 單據查詢定義& 定義() {
    static const 單據查詢定義 d = [] {
        const QString h = QStringLiteral("收款銷帳資料.");
        單據查詢定義 q;
        // A receipt without a customer row drops out, while one without lines stays. A receipt
        // with three lines comes back three times, which 不重複 has to undo.
        q.來源 = QStringLiteral(
            "收款銷帳資料 INNER JOIN 客戶資料 ON 客戶資料.客戶代號 = 收款銷帳資料.客戶代號 "
            "LEFT JOIN 收款銷帳明細 ON 收款銷帳明細.銷帳單號 = 收款銷帳資料.銷帳單號");
        q.欄 = {{h + QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號"), 1100},
                {h + QStringLiteral("日期"), QStringLiteral("日期"), 800},
                {QStringLiteral("客戶資料.客戶簡稱"), QStringLiteral("客戶"), 1000},
                {h + QStringLiteral("請款年月"), QStringLiteral("請款月"), 700},
                {h + QStringLiteral("票面銀行"), QStringLiteral("票面銀行"), 1500},
                {h + QStringLiteral("支票號碼"), QStringLiteral("支票號碼"), 1300},
                {h + QStringLiteral("到期日"), QStringLiteral("到期日"), 800},
                {QStringLiteral("cstr(收款銷帳資料.支票金額)"), QStringLiteral("支票金額"), 900},
                {QStringLiteral("cstr(收款銷帳資料.現金)"), QStringLiteral("現金"), 800},
                {QStringLiteral("cstr(收款銷帳資料.收款未銷)"), QStringLiteral("收款未銷"), 900},
                {QStringLiteral("CASE WHEN 收款銷帳資料.匯款 = '1' THEN 'V' ELSE '' END"),
                 QStringLiteral("匯"), 300},
                {QStringLiteral("CASE WHEN coalesce(收款銷帳資料.兌現日期, '') <> '' THEN 'V' ELSE '' END"),
                 QStringLiteral("兌"), 300},
                {h + QStringLiteral("銷帳單號"), QStringLiteral("H銷帳單號"), 0}};
        // Positions in 欄 counted from 0: 7 to 9 are the amounts, 10 and 11 the V marks. A column
        // put in before them shifts these.
        q.靠右欄 = {7, 8, 9};
        q.置中欄 = {10, 11};
        q.區間欄 = h + QStringLiteral("日期");
        // The functions themselves, not their results: this definition is built once, and a stored
        // date would go stale in a program left running.
        q.起預設 = 預設起;
        q.迄預設 = 預設迄;
        q.不重複 = true;
        q.轉大寫 = true;
        using M = 比對;
        // Amounts are matched as text, so "15" finds 1500 and 2150. The 到期日 kind searches the
        // partner and moves the range to the due date.
        q.選項 = {
            {QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號:"), 10, {{h + QStringLiteral("銷帳單號"), M::包含}}},
            {QStringLiteral("客戶代號"), QStringLiteral("客戶代號:"), 10, {{h + QStringLiteral("客戶代號"), M::開頭為}}},
            {QStringLiteral("客戶簡稱"), QStringLiteral("客戶簡稱:"), 20, {{QStringLiteral("客戶資料.客戶簡稱"), M::包含}}},
            {.標題 = QStringLiteral("請款年月"), .標籤 = QStringLiteral("請款年月:"), .長度 = 5,
             .比對 = {{h + QStringLiteral("請款年月"), M::包含}}, .無區間 = true},
            {.標題 = QStringLiteral("支票號碼"), .標籤 = QStringLiteral("支票號碼:"), .長度 = 20,
             .比對 = {{h + QStringLiteral("支票號碼"), M::包含}}, .無區間 = true},
            {QStringLiteral("支票金額"), QStringLiteral("支票金額:"), 20,
             {{QStringLiteral("cstr(收款銷帳資料.支票金額)"), M::包含}}},
            {.標題 = QStringLiteral("到期日"), .標籤 = QStringLiteral("客戶名稱:"), .長度 = 10,
             .比對 = {{h + QStringLiteral("客戶代號"), M::包含}, {QStringLiteral("客戶資料.客戶簡稱"), M::包含}},
             .區間欄 = h + QStringLiteral("到期日"), .起標籤 = QStringLiteral("到期日起:"),
             .迄標籤 = QStringLiteral("到期日末:")},
            {.標題 = QStringLiteral("銷貨單號"), .標籤 = QStringLiteral("銷貨單號:"), .長度 = 10,
             .比對 = {{QStringLiteral("收款銷帳明細.銷貨單號"), M::包含}}, .無區間 = true,
             .依明細索引 = true},
        };
        // A number few lines name is read through the lines' index of it.
        q.鍵欄 = QStringLiteral("收款銷帳資料.銷帳單號");
        return q;
    }();
    return d;
}

void 加入篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) {
    // A receipt without a cheque amount is not waiting to be cashed. The coalesce lets a NULL
    // cashing date count as empty; a plain comparison would drop it.
    if (未兌現)
        w.加入(QStringLiteral("收款銷帳資料.支票金額 > 0 AND coalesce(收款銷帳資料.兌現日期, '') = ''"));
    if (已兌現) w.加入(QStringLiteral("coalesce(收款銷帳資料.兌現日期, '') <> ''"));
    if (未銷清) w.加入(QStringLiteral("coalesce(收款銷帳資料.收款未銷, 0) <> 0"));
}

// The joined lines have a 銷帳單號 too, so the table name is needed.
QString 排序子句() { return QStringLiteral("收款銷帳資料.銷帳單號 DESC"); }

}  // namespace 收款查詢
