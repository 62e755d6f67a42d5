/*
 * Builds the SQL of the pick-lists as 清單查詢 values and runs them. A builder gives the select text,
 * the fixed condition, the key condition with its parameters and the order; 組合 joins these into
 * one statement, and 執行 reads it whole or 分批執行 in batches. When the key matches nothing and 備用
 * allows it, both ask again without the key condition but still under the fixed one. Values go in
 * as bound parameters, so the order in which a builder lists them must follow the question marks
 * in its text.
 */
#include "picklists/挑選清單查詢.h"

#include "platform/database/分批查詢.h"

namespace 挑選清單 {

namespace {

// Makes the wildcards of LIKE plain characters: the key 5%_ becomes 5\%\_ and stands for just
// those three characters. The backslash is escaped too, or one typed by the user would change the
// meaning of the character after it.
QString 跳脫(const QString& 鍵) {
    QString r;
    r.reserve(鍵.size() + 4);
    for (QChar c : 鍵) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            r += QLatin1Char('\\');
        r += c;
    }
    return r;
}

// "col LIKE ? ESCAPE '\'"
QString 像(const QString& 欄) { return 欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"); }

// Bracketed because 客戶清單查詢 appends an AND to it; without the brackets that AND would bind to the
// second half of the OR only.
const QString 有效 = QStringLiteral("(停用日期 IS NULL OR 停用日期 = '')");

// The statement of one read: with the key condition or without it.
QString 組合(const 清單查詢& q, bool 含鍵, QVariantList& 參數) {
    QStringList 條件;
    if (!q.固定條件.isEmpty()) {
        條件 << QLatin1Char('(') + q.固定條件 + QLatin1Char(')');
        參數 << q.固定參數;
    }
    if (含鍵 && !q.鍵條件.isEmpty()) {
        // A key condition can be two LIKEs joined by OR, so it needs brackets before the AND. Its
        // parameters follow the fixed ones, as the question marks do.
        條件 << QLatin1Char('(') + q.鍵條件 + QLatin1Char(')');
        參數 << q.鍵參數;
    }
    QString sql = 含鍵 || q.備用選取.isEmpty() ? q.選取 : q.備用選取;
    if (!條件.isEmpty()) sql += QStringLiteral(" WHERE ") + 條件.join(QStringLiteral(" AND "));
    if (!q.排序.isEmpty()) sql += QLatin1Char(' ') + q.排序;
    return sql;
}

bool 有備用(const 清單查詢& q) { return q.備用 && !q.鍵條件.isEmpty(); }

}  // namespace

QString 開頭樣式(const QString& 鍵) { return 跳脫(鍵) + QLatin1Char('%'); }
QString 包含樣式(const QString& 鍵) { return QLatin1Char('%') + 跳脫(鍵) + QLatin1Char('%'); }

// Reads the whole list at once. 是備用 may be null; if given, it tells whether the second read was
// made, even when that came back empty as well.
資料集 執行(資料庫連線& cn, const 清單查詢& q, bool* 是備用) {
    if (是備用) *是備用 = false;
    QVariantList 參數;
    資料集 rs = cn.查詢(組合(q, true, 參數), 參數);
    if (rs.空的() && 有備用(q)) {
        if (是備用) *是備用 = true;
        // A new list, since 組合 appends and the first one still holds the key's parameters.
        QVariantList 參數2;
        rs = cn.查詢(組合(q, false, 參數2), 參數2);
    }
    return rs;
}

std::shared_ptr<分批查詢> 分批執行(const QString& 連線字串, const 清單查詢& q, int 首批,
                                   bool* 是備用) {
    if (是備用) *是備用 = false;
    QVariantList 參數;
    QString sql = 組合(q, true, 參數);
    auto r = std::make_shared<分批查詢>(連線字串, sql, 參數);
    if (!有備用(q) || !r->空的(首批)) return r;
    if (是備用) *是備用 = true;
    QVariantList 參數2;
    sql = 組合(q, false, 參數2);
    return std::make_shared<分批查詢>(連線字串, sql, 參數2);
}

// ---- Single-select lists ------------------------------------------------------------

清單查詢 廠商清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT 廠商代號, 廠商簡稱, 電話1 AS 聯絡電話, 發票稅率, 傳真號碼, 稅率別, 結帳日, "
        "聯絡人, 廠商產品, 廠商全銜, 通訊地址, 郵遞區號 FROM 廠商資料");
    q.固定條件 = 有效;
    q.鍵條件 =
        像(QStringLiteral("廠商代號")) + QStringLiteral(" OR ") + 像(QStringLiteral("廠商簡稱"));
    // The same pattern twice, one for each question mark: the key A1 finds codes and short names
    // beginning with A1. An empty key gives the pattern %, which fits any text.
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 廠商代號");
    return q;
}

