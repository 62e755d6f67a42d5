/*
 * Supplies the statements, row conversions and checks that the cashing slip's screen and printout
 * work with. The functions that differ by side take a 票據兌現設定, whose table and column names go into
 * the SQL and whose 有區域 selects the received variant. Rows travel in two shapes: 兌現畫面列 holds the
 * grid's texts and 兌現明細列 the slip's line, with 畫面列() and 明細列() converting between them. Cashing by
 * due date and totalling are left to 票據兌現, which works on the second shape.
 */
#include "cheques/兌現查詢.h"

#include <QSet>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/records/查詢條件.h"
#include "slips/單據移動.h"

namespace 兌現查詢 {

namespace {
using R = 兌現畫面列;
// Quotes a table or column name for SQL. Names come from the settings, while the values that users
// enter are bound to ? placeholders.
QString 欄名(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
}  // namespace

單據查詢定義 定義(const 票據兌現設定& s) {
    const bool 應收 = s.有區域;
    const QString h = s.表頭表 + QLatin1Char('.');
    const QString d = s.明細表 + QLatin1Char('.');
    const QString 銀行 = d + s.銀行欄;
    單據查詢定義 q;
    // The join gives one result row per cheque, not per slip, with the slip's number repeated on
    // each.
    q.來源 = s.表頭表 + QStringLiteral(" INNER JOIN ") + s.明細表 + QStringLiteral(" ON ") + d +
             QStringLiteral("兌現單號 = ") + h + QStringLiteral("兌現單號");
    q.欄 = {{d + QStringLiteral("兌現日"), QStringLiteral("兌現日"), 應收 ? 900 : 1000},
            {銀行, s.銀行欄, 2600},
            {d + s.對象簡稱欄, 應收 ? QStringLiteral("客戶") : QStringLiteral("廠商"), 1200}};
    if (應收) q.欄 << 查詢欄{d + QStringLiteral("區域"), QStringLiteral("區域"), 600};
    q.欄 << 查詢欄{d + QStringLiteral("支票金額"), QStringLiteral("支票金額"), 應收 ? 1000 : 1200}
         << 查詢欄{d + QStringLiteral("支票號碼"), QStringLiteral("支票號碼"), 1500}
         << 查詢欄{d + QStringLiteral("到期日"), QStringLiteral("到期日"), 應收 ? 900 : 1000}
         << 查詢欄{d + s.登記鍵, s.登記鍵, 應收 ? 1200 : 1400}
         << 查詢欄{h + QStringLiteral("兌現單號"), QStringLiteral("H兌現單號"), 0};
    // The position of 支票金額 counted from 0; the 區域 column ahead of it moves it from 3 to 4 on the
    // received side. Inserting a column before it means changing this too.
    q.靠右欄 = {應收 ? 4 : 3};
    // The range normally applies to the slip's date; the options for 兌現日 and 到期日 name their own
    // column instead, and the one for 支票號碼 has no range.
    q.區間欄 = h + QStringLiteral("日期");
    q.轉大寫 = true;
    const QString 銀行標籤 = s.銀行欄 + QLatin1Char(':');
    const QString 對象 = 應收 ? QStringLiteral("客戶名稱") : QStringLiteral("廠商名稱");
    using M = 比對;
    q.選項 = {
        {.標題 = QStringLiteral("兌  現  日"), .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}},
         .區間欄 = d + QStringLiteral("兌現日"), .起標籤 = QStringLiteral("兌現日起:"),
         .迄標籤 = QStringLiteral("兌現日迄:"), .挑選 = true},
        {.標題 = s.銀行欄, .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}}, .挑選 = true},
        {.標題 = 對象, .標籤 = 對象 + QLatin1Char(':'), .長度 = 20,
         .比對 = {{d + s.對象代號欄, M::開頭為}, {d + s.對象簡稱欄, M::包含}}, .挑選 = true},
        {.標題 = QStringLiteral("支票號碼"), .標籤 = QStringLiteral("支票號碼:"), .長度 = 20,
         .比對 = {{d + QStringLiteral("支票號碼"), M::包含}}, .無區間 = true},
        {.標題 = QStringLiteral("到  期  日"), .標籤 = 銀行標籤, .長度 = 50, .比對 = {{銀行, M::開頭為}},
         .區間欄 = d + QStringLiteral("到期日"), .起標籤 = QStringLiteral("到期日起:"),
         .迄標籤 = QStringLiteral("到期日迄:"), .挑選 = true},
    };
    return q;
}

