/*
 * Builds the statements and bound values for the stock movement report and the stock-out and
 * stock-in lists, and fills, reads and totals the work table of the purchase-sales analysis. The
 * 語法 functions run nothing: they return SQL with its values for a caller to execute. The analysis
 * has an order: 填入進銷分析 first writes rows tagged with the session, then 讀取進銷分析 and 合計進銷分析 select by
 * that same session, so both show the last fill committed for it.
 */
#include "stock/庫存報表.h"

#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "slips/庫存過帳.h"

namespace 庫存報表 {

namespace {
// These replace an empty upper bound, so a range condition still gets two ends. Dates are compared
// as seven-digit text, where 1130105 sorts below 9999999.
const QString 代號上限 = QString(15, QLatin1Char('z'));
const QString 日期上限 = QStringLiteral("9999999");
}  // namespace

// ---- Stock movement report ----------------------------------------------------------

列印參數 異動表參數(const QString& 日期起, const QString& 日期末, const QString& 代號起,
                    const QString& 代號末, const QString& 名稱) {
    列印參數 p;
    p.參數5 = 日期起.trimmed();
    p.參數6 = 日期末.trimmed().isEmpty() ? 日期上限 : 日期末.trimmed();
    p.參數1 = 代號起.trimmed();
    // Padding makes the range run past the longer codes that begin with the typed text: "A12"
    // becomes "A12" and twelve z's, which takes in "A12-9". An empty box gives fifteen z's, an
    // open end. Text of 15 characters or more is used as it is.
    p.參數2 = 代號末.size() >= 15 ? 代號末 : 代號末 + QString(15 - 代號末.size(), QLatin1Char('z'));
    p.參數3 = 名稱.trimmed();
    return p;
}

語法 異動表語法(const 列印參數& p) {
    // Clause and values come from the same 查詢條件, so a condition added here brings its own value.
    // The name condition is left out when no name was given.
    查詢條件 w;
    w.介於(QStringLiteral("日期"), p.參數5, p.參數6);
    w.介於(QStringLiteral("產品代號"), p.參數1, p.參數2);
    if (!p.參數3.isEmpty()) w.包含(QStringLiteral("產品名稱"), p.參數3);
    return {QStringLiteral(
                "SELECT 產品代號, 產品名稱, 庫存數量, 日期, 單別, 單號, 數量 FROM 產品異動表") +
                w.子句() + QStringLiteral(" ORDER BY 產品代號, 日期, 單別, 單號"),
            w.參數()};
}

double 期初庫存(資料庫連線& cn, const QString& 產品代號, const QString& 起日) {
    // The comparison is strict: movements on the start day belong to the report's lines and would
    // count twice if they were summed here. Quantities are stored as text, hence val.
    QVariant v = cn.單值(QStringLiteral("SELECT sum(val(數量)) AS 期初庫存 FROM 產品異動表 "
                                        "WHERE 日期 < ? AND 產品代號 = ?"),
                         {起日, 產品代號.trimmed()});
    // SUM over no rows is NULL, which becomes 0. An empty start date ends here too, since no date
    // sorts before empty text.
    return v.isNull() ? 0.0 : v.toDouble();
}

// Trimming comes first because trailing blanks would otherwise count among the two characters.
// Text shorter than two comes back whole.
QString 單別字(const QString& 單別) { return 單別.trimmed().right(2); }

// ---- Stock-out and stock-in lists ---------------------------------------------------

語法 明細表語法(庫存調整::種類 k, 列印範圍 範圍, const QString& 單號, const 列印參數& p) {
    // 全部 matches neither branch and so adds no condition.
    查詢條件 w;
    if (範圍 == 列印範圍::單筆) {
        w.等於(QStringLiteral("單號"), 單號.trimmed());
    } else if (範圍 == 列印範圍::範圍) {
        w.介於(QStringLiteral("日期"), p.參數5, p.參數6.isEmpty() ? 日期上限 : p.參數6);
        // Only an empty end is replaced here; a partial last code is not padded, so padding has to
        // be done beforehand, as 異動表參數 does.
        w.介於(QStringLiteral("產品代號"), p.參數1, p.參數2.isEmpty() ? 代號上限 : p.參數2);
        if (!p.參數3.isEmpty()) w.包含(QStringLiteral("產品名稱"), p.參數3);
    }
    return {QStringLiteral("SELECT 單號, 序, 日期, 備註, 產品代號, 產品名稱, 數量 FROM ") +
                庫存調整::設定(k).明細檢視 + w.子句() + QStringLiteral(" ORDER BY 日期, 單號, 序"),
            w.參數()};
}

// ---- Purchase-sales analysis ----------------------------------------------------------

int 填入進銷分析(資料庫連線& cn, const QString& 工作階段, const 分析條件& 條件) {
    const QString 代號 = 條件.產品代號.trimmed();
    const QString 起 = 條件.日期起.trimmed();
    const QString 末 = 條件.日期末.trimmed().isEmpty() ? 日期上限 : 條件.日期末.trimmed();
    const QString 客戶 = 條件.客戶.trimmed();
    const QString 廠商 = 條件.廠商.trimmed();
    // With neither text or with both, all three kinds are gathered. A customer alone leaves only
    // sales, a vendor alone only purchases. Adjustments carry no partner, so they would be out of
    // place in a list narrowed to one side.
    const bool 採購 = 客戶.isEmpty() || !廠商.isEmpty();
    const bool 銷貨 = 廠商.isEmpty() || !客戶.isEmpty();
    const bool 調整 = 客戶.isEmpty() == 廠商.isEmpty();
    const QString 插入 = QStringLiteral(
        "INSERT INTO 產品進銷分析_暫存 (單別, 日期, 單號, 代號, 客戶廠商, 進貨數量, 銷貨數量, "
        "單位, 單價, 金額, 工作階段) ");

    交易 t(cn);
    // Deleting inside the same transaction as the inserts makes a repeated run replace the
    // session's rows instead of adding to them.
    cn.執行(QStringLiteral("DELETE FROM 產品進銷分析_暫存 WHERE 工作階段 = ?"), {工作階段});
    if (採購) {
        查詢條件 w;
        w.等於(QStringLiteral("trim(d.產品代號)"), 代號);
        w.介於(QStringLiteral("h.異動日期"), 起, 末);
        // Received, as 廠商應付明細 reads the billing month: it counts only
        // once the goods were confirmed (an older file's unreceived slip may
        // carry a month already).
        w.加入(QStringLiteral("trim(coalesce(h.帳款確認, '')) <> '' AND "
                              "trim(coalesce(h.請款年月, '')) <> ''"));
        if (!廠商.isEmpty())
            w.任一包含({QStringLiteral("h.廠商代號"), QStringLiteral("v.廠商簡稱")}, 廠商);
        // The session goes first because its placeholder stands in the select list, ahead of those
        // in the WHERE clause. The sales insert below depends on the same order.
        QVariantList 參數{工作階段};
        參數 << w.參數();
        cn.執行(插入 +
                    QStringLiteral(
                        "SELECT '採購', coalesce(h.異動日期, ''), h.進貨單號, "
                        "coalesce(h.廠商代號, ''), coalesce(v.廠商簡稱, ''), "
                        "coalesce(d.數量, ''), '', coalesce(d.單位, ''), coalesce(d.單價, ''), "
                        "coalesce(d.小計, ''), ? FROM 進貨資料 h "
                        "JOIN 進貨明細 d ON d.進貨單號 = h.進貨單號 "
                        "LEFT JOIN 廠商資料 v ON v.廠商代號 = h.廠商代號") +
                    w.子句(),
                參數);
    }
    if (銷貨) {
        查詢條件 w;
        w.等於(QStringLiteral("trim(d.產品代號)"), 代號);
        w.介於(QStringLiteral("s.異動日期"), 起, 末);
        if (!客戶.isEmpty())
            w.任一包含({QStringLiteral("s.客戶代號"), QStringLiteral("c.客戶簡稱")}, 客戶);
        // This limit touches sales only; purchases and adjustments are gathered regardless of it.
        if (條件.限本人客戶) w.等於(QStringLiteral("s.業務員代號"), 條件.業務員代號);
        QVariantList 參數{工作階段};
        參數 << w.參數();
        cn.執行(插入 +
                    QStringLiteral(
                        "SELECT coalesce(trim(s.單別), ''), coalesce(s.異動日期, ''), s.銷貨單號, "
                        "coalesce(s.客戶代號, ''), coalesce(c.客戶簡稱, ''), '', "
                        "coalesce(d.應收數量, ''), coalesce(d.單位, ''), coalesce(d.單價, ''), "
                        "coalesce(d.小計, ''), ? FROM 銷貨資料 s "
                        "JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號 "
                        "LEFT JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號") +
                    w.子句(),
                參數);
    }
    if (調整) {
        for (auto k : {庫存調整::種類::入庫, 庫存調整::種類::出庫}) {
            const bool 入 = k == 庫存調整::種類::入庫;
            查詢條件 w;
            w.等於(QStringLiteral("trim(產品代號)"), 代號);
            w.介於(QStringLiteral("日期"), 起, 末);
            // Two placeholders precede the conditions here: the kind's word opens the select list
            // and the session closes it.
            QVariantList 參數{入 ? QStringLiteral("入庫") : QStringLiteral("出庫"), 工作階段};
            參數 << w.參數();
            // The quantity goes into the in or the out column as text, and the other column gets
            // empty text, which val counts as 0 in the totals.
            const QString 數量 = QStringLiteral("cstr(數量)");
            cn.執行(插入 + QStringLiteral("SELECT ?, coalesce(日期, ''), 單號, '', '', ") +
                        (入 ? 數量 : QStringLiteral("''")) + QStringLiteral(", ") +
                        (入 ? QStringLiteral("''") : 數量) +
                        QStringLiteral(", '', '', '', ? FROM ") + 庫存調整::設定(k).明細檢視 +
                        w.子句(),
                    參數);
        }
    }
    t.認可();
    return cn
        .單值(QStringLiteral("SELECT count(*) FROM 產品進銷分析_暫存 WHERE 工作階段 = ?"),
              {工作階段})
        .toInt();
}

資料集 讀取進銷分析(資料庫連線& cn, const QString& 工作階段) {
    return cn.查詢(
        QStringLiteral("SELECT 單別, 日期, 單號, 客戶廠商, 進貨數量, 銷貨數量, 單位, 單價, "
                       "金額, 代號 FROM 產品進銷分析_暫存 WHERE 工作階段 = ? "
                       "ORDER BY 日期, 單別, 單號"),
        {工作階段});
}

// An aggregate without GROUP BY yields one row even for an empty session, so the values are read
// without an empty check. With 12 in and 5.5 out the balance is 6.5; it turns negative when more
// went out.
進銷合計 合計進銷分析(資料庫連線& cn, const QString& 工作階段) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT coalesce(sum(val(進貨數量)), 0) AS 進貨數量, "
                                       "coalesce(sum(val(銷貨數量)), 0) AS 銷貨數量 "
                                       "FROM 產品進銷分析_暫存 WHERE 工作階段 = ?"),
                        {工作階段});
    const double 進 = rs.值(0).toDouble();
    const double 銷 = rs.值(1).toDouble();
    return {資料庫::數字文字(進), 資料庫::數字文字(銷), 庫存過帳::庫存文字(進 - 銷)};
}

}  // namespace 庫存報表