資料集 廠商清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 廠商清單查詢(鍵)); }

清單查詢 客戶清單查詢(const QString& 鍵, bool 限本人客戶, const QString& 業務員代號) {
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT 客戶代號, 客戶簡稱, 電話1 AS 聯絡電話, 傳真號碼, 聯絡人, 發票稅率, 結帳日, "
        "送貨地址1, 送貨地址2, 送貨地址3, 銷貨備註, 稅率別, 業務員代號, 業務員名稱, 月結發票, "
        "不開發票, 客戶產品, 行動電話, 客戶全銜, 通訊地址, 郵遞區號, 統一編號 FROM 客戶資料");
    q.固定條件 = 有效;
    if (限本人客戶) {
        // Part of the fixed condition, so the second read keeps it and never widens to other
        // salesmen's customers. For salesman S1 and key B the parameters are S1, B%, B%.
        q.固定條件 += QStringLiteral(" AND 業務員代號 = ?");
        q.固定參數 = {業務員代號};
    }
    q.鍵條件 =
        像(QStringLiteral("客戶代號")) + QStringLiteral(" OR ") + 像(QStringLiteral("客戶簡稱"));
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 客戶代號");
    return q;
}

資料集 客戶清單(資料庫連線& cn, const QString& 鍵, bool 限本人客戶, const QString& 業務員代號) {
    return 執行(cn, 客戶清單查詢(鍵, 限本人客戶, 業務員代號));
}

清單查詢 客戶帳款清單查詢(const QString& 鍵) {
    // Each customer once, in code order, when one of its slips is open: the
    // open amount is the view's; a slip whose received amount equals its total
    // is settled, so only the others (the index 銷貨資料_未結客戶) are asked,
    // and a batch stops after its rows.
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT c.客戶代號 AS 客戶代號, c.客戶簡稱 AS 客戶簡稱, c.電話1 AS 聯絡電話 FROM 客戶資料 c");
    // EXISTS lists a customer once however many slips are open. IS NOT compares nulls as values,
    // so a slip with a total but a null received amount still passes, where <> would give null and
    // drop it.
    q.固定條件 = QStringLiteral(
        "EXISTS (SELECT 1 FROM 銷貨資料 s JOIN 銷貨未銷明細 o ON o.銷貨單號 = s.銷貨單號 "
        "WHERE s.客戶代號 = c.客戶代號 AND s.應收總計 IS NOT s.已收金額 AND o.未收金額 <> 0)");
    q.鍵條件 = 像(QStringLiteral("c.客戶代號")) + QStringLiteral(" OR ") +
               像(QStringLiteral("c.客戶簡稱"));
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY c.客戶代號");
    return q;
}

資料集 客戶帳款清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 客戶帳款清單查詢(鍵)); }

清單查詢 廠商帳款清單查詢(const QString& 鍵) {
    // As the customers' list, by the index 進貨資料_未結廠商; a slip not
    // received yet owes nothing, so one paid but not received is open even
    // with its paid amount equal to its total.
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT v.廠商代號 AS 廠商代號, v.廠商簡稱 AS 廠商簡稱, v.電話1 AS 聯絡電話, "
        "v.發票稅率 AS 發票稅率 FROM 廠商資料 v");
    // A slip passes the middle test when its amounts differ or 帳款確認 is null or blank; the unpaid
    // amount in 進貨未付明細 must still be other than zero.
    q.固定條件 = QStringLiteral(
        "EXISTS (SELECT 1 FROM 進貨資料 p JOIN 進貨未付明細 o ON o.進貨單號 = p.進貨單號 "
        "WHERE p.廠商代號 = v.廠商代號 "
        "AND (p.總計 IS NOT p.已付金額 OR trim(coalesce(p.帳款確認, '')) = '') "
        "AND o.未付金額 <> 0)");
    q.鍵條件 = 像(QStringLiteral("v.廠商代號")) + QStringLiteral(" OR ") +
               像(QStringLiteral("v.廠商簡稱"));
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY v.廠商代號");
    return q;
}