QString 排序子句(const 票據兌現設定& s, int 排序) {
    const QString h = s.表頭表 + QLatin1Char('.');
    const QString d = s.明細表 + QLatin1Char('.');
    // Slip number and line number close each order, so cheques that tie on the leading column keep
    // a fixed sequence. A 排序 other than 1 or 2 sorts by 兌現日.
    const QString 後 = h + QStringLiteral("兌現單號, ") + d + QStringLiteral("序");
    if (排序 == 1) return d + QStringLiteral("到期日 DESC, ") + 後;
    if (排序 == 2) return d + s.銀行欄 + QStringLiteral(", ") + h + QStringLiteral("日期 DESC, ") + 後;
    return d + QStringLiteral("兌現日 DESC, ") + 後;
}

列印條件 列印條件::正規化() const {
    // Trims the five texts and fills in only the open ends: a blank 兌現日迄 becomes 9999999 and a
    // blank 單號迄 ten letters z, both chosen to sort last. Blank starts remain blank.
    列印條件 c{單號起.trimmed(), 單號迄.trimmed(), 銀行.trimmed(), 兌現日起.trimmed(), 兌現日迄.trimmed()};
    if (c.單號迄.isEmpty()) c.單號迄 = QString(10, QLatin1Char('z'));
    if (c.兌現日迄.isEmpty()) c.兌現日迄 = QStringLiteral("9999999");
    return c;
}

語法 列印語法(const 票據兌現設定& s, const 列印條件& 條件) {
    const 列印條件 c = 條件.正規化();
    查詢條件 w;
    w.介於(QStringLiteral("兌現單號"), c.單號起, c.單號迄);
    // A blank bank adds no condition, so cheques of all banks are listed.
    if (!c.銀行.isEmpty()) w.包含(s.銀行欄, c.銀行);
    w.介於(QStringLiteral("兌現日"), c.兌現日起, c.兌現日迄);
    // Clause and parameters come from the same w, which keeps placeholders and values in step. The
    // order by 兌現單號 is needed because the report groups on that field; unsorted rows would split a
    // slip into several groups.
    return {QStringLiteral("SELECT * FROM ") + s.明細表查詢 + w.子句() +
                QStringLiteral(" ORDER BY 兌現單號, 序"),
            w.參數()};
}

QString 版面名稱(const 票據兌現設定& s) {
    return s.有區域 ? QStringLiteral("rpt票據兌現明細") : QStringLiteral("rpt票據兌現明細_應付");
}

QString 最新單號(資料庫連線& cn, const 票據兌現設定& s) { return 鄰近單號(cn, s, QStringLiteral("最末筆"), {}); }

QString 鄰近單號(資料庫連線& cn, const 票據兌現設定& s, const QString& 方向, const QString& 從) {
    // The index is cast to 單據移動::方向 below, so this list must keep the order of that enum. An
    // unknown word gives -1 and an empty result.
    const int d = QStringList{"第一筆", "上一筆", "下一筆", "最末筆"}.indexOf(方向);
    if (d < 0) return {};
    const 單據移動::順序 o{欄名(s.表頭表), QStringLiteral("兌現單號"), {}, {}, {}, {}};  // by number
    return 單據移動::移動(cn, o, static_cast<單據移動::方向>(d), {}, 從.trimmed()).toString().trimmed();
}

// Reads a slip and adds what its lines do not store: the bank's account number and the day count.
// Both are looked up line by line, so a slip of 20 cheques costs 40 extra queries. A slip that
// cannot be read gives nullopt.
std::optional<兌現顯示> 讀取顯示(資料庫連線& cn, const 票據兌現設定& s, const QString& 兌現單號) {
    auto d = 票據兌現::讀取(cn, s, 兌現單號);
    if (!d) return std::nullopt;
    兌現顯示 v;
    v.資料 = *d;
    for (const auto& l : d->明細) {
        // Lines hold the bank's name and not its code, so the search is by name; without a match
        // the account stays empty.
        const QString 帳號 =
            cn.單值(QStringLiteral("SELECT 帳號 FROM 銀行資料 WHERE 銀行名稱 = ? LIMIT 1"), {l.銀行})
                .toString()
                .trimmed();
        const QString 天數 =
            cn.單值(QStringLiteral("SELECT 距今天數(?)"), {l.到期日}).toString().trimmed();
        v.列 << 畫面列(l, 帳號, 天數, d->表頭.兌現單號);
    }
    return v;
}

