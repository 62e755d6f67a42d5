/*
 * Stores, checks, finds and prints cash vouchers of both kinds with one set of functions; the kind
 * only selects the table names and captions through 現金傳票規則of. A screen is filled by 讀取, and 影像 of
 * what was read goes back with a change or delete, where 核對 compares it with a fresh read inside
 * the transaction. 儲存 repeats the form's checks there, then writes header and lines together. The
 * cash side of a voucher is not stored as a line: it is the total, and 寫入列印列 adds it when vouchers
 * are printed.
 */
#include "accounting/cash/現金傳票.h"

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/明細科目替代.h"
#include "platform/records/查詢條件.h"
#include "slips/傳票過帳.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"

// The rules are static, so the returned reference stays valid for the whole run. The last value,
// 收入, decides on which side the printed amounts stand.
const 現金傳票規則& 現金傳票規則of(現金傳票種類 種類) {
    static const 現金傳票規則 支出{QStringLiteral("現金支出資料"), QStringLiteral("現金支出明細"),
                                   QStringLiteral("frm現金支出傳票"), QStringLiteral("現金支出傳票"),
                                   QStringLiteral("現支傳票"), QStringLiteral("傳票查詢"),
                                   QStringLiteral("現金支出表"), QStringLiteral("現金支出明細表"), false};
    static const 現金傳票規則 收入{QStringLiteral("現金收入資料"), QStringLiteral("現金收入明細"),
                                   QStringLiteral("frm現金收入傳票"), QStringLiteral("現金收入傳票"),
                                   QStringLiteral("現收傳票"), QStringLiteral("傳票查詢_收入"),
                                   QStringLiteral("現金收入表"), QStringLiteral("現金收入明細表"), true};
    return 種類 == 現金傳票種類::收入 ? 收入 : 支出;
}

