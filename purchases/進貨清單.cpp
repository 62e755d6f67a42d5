/*
 * Declares the purchase slip list as data (joins, columns, condition kinds) and leaves the SQL to
 * the shared query builder. A search combines that definition with the chosen kind, the typed
 * texts and dates, the extra filters and a sort clause, then runs the result. The quick find
 * stands apart, with small statements of its own that return one slip number.
 */
#include "purchases/進貨清單.h"

#include "platform/records/查詢條件.h"

namespace 進貨清單 {

單據查詢定義 定義(bool 隱藏價格) {
    單據查詢定義 q;
    // The inner join drops slips whose vendor record is gone; the left joins keep slips without
    // lines and lines whose product was deleted.
    q.來源 = QStringLiteral(
        "廠商資料 INNER JOIN 進貨資料 ON 廠商資料.廠商代號 = 進貨資料.廠商代號 "
        "LEFT JOIN 進貨明細 ON 進貨資料.進貨單號 = 進貨明細.進貨單號 "
        "LEFT JOIN 產品資料 ON 進貨明細.產品代號 = 產品資料.產品代號");
    // Hidden prices are selected as an empty literal, so the column count and the positions after
    // them stay the same and the figures never leave the database.
    const QString 空 = QStringLiteral("''");
    q.欄 = {{QStringLiteral("進貨資料.進貨單號"), QStringLiteral("採購單號"), 1100},
            {QStringLiteral("進貨資料.異動日期"), QStringLiteral("日期"), 900},
            {QStringLiteral("廠商資料.廠商簡稱"), QStringLiteral("廠商"), 1100},
            {QStringLiteral("進貨明細.產品代號"), QStringLiteral("產品代號"), 1600},
            {QStringLiteral("進貨明細.產品名稱"), QStringLiteral("產品名稱"), 3200},
            {QStringLiteral("進貨明細.數量"), QStringLiteral("數量"), 800},
            {隱藏價格 ? 空 : QStringLiteral("進貨明細.單價"), QStringLiteral("單價"), 800},
            {隱藏價格 ? 空 : QStringLiteral("進貨明細.小計"), QStringLiteral("小計"), 800},
            {QStringLiteral("進貨資料.帳款確認"), QStringLiteral("入庫確認"), 1000},
            {QStringLiteral("進貨明細.備註"), QStringLiteral("備註"), 1850},
            {QStringLiteral("進貨資料.進貨單號"), QStringLiteral("H進貨單號"), 0}};
    // Positions count from 0 in the column list above: 數量, 單價 and 小計. Inserting a column before
    // them means shifting these numbers.
    q.靠右欄 = {5, 6, 7};
    q.區間欄 = QStringLiteral("進貨資料.異動日期");
    q.單號欄 = QStringLiteral("進貨資料.進貨單號");
    const QVector<查詢比對> 廠商比對{{QStringLiteral("進貨資料.廠商代號"), 比對::包含},
                                     {QStringLiteral("廠商資料.廠商簡稱"), 比對::包含}};
    const QVector<查詢比對> 產品比對{{QStringLiteral("進貨明細.產品代號"), 比對::包含},
                                     {QStringLiteral("進貨明細.產品名稱"), 比對::包含}};
    單據查詢選項 廠商選項{QStringLiteral("廠商名稱"),
                          QStringLiteral("廠商名稱:"),
                          20,
                          廠商比對,
                          QStringLiteral("產品名稱:"),
                          50,
                          產品比對};
    廠商選項.挑選 = true;
    // Copied after 挑選 is set, so this kind inherits the pick button and both text boxes; only its
    // title, range column and range labels differ.
    單據查詢選項 入庫選項 = 廠商選項;
    入庫選項.標題 = QStringLiteral("入庫確認");
    入庫選項.區間欄 = QStringLiteral("進貨資料.帳款確認");
    入庫選項.起標籤 = QStringLiteral("確認日起:");
    入庫選項.迄標籤 = QStringLiteral("確認日迄:");
    // A code matching few lines is read through the lines' product index.
    單據查詢選項 產品代號選項{QStringLiteral("產品代號"),
                              QStringLiteral("產品代號:"),
                              20,
                              {{QStringLiteral("進貨明細.產品代號"), 比對::包含}}};
    產品代號選項.依明細代號 = true;
    // The order must match the enum 選項, whose values arrive as the kind's number: 入庫確認 is 5, the
    // sixth entry.
    q.選項 = {
        {QStringLiteral("採購單號"),
         QStringLiteral("採購單號:"),
         9,
         {{QStringLiteral("進貨資料.進貨單號"), 比對::包含}}},
        廠商選項,
        {QStringLiteral("聯絡電話"),
         QStringLiteral("聯絡電話:"),
         20,
         {{QStringLiteral("進貨資料.聯絡電話"), 比對::包含}}},
        產品代號選項,
        {QStringLiteral("產品名稱"),
         QStringLiteral("產品名稱:"),
         50,
         {{QStringLiteral("進貨明細.產品名稱"), 比對::包含}}},
        入庫選項,
    };
    return q;
}

void 加入篩選(查詢條件& w, bool 未到貨, bool 成本異常) {
    if (未到貨) w.加入(QStringLiteral("coalesce(進貨資料.帳款確認, '') = ''"));
    // The blank test comes first so that a missing cost is not compared as a price. With a cost of
    // 100, a line at 120 is listed and one at exactly 100 is not.
    if (成本異常)
        w.加入(
            QStringLiteral("產品資料.成本價格 IS NOT NULL AND trim(產品資料.成本價格) <> '' "
                           "AND val(進貨明細.單價) > val(產品資料.成本價格)"));
}

QString 排序子句(int 排序) {
    switch (排序) {
        case 依日期:
            return QStringLiteral("進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC, 進貨明細.序");
        case 依廠商:
            return QStringLiteral(
                "進貨資料.廠商代號, 進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC, 進貨明細.序");
        // Takes 依單號 and also any number outside the enum. Each order ends in 序, which keeps a
        // slip's lines in sequence.
        default:
            return QStringLiteral("進貨資料.進貨單號 DESC, 進貨明細.序");
    }
}

// Hiding prices changes the column expressions but not the widths, so either argument gives the
// same result.
QVector<int> 欄寬() { return 定義(false).欄寬(); }

bool 隱藏價格(const QString& 細部) { return 細部.size() >= 12 && 細部[11] == QLatin1Char('1'); }

資料集 查詢(資料庫連線& cn, const 條件& c) {
    // The two texts and two dates are passed by position: box 0, box 1, range start, range end.
    const 語法 s = 組合單據查詢(
        定義(c.隱藏價格), c.選項, {c.文字0, c.文字1, c.起, c.迄},
        [&](查詢條件& w) { 加入篩選(w, c.未到貨, c.成本異常); }, 排序子句(c.排序));
    return cn.查詢(s.sql, s.參數);
}

QString 速查(資料庫連線& cn, const QString& 單號, const QString& 廠商) {
    const QString N = 單號.trimmed(), C = 廠商.trimmed();
    if (N.isEmpty() && C.isEmpty()) return {};
    // A number alone is checked against the slip table without the vendor join, so a slip whose
    // vendor record is gone is still found here.
    if (C.isEmpty())
        return cn.單值(QStringLiteral("SELECT 進貨單號 FROM 進貨資料 WHERE 進貨單號 = ?"), {N})
            .toString()
            .trimmed();
    查詢條件 w;
    if (!N.isEmpty()) w.等於(QStringLiteral("進貨資料.進貨單號"), N);
    if (!C.isEmpty())
        w.加入(QStringLiteral("(進貨資料.廠商代號 = ? OR 廠商資料.廠商簡稱 = ?)"), {C, C});
    // Only the first value is taken, so the descending order is what makes it the newest slip; no
    // match turns into an empty string.
    return cn
        .單值(QStringLiteral("SELECT 進貨資料.進貨單號 FROM 廠商資料 INNER JOIN 進貨資料 ON "
                             "廠商資料.廠商代號 = 進貨資料.廠商代號") +
                  w.子句() +
                  QStringLiteral(" ORDER BY 進貨資料.異動日期 DESC, 進貨資料.進貨單號 DESC"),
              w.參數())
        .toString()
        .trimmed();
}

}  // namespace 進貨清單