std::optional<兌現銀行> 銀行(資料庫連線& cn, const QString& 鍵) {
    const QString k = 鍵.trimmed();
    if (k.isEmpty()) return std::nullopt;
    // Accepts a bank code or a bank name, hence the key bound twice. The LIMIT applies to the
    // whole union, so at most one row returns, and the branch on the code is listed first.
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT 銀行代號, 銀行名稱, 帳號, 會計科目代號 FROM 銀行資料 WHERE 銀行代號 = ? "
                       "UNION ALL SELECT 銀行代號, 銀行名稱, 帳號, 會計科目代號 FROM 銀行資料 "
                       "WHERE 銀行名稱 = ? LIMIT 1"),
        {k, k});
    if (r.空的()) return std::nullopt;
    return 兌現銀行{r.文字(0).trimmed(), r.文字(1).trimmed(), r.文字(2).trimmed(), r.文字(3).trimmed()};
}

資料集 新增清單(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行前綴,
                const QStringList& 排除) {
    const QString 前綴 = 銀行前綴.trimmed();
    QString sql = QStringLiteral("SELECT ") + 欄名(s.銀行欄);
    if (s.有區域)
        sql += QStringLiteral(", 客戶簡稱 AS 客戶, CASE WHEN trim(coalesce(外埠, '')) = '1' "
                              "THEN '外埠' ELSE '本埠' END AS 區域");
    else
        sql += QStringLiteral(", 廠商簡稱 AS 廠商");
    // Offers cheques with an amount above zero, a due date and no cashing date yet. Comparing the
    // leading characters with substr treats % and _ in the prefix as plain text, and an empty
    // prefix matches every bank.
    sql += QStringLiteral(", 支票金額, 支票號碼, 到期日, ") + 欄名(s.登記鍵) + QStringLiteral(" FROM ") +
           欄名(s.查詢) + QStringLiteral(" WHERE substr(coalesce(") + 欄名(s.銀行欄) +
           QStringLiteral(", ''), 1, length(?)) = ? AND 支票金額 > 0 "
                          "AND trim(coalesce(到期日, '')) <> '' "
                          "AND trim(coalesce(兌現日期, '')) = ''");
    // The prefix fills two placeholders, one for its length and one for the comparison; the
    // excluded numbers must follow it, as their placeholders do.
    QVariantList p{前綴, 前綴};
    QStringList 號;
    for (const QString& n : 排除)
        if (!n.trimmed().isEmpty()) 號 << n.trimmed();
    // Left out for an empty list, since repeated() adds to a first ? that is already written.
    // Three numbers give (?, ?, ?).
    if (!號.isEmpty()) {
        sql += QStringLiteral(" AND ") + 欄名(s.登記鍵) + QStringLiteral(" NOT IN (?") +
               QStringLiteral(", ?").repeated(號.size() - 1) + QLatin1Char(')');
        for (const QString& n : 號) p << n;
    }
    sql += s.有區域 ? QStringLiteral(" ORDER BY 外埠, 入帳銀行, 到期日, 銷帳單號")
                    : QStringLiteral(" ORDER BY 付款銀行, 到期日, 付款單號");
    return cn.查詢(sql, p);
}

QStringList 票號補全(const QVector<兌現畫面列>& 列, const QString& 文字) {
    const QString t = 文字.trimmed();
    QStringList out;
    QSet<QString> 已有;
    for (const auto& r : 列) {
        const QString n = r.支票號碼.trimmed();
        // Skips blanks, numbers without the typed part and repeats, so the result holds each
        // number once in grid order. An empty text matches every number.
        if (n.isEmpty() || !n.contains(t) || 已有.contains(n)) continue;
        已有.insert(n);
        out << n;
    }
    return out;
}

