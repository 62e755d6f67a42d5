// The invoice service's posting steps: an invoice read, saved and deleted
// with its slip link, printed and marked printed, the print settings, the
// look-ups and lists (the checks, the numbering, the split and the usage walk
// are beside it: 發票資料內部.h).
#include "invoices/發票資料.h"

#include <QSet>
#include <algorithm>

#include "core/工作階段.h"
#include "core/登入人數.h"
#include "invoices/發票資料內部.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "platform/records/代號名稱查找.h"
#include "platform/system/系統.h"
#include "sales/銷貨資料.h"
#include "slips/單據交易.h"
#include "slips/單據作業.h"

namespace 發票資料 {

namespace 內部 {

// A database null becomes "", so max() over no rows reads as "none" in the callers that test for
// an empty number.
QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// One column list serves the stamp's SELECT, the INSERT and the UPDATE of 儲存. Its order is that of
// 表頭值, and its 19 names match the INSERT's 19 placeholders. The UPDATE splits it at ", ", so the
// separator must stay exactly a comma and one blank.
const QString 表頭欄位 = QStringLiteral(
    "發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號, 課稅別, 作廢, 內稅, 合計, "
    "稅額, 總計, 備註1, 備註2, 備註3, 銷貨單號, 請款年月, 篩選銷貨單號, 列印");

// The values bind by position to 表頭欄位: a column added or moved there must be added or moved here
// too. Texts are stored trimmed, and the three totals pass through 入帳金額 as the line amounts do.
QVariantList 表頭值(const 發票表頭& h) {
    return {h.發票號碼.trimmed(),
            h.建檔日期.trimmed(),
            h.建檔時間.trimmed(),
            h.發票月份.trimmed(),
            h.客戶代號.trimmed(),
            h.統一編號.trimmed(),
            h.課稅別.trimmed(),
            h.作廢.trimmed(),
            h.內稅.trimmed(),
            傳票過帳::入帳金額(h.合計),
            傳票過帳::入帳金額(h.稅額),
            傳票過帳::入帳金額(h.總計),
            h.備註1.trimmed(),
            h.備註2.trimmed(),
            h.備註3.trimmed(),
            h.銷貨單號.trimmed(),
            h.請款年月.trimmed(),
            h.篩選銷貨單號.trimmed(),
            h.列印.trimmed()};
}

// The lines' money to the places the books keep, as they are written.
QVector<發票明細列> 帳冊明細(QVector<發票明細列> 明細) {
    // 明細 is a copy taken by value, so the caller's lines keep the figures they came with.
    for (auto& l : 明細) {
        l.單價 = 傳票過帳::入帳金額(l.單價);
        l.金額 = 傳票過帳::入帳金額(l.金額);
    }
    return 明細;
}

// 序 is given afresh from the position in the list, 1 for the first line. Nothing is deleted here:
// a changed invoice must have its old lines removed first, as 儲存 does.
void 寫入明細(資料庫連線& cn, const QString& 號碼, const QVector<發票明細列>& 明細) {
    int 序 = 0;
    for (const auto& l : 帳冊明細(明細))
        cn.執行(QStringLiteral("INSERT INTO 發票明細 (品名代號, 發票品名, 數量, 單價, 金額, 序, "
                               "發票號碼) VALUES (?, ?, ?, ?, ?, ?, ?)"),
                {l.品名代號.trimmed(), l.發票品名.trimmed(), l.數量, l.單價, l.金額, ++序, 號碼});
}

// The slip's highest invoice that is not void; "" when none.
QString 銷貨有效發票(資料庫連線& cn, const QString& 銷貨單號) {
    // A null 作廢 counts as valid: without coalesce the comparison with 'Y' would yield null and the
    // row would drop out.
    return 文字(cn.單值(QStringLiteral("SELECT max(發票號碼) FROM 發票列印作業 WHERE 銷貨單號 = ? "
                                       "AND coalesce(trim(作廢), '') <> 'Y'"),
                        {銷貨單號.trimmed()}));
}

// The invoice number is cleared on a copy because 更新銷貨發票號碼 writes it into the slip. Left in,
// saving or voiding an invoice would itself make the slip look changed.
QString 影像之(const 銷貨單& 單) {
    銷貨單 c = 單;
    c.表頭.發票號碼.clear();
    return 銷貨資料::影像(c);
}

// The separator U+001F keeps the column borders: "AB", "C" and "A", "BC" give different texts. A
// null and an empty value give the same one.
QString 列戳記(const 資料集& rs) {
    QStringList p;
    for (int i = 0; i < rs.欄位數(); ++i) p << rs.值(i).toString();
    return p.join(QChar(0x1f));
}

}  // namespace 內部

using namespace 內部;

發票環境 目前環境() { return {g().g連線字串, 系統時鐘::現在(), 登入識別()}; }

// The stamp joins the header row and each line, with U+001E before each line. 序 is part of it, so
// reordered lines change it, and so is 列印: marking an invoice printed outdates stamps taken
// before.
QString 戳記(資料庫連線& cn, const QString& 號碼) {
    auto h = cn.查詢(QStringLiteral("SELECT ") + 表頭欄位 +
                         QStringLiteral(" FROM 發票列印作業 WHERE 發票號碼 = ?"),
                     {號碼.trimmed()});
    // "" stands for a missing invoice, so a caller comparing stamps must also deal with the case
    // where both sides are empty.
    if (h.空的()) return {};
    QString s = 列戳記(h);
    auto d = cn.查詢(QStringLiteral("SELECT 品名代號, 發票品名, 數量, 單價, 金額, 序 FROM 發票明細 "
                                    "WHERE 發票號碼 = ? ORDER BY 序"),
                     {號碼.trimmed()});
    for (; !d.eof(); d.MoveNext()) s += QChar(0x1e) + 列戳記(d);
    return s;
}

// The inner join makes an invoice without its customer row read as missing. The texts are fetched
// by position in the SELECT list and the figures by column name, so a column inserted in the
// middle shifts the numbers below.
std::optional<發票> 讀取(資料庫連線& cn, const QString& 號碼) {
    const QString n = 號碼.trimmed();
    auto rs = cn.查詢(QStringLiteral("SELECT h.發票號碼, h.建檔日期, h.建檔時間, h.發票月份, "
                                     "h.客戶代號, h.統一編號, h.課稅別, h.作廢, h.內稅, h.合計, "
                                     "h.稅額, h.總計, h.備註1, h.備註2, h.備註3, h.銷貨單號, "
                                     "h.請款年月, h.篩選銷貨單號, h.列印, c.客戶簡稱, c.發票稅率 "
                                     "FROM 發票列印作業 h JOIN 客戶資料 c ON c.客戶代號 = "
                                     "h.客戶代號 WHERE h.發票號碼 = ?"),
                      {n});
    if (rs.空的()) return std::nullopt;
    發票 f;
    auto& h = f.表頭;
    h.發票號碼 = rs.文字(0).trimmed();
    h.建檔日期 = rs.文字(1).trimmed();
    h.建檔時間 = rs.文字(2).trimmed();
    h.發票月份 = rs.文字(3).trimmed();
    h.客戶代號 = rs.文字(4).trimmed();
    h.統一編號 = rs.文字(5).trimmed();
    h.課稅別 = rs.文字(6).trimmed();
    h.作廢 = rs.文字(7).trimmed();
    h.內稅 = rs.文字(8).trimmed();
    h.合計 = rs.數值(QStringLiteral("合計"));
    h.稅額 = rs.數值(QStringLiteral("稅額"));
    h.總計 = rs.數值(QStringLiteral("總計"));
    h.備註1 = rs.文字(12).trimmed();
    h.備註2 = rs.文字(13).trimmed();
    h.備註3 = rs.文字(14).trimmed();
    h.銷貨單號 = rs.文字(15).trimmed();
    h.請款年月 = rs.文字(16).trimmed();
    h.篩選銷貨單號 = rs.文字(17).trimmed();
    h.列印 = rs.文字(18).trimmed();
    f.客戶簡稱 = rs.文字(19).trimmed();
    f.發票稅率 = rs.數值(QStringLiteral("發票稅率"));
    auto d = cn.查詢(QStringLiteral("SELECT 品名代號, 發票品名, 數量, 單價, 金額 FROM 發票明細 "
                                    "WHERE 發票號碼 = ? ORDER BY 序"),
                     {n});
    for (; !d.eof(); d.MoveNext())
        f.明細.push_back({d.文字(0).trimmed(), d.文字(1).trimmed(), d.數值(QStringLiteral("數量")),
                          d.數值(QStringLiteral("單價")), d.數值(QStringLiteral("金額"))});
    // This needs the stored lines and totals, so it comes after both have been filled.
    f.稅率 = 所帶稅率(h, f.明細, f.發票稅率);
    // Taken from the stored columns, not from the trimmed fields of f, so that it equals what 儲存
    // and 刪除 compute for an unchanged invoice.
    f.戳記 = 戳記(cn, n);
    if (!h.銷貨單號.isEmpty()) f.銷貨影像 = 銷貨影像(cn, h.銷貨單號);
    return f;
}

// The image has the same form as the one 讀取銷貨 hands out, both through 影像之, so either can be given
// to 儲存 for comparison.
QString 銷貨影像(資料庫連線& cn, const QString& 銷貨單號) {
    銷貨單 單;
    return 銷貨資料::讀取(cn, 銷貨單號.trimmed(), &單) ? 影像之(單) : QString();
}

// Direction 3 does not look at the number, so an empty one will do.
QString 最新發票號碼(資料庫連線& cn) { return 相鄰發票(cn, {}, 3); }

// Works from the invoices as they stand in the table, so it must run after the invoice itself has
// been written or deleted.
void 更新銷貨發票號碼(資料庫連線& cn, const QString& 銷貨單號) {
    const QString s = 銷貨單號.trimmed();
    // Invoices without a slip come here too; a blank number is simply passed over.
    if (s.isEmpty()) return;
    const QString 號碼 = 銷貨有效發票(cn, s);
    // With no valid invoice left, 號碼 is "" and the slip's old number is cleared.
    cn.執行(QStringLiteral("UPDATE 銷貨資料 SET 發票號碼 = ? WHERE 銷貨單號 = ?"), {號碼, s});
}

// All checks and writes run in the one function given to 單據交易::執行, and a refusal is thrown as
// 單據失敗. h and r are changed inside it by reference, which is why the result is put together only
// after it returns.
儲存結果 儲存(const 發票環境& 環境, const 儲存要求& 要求) {
    儲存結果 r;
    const bool 新增 = 要求.種類 == 儲存種類::新增;
    發票表頭 h = 要求.表頭;
    h.發票號碼 = h.發票號碼.trimmed();
    // Tax inside the amounts belongs to taxable invoices only.
    if (h.課稅別.trimmed() != QStringLiteral("應稅")) h.內稅 = QStringLiteral("0");
    const auto t = 單據交易::執行(
        環境.連線字串,
        {QStringLiteral("發票號碼重複!"), 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤")},
        [&](資料庫連線& cn) {
            確認號碼日期(h, 要求.明細);
            // Stays empty for a new invoice; the relinking of the old slip at the end then does
            // nothing.
            QString 原銷貨單號;
            if (新增) {
                // A proposal still standing: when another workstation stored
                // it meanwhile, the next free number of the period is drawn.
                const bool 提議 = !要求.提議號碼.trimmed().isEmpty() &&
                                  h.發票號碼 == 要求.提議號碼.trimmed();
                // Only a proposal left untouched is replaced. If the form proposed AB10000003 and
                // it is now stored, another number is drawn; a number the clerk typed is kept and
                // goes on to the check for use below.
                if (提議 && cn.單值(QStringLiteral("SELECT 1 FROM 發票列印作業 WHERE 發票號碼 = ?"),
                                    {h.發票號碼})
                                .isValid()) {
                    const QString n = 下一發票號碼(cn, h.發票月份.trimmed());
                    if (n.isEmpty()) throw 單據失敗(號碼用完訊息);
                    // Set before the checks and the INSERT, so that header, lines and slip link
                    // all carry the drawn number.
                    h.發票號碼 = n;
                    r.另取號碼 = true;
                }
                // A number stored with blanks around it is the same number.
                代號修剪::檢查未用(cn, QStringLiteral("發票列印作業"), QStringLiteral("發票號碼"),
                                   h.發票號碼);
                確認表頭(cn, h, 要求.明細);
                確認新連結(cn, h, 要求.銷貨影像);
                // A new invoice starts as not printed, whatever the request's header says.
                h.列印 = QStringLiteral("N");
                cn.執行(QStringLiteral("INSERT INTO 發票列印作業 (") + 表頭欄位 +
                            QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                                           "?, ?, ?, ?)"),
                        表頭值(h));
                // The number comes from h, not from the request, because it may have been drawn
                // anew.
                寫入明細(cn, h.發票號碼, 要求.明細);
            } else {
                const QString 原號 = 要求.原號碼.trimmed();
                // An empty original stamp is refused on its own: for a deleted invoice 戳記 also
                // gives "", and the two would compare equal.
                if (戳記(cn, 原號) != 要求.原戳記 || 要求.原戳記.isEmpty())
                    throw 單據失敗(已被異動訊息);
                if (h.發票號碼 != 原號)
                    代號修剪::檢查未用(cn, QStringLiteral("發票列印作業"),
                                       QStringLiteral("發票號碼"), h.發票號碼, 原號);
                auto 舊 = cn.查詢(QStringLiteral("SELECT 列印, 銷貨單號, 作廢 FROM 發票列印作業 "
                                                 "WHERE 發票號碼 = ?"),
                                  {原號});
                // The old link is taken from the stored row before the UPDATE overwrites it; it is
                // needed to relink the slip the invoice leaves.
                原銷貨單號 = 舊.文字(1).trimmed();
                const bool 原有效 = 有效(舊.文字(2));
                if (舊.文字(0).trimmed() == QStringLiteral("Y")) {
                    // Printed: the paper stands; only the void flag and the
                    // number move. Made valid again, it is one of its
                    // slip's invoices once more: the slip must be there.
                    if (!原有效 && 有效(h.作廢) && !原銷貨單號.isEmpty())
                        確認重新有效(cn, 原銷貨單號, 要求.銷貨影像);
                    else if (原有效 && !原銷貨單號.isEmpty())
                        確認連結未變(cn, 原銷貨單號, 要求.銷貨影像);
                    cn.執行(QStringLiteral("UPDATE 發票列印作業 SET 發票號碼 = ?, 作廢 = ? WHERE "
                                           "發票號碼 = ?"),
                            {h.發票號碼, h.作廢.trimmed(), 原號});
                    // The lines are tied to the header by the number alone, so they must follow a
                    // renumbering.
                    cn.執行(QStringLiteral("UPDATE 發票明細 SET 發票號碼 = ? WHERE 發票號碼 = ?"),
                            {h.發票號碼, 原號});
                    // The form's link is not written for a printed invoice, so the relinking below
                    // must work on the slip that is stored.
                    h.銷貨單號 = 原銷貨單號;
                } else {
                    // A link to another slip is a new invoice of that slip;
                    // a void invoice made valid is one of its own slip's
                    // again (a split's set), the slip still there.
                    確認表頭(cn, h, 要求.明細, 原號);
                    // The cases exclude one another: a changed link, a void invoice made valid,
                    // and an invoice that was valid and keeps its link, even if it is being voided
                    // now. A void invoice that stays void on the same slip needs no check of the
                    // slip.
                    if (h.銷貨單號.trimmed() != 原銷貨單號)
                        確認新連結(cn, h, 要求.銷貨影像, 原號);
                    else if (!h.銷貨單號.trimmed().isEmpty() && 有效(h.作廢) && !原有效)
                        確認重新有效(cn, h.銷貨單號, 要求.銷貨影像);
                    else if (!h.銷貨單號.trimmed().isEmpty() && 原有效)
                        確認連結未變(cn, h.銷貨單號, 要求.銷貨影像);
                    // The print flag is carried over from the stored row, not from the form; a
                    // blank one becomes "N".
                    h.列印 = 舊.文字(0).trimmed().isEmpty() ? QStringLiteral("N")
                                                            : 舊.文字(0).trimmed();
                    // The lines are removed under the old number and written again under h.發票號碼
                    // after the header, which covers a renumbering as well.
                    cn.執行(QStringLiteral("DELETE FROM 發票明細 WHERE 發票號碼 = ?"), {原號});
                    // The 19 header values fill the SET list built from 表頭欄位 ("發票號碼 = ?, 建檔日期 = ?,
                    // ..."); 原號 is appended as the 20th, for the WHERE. The old number is needed
                    // there because SET may change 發票號碼 itself.
                    QVariantList v = 表頭值(h);
                    v << 原號;
                    QStringList 設定;
                    for (const QString& f : 表頭欄位.split(QStringLiteral(", ")))
                        設定 << f + QStringLiteral(" = ?");
                    cn.執行(QStringLiteral("UPDATE 發票列印作業 SET ") + 設定.join(QStringLiteral(", ")) +
                                QStringLiteral(" WHERE 發票號碼 = ?"),
                            v);
                    寫入明細(cn, h.發票號碼, 要求.明細);
                }
            }
            // Moving an invoice from one slip to another changes both: the new slip gets its
            // highest valid number, the old one falls back to its next valid invoice or to "".
            更新銷貨發票號碼(cn, h.銷貨單號);
            if (原銷貨單號 != h.銷貨單號.trimmed()) 更新銷貨發票號碼(cn, 原銷貨單號);
        });
    r.成功 = t.成功;
    r.訊息 = t.訊息;
    r.標題 = t.標題;
    // After a failure the form gets back the number it sent, since one drawn inside the
    // transaction was not stored. 另取號碼 may already have been set by then and is taken back for the
    // same reason.
    r.發票號碼 = t.成功 ? h.發票號碼 : 要求.表頭.發票號碼.trimmed();
    if (!t.成功) r.另取號碼 = false;
    return r;
}

// The stamp is compared inside the transaction that deletes, so no other save can come between the
// check and the deletion.
刪除結果 刪除(const 發票環境& 環境, const QString& 號碼, const QString& 原戳記) {
    const QString n = 號碼.trimmed();
    const auto t = 單據交易::執行(環境.連線字串, {QString(), QStringLiteral("刪除錯誤")},
                                  [&](資料庫連線& cn) {
                                      if (戳記(cn, n) != 原戳記) throw 單據失敗(已被異動訊息);
                                      auto rs = cn.查詢(QStringLiteral("SELECT 列印, 銷貨單號 FROM "
                                                                       "發票列印作業 WHERE 發票號碼 = ?"),
                                                        {n});
                                      // Reached when the invoice is gone and the given stamp is
                                      // empty too: both stamps are then "" and the comparison
                                      // above lets it pass.
                                      if (rs.空的()) throw 單據失敗(已被異動訊息);
                                      if (rs.文字(0).trimmed() == QStringLiteral("Y"))
                                          throw 單據失敗(已列印不可刪除訊息);
                                      cn.執行(QStringLiteral("DELETE FROM 發票列印作業 WHERE 發票號碼 = ?"),
                                              {n});
                                      cn.執行(QStringLiteral("DELETE FROM 發票明細 WHERE 發票號碼 = ?"),
                                              {n});
                                      // The slip number was read before the deletion, but the link
                                      // is worked out after it, so that the deleted invoice no
                                      // longer counts as the highest.
                                      更新銷貨發票號碼(cn, rs.文字(1));
                                  });
    return {t.成功, t.訊息, t.標題};
}

// The choice 全部 adds no condition. The void flag must be exactly 'N', the same test 標記已列印 uses
// when it sets the print flag.
QStringList 選取發票(資料庫連線& cn, const 列印選擇& 選擇) {
    QString sql = QStringLiteral("SELECT 發票號碼 FROM 發票列印作業 WHERE 作廢 = 'N'");
    QVariantList p;
    if (選擇.種類 == 列印選擇::單筆) {
        sql += QStringLiteral(" AND 發票號碼 = ?");
        p << 選擇.號碼.trimmed();
    } else if (選擇.種類 == 列印選擇::範圍) {
        sql += QStringLiteral(" AND 發票號碼 >= ? AND 發票號碼 <= ?");
        p << 選擇.起.trimmed() << 選擇.迄.trimmed();
    }
    sql += QStringLiteral(" ORDER BY 發票號碼");
    QStringList r;
    for (auto rs = cn.查詢(sql, p); !rs.eof(); rs.MoveNext()) r << rs.文字(0);
    return r;
}

// Clears the session's work rows, fills them invoice by invoice, then reads them back through the
// query 發票列印作業查詢, all in one transaction.
QVector<QVector<QVariant>> 準備列印(const 發票環境& 環境, const QStringList& 號碼,
                                   QStringList* 戳記們) {
    資料庫連線 cn(環境.連線字串);
    交易 t(cn);
    // The final SELECT filters by session alone, so rows left from an earlier print run would come
    // out on this paper.
    cn.執行(QStringLiteral("DELETE FROM 發票明細報表 WHERE 工作階段 = ?"), {環境.工作階段});
    if (戳記們) 戳記們->clear();
    // 序 is counted afresh as the number of lines up to this one: stored 1, 3, 4 become 1, 2, 3.
    // The blank rows that start at 行數 + 1 therefore follow on without a gap.
    for (const QString& n : 號碼) {
        // The invoice's lines, then blank rows up to the next whole form.
        cn.執行(QStringLiteral("INSERT INTO 發票明細報表 (工作階段, 發票號碼, 序, 品名代號, "
                               "發票品名, 數量, 單價, 金額) SELECT ?, 發票號碼, (SELECT count(*) "
                               "FROM 發票明細 e WHERE e.發票號碼 = d.發票號碼 AND e.序 <= d.序), "
                               "coalesce(品名代號, ''), coalesce(發票品名, ''), "
                               "coalesce(cstr(數量), ''), coalesce(cstr(單價), ''), "
                               "coalesce(cstr(金額), '') FROM 發票明細 d WHERE 發票號碼 = ?"),
                {環境.工作階段, n});
        const int 行數 = cn.單值(QStringLiteral("SELECT count(*) FROM 發票明細 WHERE 發票號碼 = ?"),
                                 {n})
                             .toInt();
        // Rounds up to a multiple of 每張明細: 5 lines give (5 + 3) / 4 * 4 = 8, so rows 6 to 8 are
        // blank; 4 lines stay 4. An invoice without lines still gets one form of 4 blank rows.
        const int 到 = 行數 == 0 ? 每張明細 : (行數 + 每張明細 - 1) / 每張明細 * 每張明細;
        for (int k = 行數 + 1; k <= 到; ++k)
            cn.執行(QStringLiteral("INSERT INTO 發票明細報表 (工作階段, 發票號碼, 序) VALUES "
                                   "(?, ?, ?)"),
                    {環境.工作階段, n, k});
        // Appended in the order of 號碼, since 標記已列印 pairs stamps and numbers by index.
        if (戳記們) 戳記們->append(戳記(cn, n));
    }
    // Read under the same lock: the paper and the stamps are of one state.
    auto rs = cn.查詢(QStringLiteral("SELECT 發票號碼, 建檔日期, 建檔時間, 客戶代號, 客戶全銜, "
                                     "統一編號, 課稅別, 發票品名, 數量, 單價, 金額, 備註1, 備註2, "
                                     "備註3, 合計, 稅額, 總計 FROM 發票列印作業查詢 WHERE 工作階段 "
                                     "= ? ORDER BY 發票號碼, 序"),
                      {環境.工作階段});
    auto 列 = rs.全部列();
    t.認可();
    return 列;
}

單據交易::結果 標記已列印(const 發票環境& 環境, const QStringList& 號碼, const QStringList& 戳記們) {
    return 單據交易::執行(環境.連線字串, {QString(), QStringLiteral("印表錯誤")}, [&](資料庫連線& cn) {
        // The invoices printed are the ones read for the paper: a number
        // freed and retaken, or an invoice changed since, is not what the
        // paper shows and must not be locked as printed.
        if (戳記們.size() != 號碼.size()) throw 單據失敗(已被異動訊息);
        // Every stamp is checked before the first row is marked. 列印 is part of the stamp, so
        // marking within this loop would make a number listed twice fail at its second turn.
        for (int i = 0; i < 號碼.size(); ++i)
            if (戳記們[i].isEmpty() || 戳記(cn, 號碼[i]) != 戳記們[i]) throw 單據失敗(已被異動訊息);
        for (const QString& n : 號碼)
            cn.執行(QStringLiteral("UPDATE 發票列印作業 SET 列印 = 'Y' WHERE 發票號碼 = ? AND 作廢 = 'N'"),
                    {n});
    });
}

// r starts with the defaults of 發票設定值, and only values that are not blank replace them; an empty
// table returns the defaults whole.
發票設定值 讀取設定(資料庫連線& cn) {
    發票設定值 r;
    auto rs = cn.查詢(QStringLiteral("SELECT 上邊界, 左邊界, 作業系統 FROM 發票設定 LIMIT 1"));
    if (rs.空的()) return r;
    if (const QString v = rs.文字(0).trimmed(); !v.isEmpty()) r.上邊界 = v;
    if (const QString v = rs.文字(1).trimmed(); !v.isEmpty()) r.左邊界 = v;
    if (const QString v = rs.文字(2).trimmed(); !v.isEmpty()) r.作業系統 = v;
    return r;
}

// Deleting and inserting in one transaction keeps the table at a single row, which 讀取設定 relies on
// when it takes the first it finds.
void 儲存設定(const 發票環境& 環境, const 發票設定值& 設定) {
    資料庫連線 cn(環境.連線字串);
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM 發票設定"));
    cn.執行(QStringLiteral("INSERT INTO 發票設定 (上邊界, 左邊界, 作業系統) VALUES (?, ?, ?)"),
            {設定.上邊界.trimmed(), 設定.左邊界.trimmed(), 設定.作業系統.trimmed()});
    t.認可();
}

QString 兩行公司名稱(const QString& 名稱) {
    const QString n = 名稱.trimmed();
    // A name of 25 characters becomes 19, a blank and the other 6; one of 19 is returned as it is.
    return n.size() >= 20 ? n.left(19) + QLatin1Char(' ') + n.mid(19) : n;
}

QString 版面名稱(const QString& 作業系統, const QString& 公司名稱) {
    // The limit of 20 is the one in 兩行公司名稱: the layouts ending in 1 go with the names split there,
    // so both must change together.
    const bool 長 = 公司名稱.trimmed().size() >= 20;
    if (作業系統.trimmed() == QStringLiteral("2"))
        return 長 ? QStringLiteral("rpt發票列印作業1_xp") : QStringLiteral("rpt發票列印作業_xp");
    return 長 ? QStringLiteral("rpt發票列印作業1") : QStringLiteral("rpt發票列印作業");
}

// The customer's slips of the one month through the customer's month index
// (銷貨資料_客戶請款年月), summed as the grouped view 每月請款 sums them
// (which would sum every month first).
查詢語法 每月請款語法(const QString& 請款年月, const QString& 客戶代號) {
    // The names 合計 and 總計 and the first place of 稅率別 are what 讀取請款 reads from either of its two
    // queries; they must stay the same in both.
    return {QStringLiteral("SELECT 稅率別, round(sum(合計), 4) AS 合計, round(sum(合計) + sum(稅額), 4) AS 總計 "
                           "FROM 每月請款列 WHERE 請款年月 = ? AND 客戶代號 = ? "
                           "GROUP BY 請款年月, 客戶代號, 客戶簡稱, 電話1, 聯絡人, 稅率別"),
            {請款年月.trimmed(), 客戶代號.trimmed()}};
}

// A slip number takes precedence: month and customer are then ignored. A slip without lines counts
// as not found, and 找到 stays false with the totals at 0.
請款帶入 讀取請款(資料庫連線& cn, const QString& 銷貨單號, const QString& 請款年月,
                  const QString& 客戶代號) {
    請款帶入 r;
    資料集 rs;
    if (!銷貨單號.trimmed().isEmpty())
        rs = cn.查詢(QStringLiteral("SELECT 稅率別, 合計, 總計 FROM 銷貨資料 WHERE 銷貨單號 = ? AND "
                                    "EXISTS (SELECT 1 FROM 銷貨明細表 m WHERE m.銷貨單號 = "
                                    "銷貨資料.銷貨單號)"),
                     {銷貨單號.trimmed()});
    else {
        const 查詢語法 q = 每月請款語法(請款年月, 客戶代號);
        rs = cn.查詢(q.sql, q.參數);
    }
    if (rs.空的()) return r;
    r.找到 = true;
    r.稅率別 = rs.文字(0).trimmed();
    r.合計 = rs.數值(QStringLiteral("合計"));
    r.總計 = rs.數值(QStringLiteral("總計"));
    return r;
}

銷貨帶入 讀取銷貨(資料庫連線& cn, const QString& 銷貨單號) {
    銷貨帶入 r;
    const QString s = 銷貨單號.trimmed();
    // Looked up before the slip is read, so it is filled in even when no slip is found.
    r.有效發票 = 銷貨有效發票(cn, s);
    // Lines, totals and the image from one read of the slip, so that what
    // the form fills is what the save compares.
    銷貨單 單;
    if (!銷貨資料::讀取(cn, s, &單)) return r;
    for (const 銷貨明細列& l : 單.明細) {
        // The form holds 每張明細 lines: of a slip with six, the first four are taken.
        if (r.明細.size() == 每張明細) break;
        r.明細.push_back({l.產品代號.trimmed(), l.產品名稱.trimmed(), 資料庫::val(l.數量),
                          資料庫::val(l.單價), 資料庫::val(l.小計)});
    }
    r.影像 = 影像之(單);
    auto h = cn.查詢(QStringLiteral("SELECT 客戶代號, 客戶簡稱, 統一編號, 發票稅率 FROM 客戶資料 "
                                    "WHERE 客戶代號 = ?"),
                     {單.表頭.客戶代號});
    // 有銷貨 is set only when the slip's customer is on record. Without one, the lines and the image
    // are still returned, but buyer and totals stay empty.
    if (!h.空的()) {
        r.有銷貨 = true;
        r.客戶代號 = h.文字(0).trimmed();
        r.客戶簡稱 = h.文字(1).trimmed();
        r.統一編號 = h.文字(2).trimmed();
        r.發票稅率 = 資料庫::val(h.文字(3));
        r.合計 = 單.表頭.合計;
        r.稅額 = 單.表頭.稅額;
        r.總計 = 單.表頭.總計;
    }
    return r;
}

// A blank text finds nobody and runs no query. A customer counts as active when 停用日期 is null or
// blank.
std::optional<客戶查找> 查客戶(資料庫連線& cn, const QString& 文字值) {
    const QString t = 文字值.trimmed();
    if (t.isEmpty()) return std::nullopt;
    auto rs = 代號名稱查找{QStringLiteral("客戶代號"), QStringLiteral("客戶簡稱")}.查一筆(
        cn, QStringLiteral("SELECT 客戶代號, 客戶簡稱, 統一編號, 發票稅率 FROM 客戶資料"), t,
        QStringLiteral(" AND coalesce(trim(停用日期), '') = ''"));
    if (rs.空的()) return std::nullopt;
    return 客戶查找{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed(),
                    資料庫::val(rs.文字(3))};
}

std::optional<產品查找> 查產品(資料庫連線& cn, const QString& 文字值) {
    const QString t = 文字值.trimmed();
    if (t.isEmpty()) return std::nullopt;
    auto rs = 代號名稱查找{QStringLiteral("產品代號"), QStringLiteral("產品名稱")}.查一筆(
        cn, QStringLiteral("SELECT 產品代號, 產品名稱, 建議售價 FROM 產品資料"), t);
    if (rs.空的()) return std::nullopt;
    return 產品查找{rs.文字(0).trimmed(), rs.文字(1).trimmed(), 資料庫::val(rs.文字(2))};
}

QString 相鄰發票(資料庫連線& cn, const QString& 號碼, int 方向) {
    // 方向: 0 first, 1 previous, 2 next, 3 last, in the order of creation:
    // 建檔日期, 建檔時間, 發票月份, 發票號碼 (a missing value first).
    const QString 鍵 = QStringLiteral("coalesce(建檔日期, ''), coalesce(建檔時間, ''), "
                                     "coalesce(發票月份, ''), 發票號碼");
    const QString 升 = QStringLiteral(" ORDER BY coalesce(建檔日期, ''), coalesce(建檔時間, ''), "
                                     "coalesce(發票月份, ''), 發票號碼 LIMIT 1");
    // Every key is reversed, not just the first, so that this is the exact opposite of 升 and LIMIT
    // 1 gives the true neighbour among equal dates and times.
    const QString 降 = QStringLiteral(" ORDER BY coalesce(建檔日期, '') DESC, coalesce(建檔時間, '') "
                                     "DESC, coalesce(發票月份, '') DESC, 發票號碼 DESC LIMIT 1");
    const QString 全部 = QStringLiteral("SELECT 發票號碼 FROM 發票列印作業");
    // A direction below 0 acts as first, one above 3 as last.
    const int d = std::clamp(方向, 0, 3);
    if (d == 0) return 文字(cn.單值(全部 + 升));
    if (d == 3) return 文字(cn.單值(全部 + 降));
    auto rs = cn.查詢(QStringLiteral("SELECT ") + 鍵 +
                          QStringLiteral(" FROM 發票列印作業 WHERE 發票號碼 = ?"),
                      {號碼.trimmed()});
    if (rs.空的()) {
        // Removed at another station: searched past the last row, previous
        // reaches the last invoice and next has none to go from.
        if (d == 1) return 文字(cn.單值(全部 + 降));
        throw 資料庫錯誤(錯誤種類::其他, 0,
                         QStringLiteral("發票「%1」已被其他使用者刪除!").arg(號碼.trimmed()));
    }
    // The keys were read through the same coalesce as in the condition, so a missing date or time
    // is compared as "" and not as null, which would match no row.
    const QVariantList k{rs.文字(0), rs.文字(1), rs.文字(2), rs.文字(3)};
    // The rows before (or after) the current one in that order.
    const QString 比 = d == 1 ? QStringLiteral("<") : QStringLiteral(">");
    // Compares four keys in turn: a later one counts only when all before it are equal. For an
    // invoice of 113-05-02 09:30, the next is one of a later date, or of that date and a later
    // time, then by period and number. The sign replaces every %1; the first three keys are bound
    // twice each, the last once.
    const QString 條件 =
        QStringLiteral(" WHERE coalesce(建檔日期, '') %1 ? OR (coalesce(建檔日期, '') = ? AND "
                       "(coalesce(建檔時間, '') %1 ? OR (coalesce(建檔時間, '') = ? AND "
                       "(coalesce(發票月份, '') %1 ? OR (coalesce(發票月份, '') = ? AND 發票號碼 %1 "
                       "?)))))")
            .arg(比);
    // The previous invoice is the greatest of those before, hence the descending order; the next
    // is the smallest of those after. Past either end the result is "".
    return 文字(cn.單值(全部 + 條件 + (d == 1 ? 降 : 升),
                         {k[0], k[0], k[1], k[1], k[2], k[2], k[3]}));
}

// Parameters are appended in the order their placeholders enter the text. For 條件 1 with "A01" they
// are "A01%", "%A01%", then 起 and 迄. An invoice whose customer is missing is not listed, because
// of the join.
查詢語法 清單語法(int 條件, const QString& 內容, const QString& 起, const QString& 迄,
                  bool 只作廢) {
    查詢語法 q;
    q.sql = QStringLiteral(
        "SELECT h.發票號碼 AS 發票號碼, h.建檔日期 AS 建檔日期, c.客戶簡稱 AS 客戶, h.課稅別 AS "
        "課稅別, CASE WHEN h.作廢 = 'Y' THEN 'Y' ELSE '' END AS 作廢, h.合計 AS 合計, h.稅額 AS "
        "稅額, h.總計 AS 總計, h.發票月份 AS 發票月份, h.發票號碼 AS H發票號碼 FROM 發票列印作業 h "
        "JOIN 客戶資料 c ON c.客戶代號 = h.客戶代號 WHERE ");
    const QString t = 內容.trimmed();
    switch (條件) {
        case 1:
            q.sql += QStringLiteral("(h.客戶代號 LIKE ? OR c.客戶簡稱 LIKE ?)");
            q.參數 << t + QLatin1Char('%') << QLatin1Char('%') + t + QLatin1Char('%');
            break;
        case 2:
            q.sql += QStringLiteral("h.發票月份 LIKE ?");
            q.參數 << QLatin1Char('%') + t + QLatin1Char('%');
            break;
        case 3:
            q.sql += QStringLiteral("h.課稅別 LIKE ?");
            q.參數 << QLatin1Char('%') + t + QLatin1Char('%');
            break;
        // Any other value searches by number too. A blank 內容 gives the pattern "%%", which matches
        // every number.
        default:
            q.sql += QStringLiteral("h.發票號碼 LIKE ?");
            q.參數 << QLatin1Char('%') + t + QLatin1Char('%');
    }
    if (條件 != 2) {
        // Both ends are included. Comparing as text gives date order as long as the dates have the
        // fixed width of yyy-MM-dd.
        q.sql += QStringLiteral(" AND h.建檔日期 BETWEEN ? AND ?");
        q.參數 << 起.trimmed() << 迄.trimmed();
    }
    if (只作廢) q.sql += QStringLiteral(" AND h.作廢 = 'Y'");
    q.sql += QStringLiteral(" ORDER BY h.建檔日期 DESC, h.建檔時間 DESC, h.發票月份 DESC, h.發票號碼 DESC");
    return q;
}

// "1130502" becomes "113-05-02"; a text that is not 7 characters long, such as one already with
// dashes, is returned unchanged.
QString 建檔日期文字(const QString& d) {
    return d.size() == 7 ? d.left(3) + QLatin1Char('-') + d.mid(3, 2) + QLatin1Char('-') + d.right(2) : d;
}
}  // namespace 發票資料