namespace 現金傳票 {

namespace {

// Shared by the insert and the select: 寫明細 binds its values and 讀取 picks its columns 0 to 5 by
// this order, so a change here must be made in both.
const QString 明細欄 = QStringLiteral("會計科目, 科目名稱, 金額, 分類代號, 科目分類, 說明");

// An amount as stored (rounded once to the places the books keep), in
// ten-thousandths, so sums compare exactly (0.1 + 0.2 is 0.3).
qint64 萬分(const QString& 金額) { return 傳票過帳::萬分(金額); }

// A line as it is stored: cells trimmed, the amount the plain text of its
// value rounded to the places the books keep.
現金傳票明細 正規(const 現金傳票明細& e) {
    return {e.會計科目.trimmed(), e.科目名稱.trimmed(), 傳票過帳::入帳文字(e.金額),
            e.分類代號.trimmed(), e.科目分類.trimmed(), e.說明.trimmed()};
}

QString 序訊息(int 序, const QString& 尾) { return QStringLiteral("序「%1」").arg(序) + 尾; }

bool 存在(資料庫連線& cn, const 現金傳票規則& 規則, const QString& 單號) {
    return cn.單值(QStringLiteral("SELECT count(*) FROM ") + 規則.表頭表 +
                       QStringLiteral(" WHERE 傳票單號 = ?"),
                   {單號})
               .toInt() > 0;
}

void 寫明細(資料庫連線& cn, const 現金傳票規則& 規則, const QString& 單號,
            const QVector<現金傳票明細>& 明細) {
    const QString sql = QStringLiteral("INSERT INTO ") + 規則.明細表 + QStringLiteral(" (") + 明細欄 +
                        QStringLiteral(", 傳票單號, 序) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    int 序 = 0;
    for (const auto& e : 明細)
        cn.執行(sql, {e.會計科目, e.科目名稱, e.金額, e.分類代號, e.科目分類, e.說明, 單號, ++序});
}

void 刪明細(資料庫連線& cn, const 現金傳票規則& 規則, const QString& 單號) {
    cn.執行(QStringLiteral("DELETE FROM ") + 規則.明細表 + QStringLiteral(" WHERE 傳票單號 = ?"), {單號});
}

// The stored voucher still as the screen was shown from it (no image is no
// screen: refused), and not locked by its audit mark: stored audited while
// the screen's box (勾審單) is still ticked.
void 核對(資料庫連線& cn, 現金傳票種類 種類, const QString& 單號, const QString& 顯示影像,
          bool 勾審單) {
    // Reads again within the caller's transaction, so the comparison is with what is stored now.
    // An empty image cannot match, since the image of a stored voucher has at least its
    // separators.
    const auto 現存 = 讀取(cn, 種類, 單號);
    if (!現存 || 影像(*現存) != 顯示影像) throw 單據失敗(異動訊息);
    if (審單鎖定(勾審單, 現存->表頭.審單 ? QStringLiteral("1") : QStringLiteral("0")))
        throw 單據失敗(已審單訊息, QStringLiteral("錯誤"));
}

}  // namespace

// Only ticked now and stored audited locks. Clearing the tick on the screen therefore opens the
// voucher for change or deletion, and a newly ticked one can still be saved.
bool 審單鎖定(bool 勾審單, const QString& 原審單值) {
    return 勾審單 && 原審單值 == QStringLiteral("1");
}

// Returns the first failure found, or an empty result when all pass. 焦點 is the object name of the
// box to focus, which the form looks up among its children. 儲存 passes an empty 原審單值, so the lock
// is not tested here in that call but by 核對.
檢查結果 檢查(const 現金傳票儲存要求& q, const QString& 原審單值) {
    const bool 複製 = q.種類 == 單據儲存種類::複製;
    // A copy leaves its source untouched, so an audited voucher may be copied.
    if (!複製 && 審單鎖定(q.表頭.審單, 原審單值))
        return {已審單訊息, QStringLiteral("錯誤"), false, {}};
    // Only a change needs the number here; a new voucher or a copy without one gets it drawn in
    // 儲存.
    if (q.種類 == 單據儲存種類::修改 && q.表頭.傳票單號.trimmed().isEmpty())
        return {QStringLiteral("「傳票單號」欄位不可為空白!"), QStringLiteral("錯誤"), false,
                QStringLiteral("txt傳票單號")};
    // A voucher without a date would stay out of every statement month.
    if (q.表頭.異動日期.trimmed().isEmpty())
        return {QStringLiteral("「日期」欄位不可為空白!"), QStringLiteral("錯誤"), true,
                QStringLiteral("txt日期")};
    if (存入日期(q.表頭.異動日期).isEmpty())
        return {QStringLiteral("「日期」輸入錯誤!"), QStringLiteral("錯誤"), true, QStringLiteral("txt日期")};
    bool 有明細 = false;
    for (int i = 0; i < q.明細.size(); ++i) {
        const auto& e = q.明細[i];
        // Blank rows are passed over but still counted: with row 2 blank, a fault in row 3 is
        // reported as 序「3」, the row the user sees.
        if (空白列(e)) continue;
        有明細 = true;
        QString 尾;
        // The amount is tested as it would be stored, so one that rounds away to nothing is
        // refused as zero. A negative amount passes.
        if (萬分(e.金額) == 0)
            尾 = QStringLiteral("金額不可為零!");
        else if (e.會計科目.trimmed().isEmpty())
            尾 = 科目空白訊息;
        else if (e.會計科目.trimmed() == 現金科目)
            尾 = 現金科目訊息;
        else if (傳票過帳::是本期損益(e.會計科目))
            尾 = 本期損益訊息;
        if (!尾.isEmpty()) return {序訊息(i + 1, 尾), QStringLiteral("警告"), true, {}};
    }
    if (!有明細) return {QStringLiteral("傳票明細不可為空白!"), QStringLiteral("警告"), true, {}};
    return {};
}

// Blank means that all six cells are empty after trimming. An amount of "0" alone makes the row
// count as filled, so 檢查 reports it instead of dropping it.
bool 空白列(const 現金傳票明細& e) {
    for (const QString* f : {&e.會計科目, &e.科目名稱, &e.金額, &e.分類代號, &e.科目分類, &e.說明})
        if (!f->trimmed().isEmpty()) return false;
    return true;
}

QString 合計(const QVector<現金傳票明細>& 明細) {
    // Adds whole ten-thousandths and divides once at the end: 0.1 and 0.2 become 1000 + 2000 =
    // 3000, shown as 0.3. No lines give a sum of zero.
    qint64 s = 0;
    for (const auto& e : 明細) s += 萬分(e.金額);
    return 傳票過帳::金額文字(static_cast<double>(s) / 10000.0);
}

QString 顯示合計(const 現金傳票資料& v) { return 傳票過帳::金額文字(資料庫::val(v.合計)); }

// Gives nothing when the header is not there; a header without lines is still a voucher, with an
// empty line list.
std::optional<現金傳票資料> 讀取(資料庫連線& cn, 現金傳票種類 種類, const QString& 單號) {
    const auto& 規則 = 現金傳票規則of(種類);
    const 資料集 h = cn.查詢(QStringLiteral("SELECT 傳票單號, 異動日期, 審單, 合計 FROM ") + 規則.表頭表 +
                                 QStringLiteral(" WHERE 傳票單號 = ?"),
                             {單號.trimmed()});
    if (h.空的()) return std::nullopt;
    現金傳票資料 v;
    v.表頭 = {h.文字(QStringLiteral("傳票單號")).trimmed(), h.文字(QStringLiteral("異動日期")).trimmed(),
              h.文字(QStringLiteral("審單")).trimmed() == QStringLiteral("V"), {}};
    v.合計 = h.文字(QStringLiteral("合計")).trimmed();
    v.表頭.合計 = v.合計;
    資料集 d = cn.查詢(QStringLiteral("SELECT ") + 明細欄 + QStringLiteral(" FROM ") + 規則.明細表 +
                           QStringLiteral(" WHERE 傳票單號 = ? ORDER BY 序"),
                       {單號.trimmed()});
    for (d.MoveFirst(); !d.eof(); d.MoveNext())
        v.明細.append({d.文字(0).trimmed(), d.文字(1).trimmed(), d.文字(2).trimmed(), d.文字(3).trimmed(),
                       d.文字(4).trimmed(), d.文字(5).trimmed()});
    return v;
}

// Joins every stored value into one text for 核對 to compare. The control characters keep the cells
// apart, so "1" beside "23" differs from "12" beside "3", and a changed line order shows as well.
QString 影像(const 現金傳票資料& v) {
    QStringList s{v.表頭.傳票單號, v.表頭.異動日期, v.表頭.審單 ? QStringLiteral("V") : QString(), v.合計};
    for (const auto& e : v.明細)
        s << QStringList{e.會計科目, e.科目名稱, e.金額, e.分類代號, e.科目分類, e.說明}.join(QChar(0x1f));
    return s.join(QChar(0x1e));
}

// The highest number in text order, which need not be the voucher entered last.
QString 最新單號(資料庫連線& cn, 現金傳票種類 種類) {
    return cn.單值(QStringLiteral("SELECT 傳票單號 FROM ") + 現金傳票規則of(種類).表頭表 +
                   QStringLiteral(" ORDER BY 傳票單號 DESC LIMIT 1"))
        .toString()
        .trimmed();
}

QString 最小單號(資料庫連線& cn, 現金傳票種類 種類) {
    return cn.單值(QStringLiteral("SELECT 傳票單號 FROM ") + 現金傳票規則of(種類).表頭表 +
                   QStringLiteral(" ORDER BY 傳票單號 LIMIT 1"))
        .toString()
        .trimmed();
}

QString 鄰近單號(資料庫連線& cn, 現金傳票種類 種類, const QString& 方向, const QString& 自) {
    if (方向 == QStringLiteral("第一筆")) return 最小單號(cn, 種類);
    if (方向 == QStringLiteral("最末筆")) return 最新單號(cn, 種類);
    const QString 表 = 現金傳票規則of(種類).表頭表;
    // Any direction other than the first, the last and "上一筆" means the next. The comparisons are
    // strict, so the starting number is never returned, and it need not exist any more.
    const bool 上 = 方向 == QStringLiteral("上一筆");
    return cn.單值(上 ? QStringLiteral("SELECT 傳票單號 FROM ") + 表 +
                            QStringLiteral(" WHERE 傳票單號 < ? ORDER BY 傳票單號 DESC LIMIT 1")
                      : QStringLiteral("SELECT 傳票單號 FROM ") + 表 +
                            QStringLiteral(" WHERE 傳票單號 > ? ORDER BY 傳票單號 LIMIT 1"),
                   {自.trimmed()})
        .toString()
        .trimmed();
}

QString 下一單號(資料庫連線& cn, 現金傳票種類 種類, const QString& 日期) {
    // Numbers are looked up in the header table of the kind, so payments and receipts are numbered
    // independently.
    單號規則 規則{現金傳票規則of(種類).表頭表, QStringLiteral("傳票單號"), QStringLiteral("傳票單號已用完!"), 4};
    return 單據編號::下一單號(cn, 規則, 日期.trimmed(), false);
}

// Only a proposal: nothing is reserved, so another voucher may take the number before the save.
// That is why 儲存 draws again for a copy that still carries it.
QString 建議單號(const QString& 連線字串, 現金傳票種類 種類, const QString& 今日) {
    資料庫連線 cn(連線字串);
    return 下一單號(cn, 種類, 今日);
}

現金傳票儲存結果 儲存(const 單據作業環境& 環境, 現金傳票種類 種類, 現金傳票儲存要求 q) {
    const auto& 規則 = 現金傳票規則of(種類);
    現金傳票儲存結果 結果;
    const bool 新增 = q.種類 == 單據儲存種類::新增;
    const bool 複製 = q.種類 == 單據儲存種類::複製;
    const QString 日期 = 存入日期(q.表頭.異動日期);
    const QString 今日 = 日期轉民國日期(環境.時刻.date());
    QVector<現金傳票明細> 明細;
    // Blank rows go and the rest take their stored form before the sum is made, so the header
    // total agrees with the lines as written.
    for (const auto& e : q.明細)
        if (!空白列(e)) 明細.append(正規(e));
    const QString 總計 = 合計(明細);
    QString 單號 = q.表頭.傳票單號.trimmed();
    // A copy always starts unaudited; without the mark the column gets null and not an empty text.
    const QVariant 審單 = !複製 && q.表頭.審單 ? QVariant(QStringLiteral("V")) : QVariant();
    // Assigns the outcome to the base part only, which leaves the members the derived result adds
    // alone. A throw inside the function abandons the save with the message given.
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(
        環境.連線字串, {重複訊息, 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤")},
        [&](資料庫連線& cn) {
            if (q.交易前工作) q.交易前工作(cn, q.表頭);
            // The form's checks again, for every caller (the audit lock
            // against the stored voucher, below).
            if (const auto c = 檢查(q, {}); !c.通過()) {
                結果.焦點 = c.焦點;
                throw 單據失敗(c.訊息, c.標題);
            }
            // A caller that sends no total skips this test. Compared as ten-thousandths, "100" and
            // "100.0" agree.
            if (!q.表頭.合計.trimmed().isEmpty() && 萬分(q.表頭.合計) != 萬分(總計))
                throw 單據失敗(合計不符訊息, QStringLiteral("警告"));
            // Every line's account is in the chart now (named by its row,
            // as the checks name theirs).
            for (int i = 0; i < q.明細.size(); ++i) {
                // Runs over the rows as sent, not the cleaned list, so that i + 1 still names the
                // row on the screen.
                const QString 代號 = q.明細[i].會計科目.trimmed();
                if (!空白列(q.明細[i]) && !傳票過帳::科目存在(cn, 代號))
                    throw 單據失敗(
                        序訊息(i + 1, QStringLiteral("會計科目「") + 代號 + 科目不存在訊息),
                        QStringLiteral("警告"));
            }
            // Drawn inside the transaction and from the voucher's own date, so a back-dated
            // voucher is numbered by its date and not by today.
            if (新增 && 單號.isEmpty()) 單號 = 下一單號(cn, 種類, 日期.isEmpty() ? 今日 : 日期);
            // A copy keeps a number the user typed. One still equal to the proposal is drawn
            // afresh for today, and an empty one is drawn from the copy's date.
            if (複製 && !q.建議單號.trimmed().isEmpty() && 單號 == q.建議單號.trimmed())
                單號 = 下一單號(cn, 種類, 今日);
            else if (複製 && 單號.isEmpty())
                單號 = 下一單號(cn, 種類, 日期.isEmpty() ? 今日 : 日期);
            if (新增 || 複製) {
                if (存在(cn, 規則, 單號)) throw 單據失敗(重複訊息);
                cn.執行(QStringLiteral("INSERT INTO ") + 規則.表頭表 +
                            QStringLiteral(" (傳票單號, 異動日期, 審單, 合計) VALUES (?, ?, ?, ?)"),
                        {單號, 日期, 審單, 總計});
            } else {
                const QString 原 = q.目前單號.trimmed();
                // Must come before the delete below, which would alter the very lines being
                // compared.
                核對(cn, 種類, 原, q.顯示影像, q.表頭.審單);
                // Tested only when the number changes; otherwise the voucher would be found as its
                // own duplicate.
                if (單號 != 原 && 存在(cn, 規則, 單號)) throw 單據失敗(重複訊息);
                // The old lines are removed under the old number and all lines written again under
                // the new one, so renumbering leaves none behind.
                刪明細(cn, 規則, 原);
                cn.執行(QStringLiteral("UPDATE ") + 規則.表頭表 +
                            QStringLiteral(" SET 傳票單號 = ?, 異動日期 = ?, 審單 = ?, 合計 = ? WHERE 傳票單號 = ?"),
                        {單號, 日期, 審單, 總計, 原});
            }
            寫明細(cn, 規則, 單號, 明細);
        });
    // Filled in after a failure too, so a caller must look at 成功 before using the number.
    結果.單號 = 單號;
    結果.明細 = 明細;
    return 結果;
}

單據交易::結果 刪除(const 單據作業環境& 環境, 現金傳票種類 種類, const QString& 編號, const QString& 顯示影像,
                    bool 勾審單) {
    const auto& 規則 = 現金傳票規則of(種類);
    const QString 單號 = 編號.trimmed();
    return 單據交易::執行(環境.連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        // The same test as for a change: a voucher altered since it was shown, or locked by its
        // audit mark, is not deleted.
        核對(cn, 種類, 單號, 顯示影像, 勾審單);
        cn.執行(QStringLiteral("DELETE FROM ") + 規則.表頭表 + QStringLiteral(" WHERE 傳票單號 = ?"), {單號});
        刪明細(cn, 規則, 單號);
    });
}

// Builds the list statement for one of four searches: number, account name and text match
// anywhere, while the account code matches from its start. The date range applies to all four.
// Nothing is run here.
查詢語法 查詢(現金傳票種類 種類, int 條件, const QString& 值, const QString& 日起, const QString& 日末) {
    const auto& 規則 = 現金傳票規則of(種類);
    const QString v = 值.trimmed();
    查詢條件 w;
    // The account pairs the text matches, for the replacement (a text
    // matches every pair).
    查詢條件 對;
    // An empty text still asks for a line: a voucher without lines is
    // listed under the number alone.
    switch (條件) {
        case 0:
            w.包含(QStringLiteral("h.傳票單號"), v);
            break;
        case 1:
            w.開頭為(QStringLiteral("d.會計科目"), v);
            if (!v.isEmpty()) 對.開頭為(QStringLiteral("代.代號"), v);
            break;
        case 2:
            w.包含(QStringLiteral("d.科目名稱"), v);
            if (!v.isEmpty()) 對.包含(QStringLiteral("代.科目"), v);
            break;
        case 3:
            w.包含(QStringLiteral("d.說明"), v);
            break;
        default:
            break;
    }
    // Copied before the dates are added, because the second statement words its date test
    // differently. The unary plus keeps the value but makes it an expression, which a query
    // planner does not normally match to a plain index on the date.
    查詢條件 替 = w;
    w.介於(QStringLiteral("h.異動日期"), 日起.trimmed(), 日末.trimmed());
    替.介於(QStringLiteral("+(h.異動日期)"), 日起.trimmed(), 日末.trimmed());
    // The left join keeps vouchers without lines when no line condition applies, and coalesce
    // shows their cells as empty texts. The number comes twice; the last copy has width 0 in 查詢欄寬.
    const QString 選取 = QStringLiteral(
                             "SELECT h.傳票單號 AS 傳票單號, coalesce(h.異動日期, '') AS 日期, "
                             "coalesce(d.會計科目, '') AS 代號, coalesce(d.科目名稱, '') AS 科目, "
                             "coalesce(d.金額, '') AS 金額, coalesce(d.科目分類, '') AS 分類, "
                             "coalesce(d.說明, '') AS 說明, coalesce(h.審單, '') AS 審, "
                             "h.傳票單號 AS H傳票單號 FROM ") +
                         規則.表頭表 + QStringLiteral(" h LEFT JOIN ") + 規則.明細表 +
                         QStringLiteral(" d ON d.傳票單號 = h.傳票單號");
    const QString 排序 = QStringLiteral(" ORDER BY h.異動日期 DESC, h.傳票單號 DESC, d.序");
    語法 r{選取 + w.子句() + 排序, w.參數()};
    // Only a search by code or account name with a text gets here. The result then carries a probe
    // and a second statement beside the first, built from the account pairs matched in 對.
    if (!對.空的()) {
        const auto f = 明細科目篩選({規則.明細表, QStringLiteral("傳票單號"), {QStringLiteral("會計科目")}},
                                    QStringLiteral("h.傳票單號"), 對);
        替.加入(f.條件, f.參數);
        r.替代 = 替代語法{f.探測, f.探測參數, 選取 + 替.子句() + 排序, 替.參數()};
    }
    return r;
}

// One width for each selected column, in the same order; 0 hides the date and the repeated number.
QVector<int> 查詢欄寬() { return {1200, 0, 1000, 3000, 800, 1200, 2400, 300, 0}; }

QPair<QString, QString> 查詢預設日期(const QDate& 今天) {
    // Goes back 60 days and then to the first of that month: on 17 May 2024 this gives 18 March,
    // so the range is 1 March to 31 May.
    const QDate 前 = 今天.addDays(-60);
    const QDate 起(前.year(), 前.month(), 1);
    const QDate 末(今天.year(), 今天.month(), 今天.daysInMonth());
    return {日期轉民國日期(起), 日期轉民國日期(末)};
}

void 寫入列印列(資料庫連線& cn, 現金傳票種類 種類, const QString& 工作階段, const QStringList& 單號, int N) {
    if (N <= 0) N = 8;
    const bool 收入 = 現金傳票規則of(種類).收入;
    // Clears this session's earlier rows first, or vouchers of the last print would come out
    // again.
    cn.執行(QStringLiteral("DELETE FROM 傳票報表 WHERE 工作階段 = ?"), {工作階段});
    const QString 插入 = QStringLiteral(
        "INSERT INTO 傳票報表 (工作階段, 傳票號碼, 序, 會計科目, 科目名稱, 借方金額, 貸方金額, 摘要) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QString& 號 : 單號) {
        const auto v = 讀取(cn, 種類, 號);
        if (!v) continue;
        const QString ID = v->表頭.傳票單號;
        const QString 總 = 傳票過帳::金額文字(資料庫::val(v->合計));
        int i = 0;
        // The cash line balances the others with the total. A receipt of 300 and 200 prints cash
        // 500 as debit first, then the two credits; a payment prints its debits first and cash as
        // credit last.
        auto 現金列 = [&] {
            cn.執行(插入, {工作階段, ID, ++i, 現金科目, 現金名稱, 收入 ? 總 : QVariant(),
                           收入 ? QVariant() : 總, QString()});
        };
        if (收入) 現金列();
        for (const auto& e : v->明細)
            cn.執行(插入, {工作階段, ID, ++i, e.會計科目, e.科目名稱, 收入 ? QVariant() : e.金額,
                           收入 ? QVariant(e.金額) : QVariant(), e.說明});
        if (!收入) 現金列();
        // Fills the last page with empty rows: with N = 8, cash and three lines make 4 rows and
        // get 4 more, 9 rows get 7, and exactly 8 get none.
        const int 補 = i % N == 0 ? 0 : N - i % N;
        for (int k = 0; k < 補; ++k) cn.執行(插入, {工作階段, ID, ++i, {}, {}, {}, {}, {}});
    }
}

單據交易::結果 準備列印(const QString& 連線字串, 現金傳票種類 種類, const QString& 工作階段, int 範圍,
                      const QString& 單筆, const QString& 起, const QString& 末, int N) {
    const QString 表 = 現金傳票規則of(種類).表頭表;
    return 單據交易::執行(連線字串, {{}, QStringLiteral("印表錯誤")}, [&](資料庫連線& cn) {
        const QString 選 = QStringLiteral("SELECT 傳票單號 FROM ") + 表;
        // 0 is the one voucher, 1 all, anything else the range with both ends included. No order
        // is needed here, since 讀取列印列 sorts.
        資料集 r = 範圍 == 0   ? cn.查詢(選 + QStringLiteral(" WHERE 傳票單號 = ?"), {單筆.trimmed()})
                   : 範圍 == 1 ? cn.查詢(選)
                               : cn.查詢(選 + QStringLiteral(" WHERE 傳票單號 BETWEEN ? AND ?"),
                                         {起.trimmed(), 末.trimmed()});
        QStringList 號;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) 號 << r.文字(0);
        寫入列印列(cn, 種類, 工作階段, 號, N);
    });
}

資料集 讀取列印列(資料庫連線& cn, 現金傳票種類 種類, const QString& 工作階段) {
    // Sorting by 序 keeps the cash line and the filling rows where 寫入列印列 put them.
    return cn.查詢(QStringLiteral("SELECT * FROM ") + 現金傳票規則of(種類).列印查詢 +
                       QStringLiteral(" WHERE 工作階段 = ? ORDER BY 傳票單號, 序"),
                   {工作階段});
}

查詢語法 清單(現金傳票種類 種類, const QString& 視窗模式, const QString& 參數1, const QString& 參數2) {
    const bool 依單號 = 視窗模式.trimmed() == QStringLiteral("1");
    const QString 欄 = 依單號 ? QStringLiteral("傳票單號") : QStringLiteral("異動日期");
    查詢條件 w;
    // "-8" takes the single value from 參數2, "-9" adds no condition, and anything else is the lower
    // end of a range.
    if (參數1 == QStringLiteral("-8"))
        w.等於(欄, 參數2.trimmed());
    else if (參數1 != QStringLiteral("-9"))
        w.介於(欄, 參數1.trimmed(), 參數2.trimmed());
    // By date, the number comes second in the order so that a voucher's lines stay together; the
    // report shows number and date only where the number changes.
    return {QStringLiteral("SELECT 傳票單號, 異動日期, 序, 會計科目, 科目名稱, 說明, 金額 FROM ") +
                現金傳票規則of(種類).清單查詢 + w.子句() +
                (依單號 ? QStringLiteral(" ORDER BY 傳票單號, 序") : QStringLiteral(" ORDER BY 異動日期, 傳票單號, 序")),
            w.參數()};
}

}  // namespace 現金傳票
