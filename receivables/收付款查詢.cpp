/*
 * Builds one search list for receipts and payments from a table of each side's names. 邊之 supplies
 * the side's words, flags and widths; 定義, 加入篩選 and 排序子句 turn them into joins, columns, conditions
 * and order. All three qualify columns with the side's own table, so what they return for one
 * query must come from the same side. The templates at the end fix the side for their callers.
 */
#include "receivables/收付款查詢.h"

#include <array>

#include "core/通用工具.h"
#include "platform/records/查詢條件.h"

namespace 收付款查詢 {

// Both sides are filled once and returned by reference; the cast needs 側's values to be 0 for the
// receipt and 1 for the payment.
const 邊& 邊之(側 s) {
    // clang-format off
    // The words of the two sides: the receipt's, then the payment's.
    static const struct {
        QString 邊::*欄;
        const char *收, *付;
    } 字[] = {
        {&邊::表, "收款銷帳資料", "付款銷帳資料"},
        {&邊::明細表, "收款銷帳明細", "付款銷帳明細"},
        {&邊::對象表, "客戶資料", "廠商資料"},
        {&邊::單號, "銷帳單號", "付款單號"},
        {&邊::代號, "客戶代號", "廠商代號"},
        {&邊::簡稱, "客戶簡稱", "廠商簡稱"},
        {&邊::未銷, "收款未銷", "付款未銷"},
        {&邊::單據欄, "銷貨單號", "進貨單號"},
        {&邊::對象標題, "客戶", "廠商"},
        {&邊::月標題, "請款月", "付款月"},
        {&邊::鍵標題, "H銷帳單號", "H付款單號"},
        {&邊::單號標籤, "銷帳單號:", "付款單號:"},
        {&邊::代號標籤, "客戶代號:", "廠商代號:"},
        {&邊::簡稱標籤, "客戶簡稱:", "廠商簡稱:"},
        {&邊::名稱標籤, "客戶名稱:", "廠商名稱:"},
        {&邊::單據標題, "銷貨單號", "採購單號"},
        {&邊::單據標籤, "銷貨單號:", "採購單號:"},
    };
    // clang-format on
    static const std::array<邊, 2> 兩邊 = [] {
        std::array<邊, 2> r;
        for (const auto& w : 字) {
            r[0].*w.欄 = QString::fromUtf8(w.收);
            r[1].*w.欄 = QString::fromUtf8(w.付);
        }
        r[0].票面銀行 = r[0].未兌現限支票 = true;
        // Widths go by column position: 13 for the receipt, whose 票面銀行 adds a column, and 12 for
        // the payment. The closing 0 belongs to the key column, so a new column needs its width in
        // the same place.
        r[0].寬 = {1100, 800, 1000, 700, 1500, 1300, 800, 900, 800, 900, 300, 300, 0};
        r[1].寬 = {1300, 0, 1300, 800, 1550, 1000, 1100, 1100, 1100, 350, 350, 0};
        return r;
    }();
    return 兩邊[static_cast<size_t>(s)];
}

單據查詢定義 定義(const 邊& e) {
    const QString h = e.表 + QStringLiteral(".");
    const QString 簡稱 = e.對象表 + QStringLiteral(".") + e.簡稱;
    // Amounts are turned into text, so that the 支票金額 choice can look for digits inside them.
    auto 文 = [&](const QString& 欄) {
        return QStringLiteral("cstr(") + h + 欄 + QStringLiteral(")");
    };
    單據查詢定義 q;
    // A slip whose customer or vendor row is absent drops out, while one without lines stays. The
    // join to the lines yields a slip of three lines three times, which is why 不重複 is set below.
    q.來源 = e.表 + QStringLiteral(" INNER JOIN ") + e.對象表 + QStringLiteral(" ON ") + e.對象表 +
             QStringLiteral(".") + e.代號 + QStringLiteral(" = ") + h + e.代號 +
             QStringLiteral(" LEFT JOIN ") + e.明細表 + QStringLiteral(" ON ") + e.明細表 +
             QStringLiteral(".") + e.單號 + QStringLiteral(" = ") + h + e.單號;
    QVector<查詢欄> 欄 = {{h + e.單號, e.單號},
                          {h + QStringLiteral("日期"), QStringLiteral("日期")},
                          {簡稱, e.對象標題},
                          {h + QStringLiteral("請款年月"), e.月標題}};
    if (e.票面銀行) 欄.append({h + QStringLiteral("票面銀行"), QStringLiteral("票面銀行")});
    欄 << 查詢欄{h + QStringLiteral("支票號碼"), QStringLiteral("支票號碼")}
       << 查詢欄{h + QStringLiteral("到期日"), QStringLiteral("到期日")}
       << 查詢欄{文(QStringLiteral("支票金額")), QStringLiteral("支票金額")}
       << 查詢欄{文(QStringLiteral("現金")), QStringLiteral("現金")} << 查詢欄{文(e.未銷), e.未銷}
       << 查詢欄{QStringLiteral("CASE WHEN ") + h +
                     QStringLiteral("匯款 = '1' THEN 'V' ELSE '' END"),
                 QStringLiteral("匯")}
       << 查詢欄{QStringLiteral("CASE WHEN coalesce(") + h +
                     QStringLiteral("兌現日期, '') <> '' THEN 'V' ELSE '' END"),
                 QStringLiteral("兌")}
       << 查詢欄{h + e.單號, e.鍵標題};
    for (int i = 0; i < 欄.size(); ++i) 欄[i].寬度 = e.寬.value(i);
    q.欄 = 欄;
    // Counted from 0, the receipt's bank column at 4 moves the amount from 6 to 7. Receipts thus
    // right-align 7 to 9 and centre 10 and 11, the two "V" columns.
    const int 金額 = e.票面銀行 ? 7 : 6;  // the cheque amount's column
    q.靠右欄 = {金額, 金額 + 1, 金額 + 2};
    q.置中欄 = {金額 + 3, 金額 + 4};
    q.區間欄 = h + QStringLiteral("日期");
    q.起預設 = 六十天前月初;
    q.迄預設 = 本月最後一天;
    q.不重複 = true;
    q.轉大寫 = true;
    using M = 比對;
    // Under 到期日 the text is matched against the code or short name, while the range moves from 日期
    // to the due date.
    q.選項 = {
        {QStringLiteral("銷帳單號"), e.單號標籤, 10, {{h + e.單號, M::包含}}},
        {e.代號, e.代號標籤, 10, {{h + e.代號, M::開頭為}}},
        {e.簡稱, e.簡稱標籤, 20, {{簡稱, M::包含}}},
        {.標題 = QStringLiteral("請款年月"),
         .標籤 = QStringLiteral("請款年月:"),
         .長度 = 5,
         .比對 = {{h + QStringLiteral("請款年月"), M::包含}},
         .無區間 = true},
        {.標題 = QStringLiteral("支票號碼"),
         .標籤 = QStringLiteral("支票號碼:"),
         .長度 = 20,
         .比對 = {{h + QStringLiteral("支票號碼"), M::包含}},
         .無區間 = true},
        {QStringLiteral("支票金額"),
         QStringLiteral("支票金額:"),
         20,
         {{文(QStringLiteral("支票金額")), M::包含}}},
        {.標題 = QStringLiteral("到期日"),
         .標籤 = e.名稱標籤,
         .長度 = 10,
         .比對 = {{h + e.代號, M::包含}, {簡稱, M::包含}},
         .區間欄 = h + QStringLiteral("到期日"),
         .起標籤 = QStringLiteral("到期日起:"),
         .迄標籤 = QStringLiteral("到期日末:")},
        {.標題 = e.單據標題,
         .標籤 = e.單據標籤,
         .長度 = 10,
         .比對 = {{e.明細表 + QStringLiteral(".") + e.單據欄, M::包含}},
         .無區間 = true,
         .依明細索引 = true},
    };
    // A number few lines name is read through the lines' index of it.
    q.鍵欄 = h + e.單號;
    return q;
}

void 加入篩選(const 邊& e, 查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) {
    const QString h = e.表 + QStringLiteral(".");
    const QString 未兌 = QStringLiteral("coalesce(") + h + QStringLiteral("兌現日期, '') = ''");
    // A receipt with no cheque amount is left out even when its cashing date is empty; a payment
    // is judged by the date alone, null counting as empty.
    if (未兌現) w.加入(e.未兌現限支票 ? h + QStringLiteral("支票金額 > 0 AND ") + 未兌 : 未兌);
    if (已兌現) w.加入(QStringLiteral("coalesce(") + h + QStringLiteral("兌現日期, '') <> ''"));
    if (未銷清) w.加入(QStringLiteral("coalesce(") + h + e.未銷 + QStringLiteral(", 0) <> 0"));
}

QString 排序子句(const 邊& e) {
    // The lines table has a column of the same name, so the number must be qualified.
    return e.表 + QStringLiteral(".") + e.單號 + QStringLiteral(" DESC");
}

template <側 s>
const 單據查詢定義& 側定義() {
    static const 單據查詢定義 d = 定義(邊之(s));
    return d;
}

template <側 s>
void 側篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) {
    加入篩選(邊之(s), w, 未兌現, 已兌現, 未銷清);
}

template <側 s>
QString 側排序() {
    return 排序子句(邊之(s));
}

// The template bodies stand only here, so other sources link to these instances; another 側 value
// would need its own three.
template const 單據查詢定義& 側定義<側::收款>();
template const 單據查詢定義& 側定義<側::付款>();
template void 側篩選<側::收款>(查詢條件&, bool, bool, bool);
template void 側篩選<側::付款>(查詢條件&, bool, bool, bool);
template QString 側排序<側::收款>();
template QString 側排序<側::付款>();

}  // namespace 收付款查詢