資料集 廠商帳款清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 廠商帳款清單查詢(鍵)); }

清單查詢 業務清單查詢(const QString& 鍵, bool 限司機, bool 限本人, const QString& 業務員代號) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 業務員代號 AS 員工代號, 業務員名稱 AS 業務姓名 FROM 業務資料");
    q.固定條件 = QStringLiteral("(離職日期 IS NULL OR 離職日期 = '')");
    q.排序 = QStringLiteral("ORDER BY 業務員代號");
    // 限司機 wins when both flags are set. With 限本人 alone the key is ignored: the code is matched
    // exactly and no second read follows, so an unknown code gives an empty list instead of the
    // whole staff.
    if (!限司機 && 限本人) {
        q.固定條件 += QStringLiteral(" AND 業務員代號 = ?");
        q.固定參數 = {業務員代號};
        q.備用 = false;
        return q;
    }
    if (限司機) q.固定條件 += QStringLiteral(" AND 司機 = '1'");
    q.鍵條件 = 像(QStringLiteral("業務員代號")) + QStringLiteral(" OR ") +
               像(QStringLiteral("業務員名稱"));
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    // The whole list is headed as staff, not as salesmen.
    q.備用選取 =
        QStringLiteral("SELECT 業務員代號 AS 員工代號, 業務員名稱 AS 員工姓名 FROM 業務資料");
    return q;
}

資料集 業務清單(資料庫連線& cn, const QString& 鍵, bool 限司機, bool 限本人,
                const QString& 業務員代號) {
    return 執行(cn, 業務清單查詢(鍵, 限司機, 限本人, 業務員代號));
}

清單查詢 銀行清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 銀行代號, 銀行名稱, 帳號, 會計科目代號 FROM 銀行資料");
    q.鍵條件 =
        像(QStringLiteral("銀行代號")) + QStringLiteral(" OR ") + 像(QStringLiteral("銀行名稱"));
    // Codes match from the start but names anywhere: the key 12 is sent as 12% and %12%.
    q.鍵參數 = {開頭樣式(鍵), 包含樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 銀行代號");
    return q;
}

資料集 銀行清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 銀行清單查詢(鍵)); }

清單查詢 分類清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 分類代號 AS 分類, 分類說明 FROM 科目分類資料");
    q.鍵條件 = 像(QStringLiteral("分類代號"));
    // Trimmed here, unlike the other keys, so blanks around the class code do not spoil the match.
    q.鍵參數 = {開頭樣式(鍵.trimmed())};
    q.排序 = QStringLiteral("ORDER BY 分類代號");
    return q;
}

資料集 分類清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 分類清單查詢(鍵)); }

清單查詢 片語清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 代號, 內容, 備註 FROM 片語資料");
    // The category is matched by its beginning, so key A also brings the phrases of category AB.
    // With 備用 off, a category without phrases stays empty instead of showing those of others.
    q.鍵條件 = 像(QStringLiteral("類別"));
    q.鍵參數 = {開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 代號");
    q.備用 = false;
    return q;
}

資料集 片語清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 片語清單查詢(鍵)); }

清單查詢 客戶明細清單查詢(const QString& 客戶代號) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 聯絡人, 地址, 電話, 傳真, 行動電話 FROM 客戶明細");
    // The customer code must match exactly and sits in the fixed condition, so a customer without
    // contact lines gives an empty list.
    q.固定條件 = QStringLiteral("客戶代號 = ?");
    q.固定參數 = {客戶代號};
    q.排序 = QStringLiteral("ORDER BY 序");
    q.備用 = false;
    return q;
}

資料集 客戶明細清單(資料庫連線& cn, const QString& 客戶代號) {
    return 執行(cn, 客戶明細清單查詢(客戶代號));
}

清單查詢 客戶銀行清單查詢(const QString& 客戶代號) {
    清單查詢 q;
    q.選取 = QStringLiteral("SELECT 銀行名稱, 帳號 FROM 客戶銀行");
    q.固定條件 = QStringLiteral("客戶代號 = ?");
    q.固定參數 = {客戶代號};
    q.排序 = QStringLiteral("ORDER BY 銀行名稱, 帳號");
    q.備用 = false;
    return q;
}

資料集 客戶銀行清單(資料庫連線& cn, const QString& 客戶代號) {
    return 執行(cn, 客戶銀行清單查詢(客戶代號));
}

