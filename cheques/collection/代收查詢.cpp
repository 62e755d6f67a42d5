/*
 * Builds the SQL for the slip search list and for the slip printout, without running either. 定義
 * describes the joined tables, the columns and the kinds of search; 查詢語法 combines it with the
 * typed texts and an order from 排序子句. For printing, 列印範圍 turns the panel's choice into two
 * parameters, which 列印語法 turns into a statement.
 */
#include "cheques/collection/代收查詢.h"

#include "platform/records/列印選擇參數.h"
#include "platform/records/查詢條件.h"

namespace 代收查詢 {

單據查詢定義 定義() {
    const QString h = QStringLiteral("票據代收資料.");
    const QString d = QStringLiteral("票據代收明細.");
    單據查詢定義 q;
    q.來源 = QStringLiteral("票據代收資料 INNER JOIN 票據代收明細 ON 票據代收明細.代收單號 = "
                            "票據代收資料.代收單號");
    q.欄 = {{h + QStringLiteral("代收單號"), QStringLiteral("代收單號"), 0},
            {h + QStringLiteral("代收日期"), QStringLiteral("代收日期"), 900},
            {h + QStringLiteral("銀行名稱"), QStringLiteral("銀行名稱"), 1400},
            {d + QStringLiteral("銷帳單號"), QStringLiteral("銷帳單號"), 1000},
            {d + QStringLiteral("客戶簡稱"), QStringLiteral("客戶"), 900},
            {d + QStringLiteral("票面銀行"), QStringLiteral("票面銀行"), 1400},
            {d + QStringLiteral("支票金額"), QStringLiteral("支票金額"), 900},
            {d + QStringLiteral("支票號碼"), QStringLiteral("支票號碼"), 1200},
            {d + QStringLiteral("到期日"), QStringLiteral("到期日"), 800},
            {d + QStringLiteral("入帳銀行"), QStringLiteral("入帳銀行"), 1400},
            {h + QStringLiteral("代收單號"), QStringLiteral("H代收單號"), 0}};
    // Columns count from 0, so 6 is 支票金額; a column put in before it moves this number.
    q.靠右欄 = {6};
    q.區間欄 = h + QStringLiteral("代收日期");
    q.轉大寫 = true;
    using M = 比對;
    const QVector<查詢比對> 客戶{{d + QStringLiteral("客戶代號"), M::開頭為},
                                {d + QStringLiteral("客戶簡稱"), M::包含}};
    // The position here is the 選項 number: 查詢語法 tests for 1, the receipt number, so a new kind
    // belongs at the end.
    q.選項 = {
        {.標題 = QStringLiteral("代收單號"), .標籤 = QStringLiteral("代收單號:"), .長度 = 10,
         .比對 = {{h + QStringLiteral("代收單號"), M::開頭為}}},
        {.標題 = QStringLiteral("銷帳單號"), .標籤 = QStringLiteral("銷帳單號:"), .長度 = 10,
         .比對 = {{d + QStringLiteral("銷帳單號"), M::開頭為}}, .無區間 = true},
        {.標題 = QStringLiteral("客戶名稱"), .標籤 = QStringLiteral("客戶名稱:"), .長度 = 20,
         .比對 = 客戶, .挑選 = true},
        {.標題 = QStringLiteral("支票號碼"), .標籤 = QStringLiteral("支票號碼:"), .長度 = 20,
         .比對 = {{d + QStringLiteral("支票號碼"), M::包含}}, .無區間 = true},
        {.標題 = QStringLiteral("到期日"), .標籤 = QStringLiteral("客戶名稱:"), .長度 = 20, .比對 = 客戶,
         .區間欄 = d + QStringLiteral("到期日"), .起標籤 = QStringLiteral("到期日起:"),
         .迄標籤 = QStringLiteral("到期日迄:"), .挑選 = true},
    };
    return q;
}

QString 排序子句(int 排序) {
    // Added to each order, so that lines with the same date or bank still come out slip by slip in
    // 序.
    const QString 後 = QStringLiteral("票據代收資料.代收單號, 票據代收明細.序");
    if (排序 == 1) return QStringLiteral("票據代收明細.到期日 DESC, ") + 後;
    if (排序 == 2)
        return QStringLiteral("票據代收明細.入帳銀行, 票據代收資料.代收日期 DESC, ") + 後;
    return QStringLiteral("票據代收資料.代收日期 DESC, ") + 後;
}

語法 查詢語法(int 選項, const QStringList& 文字, const QString& 種類, int 排序) {
    const QString 條件種類 = 種類.trimmed();
    return 組合單據查詢(
        定義(), 選項, 文字,
        [&](查詢條件& w) {
            if (選項 == 1) w.開頭為(QStringLiteral("票據代收明細.種類"), 條件種類);
        },
        排序子句(排序));
}

列印條件 列印範圍(int 選擇, const QString& 目前單號, const QString& 起, const QString& 迄) {
    // Any choice but the first two is the range.
    const auto [參數1, 參數2] = 列印選擇參數(選擇 == 0 || 選擇 == 1 ? 選擇 : 2, 目前單號, 起, 迄);
    return {參數1, 參數2};
}

語法 列印語法(const 列印條件& c) {
    查詢條件 w;
    const QString a = c.參數1.trimmed();
    // With "-8" the number is in 參數2, with "-9" no condition is added and 參數2 is ignored. Anything
    // else in 參數1, an empty text too, is taken as the lower end of a range.
    if (a == QStringLiteral("-8"))
        w.等於(QStringLiteral("代收單號"), c.參數2.trimmed());
    else if (a != QStringLiteral("-9"))
        w.介於(QStringLiteral("代收單號"), a, c.參數2.trimmed());
    return {QStringLiteral("SELECT * FROM 票據代收明細表") + w.子句() +
                QStringLiteral(" ORDER BY 代收單號, 序"),
            w.參數()};
}

}  // namespace 代收查詢
