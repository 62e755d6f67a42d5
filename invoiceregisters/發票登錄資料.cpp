/*
 * Reads, checks, stores, deletes and prints the customers' and vendors' invoice registers, and
 * builds the queries of the related lists. A 登錄定義 supplies table and column names, so one set of
 * functions serves both registers. A shown row goes through 讀取 and 影像, and 儲存 or 刪除 compares that
 * image with the row again before writing. Printing runs from 面板列印條件 through 列印資料 to 列印表列 and 合計.
 * The turnover summary needs 建立營業額 to fill the work table before the query of 營業額語法 runs, both
 * with the same 工作階段.
 */
#include "invoiceregisters/發票登錄資料.h"

#include <QSet>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "platform/records/查詢條件.h"
#include "platform/records/記錄影像.h"
#include "platform/system/系統.h"
#include "reports/common/報表陳述.h"
#include "slips/單據交易.h"
#include "slips/單據日期.h"

namespace 發票登錄 {

namespace {

QString 文字(const QVariant& v) { return v.isNull() ? QString() : v.toString().trimmed(); }

// The separator of a cursor key: below every character a date or number holds.
const QChar 鍵分隔 = QChar(1);

}  // namespace

// These names are pasted into SQL text with arg(), so they must stay fixed identifiers and never
// come from input; values are bound as parameters instead.
const 登錄定義& 客戶登錄() {
    static const 登錄定義 d{QStringLiteral("客戶發票登錄"), QStringLiteral("客戶代號"),
                            QStringLiteral("客戶簡稱"),     QStringLiteral("客戶資料"),
                            true,                          QStringLiteral("客戶名稱"),
                            QStringLiteral("txt客戶代號"),  QStringLiteral("「客戶名稱」輸入錯誤!")};
    return d;
}

const 登錄定義& 廠商登錄() {
    static const 登錄定義 d{QStringLiteral("廠商發票登錄"), QStringLiteral("廠商代號"),
                            QStringLiteral("廠商簡稱"),     QStringLiteral("廠商資料"),
                            false,                         QStringLiteral("廠商名稱"),
                            QStringLiteral("txt廠商代號"),  QStringLiteral("「廠商名稱」輸入錯誤!")};
    return d;
}

// Cuts the input at its first point and adds one back for an allowance, so "AB12345678.5" becomes
// "AB12345678", or "AB12345678." with 折讓. An invoice and its allowance note can thus stand in the
// table under different numbers. An empty number or date returns the result in its initial state,
// without a number.
號碼結果 整理號碼(const QString& 輸入, bool 折讓, const QString& 日期) {
    QString n = 輸入.trimmed();
    const int 點 = n.indexOf(QLatin1Char('.'));
    if (點 >= 0) n = n.left(點);
    號碼結果 r;
    if (n.isEmpty() || 日期.trimmed().isEmpty()) return r;
    // The limit of ten is tested before the point is added, so an allowance number may be stored
    // with eleven characters.
    if (n.size() > 10) {
        r.狀態 = 號碼檢查::過長;
        return r;
    }
    r.狀態 = 號碼檢查::可用;
    r.號碼 = 折讓 ? n + QLatin1Char('.') : n;
    return r;
}

// The rate is a percentage: 5 on 1234 gives 61.7, rounded to 62.
double 稅額(double 稅率, double 金額) { return 四捨五入(稅率 * 金額 / 100.0, 0); }

// Returns the stored row together with the party as it stands in the master table now. The invoice
// keeps its own copy of the short name, so the two may differ after a party is renamed. No row
// gives nullopt.
std::optional<顯示記錄> 讀取(資料庫連線& cn, const 登錄定義& d, const QString& 號碼) {
    auto rs = cn.查詢(QStringLiteral("SELECT 發票號碼, 發票日期, %1, %2, 金額, 發票稅額, 發票總額, "
                                     "說明, 折讓 FROM %3 WHERE 發票號碼 = ?")
                          .arg(d.代號欄, d.簡稱欄, d.資料表),
                      {號碼});
    if (rs.空的()) return std::nullopt;
    顯示記錄 r;
    r.記錄.發票號碼 = rs.文字(0);
    r.記錄.發票日期 = rs.文字(1);
    r.記錄.代號 = rs.文字(2);
    r.記錄.簡稱 = rs.文字(3);
    r.記錄.金額 = rs.數值(QStringLiteral("金額"));
    r.記錄.稅額 = rs.數值(QStringLiteral("發票稅額"));
    r.記錄.總額 = rs.數值(QStringLiteral("發票總額"));
    r.記錄.說明 = rs.文字(7);
    r.記錄.折讓 = rs.文字(8).trimmed() == QStringLiteral("1");
    // 目前對象 stays empty when the invoice has no code or the party no longer exists. The 停用日期 filter
    // of 查對象 is not applied here, so an invoice of a discontinued party still shows it.
    if (!r.記錄.代號.trimmed().isEmpty()) {
        auto o = cn.查詢(QStringLiteral("SELECT %1, %2, 發票稅率 FROM %3 WHERE %1 = ?")
                             .arg(d.代號欄, d.簡稱欄, d.對象表),
                         {r.記錄.代號.trimmed()});
        if (!o.空的())
            r.目前對象 = 對象{o.文字(0).trimmed(), o.文字(1).trimmed(), o.數值(QStringLiteral("發票稅率"))};
    }
    return r;
}

// Fifteen significant digits hide binary residue: 0.1 + 0.2 is written 0.3. The image comparison
// works on these texts, so a change of the format changes every image.
QString 金額文字(double v) { return QString::number(v, 'g', 15); }

記錄 卡片記錄(const 登錄定義& d, const 顯示記錄& r) {
    const 登錄記錄& x = r.記錄;
    記錄 m;
    m.insert(QStringLiteral("發票號碼"), x.發票號碼.trimmed());
    m.insert(QStringLiteral("發票日期"), x.發票日期.trimmed());
    // This key holds the party's present code and is blank when the party is gone; 登錄代號 below
    // always holds the code stored in the invoice.
    m.insert(d.代號欄, r.目前對象 ? r.目前對象->代號 : QString());
    m.insert(QStringLiteral("登錄代號"), x.代號.trimmed());
    m.insert(QStringLiteral("登錄簡稱"), x.簡稱.trimmed());
    m.insert(QStringLiteral("金額"), 金額文字(x.金額));
    m.insert(QStringLiteral("發票稅額"), 金額文字(x.稅額));
    m.insert(QStringLiteral("發票總額"), 金額文字(x.總額));
    m.insert(QStringLiteral("說明"), x.說明.trimmed());
    m.insert(QStringLiteral("折讓"), x.折讓 ? QStringLiteral("1") : QStringLiteral("0"));
    // Without a present party these two keys are absent rather than empty.
    if (r.目前對象) {
        m.insert(QStringLiteral("目前簡稱"), r.目前對象->簡稱);
        m.insert(QStringLiteral("目前稅率"), r.目前對象->稅率);
    }
    return m;
}

// The fields that decide whether a row has changed. 目前簡稱 and 目前稅率 are left out, so editing the
// party does not make an open invoice look altered. A new stored field has to be added here to be
// noticed.
QStringList 影像欄位() {
    return {QStringLiteral("發票號碼"), QStringLiteral("發票日期"), QStringLiteral("登錄代號"),
            QStringLiteral("登錄簡稱"), QStringLiteral("金額"),     QStringLiteral("發票稅額"),
            QStringLiteral("發票總額"), QStringLiteral("說明"),     QStringLiteral("折讓")};
}

// 儲存 and 刪除 expect this text back as 原影像, taken when the row was shown.
QString 影像(const 登錄定義& d, const 顯示記錄& r) { return 記錄影像(卡片記錄(d, r), 影像欄位()); }

// Accepts either a code or a short name, matched whole after trimming. With 只限有效 set, a party that
// has a 停用日期 is not found.
std::optional<對象> 查對象(資料庫連線& cn, const 登錄定義& d, const QString& 文字值) {
    const QString t = 文字值.trimmed();
    const QString 有效 = d.只限有效
                             ? QStringLiteral(" AND (停用日期 IS NULL OR trim(停用日期) = '')")
                             : QString();
    auto rs = cn.查詢(QStringLiteral("SELECT %1, %2, 發票稅率 FROM %3 WHERE (%1 = ? OR %2 = ?)%4 "
                                     "ORDER BY CASE WHEN %1 = ? THEN 0 ELSE 1 END, %1")
                          .arg(d.代號欄, d.簡稱欄, d.對象表, 有效),
                      {t, t, t});
    if (rs.空的()) return std::nullopt;
    return 對象{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.數值(QStringLiteral("發票稅率"))};
}

// Turns the typed texts into a record ready for 儲存, or stops at the first error with its message
// and, where one box is to blame, the name of that box. It only reads; the rules that depend on
// other rows are tested again when storing.
儲存檢查 檢查儲存(資料庫連線& cn, const 登錄定義& d, const 登錄輸入& 輸入) {
    儲存檢查 r;
    const QString 錯誤 = QStringLiteral("錯誤");
    // The date as every slip's service stores it (a 6-digit one padded).
    const QString 日期 = 存入日期(輸入.日期);
    // Only a date that was typed and could not be converted fails here. A blank one passes on to
    // 整理號碼, which reports it together with a blank number.
    if (!輸入.日期.trimmed().isEmpty() && 日期.isEmpty()) {
        r.訊息 = QStringLiteral("「發票日期」日期輸入錯誤!");
        r.標題 = 錯誤;
        r.焦點 = QStringLiteral("txt發票日期");
        return r;
    }
    const 號碼結果 n = 整理號碼(輸入.號碼, 輸入.折讓, 日期);
    if (n.狀態 == 號碼檢查::空白) {
        r.訊息 = QStringLiteral("「發票號碼」、「發票日期」欄位不可為空白!");
        r.標題 = 錯誤;
        return r;
    }
    if (n.狀態 == 號碼檢查::過長) {
        r.訊息 = QStringLiteral("「發票號碼」最多10碼, 請重新輸入!");
        r.標題 = 錯誤;
        r.焦點 = QStringLiteral("txt發票號碼");
        return r;
    }
    r.記錄.發票號碼 = n.號碼;
    r.記錄.發票日期 = 日期;
    r.記錄.說明 = 輸入.說明.trimmed();
    r.記錄.折讓 = 輸入.折讓;
    r.記錄.金額 = 資料庫::val(輸入.金額);
    r.記錄.稅額 = 資料庫::val(輸入.稅額);
    r.記錄.總額 = 資料庫::val(輸入.總額);
    // A blank code is allowed and leaves code and short name empty. Otherwise the found party
    // replaces what was typed, so entering a short name still stores the code.
    if (!輸入.代號.trimmed().isEmpty()) {
        r.對象值 = 查對象(cn, d, 輸入.代號);
        if (!r.對象值) {
            r.訊息 = d.代號錯誤;
            r.標題 = 錯誤;
            r.焦點 = d.代號框;
            return r;
        }
        r.記錄.代號 = r.對象值->代號;
        r.記錄.簡稱 = r.對象值->簡稱;
    }
    r.總額不符 = r.記錄.總額 != r.記錄.金額 + r.記錄.稅額;
    r.可存 = true;
    return r;
}

namespace {
// The row under 號碼 is still the one shown: gone is 已被刪除訊息, another
// is 已被異動訊息.
void 核對影像(資料庫連線& cn, const 登錄定義& d, const QString& 號碼, const QString& 原影像) {
    // Runs on the caller's connection inside its 單據交易::執行 call, just before the write, so the
    // comparison uses the row as it is then and not as it was shown.
    const auto 現在 = 讀取(cn, d, 號碼);
    switch (記錄程序::比對影像(現在 ? std::optional(卡片記錄(d, *現在)) : std::nullopt, 影像欄位(),
                               原影像)) {
        case 影像比對::相符:
            return;
        case 影像比對::已刪除:
            throw 單據失敗(已被刪除訊息);
        case 影像比對::已異動:
            throw 單據失敗(已被異動訊息);
    }
}
}  // namespace

// An empty 原號碼 means a new invoice; otherwise the row under 原號碼 is replaced, and the number itself
// may change. Every failed rule throws 單據失敗 before the first write.
儲存結果 儲存(const QString& 連線字串, const 登錄定義& d, const 登錄記錄& 記錄,
              const QString& 原號碼, const QString& 原影像, bool 總額已確認) {
    const bool 新增 = 原號碼.isEmpty();
    const QString 號碼 = 記錄.發票號碼.trimmed();
    儲存結果 r;
    const auto t = 單據交易::執行(
        連線字串,
        {QStringLiteral("發票號碼重複!"), 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤")},
        [&](資料庫連線& cn) {
            if (!新增) 核對影像(cn, d, 原號碼, 原影像);
            // On an update the original number is exempted, since the invoice's own row still
            // holds it.
            代號修剪::檢查未用(cn, d.資料表, QStringLiteral("發票號碼"), 號碼,
                               新增 ? std::nullopt : std::optional(原號碼));
            const QString 代號 = 記錄.代號.trimmed();
            // The party is looked up again because it may have been removed since 檢查儲存. Only its
            // existence counts here.
            if (!代號.isEmpty() &&
                cn.單值(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(d.對象表, d.代號欄), {代號})
                    .isNull())
                throw 單據失敗(d.代號錯誤);
            // Rounding both sides to four places keeps a binary residue, as in 0.1 + 0.2 against
            // 0.3, from counting as a mismatch. A real difference passes only when the user has
            // confirmed it through 總額已確認.
            if (!總額已確認 && 四捨五入(記錄.總額, 4) != 四捨五入(記錄.金額 + 記錄.稅額, 4))
                throw 單據失敗(總額不符訊息);
            // The old row goes first, so that keeping the number does not collide with it. As the
            // whole row is replaced, a column added to the table must also be read by 讀取 and
            // listed in the INSERT, or an update would lose its value.
            if (!新增) cn.執行(QStringLiteral("DELETE FROM %1 WHERE 發票號碼 = ?").arg(d.資料表), {原號碼});
            cn.執行(QStringLiteral("INSERT INTO %1 (發票號碼, 發票日期, %2, %3, 金額, 發票稅額, "
                                   "發票總額, 說明, 折讓) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
                        .arg(d.資料表, d.代號欄, d.簡稱欄),
                    {號碼, 記錄.發票日期.trimmed(), 代號, 記錄.簡稱.trimmed(), 記錄.金額, 記錄.稅額,
                     記錄.總額, 記錄.說明.trimmed(),
                     記錄.折讓 ? QStringLiteral("1") : QStringLiteral("0")});
        });
    r.成功 = t.成功;
    r.訊息 = t.訊息;
    r.標題 = t.標題;
    if (r.成功) r.號碼 = 號碼;
    return r;
}

儲存結果 刪除(const QString& 連線字串, const 登錄定義& d, const QString& 號碼,
              const QString& 原影像) {
    儲存結果 r;
    const auto t = 單據交易::執行(連線字串, {QString(), QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        // A row changed or removed since it was shown throws here and is not deleted.
        核對影像(cn, d, 號碼, 原影像);
        cn.執行(QStringLiteral("DELETE FROM %1 WHERE 發票號碼 = ?").arg(d.資料表), {號碼});
    });
    r.成功 = t.成功;
    r.訊息 = t.訊息;
    r.標題 = t.標題;
    return r;
}

// The latest date decides and then the highest number; an empty register gives an empty string.
QString 最新號碼(資料庫連線& cn, const 登錄定義& d) {
    return 文字(cn.單值(QStringLiteral("SELECT 發票號碼 FROM %1 ORDER BY 發票日期 DESC, 發票號碼 DESC "
                                       "LIMIT 1")
                            .arg(d.資料表)));
}

// Date first, then number. Since the separator sorts below every digit, a shorter or empty date
// comes before a longer one that begins the same way.
QString 順序鍵(const QString& 發票日期, const QString& 發票號碼) {
    return 發票日期 + 鍵分隔 + 發票號碼;
}

// Undoes 順序鍵. A text without the separator is taken as a bare invoice number.
QString 鍵的號碼(const QString& 鍵) {
    const int i = 鍵.indexOf(鍵分隔);
    return i < 0 ? 鍵 : 鍵.mid(i + 1);
}

QStringList 所有順序鍵(資料庫連線& cn, const 登錄定義& d) {
    // coalesce turns a null date into an empty one, so its key begins with the separator.
    auto rs = cn.查詢(QStringLiteral("SELECT coalesce(發票日期, ''), 發票號碼 FROM %1 ORDER BY "
                                     "發票日期, 發票號碼")
                          .arg(d.資料表));
    QStringList r;
    r.reserve(rs.RecordCount());
    for (const auto& 列 : rs.全部列()) r << 順序鍵(列[0].toString(), 列[1].toString());
    // Text order of the keys is the record order, a null date first.
    std::sort(r.begin(), r.end());
    return r;
}

// 種類 1 matches the start of the party's code, 2 any part of the short name, and every other value
// any part of the invoice number.
語法 查詢語法(const 登錄定義& d, int 種類, const QString& 內容, const QString& 起,
              const QString& 迄, bool 只折讓) {
    查詢條件 w;
    const QString t = 內容.trimmed();
    if (種類 == 1)
        w.開頭為(d.代號欄, t);
    else
        w.包含(種類 == 2 ? d.簡稱欄 : QStringLiteral("發票號碼"), t);
    w.介於(QStringLiteral("發票日期"), 起.trimmed(), 迄.trimmed());
    if (只折讓) w.等於(QStringLiteral("折讓"), QStringLiteral("1"));
    語法 s;
    // The number is selected twice: H發票號碼 is the tenth column, to which 查詢欄寬 gives width 0. The
    // condition is appended after arg() has run, so a percent sign in it is not taken for a
    // placeholder.
    s.sql = QStringLiteral("SELECT 發票號碼, CASE WHEN 折讓 = '1' THEN 'V' ELSE '' END AS 折讓, "
                           "發票日期, %1, %2, 金額, 發票稅額, 發票總額, 說明, 發票號碼 AS H發票號碼 "
                           "FROM %3")
                .arg(d.代號欄, d.簡稱欄, d.資料表) +
            w.子句() + QStringLiteral(" ORDER BY 發票日期 DESC, 發票號碼 DESC");
    s.參數 = w.參數();
    return s;
}

// One width for each column of 查詢語法, in the same order; a change to either needs the other.
QVector<int> 查詢欄寬() { return {1400, 500, 900, 1000, 1000, 1000, 1000, 1000, 2100, 0}; }

// Makes an upper bound that takes in longer numbers: "AB1" becomes "AB1zzzzzzz", which sorts above
// "AB12345678". An empty end becomes ten z and leaves the range open.
QString 補z(const QString& 迄) {
    QString s = 迄;
    while (s.size() < 10) s += QLatin1Char('z');
    return s;
}

// Reads the rows to print by date and number, with allowance amounts already negated.
QVector<列印列> 列印資料(資料庫連線& cn, const 登錄定義& d, const 列印條件& 條件) {
    查詢條件 w;
    switch (條件.範圍) {
    case 列印範圍::單筆:
        // The number must be the stored one, which for an allowance includes the point at its end.
        w.等於(QStringLiteral("發票號碼"), 條件.單筆號碼);
        break;
    case 列印範圍::全部:
        break;
    case 列印範圍::範圍: {
        // An empty end date becomes 9999999, which sorts above the seven-digit dates.
        const QString 日迄 = 條件.日期迄.trimmed().isEmpty() ? QStringLiteral("9999999") : 條件.日期迄.trimmed();
        w.介於(QStringLiteral("發票日期"), 條件.日期起.trimmed(), 日迄);
        w.介於(QStringLiteral("發票號碼"), 條件.號碼起.trimmed(), 補z(條件.號碼迄));
        // An empty text still asks for a code or a short name: a row with
        // neither is left out.
        w.任一包含({d.代號欄, d.簡稱欄}, 條件.對象.trimmed());
        break;
    }
    }
    auto rs = cn.查詢(QStringLiteral("SELECT 發票號碼, 發票日期, %1, %2, 說明, 折讓, 金額, 發票稅額, "
                                     "發票總額 FROM %3")
                          .arg(d.代號欄, d.簡稱欄, d.資料表) +
                          w.子句() + QStringLiteral(" ORDER BY 發票日期, 發票號碼"),
                      w.參數());
    QVector<列印列> r;
    r.reserve(rs.RecordCount());
    for (; !rs.eof(); rs.MoveNext()) {
        列印列 l;
        l.發票號碼 = rs.文字(0);
        l.發票日期 = rs.文字(1);
        l.代號 = rs.文字(2);
        l.簡稱 = rs.文字(3);
        l.說明 = rs.文字(4);
        // Any flag other than 0 marks an allowance (older rows may hold -1).
        l.折讓 = 資料庫::val(rs.文字(5)) != 0;
        // An allowance of 1000 plus 50 tax comes out as -1000, -50 and -1050, so later sums
        // subtract it without testing the flag.
        const double 號 = l.折讓 ? -1 : 1;
        l.金額 = 號 * rs.數值(QStringLiteral("金額"));
        l.稅額 = 號 * rs.數值(QStringLiteral("發票稅額"));
        l.總額 = 號 * rs.數值(QStringLiteral("發票總額"));
        r.push_back(l);
    }
    return r;
}

// Gives the dates for the heading in the three forms that rpt客戶發票明細表 tells apart: one date, none,
// or a range. The open end must be the same 9999999 that 列印資料 uses, so that the heading states the
// range queried.
std::pair<QString, QString> 抬頭日期(const 列印條件& 條件, const QVector<列印列>& 列) {
    switch (條件.範圍) {
        case 列印範圍::單筆:
            return {列.isEmpty() ? QString() : 列.first().發票日期, QString()};
        case 列印範圍::全部:
            return {};
        case 列印範圍::範圍:
            break;
    }
    return {條件.日期起.trimmed(),
            條件.日期迄.trimmed().isEmpty() ? QStringLiteral("9999999") : 條件.日期迄.trimmed()};
}

// 框 holds, in order, the date from and to, the number from and to, and the party. value() yields
// an empty text for a missing entry, so a shorter list is accepted.
列印條件 面板列印條件(int 選擇, const QString& 單筆號碼, const QStringList& 框) {
    列印條件 c;
    switch (選擇) {
        case 0:
            c.範圍 = 列印範圍::單筆;
            c.單筆號碼 = 單筆號碼;
            break;
        case 1:
            c.範圍 = 列印範圍::全部;
            break;
        default:
            c.範圍 = 列印範圍::範圍;
            break;
    }
    // The boxes are copied whatever the choice; 列印資料 looks at them only for 列印範圍::範圍.
    c.日期起 = 框.value(0).trimmed();
    c.日期迄 = 框.value(1).trimmed().isEmpty() ? QStringLiteral("9999999") : 框.value(1).trimmed();
    c.號碼起 = 框.value(2).trimmed();
    c.號碼迄 = 框.value(3);
    c.對象 = 框.value(4).trimmed();
    return c;
}

// The values must stand in the order of rpt客戶發票明細表::欄名.
QVector<QVector<QVariant>> 列印表列(const QVector<列印列>& 列) {
    QVector<QVector<QVariant>> 資料;
    資料.reserve(列.size());
    for (const auto& l : 列)
        資料.push_back({l.發票號碼, l.折讓 ? QStringLiteral("Ｖ") : QString(), l.發票日期, l.簡稱, l.金額,
                        l.稅額, l.總額, l.說明});
    return 資料;
}

列印合計 合計(const QVector<列印列>& 列) {
    列印合計 s;
    for (const auto& l : 列) {
        s.金額 += l.金額;
        s.稅額 += l.稅額;
        s.總額 += l.總額;
    }
    return s;
}

// Each end that is filled in must be an existing customer. On failure 錯誤位置, which may be null,
// receives 0 for the start or 1 for the end, and the range is not filled.
客戶檢查 檢查客戶範圍(資料庫連線& cn, const QString& 起, const QString& 迄, int* 錯誤位置) {
    客戶檢查 r;
    const QString 值[2] = {起.trimmed(), 迄.trimmed()};
    for (int i = 0; i < 2; ++i) {
        if (值[i].isEmpty()) continue;
        if (!cn.單值(QStringLiteral("SELECT 1 FROM 客戶資料 WHERE 客戶代號 = ?"), {值[i]}).isValid()) {
            r.可用 = false;
            if (錯誤位置) *錯誤位置 = i;
            return r;
        }
    }
    r.起 = 值[0];
    // An empty end opens the range: every code sorts below the highest one
    // padded with the highest character.
    r.迄 = 值[1].isEmpty() ? QString(10, QChar(0xFFFF)) : 值[1];
    return r;
}

語法 銷貨清單語法(bool 已開, const QString& 日期起, const QString& 日期迄,
                  const QString& 客戶起, const QString& 客戶迄) {
    報表陳述 s(QStringLiteral("客戶資料 INNER JOIN 銷貨資料 ON 客戶資料.客戶代號 = 銷貨資料.客戶代號"));
    s.欄位 = QStringLiteral(
        "銷貨資料.銷貨單號, 銷貨資料.客戶代號, 客戶資料.客戶簡稱, 銷貨資料.異動日期, "
        "銷貨資料.應收合計, 銷貨資料.應收稅額, 銷貨資料.應收總計, 銷貨資料.發票號碼, "
        "銷貨資料.請款年月, 銷貨資料.下單號碼");
    if (已開)
        s.加入(QStringLiteral("銷貨資料.發票號碼 <> ''"));
    else
        s.加入(QStringLiteral("銷貨資料.發票號碼 = '' AND (銷貨資料.備註 IS NULL OR "
                              "銷貨資料.備註 <> '樣品')"));
    // The period bounds the list unless one customer does.
    s.界定範圍({QStringLiteral("銷貨資料.異動日期"), 日期起, 日期迄, QStringLiteral("9999999")},
               {{QStringLiteral("銷貨資料.客戶代號"), 客戶起, 客戶迄, QString(10, QChar(0xFFFF))}});
    s.排序 = QStringLiteral("銷貨資料.下單號碼, ") +
             (已開 ? QStringLiteral("銷貨資料.發票號碼") : QStringLiteral("銷貨資料.銷貨單號"));
    return s.查詢語法();
}

// Builds the query behind the daily and monthly invoice lists. 明細合計 reads its columns by position,
// so new ones belong at the end.
語法 明細清單語法(const 明細條件& 條件) {
    報表陳述 s(QStringLiteral("發票列印作業 f INNER JOIN 客戶資料 c ON c.客戶代號 = f.客戶代號"));
    s.欄位 = QStringLiteral("f.發票號碼, f.建檔日期, f.發票月份, c.客戶簡稱, f.統一編號, f.合計, f.稅額, "
                            "f.總計, f.課稅別, f.作廢, f.備註1");
    if (條件.列印品名) {
        // The join returns an invoice once for each of its item lines, repeating its amounts, and
        // leaves out an invoice that has none.
        s.來源 += QStringLiteral(" INNER JOIN 發票明細 d ON d.發票號碼 = f.發票號碼");
        s.欄位 += QStringLiteral(", d.發票品名");
    }
    // The monthly list is bounded by 發票月份 and the daily one by 建檔日期, whose text has dashes, so
    // each needs an open end of its own shape.
    const QString 開放末 = 條件.月報 ? QStringLiteral("9999999") : QStringLiteral("999-99-99");
    const QString 末 = 條件.迄.trimmed().isEmpty() ? 開放末 : 條件.迄.trimmed();
    const QString 十z(10, QLatin1Char('z'));
    // The period bounds the list unless one invoice or customer does.
    s.界定範圍({條件.月報 ? QStringLiteral("f.發票月份") : QStringLiteral("f.建檔日期"), 條件.起, 末, 開放末},
               {{QStringLiteral("f.發票號碼"), 條件.號碼起, 或開放(條件.號碼迄, 十z), 十z},
                {QStringLiteral("f.客戶代號"), 條件.客戶起,
                 條件.客戶迄.trimmed().isEmpty() ? 十z : 條件.客戶迄.trimmed(), 十z}});
    if (!條件.作廢要列印) s.加入(QStringLiteral("f.作廢 = 'N'"));
    s.排序 = 條件.排序 == 2 ? QStringLiteral("f.客戶代號, f.發票月份, f.發票號碼")
                            : QStringLiteral("f.發票月份, f.發票號碼");
    // The item number comes last, so the lines of an invoice stay together and in order.
    if (條件.列印品名) s.排序 += QStringLiteral(", d.序");
    return s.查詢語法();
}

// Counts and sums each invoice once, on its first row. Rows of one invoice must be adjacent, as
// the sorting of 明細清單語法 leaves them: three item lines of an invoice over 1000 give 件數 1 and 合計
// 1000, not 3000.
明細總計 明細合計(const QVector<QVector<QVariant>>& 列) {
    明細總計 t;
    QString 前號;
    bool 第一 = true;
    for (const auto& l : 列) {
        const QString 號 = l.value(0).toString();
        // The flag is needed because 前號 starts empty and would otherwise swallow a first row whose
        // number is empty.
        if (!第一 && 號 == 前號) continue;
        第一 = false;
        前號 = 號;
        ++t.件數;
        // A void invoice has already been counted and only its amounts are skipped.
        if (l.value(9).toString().trimmed() == QStringLiteral("Y")) continue;
        t.合計 += 資料庫::val(l.value(5).toString());
        t.稅額 += 資料庫::val(l.value(6).toString());
        t.總計 += 資料庫::val(l.value(7).toString());
    }
    return t;
}

// Returns the statements in the order they must run: clear this session's rows, copy the invoices
// of the range that are not void, then, if asked, merge sub-codes. Rows are keyed by 工作階段, so
// sessions do not mix in the shared table.
QVector<語法> 營業額步驟(const QString& 工作階段, const QString& 起, const QString& 迄, bool 合併) {
    const QString 末 = 迄.trimmed().isEmpty() ? QStringLiteral("999-99-99") : 迄.trimmed();
    QVector<語法> r;
    r.push_back({QStringLiteral("DELETE FROM 發票列印作業_tmp WHERE 工作階段 = ?"), {工作階段}});
    r.push_back({QStringLiteral("INSERT INTO 發票列印作業_tmp (工作階段, 客戶代號, 客戶統編, 合計, 稅額, "
                                "總計, 發票月份) SELECT ?, 客戶代號, 統一編號, val(合計), val(稅額), "
                                "val(總計), 發票月份 FROM 發票列印作業 WHERE 作廢 = 'N' AND 建檔日期 "
                                "BETWEEN ? AND ?"),
                 {工作階段, 起.trimmed(), 末}});
    if (!合併) return r;
    // A sub-code joins its base (the text before its first "-") when the
    // base has rows of its own here and stands among the customers. Rows
    // only ever move to a base that already has rows, so one statement
    // merges as a snapshot of the codes would.
    const QString 基 = QStringLiteral(
        "substr(trim(發票列印作業_tmp.客戶代號), 1, instr(trim(發票列印作業_tmp.客戶代號), '-') - 1)");
    r.push_back({QStringLiteral("UPDATE 發票列印作業_tmp SET 客戶代號 = %1 WHERE 工作階段 = ? AND "
                                "instr(客戶代號, '-') > 0 AND EXISTS (SELECT 1 FROM 客戶資料 c WHERE "
                                "c.客戶代號 = %1) AND EXISTS (SELECT 1 FROM 發票列印作業_tmp b WHERE "
                                "b.工作階段 = ? AND b.客戶代號 = %1)")
                     .arg(基),
                 {工作階段, 工作階段}});
    return r;
}

void 建立營業額(const QString& 連線字串, const QString& 工作階段, const QString& 起,
                const QString& 迄, bool 合併) {
    const auto 步驟 = 營業額步驟(工作階段, 起, 迄, 合併);
    // All steps share one call, and a failure is thrown on to the caller with its message and
    // title.
    const auto t = 單據交易::執行(連線字串, {QString(), QStringLiteral("印表錯誤")}, [&](資料庫連線& cn) {
        for (const 語法& q : 步驟) cn.執行(q.sql, q.參數);
    });
    if (!t.成功) throw 單據失敗(t.訊息, t.標題);
}

// 排序 2 puts the largest total first, anything else sorts by customer code. 客戶統編 is part of the
// grouping, so a customer invoiced under two tax numbers gets two lines, even after merging.
語法 營業額語法(const QString& 工作階段, int 排序, bool 依期別) {
    const QString 期 = 依期別 ? QStringLiteral(", t.發票月份") : QString();
    QString 順序 = 排序 == 2 ? QStringLiteral("sum(t.總計) DESC, t.客戶代號") : QStringLiteral("t.客戶代號");
    // The period has to lead the order, because rpt發票營業額總表1 starts a new group whenever it
    // changes.
    if (依期別) 順序 = QStringLiteral("t.發票月份, ") + 順序;
    語法 s;
    s.sql = QStringLiteral("SELECT t.客戶代號, t.客戶統編, c.客戶簡稱, c.統一編號, c.電話1, "
                           "sum(t.合計) AS 合計, sum(t.稅額) AS 稅額, sum(t.總計) AS 總計%1 "
                           "FROM 發票列印作業_tmp t INNER JOIN 客戶資料 c ON c.客戶代號 = t.客戶代號 "
                           "WHERE t.工作階段 = ? GROUP BY t.客戶代號, t.客戶統編, c.客戶簡稱, "
                           "c.統一編號, c.電話1%1 ORDER BY %2")
                .arg(期, 順序);
    s.參數 = {工作階段};
    return s;
}

// Normalizes a ROC year and month to five digits: "9901" becomes "09901", while "11513" is refused
// for its month 13. An empty text fails on its length.
std::optional<QString> 整理請款年月(const QString& 文字值) {
    QString t = 文字值.trimmed();
    for (const QChar c : t)
        if (!c.isDigit() || c.unicode() > 127) return std::nullopt;
    if (t.size() == 4) t.prepend(QLatin1Char('0'));
    if (t.size() != 5) return std::nullopt;
    const int 月 = t.mid(3).toInt();
    if (月 < 1 || 月 > 12) return std::nullopt;
    return t;
}

int Big5位元組(const QString& 文字值) { return Big5::位元組數(文字值); }

QVector<發票明細列> 讀取發票明細(資料庫連線& cn, const QString& 客戶代號) {
    auto rs = cn.查詢(QStringLiteral("SELECT 請款年月, 發票明細 FROM 客戶發票明細 WHERE 客戶代號 = ? "
                                     "ORDER BY 請款年月"),
                      {客戶代號.trimmed()});
    QVector<發票明細列> r;
    for (; !rs.eof(); rs.MoveNext())
        r.push_back({rs.文字(QStringLiteral("請款年月")), rs.文字(QStringLiteral("發票明細"))});
    return r;
}

// Replaces all of a customer's rows with the given list; an empty list therefore deletes them all.
儲存結果 儲存發票明細(const QString& 連線字串, const QString& 客戶代號,
                      const QVector<發票明細列>& 列) {
    儲存結果 r;
    QVector<發票明細列> 整理;
    for (const auto& l : 列) {
        // Every month is checked before the first write, so one bad entry leaves the stored rows
        // untouched. The padded form is what gets stored, which makes "9901" and "09901" the same
        // month.
        const auto 月 = 整理請款年月(l.請款年月);
        if (!月) {
            r.訊息 = QStringLiteral("請款年月輸入錯誤!");
            r.標題 = QStringLiteral("日期輸入錯誤");
            return r;
        }
        整理.push_back({*月, l.發票明細});
    }
    const auto t = 單據交易::執行(連線字串, {QStringLiteral("請款年月重複!"), QStringLiteral("儲存錯誤")},
                                  [&](資料庫連線& cn) {
                                      cn.執行(QStringLiteral("DELETE FROM 客戶發票明細 WHERE 客戶代號 = ?"),
                                              {客戶代號.trimmed()});
                                      for (const auto& l : 整理)
                                          cn.執行(QStringLiteral("INSERT INTO 客戶發票明細 (客戶代號, "
                                                                 "請款年月, 發票明細) VALUES (?, ?, ?)"),
                                                  {客戶代號.trimmed(), l.請款年月, l.發票明細});
                                  });
    r.成功 = t.成功;
    r.訊息 = t.訊息;
    r.標題 = t.標題;
    return r;
}

}  // namespace 發票登錄