// ---- The multi-select product list --------------------------------------------------

產品範圍 產品範圍自文字(const QString& 產品視窗範圍) {
    if (產品視窗範圍 == QStringLiteral("-8")) return 產品範圍::廠商;
    if (產品視窗範圍 == QStringLiteral("-9")) return 產品範圍::客戶;
    return 產品範圍::全部;
}

// The scope decides which table leads and where cost and price come from: a vendor's list takes
// that vendor's cost, a customer's list that customer's price, and the rest comes from 產品資料. Both
// inner joins drop entries whose product is missing there, and the test on p leaves out
// deactivated products.
清單查詢 產品清單查詢(const QString& 鍵, 產品搜尋 搜尋, 產品範圍 範圍,
                      const QString& 客戶廠商代號) {
    QString 代號欄, 成本欄, 售價欄, 來源, 排序;
    QVariantList 參數;
    QStringList 條件{QStringLiteral("(p.停用日期 IS NULL OR p.停用日期 = '')")};
    switch (範圍) {
        case 產品範圍::全部:
            代號欄 = QStringLiteral("p.產品代號");
            成本欄 = QStringLiteral("p.成本價格");
            售價欄 = QStringLiteral("p.建議售價");
            來源 = QStringLiteral("產品資料 p");
            排序 = QStringLiteral("p.產品代號");
            break;
        case 產品範圍::廠商:
            代號欄 = QStringLiteral("v.產品代號");
            成本欄 = QStringLiteral("v.成本價");
            售價欄 = QStringLiteral("p.建議售價");
            來源 = QStringLiteral("廠商產品資料 v JOIN 產品資料 p ON p.產品代號 = v.產品代號");
            條件 << QStringLiteral("v.廠商代號 = ?");
            參數 << 客戶廠商代號;
            排序 = QStringLiteral("v.產品代號");
            break;
        case 產品範圍::客戶:
            代號欄 = QStringLiteral("c.產品代號");
            成本欄 = QStringLiteral("p.成本價格");
            售價欄 = QStringLiteral("c.售價");
            來源 = QStringLiteral("客戶產品資料 c JOIN 產品資料 p ON p.產品代號 = c.產品代號");
            條件 << QStringLiteral("c.客戶代號 = ?");
            參數 << 客戶廠商代號;
            排序 = QStringLiteral("c.產品代號, val(c.數量1), val(c.數量2), val(c.序)");
            break;
    }
    if (搜尋 == 產品搜尋::包含) {
        // Brackets keep the OR inside the AND chain. For vendor V1 and key AB the parameters are
        // V1, %AB%, %AB%, since the party code was added first.
        條件 << QLatin1Char('(') + 像(代號欄) + QStringLiteral(" OR ") +
                    像(QStringLiteral("p.產品名稱")) + QLatin1Char(')');
        參數 << 包含樣式(鍵) << 包含樣式(鍵);
    } else {
        條件 << 像(代號欄);
        參數 << 開頭樣式(鍵);
    }
    清單查詢 q;
    // Column 0 is selected empty as the tick cell that 切換勾選 fills, and column 1 is the code whose
    // blank ends the returned rows in 多選. The four texts go into one arg call, so none is searched
    // for markers again.
    q.選取 = QStringLiteral(
                 "SELECT '' AS 選, %1 AS 產品代號, p.產品名稱 AS 產品名稱, %2 AS 成本, "
                 "%3 AS 售價, p.庫存數量 AS 庫存, p.安全存量 AS 安全量, p.單位 AS 單位, "
                 "CASE WHEN trim(coalesce(p.BOM, '')) = 'Y' THEN 'V' ELSE '' END AS BOM "
                 "FROM %4")
                 .arg(代號欄, 成本欄, 售價欄, 來源);
    q.固定條件 = 條件.join(QStringLiteral(" AND "));
    q.固定參數 = 參數;
    q.排序 = QStringLiteral("ORDER BY ") + 排序;
    q.備用 = false;
    return q;
}

資料集 產品清單(資料庫連線& cn, const QString& 鍵, 產品搜尋 搜尋, 產品範圍 範圍,
                const QString& 客戶廠商代號) {
    return 執行(cn, 產品清單查詢(鍵, 搜尋, 範圍, 客戶廠商代號));
}

