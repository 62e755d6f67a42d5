#include "accounting/ledgers/帳冊工作表.h"

#include "accounting/books/科目月計.h"
#include "platform/database/資料庫.h"

namespace 帳冊工作表 {

namespace {

// 1 January of the first date's ROC year; an empty first date opens
// nothing, whatever this gives.
QString 年初(const QString& 起日) { return 起日.left(3) + QStringLiteral("0101"); }

// The opening condition of the ledgers over the postings b: before 起日, and
// for the profit-and-loss accounts from 1 January of its year (parameters:
// 起日, 年初).
const QString 期初條件 =
    QStringLiteral("(b.日期 < ? AND (substr(b.會計科目, 1, 1) IN ('1', '2', '3') OR b.日期 >= ?))");

// A period sum of a side of the postings b (parameters: 起日, 迄日).
QString 本期合計(const char* 欄) {
    return QStringLiteral("sum(CASE WHEN b.日期 >= ? AND b.日期 <= ? THEN b.%1 ELSE 0 END) / 10000.0")
        .arg(QString::fromUtf8(欄));
}

// The signed opening of a debit - credit sum on the account's normal side.
double 正常方向(const QString& 借貸, double 借減貸) {
    return 借貸 == QStringLiteral("借方") ? 借減貸 : -借減貸;
}

// The rows a fill reads, as one range of the date index: up to 迄日, or
// before 起日 when it lies past 迄日 (the period is then empty). Two ranges
// joined by OR would read every header twice and merge their row sets.
struct 上限條件 {
    QString 條件;  // over the postings b, one parameter
    QString 比較;
    QString 值;
};
上限條件 讀取上限(const QString& 起日, const QString& 迄日) {
    if (起日 > 迄日) return {QStringLiteral("b.日期 < ?"), QStringLiteral("<"), 起日};
    return {QStringLiteral("b.日期 <= ?"), QStringLiteral("<="), 迄日};
}

// Whether a period spans several months (起日 not past 迄日): the ledgers
// then read every sum as a difference of what lies before a date, each from
// the monthly totals and the lines of its own month (科目月計::期前分錄): d
// before 年初 (段 1, only when 年初 is not past 起日), before 起日 (段 2)
// and up to 迄日 (段 3). Within one month one range of lines serves.
bool 多月(const QString& 起日, const QString& 迄日) {
    return 起日 <= 迄日 && 科目月計::月份(起日) != 科目月計::月份(迄日);
}
struct 分段 {
    QString sql;  // rows (段, 日期, 會計科目, 借方金額, 貸方金額, 筆數) as b
    QVariantList 參數;
    bool 有年初;  // 段 1 is there
};
分段 分段分錄(const QString& 起日, const QString& 迄日) {
    const QString 初 = 年初(起日);
    const bool 有年初 = 初 <= 起日;
    const auto 前 = 科目月計::期前分錄({起日}, QStringLiteral("<"), 起日);
    const auto 至 = 科目月計::期前分錄({迄日}, QStringLiteral("<="), 迄日);
    分段 r{QStringLiteral("(SELECT 2 AS 段, a.* FROM %1 a UNION ALL SELECT 3, z.* FROM %2 z")
               .arg(前.sql, 至.sql),
           前.參數 + 至.參數, 有年初};
    if (有年初) {
        const auto 年 = 科目月計::期前分錄({初}, QStringLiteral("<"), 初);
        r.sql += QStringLiteral(" UNION ALL SELECT 1, y.* FROM %1 y").arg(年.sql);
        r.參數 += 年.參數;
    }
    r.sql += QStringLiteral(") b");
    return r;
}
// The balance-sheet accounts of the postings b, which open with all their
// history; the opening debit - credit in ten-thousandths over 分段分錄: all
// before 起日 for those, from 年初 for the others.
const QString 全期 = QStringLiteral("substr(b.會計科目, 1, 1) IN ('1', '2', '3')");
QString 分段期初(bool 有年初) {
    return 有年初 ? QStringLiteral("sum(CASE WHEN b.段 = 2 THEN b.借方金額 - b.貸方金額 "
                                   "WHEN b.段 = 1 AND NOT %1 THEN b.貸方金額 - b.借方金額 ELSE 0 END)")
                        .arg(全期)
                  : QStringLiteral("sum(CASE WHEN b.段 = 2 AND %1 THEN b.借方金額 - b.貸方金額 ELSE 0 END)")
                        .arg(全期);
}

// The session's rows of a work table emptied on their own, before the fill
// reads: a fill that fails leaves the table empty, never the last fill's rows
// under the new dates.
void 清除(資料庫連線& cn, const QString& 表, const QString& 階段) {
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE 工作階段 = ?").arg(表), {階段});
}

// Writes the rows read into the emptied table in one transaction; a failure
// rolls them back.
void 寫入(資料庫連線& cn, const QString& 表, const QStringList& 欄, const QString& 階段,
          const QVector<QVariantList>& 列) {
    交易 t(cn);
    cn.執行(QStringLiteral("DELETE FROM %1 WHERE 工作階段 = ?").arg(表), {階段});
    QStringList 問號;
    for (int i = 0; i <= 欄.size(); ++i) 問號 << QStringLiteral("?");
    const QString sql =
        QStringLiteral("INSERT INTO %1 (工作階段, %2) VALUES (%3)")
            .arg(表, 欄.join(QStringLiteral(", ")), 問號.join(QStringLiteral(", ")));
    for (const QVariantList& r : 列) cn.執行(sql, QVariantList{階段} + r);
    t.認可();
}

}  // namespace

bool 全期科目(const QString& 會計科目) {
    const QString 首 = 會計科目.left(1);
    return 首 == QStringLiteral("1") || 首 == QStringLiteral("2") || 首 == QStringLiteral("3");
}

QPair<QString, QVariantList> 試算表讀取(const QString& 起日, const QString& 迄日) {
    if (多月(起日, 迄日)) {
        // A period over several months: everything up to 迄日 less everything
        // before 起日, each the month rows before its own month and the lines
        // of that month up to it.
        const auto 前 = 科目月計::期前分錄({起日}, QStringLiteral("<"), 起日);
        const auto 至 = 科目月計::期前分錄({迄日}, QStringLiteral("<="), 迄日);
        return {QStringLiteral("SELECT b.會計科目, "
                               "sum(CASE WHEN b.段 = 1 THEN b.借方金額 ELSE 0 END) / 10000.0, "
                               "sum(CASE WHEN b.段 = 1 THEN b.貸方金額 ELSE 0 END) / 10000.0, "
                               "sum(CASE WHEN b.段 = 2 THEN b.借方金額 ELSE -b.借方金額 END) / 10000.0, "
                               "sum(CASE WHEN b.段 = 2 THEN b.貸方金額 ELSE -b.貸方金額 END) / 10000.0 "
                               "FROM (SELECT 1 AS 段, a.* FROM %1 a UNION ALL SELECT 2, z.* FROM %2 z) b "
                               "GROUP BY b.會計科目")
                    .arg(前.sql, 至.sql),
                前.參數 + 至.參數};
    }
    // Within one month, or an empty period: one range of lines from 起日's
    // month on.
    const auto 上限 = 讀取上限(起日, 迄日);
    // Every date compared lies from 起日's month on (迄日 only where 日期
    // is also at least 起日).
    const auto 分錄 = 科目月計::期前分錄({起日}, 上限.比較, 上限.值);
    return {QStringLiteral("SELECT b.會計科目, "
                           "sum(CASE WHEN b.日期 < ? THEN b.借方金額 ELSE 0 END) / 10000.0, "
                           "sum(CASE WHEN b.日期 < ? THEN b.貸方金額 ELSE 0 END) / 10000.0, "
                           "%1, %2 FROM %3 b WHERE %4 GROUP BY b.會計科目")
                .arg(本期合計("借方金額"), 本期合計("貸方金額"), 分錄.sql, 上限.條件),
            QVariantList{起日, 起日, 起日, 迄日, 起日, 迄日} + 分錄.參數 + QVariantList{上限.值}};
}

void 填試算表(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日) {
    清除(cn, QStringLiteral("試算表_tmp"), 階段);
    const auto q = 試算表讀取(起日, 迄日);
    const 資料集 rs = cn.查詢(q.first, q.second);
    QVector<QVariantList> 列;
    列.reserve(rs.RecordCount());
    for (const auto& r : rs.全部列())
        列.append(
            {r[0].toString(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble(), r[4].toDouble()});
    寫入(cn, QStringLiteral("試算表_tmp"),
         {QStringLiteral("會計科目"), QStringLiteral("期初借方"), QStringLiteral("期初貸方"),
          QStringLiteral("本期借方"), QStringLiteral("本期貸方")},
         階段, 列);
}

// The chart's side is looked up once per account, after the grouping, not
// once per posting.
QPair<QString, QVariantList> 明細分類帳讀取(const QString& 起日, const QString& 迄日) {
    if (多月(起日, 迄日)) {
        // Every account posted up to 迄日: those of 段 3, which hold the others'.
        const auto b = 分段分錄(起日, 迄日);
        return {QStringLiteral("SELECT s.會計科目, coalesce(c.借貸, ''), s.期初 FROM ("
                               "SELECT b.會計科目 AS 會計科目, %1 / 10000.0 AS 期初 FROM %2 "
                               "GROUP BY b.會計科目) s "
                               "LEFT JOIN 會計科目資料 c ON c.會計科目 = s.會計科目")
                    .arg(分段期初(b.有年初), b.sql),
                b.參數};
    }
    const auto 分錄 = 科目月計::期前分錄({起日, 年初(起日), 迄日}, QStringLiteral("<="), 迄日);
    return {QStringLiteral("SELECT s.會計科目, coalesce(c.借貸, ''), s.期初 FROM ("
                           "SELECT b.會計科目 AS 會計科目, "
                           "sum(CASE WHEN %1 THEN b.借方金額 - b.貸方金額 ELSE 0 END) / 10000.0 AS 期初 "
                           "FROM %2 b WHERE b.日期 <= ? GROUP BY b.會計科目) s "
                           "LEFT JOIN 會計科目資料 c ON c.會計科目 = s.會計科目")
                .arg(期初條件, 分錄.sql),
            QVariantList{起日, 年初(起日)} + 分錄.參數 + QVariantList{迄日}};
}

void 填明細分類帳(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日) {
    清除(cn, QStringLiteral("科目餘額表_tmp"), 階段);
    const auto q = 明細分類帳讀取(起日, 迄日);
    const 資料集 rs = cn.查詢(q.first, q.second);
    QVector<QVariantList> 列;
    列.reserve(rs.RecordCount());
    for (const auto& r : rs.全部列())
        列.append({r[0].toString(), 正常方向(r[1].toString(), r[2].toDouble())});
    寫入(cn, QStringLiteral("科目餘額表_tmp"),
         {QStringLiteral("會計科目"), QStringLiteral("期初餘額")}, 階段, 列);
}

QPair<QString, QVariantList> 總分類帳讀取(const QString& 起日, const QString& 迄日) {
    if (多月(起日, 迄日)) {
        // An account has a row when it has postings up to 迄日, from 年初 on
        // for the profit-and-loss accounts (from 起日 without a 段 1).
        const auto b = 分段分錄(起日, 迄日);
        const QString 筆 =
            QStringLiteral("sum(CASE WHEN b.段 = 3 THEN b.筆數 WHEN b.段 = %1 AND NOT %2 THEN -b.筆數 "
                           "ELSE 0 END)")
                .arg(b.有年初 ? QStringLiteral("1") : QStringLiteral("2"), 全期);
        return {QStringLiteral("SELECT s.會計科目, coalesce(c.借貸, ''), s.期初, s.借方, s.貸方 FROM ("
                               "SELECT b.會計科目 AS 會計科目, %1 / 10000.0 AS 期初, "
                               "sum(CASE b.段 WHEN 3 THEN b.借方金額 WHEN 2 THEN -b.借方金額 ELSE 0 END) "
                               "/ 10000.0 AS 借方, "
                               "sum(CASE b.段 WHEN 3 THEN b.貸方金額 WHEN 2 THEN -b.貸方金額 ELSE 0 END) "
                               "/ 10000.0 AS 貸方 FROM %2 GROUP BY b.會計科目 HAVING %3 > 0) s "
                               "LEFT JOIN 會計科目資料 c ON c.會計科目 = s.會計科目")
                    .arg(分段期初(b.有年初), b.sql, 筆),
                b.參數};
    }
    const auto 上限 = 讀取上限(起日, 迄日);
    const auto 分錄 = 科目月計::期前分錄({起日, 年初(起日)}, 上限.比較, 上限.值);
    return {QStringLiteral("SELECT s.會計科目, coalesce(c.借貸, ''), s.期初, s.借方, s.貸方 FROM ("
                           "SELECT b.會計科目 AS 會計科目, "
                           "sum(CASE WHEN %1 THEN b.借方金額 - b.貸方金額 ELSE 0 END) / 10000.0 AS 期初, "
                           "%2 AS 借方, %3 AS 貸方 "
                           "FROM %5 b WHERE %4 AND (%1 OR (b.日期 >= ? AND b.日期 <= ?)) "
                           "GROUP BY b.會計科目) s "
                           "LEFT JOIN 會計科目資料 c ON c.會計科目 = s.會計科目")
                .arg(期初條件, 本期合計("借方金額"), 本期合計("貸方金額"), 上限.條件, 分錄.sql),
            QVariantList{起日, 年初(起日), 起日, 迄日, 起日, 迄日} + 分錄.參數 +
                QVariantList{上限.值, 起日, 年初(起日), 起日, 迄日}};
}

void 填總分類帳(資料庫連線& cn, const QString& 階段, const QString& 起日, const QString& 迄日) {
    清除(cn, QStringLiteral("總分類帳_tmp"), 階段);
    const auto q = 總分類帳讀取(起日, 迄日);
    const 資料集 rs = cn.查詢(q.first, q.second);
    QVector<QVariantList> 列;
    列.reserve(rs.RecordCount());
    for (const auto& r : rs.全部列())
        列.append({r[0].toString(), 正常方向(r[1].toString(), r[2].toDouble()), r[3].toDouble(),
                   r[4].toDouble()});
    寫入(cn, QStringLiteral("總分類帳_tmp"),
         {QStringLiteral("會計科目"), QStringLiteral("期初餘額"), QStringLiteral("本期借方"),
          QStringLiteral("本期貸方")},
         階段, 列);
}

QString 試算表查詢() {
    return QStringLiteral(
        "SELECT 會計科目, 科目名稱, 期初借方, 期初貸方, 本期借方, 本期貸方, 期末借方, 期末貸方 "
        "FROM 試算表 WHERE 工作階段 = ? AND 會計科目 >= ? AND 會計科目 <= ? AND trim(會計科目) <> "
        "'3213' "
        "AND (期初借方 <> 0 OR 期初貸方 <> 0 OR 本期借方 <> 0 OR 本期貸方 <> 0 OR 期末借方 <> 0 "
        "OR 期末貸方 <> 0) ORDER BY 會計科目");
}
QVariantList 試算表參數(const QString& 階段, const QString& 起科目, const QString& 迄科目) {
    return {階段, 起科目, 迄科目};
}

QString 普通日記帳查詢() {
    return QStringLiteral(
        "SELECT 日期, 傳票單號, 類別, 序, 序1, 會計科目, 科目名稱, 說明, 貸方說明, 借方金額, "
        "貸方金額, substr(trim(類別), -2) AS 類別1, "
        "trim(傳票單號) || trim(類別) AS key值 "
        "FROM 日記帳 WHERE 日期 >= ? AND 日期 <= ? ORDER BY 日期, 傳票單號, 類別, 序, 序1");
}
QVariantList 普通日記帳參數(const QString& 起日, const QString& 迄日) { return {起日, 迄日}; }

QString 明細分類帳查詢() {
    return QStringLiteral(
        "SELECT a.日期 AS 日期, a.傳票單號 AS 傳票單號, a.類別 AS 類別, a.序 AS 序, a.序1 AS 序1, "
        "a.會計科目 AS 會計科目, "
        "a.科目名稱 AS 科目名稱, a.說明 AS 說明, a.貸方說明 AS 貸方說明, a.借方金額 AS 借方金額, "
        "a.貸方金額 AS 貸方金額, a.期初餘額 AS 期初餘額, "
        "coalesce(c.借貸, '') AS 借貸 "
        "FROM 科目餘額表A a LEFT JOIN 會計科目資料 c ON c.會計科目 = a.會計科目 "
        "WHERE a.工作階段 = ? AND a.會計科目 >= ? AND a.會計科目 <= ? AND a.會計科目 <> '' "
        "AND a.日期 >= ? AND a.日期 <= ? AND (a.借方金額 <> 0 OR a.貸方金額 <> 0) "
        "ORDER BY a.會計科目, a.日期, a.傳票單號, a.類別, a.序, a.序1");
}
QVariantList 明細分類帳參數(const QString& 階段, const QString& 起科目, const QString& 迄科目,
                            const QString& 起日, const QString& 迄日) {
    return {階段, 起科目, 迄科目, 起日, 迄日};
}

QString 明細分類帳科目查詢() {
    return QStringLiteral(
        "SELECT w.會計科目, w.期初餘額, coalesce(c.借貸, '') FROM 科目餘額表_tmp w "
        "LEFT JOIN 會計科目資料 c ON c.會計科目 = w.會計科目 "
        "WHERE w.工作階段 = ? AND w.會計科目 >= ? AND w.會計科目 <= ? AND w.會計科目 <> '' "
        "ORDER BY w.會計科目");
}

// One account's postings: the branches of 科目餘額表 (the cash voucher
// lines and cash on their other side, the transfer lines' two sides) with
// the same columns, each held to the account through an index of its own
// code: a cash line's 會計科目 and a transfer side's code trim to the
// account (科目月計::代號相符); cash itself is 1101, its lines found by
// their headers' dates. An
// account's lines filter on their headers' dates without the date index,
// which would read the period's lines of every account.
namespace {

const QString 現金分錄 = QStringLiteral(
    "SELECT h.異動日期 AS 日期, h.傳票單號 AS 傳票單號, '%1' AS 類別, d.序 AS 序, %2 AS 序1, "
    "%3 AS 會計科目, %4 AS 科目名稱, coalesce(d.說明, '') AS 說明, coalesce(d.說明, '') AS 貸方說明, "
    "%5 AS 借方金額, %6 AS 貸方金額 FROM %7資料 h JOIN %7明細 d ON d.傳票單號 = h.傳票單號 "
    "WHERE %8 AND %9h.異動日期 >= ? AND %9h.異動日期 <= ?");
const QString 轉帳分錄 = QStringLiteral(
    "SELECT h.DATE, h.ID, '3.轉帳', d.NO, %1, trim(coalesce(d.%2代號, '')), coalesce(d.%2科目, ''), "
    "coalesce(d.說明, ''), coalesce(d.貸方說明, ''), %3, %4 "
    "FROM 轉帳傳票作業 h JOIN 轉帳傳票作業明細 d ON d.ID = h.ID "
    "WHERE %5 AND +h.DATE >= ? AND +h.DATE <= ?");

}  // namespace

QString 明細分類帳科目分錄查詢() {
    static const QString 金額 = QStringLiteral("val(d.金額) + 0.0");
    static const QString 會計 = QStringLiteral("trim(coalesce(d.會計科目, ''))"),
                         名稱 = QStringLiteral("coalesce(d.科目名稱, '')");
    static const QString 現金相符 = 科目月計::代號相符(QStringLiteral("d.會計科目"), QStringLiteral("?"));
    static const QString sql =
        QStringLiteral("SELECT 日期, 傳票單號, 類別, 序, 序1, 會計科目, 科目名稱, 說明, 貸方說明, "
                       "借方金額, 貸方金額, ? AS 期初餘額, ? AS 借貸 FROM (") +
        現金分錄.arg(QStringLiteral("2.現支"), QStringLiteral("1"), 會計, 名稱, 金額,
                     QStringLiteral("0.0"), QStringLiteral("現金支出"),
                     現金相符, QStringLiteral("+")) +
        QStringLiteral(" UNION ALL ") +
        現金分錄.arg(QStringLiteral("2.現支"), QStringLiteral("2"), QStringLiteral("'1101'"),
                     QStringLiteral("'現金'"), QStringLiteral("0.0"), 金額, QStringLiteral("現金支出"),
                     QStringLiteral("? = '1101'"), QString()) +
        QStringLiteral(" UNION ALL ") +
        現金分錄.arg(QStringLiteral("1.現收"), QStringLiteral("1"), QStringLiteral("'1101'"),
                     QStringLiteral("'現金'"), 金額, QStringLiteral("0.0"), QStringLiteral("現金收入"),
                     QStringLiteral("? = '1101'"), QString()) +
        QStringLiteral(" UNION ALL ") +
        現金分錄.arg(QStringLiteral("1.現收"), QStringLiteral("2"), 會計, 名稱, QStringLiteral("0.0"),
                     金額, QStringLiteral("現金收入"), 現金相符, QStringLiteral("+")) +
        QStringLiteral(" UNION ALL ") +
        轉帳分錄.arg(QStringLiteral("1"), QStringLiteral("借方"), QStringLiteral("val(d.借方金額) + 0.0"),
                     QStringLiteral("0.0"),
                     科目月計::代號相符(QStringLiteral("d.借方代號"), QStringLiteral("?"))) +
        QStringLiteral(" UNION ALL ") +
        轉帳分錄.arg(QStringLiteral("2"), QStringLiteral("貸方"), QStringLiteral("0.0"),
                     QStringLiteral("val(d.貸方金額) + 0.0"),
                     科目月計::代號相符(QStringLiteral("d.貸方代號"), QStringLiteral("?"))) +
        QStringLiteral(") WHERE 借方金額 <> 0 OR 貸方金額 <> 0 "
                       "ORDER BY 日期, 傳票單號, 類別, 序, 序1");
    return sql;
}

QVariantList 明細分類帳分錄參數(const QVariantList& 科目列, const QString& 起日, const QString& 迄日) {
    const QVariant 科目 = 科目列.value(0);
    QVariantList r{科目列.value(1), 科目列.value(2)};
    // the cash lines and the transfer sides by their codes; cash itself
    for (int i = 0; i < 4; ++i) {
        const bool 代號 = i == 0 || i == 3;
        for (int k = 0; k < (代號 ? 4 : 1); ++k) r << 科目;
        r << 起日 << 迄日;
    }
    for (int i = 0; i < 2; ++i) r << 科目 << 科目 << 科目 << 科目 << 起日 << 迄日;
    return r;
}

QString 總分類帳查詢() {
    return QStringLiteral(
        "SELECT 會計科目, 科目名稱, 期初餘額, 借方金額, 貸方金額, 餘額, 期初餘額1, ID FROM "
        "總分類帳 "
        "WHERE 工作階段 = ? AND 會計科目 >= ? AND 會計科目 <= ? AND 會計科目 <> '' ORDER BY "
        "會計科目");
}
QVariantList 總分類帳參數(const QString& 階段, const QString& 起科目, const QString& 迄科目) {
    return {階段, 起科目, 迄科目};
}

bool 有資料(資料庫連線& cn, const QString& 查詢, const QVariantList& 參數) {
    return cn.單值(QStringLiteral("SELECT EXISTS(%1)").arg(查詢), 參數).toBool();
}

}  // namespace 帳冊工作表