// Rows are counted from 1 and 0 means not found: a hit in 列[2] returns 3. The search compares
// whole cells in the first seven columns and does not wrap round to the rows before 起列.
int 搜尋票號(const QVector<QStringList>& 列, const QString& 票號, int 起列) {
    const QString t = 票號.trimmed();
    if (t.isEmpty()) return 0;
    for (int i = qMax(1, 起列); i <= 列.size(); ++i) {
        const QStringList& 行 = 列[i - 1];
        for (int c = 0; c < 7 && c < 行.size(); ++c)
            if (行[c].trimmed() == t) return i;
    }
    return 0;
}

// The lists have six and seven entries, as many as the columns 新增清單 selects for each side, so the
// two must change together. The statics keep the returned reference valid.
const 新增視窗& 新增挑選視窗(const 票據兌現設定& s) {
    static const 新增視窗 應付{QStringLiteral("frm應付票據兌現_新增輔助視窗"), 8130,
                               {2000, 1100, 1000, 1500, 900, 1000}, 5};
    static const 新增視窗 應收{QStringLiteral("frm應收票據兌現_新增輔助視窗"), 8715,
                               {2000, 1100, 600, 1000, 1500, 900, 1000}, 6};
    return s.有區域 ? 應收 : 應付;
}

QVector<兌現畫面列> 未兌現畫面列(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行,
                                 const QString& 起, const QString& 迄) {
    QVector<兌現畫面列> 列;
    for (const auto& c : 票據兌現::未兌現清單(cn, s, 銀行, 起, 迄)) 列 << 畫面列(c.列, c.帳號, c.天數);
    return 列;
}

std::optional<兌現畫面列> 新增畫面列(資料庫連線& cn, const 票據兌現設定& s, const QString& 登記單號,
                                     const QStringList& 已選) {
    const auto c = 票據兌現::讀取未兌現(cn, s, 登記單號);
    // Refuses a cheque that is already on the slip, so the same register entry cannot be added
    // twice; 已選登記單號() supplies the numbers trimmed.
    if (!c || 已選.contains(登記單號)) return std::nullopt;
    return 畫面列(c->列, c->帳號, c->天數);
}

QStringList 已選登記單號(const QVector<兌現畫面列>& 列) {
    QStringList r;
    for (const auto& l : 列) r << l.登記單號.trimmed();
    return r;
}

// Returns 0 for a wrong start, 1 for a wrong end and -1 when neither is wrong, so the result can
// index the field to blame. A blank bound passes, and with both wrong the start is reported.
int 到期日錯誤(const QString& 起, const QString& 迄) {
    for (int i = 0; i < 2; ++i) {
        const QString& t = i == 0 ? 起 : 迄;
        if (!t.trimmed().isEmpty() && 檢查日期(t) == 9) return i;
    }
    return -1;
}

QString 點選兌現日(const QString& 目前, const QString& 預設) {
    // Works as a toggle: an empty cell takes the default date, a filled one is cleared.
    return 目前.trimmed().isEmpty() ? 預設 : QString();
}

std::optional<QString> 兌現日輸入(const QString& 文字) {
    QString t = 文字.trimmed();
    // The check below and the caller both get the padded text, not the typed one.
    補零日期字串(t, 7);
    if (檢查日期(t) == 9) return std::nullopt;
    return t;
}

int 依到期日兌現(QVector<兌現畫面列>& 列, const QString& 起, const QString& 迄, const QString& 預設兌現日) {
    // The local variable hides the function of the same name, so the call needs its namespace. The
    // rule runs on converted copies.
    QVector<兌現明細列> 明細 = 兌現查詢::明細(列);
    const int n = 票據兌現::依到期日兌現(明細, 起, 迄, 預設兌現日);
    // Rows are matched by index, so the rule must keep their number and order. Only the two
    // members it may change are copied back, which leaves 帳號 and 天數 in place, as the slip's line
    // has no room for them.
    for (int i = 0; i < 明細.size(); ++i) {
        列[i].兌現日 = 明細[i].兌現日;
        列[i].修改 = 明細[i].修改 ? QStringLiteral("1") : QString();
    }
    return n;
}

bool 有兌現(const QVector<兌現畫面列>& 列) {
    for (const auto& r : 列)
        if (!r.兌現日.trimmed().isEmpty()) return true;
    return false;
}