bool 隱藏成本(const QString& 產品管理細部, const QString& 銷貨作業細部) {
    // Positions count from 0: a 1 as the eighth character of 產品管理細部 or the twelfth of 銷貨作業細部 hides
    // the cost. A text too short for its position yields an empty piece, which does not count as
    // 1.
    return 產品管理細部.mid(7, 1) == QStringLiteral("1") ||
           銷貨作業細部.mid(11, 1) == QStringLiteral("1");
}

// ---- The lists with a filter box ------------------------------------------------------

清單查詢 客戶篩選清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT 客戶代號, 客戶簡稱, 電話1 AS 聯絡電話, 傳真號碼, 聯絡人, 發票稅率, 結帳日, "
        "送貨地址1, 送貨地址2, 送貨地址3, 通訊地址, 統一編號, 客戶全銜 FROM 客戶資料");
    q.鍵條件 =
        像(QStringLiteral("客戶代號")) + QStringLiteral(" OR ") + 像(QStringLiteral("客戶簡稱"));
    // Code from the start, short name anywhere. There is no fixed condition, so the second read
    // has no WHERE and returns the whole table, deactivated customers included.
    q.鍵參數 = {開頭樣式(鍵), 包含樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 客戶代號");
    return q;
}

資料集 客戶篩選清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 客戶篩選清單查詢(鍵)); }

清單查詢 廠商篩選清單查詢(const QString& 鍵) {
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT 廠商代號, 廠商簡稱, 電話1 AS 聯絡電話, 發票稅率, 送貨地址1, 送貨地址2, 送貨地址3, "
        "通訊地址, 聯絡人, 廠商全銜 FROM 廠商資料");
    q.鍵條件 =
        像(QStringLiteral("廠商代號")) + QStringLiteral(" OR ") + 像(QStringLiteral("廠商簡稱"));
    q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
    q.排序 = QStringLiteral("ORDER BY 廠商代號");
    return q;
}

資料集 廠商篩選清單(資料庫連線& cn, const QString& 鍵) { return 執行(cn, 廠商篩選清單查詢(鍵)); }

清單查詢 收件人篩選清單查詢(const QString& 鍵, 收件來源 來源) {
    清單查詢 q;
    // Fixed for all three sources, so the second read also leaves out people without a mobile
    // number.
    q.固定條件 = QStringLiteral("行動電話 IS NOT NULL AND 行動電話 <> ''");
    switch (來源) {
        case 收件來源::客戶:
            q.選取 = QStringLiteral("SELECT 客戶代號, 客戶簡稱, 行動電話, EMAIL FROM 客戶資料");
            q.鍵條件 = 像(QStringLiteral("客戶代號")) + QStringLiteral(" OR ") +
                       像(QStringLiteral("客戶簡稱"));
            q.鍵參數 = {開頭樣式(鍵), 包含樣式(鍵)};
            q.排序 = QStringLiteral("ORDER BY 客戶代號");
            break;
        case 收件來源::廠商:
            q.選取 = QStringLiteral("SELECT 廠商代號, 廠商簡稱, 行動電話, EMAIL FROM 廠商資料");
            q.鍵條件 = 像(QStringLiteral("廠商代號")) + QStringLiteral(" OR ") +
                       像(QStringLiteral("廠商簡稱"));
            q.鍵參數 = {開頭樣式(鍵), 包含樣式(鍵)};
            q.排序 = QStringLiteral("ORDER BY 廠商代號");
            break;
        case 收件來源::員工:
            q.選取 = QStringLiteral(
                "SELECT 業務員代號 AS 員工代號, 業務員名稱 AS 員工姓名, 行動電話, EMAIL FROM "
                "業務資料");
            q.固定條件 += QStringLiteral(" AND (離職日期 IS NULL OR 離職日期 = '')");
            q.鍵條件 = 像(QStringLiteral("業務員代號")) + QStringLiteral(" OR ") +
                       像(QStringLiteral("業務員名稱"));
            q.鍵參數 = {開頭樣式(鍵), 開頭樣式(鍵)};
            q.排序 = QStringLiteral("ORDER BY 業務員代號");
            break;
    }
    return q;
}

資料集 收件人篩選清單(資料庫連線& cn, const QString& 鍵, 收件來源 來源) {
    return 執行(cn, 收件人篩選清單查詢(鍵, 來源));
}

// ---- The price history -------------------------------------------------------------------

