#include "receivables/付款查詢.h"

#include "platform/records/查詢條件.h"
#include "receivables/收款查詢.h"

namespace 付款查詢 {

const 單據查詢定義& 定義() {
    static const 單據查詢定義 d = [] {
        const QString h = QStringLiteral("付款銷帳資料.");
        const QString 簡稱 = QStringLiteral("廠商資料.廠商簡稱");
        單據查詢定義 q;
        q.來源 = QStringLiteral(
            "付款銷帳資料 INNER JOIN 廠商資料 ON 廠商資料.廠商代號 = 付款銷帳資料.廠商代號 "
            "LEFT JOIN 付款銷帳明細 ON 付款銷帳明細.付款單號 = 付款銷帳資料.付款單號");
        q.欄 = {{h + QStringLiteral("付款單號"), QStringLiteral("付款單號"), 1300},
                {h + QStringLiteral("日期"), QStringLiteral("日期"), 0},
                {簡稱, QStringLiteral("廠商"), 1300},
                {h + QStringLiteral("請款年月"), QStringLiteral("付款月"), 800},
                {h + QStringLiteral("支票號碼"), QStringLiteral("支票號碼"), 1550},
                {h + QStringLiteral("到期日"), QStringLiteral("到期日"), 1000},
                {QStringLiteral("cstr(付款銷帳資料.支票金額)"), QStringLiteral("支票金額"), 1100},
                {QStringLiteral("cstr(付款銷帳資料.現金)"), QStringLiteral("現金"), 1100},
                {QStringLiteral("cstr(付款銷帳資料.付款未銷)"), QStringLiteral("付款未銷"), 1100},
                {QStringLiteral("CASE WHEN 付款銷帳資料.匯款 = '1' THEN 'V' ELSE '' END"), QStringLiteral("匯"), 350},
                {QStringLiteral("CASE WHEN coalesce(付款銷帳資料.兌現日期, '') <> '' THEN 'V' ELSE '' END"),
                 QStringLiteral("兌"), 350},
                {h + QStringLiteral("付款單號"), QStringLiteral("H付款單號"), 0}};
        q.靠右欄 = {6, 7, 8};
        q.置中欄 = {9, 10};
        q.區間欄 = h + QStringLiteral("日期");
        q.起預設 = 收款查詢::預設起;
        q.迄預設 = 收款查詢::預設迄;
        q.不重複 = true;
        q.轉大寫 = true;
        using M = 比對;
        q.選項 = {
            {QStringLiteral("銷帳單號"), QStringLiteral("付款單號:"), 10, {{h + QStringLiteral("付款單號"), M::包含}}},
            {QStringLiteral("廠商代號"), QStringLiteral("廠商代號:"), 10, {{h + QStringLiteral("廠商代號"), M::開頭為}}},
            {QStringLiteral("廠商簡稱"), QStringLiteral("廠商簡稱:"), 20, {{簡稱, M::包含}}},
            {.標題 = QStringLiteral("請款年月"), .標籤 = QStringLiteral("請款年月:"), .長度 = 5,
             .比對 = {{h + QStringLiteral("請款年月"), M::包含}}, .無區間 = true},
            {.標題 = QStringLiteral("支票號碼"), .標籤 = QStringLiteral("支票號碼:"), .長度 = 20,
             .比對 = {{h + QStringLiteral("支票號碼"), M::包含}}, .無區間 = true},
            {QStringLiteral("支票金額"), QStringLiteral("支票金額:"), 20,
             {{QStringLiteral("cstr(付款銷帳資料.支票金額)"), M::包含}}},
            {.標題 = QStringLiteral("到期日"), .標籤 = QStringLiteral("廠商名稱:"), .長度 = 10,
             .比對 = {{h + QStringLiteral("廠商代號"), M::包含}, {簡稱, M::包含}},
             .區間欄 = h + QStringLiteral("到期日"), .起標籤 = QStringLiteral("到期日起:"),
             .迄標籤 = QStringLiteral("到期日末:")},
            {.標題 = QStringLiteral("採購單號"), .標籤 = QStringLiteral("採購單號:"), .長度 = 10,
             .比對 = {{QStringLiteral("付款銷帳明細.進貨單號"), M::包含}}, .無區間 = true,
             .依明細索引 = true},
        };
        // A number few lines name is read through the lines' index of it.
        q.鍵欄 = QStringLiteral("付款銷帳資料.付款單號");
        return q;
    }();
    return d;
}

void 加入篩選(查詢條件& w, bool 未兌現, bool 已兌現, bool 未銷清) {
    if (未兌現) w.加入(QStringLiteral("coalesce(付款銷帳資料.兌現日期, '') = ''"));
    if (已兌現) w.加入(QStringLiteral("coalesce(付款銷帳資料.兌現日期, '') <> ''"));
    if (未銷清) w.加入(QStringLiteral("coalesce(付款銷帳資料.付款未銷, 0) <> 0"));
}

QString 排序子句() { return QStringLiteral("付款銷帳資料.付款單號 DESC"); }

}  // namespace 付款查詢