QVector<命名檢查> 儲存檢查(bool 修改, const QString& 兌現單號, const QString& 日期,
                           const QVector<兌現畫面列>& 列) {
    const QString 日期框 = QStringLiteral("txt日期");
    // The slip number is required only when an existing slip is modified. The blank date stands
    // ahead of the invalid one, and the last entry demands at least one line with a 兌現日.
    return {
        {修改 && 兌現單號.trimmed().isEmpty(), QStringLiteral("「單號」欄位不可為空白!"), true,
         QStringLiteral("txt兌現單號"), true},
        {日期.trimmed().isEmpty(), QStringLiteral("「日期」欄位不可為空白!"), true, 日期框, true},
        {檢查日期(日期) == 9, QStringLiteral("「日期」日期輸入錯誤!"), false, 日期框, true},
        {!有兌現(列), QStringLiteral("請在「兌現日」欄位中點選要的資料!"), false, QStringLiteral("fml明細"), false,
         QStringLiteral("警告")},
    };
}

double 合計(const QVector<兌現畫面列>& 列) { return 票據兌現::合計(明細(列)); }


const QVector<QString 兌現畫面列::*>& 欄(const 票據兌現設定& s) {
    // The order here is the grid's column order. The received side has 區域 after 對象簡稱, which moves
    // later columns by one: 支票金額 is column 5 for issued cheques and 6 for received ones.
    static const QVector<QString R::*> 應付{&R::帳號,   &R::銀行,     &R::對象代號, &R::對象簡稱,
                                             &R::支票金額, &R::支票號碼, &R::到期日,  &R::天數,
                                             &R::兌現日,   &R::登記單號, &R::會計科目, &R::兌現單號,
                                             &R::序,       &R::修改};
    static const QVector<QString R::*> 應收{&R::帳號,     &R::銀行,     &R::對象代號, &R::對象簡稱,
                                             &R::區域,     &R::支票金額, &R::支票號碼, &R::到期日,
                                             &R::天數,     &R::兌現日,   &R::登記單號, &R::會計科目,
                                             &R::兌現單號, &R::序,       &R::修改};
    return s.有區域 ? 應收 : 應付;
}

// Columns count from 1, and a member the side does not show gives 0, as 區域 does for issued
// cheques.
int 欄號(const 票據兌現設定& s, QString 兌現畫面列::*成員) { return 欄(s).indexOf(成員) + 1; }

// The members a grid line and a slip line hold alike.
const QVector<std::pair<QString 兌現畫面列::*, QString 兌現明細列::*>>& 同名欄() {
    using L = 兌現明細列;
    // Both conversions run over this table, so a pair added here is copied in both directions. 修改
    // is missing because it is text on one side and a bool on the other.
    static const QVector<std::pair<QString R::*, QString L::*>> 欄{
        {&R::銀行, &L::銀行},         {&R::對象代號, &L::對象代號}, {&R::對象簡稱, &L::對象簡稱},
        {&R::區域, &L::區域},         {&R::支票金額, &L::支票金額}, {&R::支票號碼, &L::支票號碼},
        {&R::到期日, &L::到期日},     {&R::兌現日, &L::兌現日},     {&R::登記單號, &L::登記單號},
        {&R::會計科目, &L::會計科目}, {&R::序, &L::序}};
    return 欄;
}

兌現畫面列 畫面列(const 兌現明細列& l, const QString& 帳號, const QString& 天數,
                  const QString& 兌現單號) {
    兌現畫面列 r;
    for (const auto& [畫面, 明細] : 同名欄()) r.*畫面 = l.*明細;
    r.帳號 = 帳號;
    r.天數 = 天數;
    r.兌現單號 = 兌現單號;
    r.修改 = l.修改 ? QStringLiteral("1") : QString();
    return r;
}

兌現明細列 明細列(const 兌現畫面列& r) {
    兌現明細列 l;
    for (const auto& [畫面, 明細] : 同名欄()) l.*明細 = r.*畫面;
    // Only the text 1 counts as modified, the same mark 畫面列() writes; an empty text means
    // unchanged.
    l.修改 = r.修改.trimmed() == QStringLiteral("1");
    return l;
}

QVector<兌現明細列> 明細(const QVector<兌現畫面列>& 列) {
    QVector<兌現明細列> out;
    for (const auto& r : 列) out << 明細列(r);
    return out;
}

}  // namespace 兌現查詢