清單查詢 單價歷史清單查詢(const QString& 客戶代號, const QString& 產品代號,
                          const QString& 產品名稱) {
    // Driven from the customer's slips, newest first (the index on customer,
    // date and number), each slip's lines by its key; + keeps a popular
    // product's own index out of the plan.
    清單查詢 q;
    q.選取 = QStringLiteral(
        "SELECT s.異動日期 AS 銷貨日期, s.銷貨單號 AS 銷貨單號, d.數量 AS 數量, d.單價 AS 單價, "
        "d.小計 AS 小計, s.備註 AS 備註 "
        "FROM 銷貨資料 s CROSS JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號 "
        "JOIN 客戶資料 c ON c.客戶代號 = s.客戶代號");
    // Code and name must both match exactly, so lines sold under another name of the product are
    // not shown.
    q.固定條件 = QStringLiteral("s.客戶代號 = ? AND +d.產品代號 = ? AND d.產品名稱 = ?");
    q.固定參數 = {客戶代號, 產品代號, 產品名稱};
    q.排序 = QStringLiteral("ORDER BY s.異動日期 DESC, s.銷貨單號 DESC, d.序");
    q.備用 = false;
    return q;
}

資料集 單價歷史清單(資料庫連線& cn, const QString& 客戶代號, const QString& 產品代號,
                    const QString& 產品名稱) {
    return 執行(cn, 單價歷史清單查詢(客戶代號, 產品代號, 產品名稱));
}

// ---- The history picker's all-lines lists ---------------------------------------------------

namespace {
// A history list of one customer's lines, newest first, without a fallback.
清單查詢 客戶歷史查詢(const QString& 選取, const QString& 客戶欄, const QString& 排序,
                      const QString& 客戶代號) {
    清單查詢 q;
    q.選取 = 選取;
    q.固定條件 = 客戶欄 + QStringLiteral(" = ?");
    q.固定參數 = {客戶代號};
    q.排序 = 排序;
    q.備用 = false;
    return q;
}
}  // namespace

// The quantity and subtotal are the 應收 ones, not the 數量 and 小計 that the price history shows. LEFT
// JOIN keeps a line whose product is not in 產品資料, with a null cost.
清單查詢 銷貨歷史清單查詢(const QString& 客戶代號) {
    return 客戶歷史查詢(
        QStringLiteral(
            "SELECT '' AS 選, s.異動日期 AS 銷貨日期, d.產品代號 AS 產品代號, "
            "d.產品名稱 AS 產品名稱, d.應收數量 AS 數量, d.單位 AS 單位, d.單價 AS 單價, "
            "d.應收小計 AS 小計, p.成本價格 AS 成本價格 "
            "FROM 銷貨資料 s JOIN 銷貨明細 d ON d.銷貨單號 = s.銷貨單號 "
            "LEFT JOIN 產品資料 p ON p.產品代號 = d.產品代號"),
        QStringLiteral("s.客戶代號"),
        QStringLiteral("ORDER BY s.異動日期 DESC, s.銷貨單號 DESC, d.序"), 客戶代號);
}

資料集 銷貨歷史清單(資料庫連線& cn, const QString& 客戶代號) {
    return 執行(cn, 銷貨歷史清單查詢(客戶代號));
}

// Keeps the nine columns of the sales list in the same places, so code that reads rows by position
// can serve both; only the date heading differs.
清單查詢 報價歷史清單查詢(const QString& 客戶代號) {
    return 客戶歷史查詢(
        QStringLiteral(
            "SELECT '' AS 選, h.報價日期 AS 報價日期, d.代號 AS 產品代號, d.內容 AS 產品名稱, "
            "d.數量 AS 數量, d.單位 AS 單位, d.單價 AS 單價, d.金額 AS 小計, "
            "p.成本價格 AS 成本價格 "
            "FROM 報價作業 h JOIN 報價明細 d ON d.報價單號 = h.報價單號 "
            "LEFT JOIN 產品資料 p ON p.產品代號 = d.代號"),
        QStringLiteral("h.客戶代號"),
        QStringLiteral("ORDER BY h.報價日期 DESC, h.報價單號 DESC, d.序"), 客戶代號);
}

資料集 報價歷史清單(資料庫連線& cn, const QString& 客戶代號) {
    return 執行(cn, 報價歷史清單查詢(客戶代號));
}

}  // namespace 挑選清單
