#include "accounting/books/帳冊數字.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <algorithm>

#include "accounting/books/科目月計.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"

namespace 帳冊數字 {

namespace {

// Sums of postings in ten-thousandths of a unit, so a sum of 0.1 + 0.2
// shows as 0.3 and a balanced set of accounts nets to exactly 0.
double 整(double v) { return 四捨五入(v, 4); }

// An amount as a statement hands it on: written out with its 15
// significant digits and read back, so a sum of 0.1 + 0.2 is 0.3 and
// nothing is rounded to fewer places.
double 經文字(double v) { return 資料庫::val(資料庫::數字文字(v)); }

QString 段號(const QString& 分類代號) { return 分類代號.trimmed().left(1); }

// The profit of both statements: the accounts of classes whose code begins
// with 4 to 8 (the profit and loss statement's five sections). An account
// of no class, of another or not in the chart belongs to neither.
bool 是損益段(const QString& 段) {
    return 段.size() == 1 && 段[0] >= QLatin1Char('4') && 段[0] <= QLatin1Char('8');
}

// The class names of the chart itself: each account's 科目分類 by its code,
// and for every class code the name its first account (by code) carries.
struct 科目分類表 {
    QHash<QString, QString> 科目;  // account -> its class name
    QMap<QString, QString> 分類;   // class -> the name of its first account
};
科目分類表 分類名稱(資料庫連線& cn) {
    科目分類表 m;
    資料集 r =
        cn.查詢(QStringLiteral("SELECT trim(coalesce(會計科目, '')), trim(coalesce(分類代號, '')), "
                               "trim(coalesce(科目分類, '')) "
                               "FROM 會計科目資料 ORDER BY 會計科目"));
    for (r.MoveFirst(); !r.eof(); r.MoveNext()) {
        m.科目.insert(r.文字(0), r.文字(2));
        if (!r.文字(1).isEmpty() && !m.分類.contains(r.文字(1)))
            m.分類.insert(r.文字(1), r.文字(2));
    }
    return m;
}

// Every account's debit and credit sum over a date range, with its chart
// class, name and side; 末段 the credit - debit of the postings from 末起.
struct 科目合計 {
    QString 會計科目, 科目名稱, 分類代號, 借貸;
    double 借 = 0, 貸 = 0, 末段淨貸 = 0;
};

QVector<科目合計> 各科目合計(資料庫連線& cn, const QString& 起日, const QString& 迄日,
                              const QString& 末起 = QStringLiteral("9999999")) {
    QVector<科目合計> v;
    const 語句 q = 科目合計語句(起日, 迄日, 末起);
    資料集 r = cn.查詢(q.sql, q.參數);
    for (r.MoveFirst(); !r.eof(); r.MoveNext())
        v.append({r.文字(0).trimmed(), r.文字(1).trimmed(), r.文字(2), r.文字(3), r.值(4).toDouble(),
                  r.值(5).toDouble(), r.值(6).toDouble()});
    return v;
}

bool 有資料(資料庫連線& cn, const QString& 起月, const QString& 迄月, const QString& 段們) {
    const auto d = 月份日期(起月, 迄月);
    const auto 分錄 = 科目月計::區間分錄(d.first, d.second);
    return cn.單值(QStringLiteral(
                       "SELECT count(*) FROM (SELECT 1 FROM (SELECT p.會計科目 AS 會計科目 FROM %1 p "
                       "GROUP BY p.會計科目 HAVING sum(p.筆數) > 0) s "
                       "JOIN 會計科目資料 c ON c.會計科目 = s.會計科目 "
                       "WHERE instr(?, substr(trim(coalesce(c.分類代號, '')), 1, 1)) > 0 "
                       "AND trim(coalesce(c.分類代號, '')) <> '' LIMIT 1)")
                       .arg(分錄.sql),
                   分錄.參數 + QVariantList{段們})
               .toInt() > 0;
}

// The greatest name the postings of 起日..迄日 carry for the account g.會計科目
// (as max(科目名稱) of 科目餘額表 over them), each side of each kind of
// voucher sought through its account code index, not the postings of the
// range read whole: a stored code trims to the account (科目月計::代號相符).
// An empty code has no index to seek and reads the postings.
語句 未列科目名稱(const QString& 起日, const QString& 迄日) {
    const QString 帳 = QStringLiteral("g.會計科目");
    const QString 轉帳 = QStringLiteral(
        "SELECT coalesce(d.%1科目, '') AS 名 FROM 轉帳傳票作業明細 d JOIN 轉帳傳票作業 h ON h.ID = d.ID "
        "WHERE %2 AND h.DATE BETWEEN ? AND ?");
    const QString 現金 = QStringLiteral(
        "SELECT coalesce(d.科目名稱, '') FROM %1明細 d JOIN %1資料 h ON h.傳票單號 = d.傳票單號 "
        "WHERE %2 AND h.異動日期 BETWEEN ? AND ?")
        .arg(QStringLiteral("%1"), 科目月計::代號相符(QStringLiteral("d.會計科目"), 帳));
    const QString 現金科目 = QStringLiteral(
        "SELECT '現金' WHERE g.會計科目 = '1101' AND (EXISTS (SELECT 1 FROM 現金支出資料 h JOIN "
        "現金支出明細 d ON d.傳票單號 = h.傳票單號 WHERE h.異動日期 BETWEEN ? AND ?) OR EXISTS (SELECT 1 "
        "FROM 現金收入資料 h JOIN 現金收入明細 d ON d.傳票單號 = h.傳票單號 WHERE h.異動日期 BETWEEN ? "
        "AND ?))");
    QVariantList 參數;
    for (int i = 0; i < 7; ++i) 參數 << 起日 << 迄日;
    return {QStringLiteral("CASE WHEN g.會計科目 = '' THEN (SELECT max(b.科目名稱) FROM 科目餘額表 b "
                           "WHERE b.會計科目 = '' AND b.日期 BETWEEN ? AND ?) ELSE (SELECT max(名) FROM (")
                    + 轉帳.arg(QStringLiteral("借方"), 科目月計::代號相符(QStringLiteral("d.借方代號"), 帳)) +
                    QStringLiteral(" UNION ALL ") +
                    轉帳.arg(QStringLiteral("貸方"), 科目月計::代號相符(QStringLiteral("d.貸方代號"), 帳)) +
                    QStringLiteral(" UNION ALL ") +
                    現金.arg(QStringLiteral("現金支出")) + QStringLiteral(" UNION ALL ") +
                    現金.arg(QStringLiteral("現金收入")) + QStringLiteral(" UNION ALL ") + 現金科目 +
                    QStringLiteral(")) END"),
            參數};
}

// The revenue and cost of sales accounts of the chart (sections 4 and 5)
// over the months 起月..迄月, by the name each voucher line gives them: per
// account, (name, debit, credit) from the monthly totals split by name.
using 名稱分列 = QHash<QString, QVector<科目合計>>;
名稱分列 各名稱合計(資料庫連線& cn, const QString& 起月, const QString& 迄月) {
    名稱分列 m;
    const 語句 q = 名稱合計語句(起月, 迄月);
    資料集 r = cn.查詢(q.sql, q.參數);
    for (r.MoveFirst(); !r.eof(); r.MoveNext()) {
        科目合計 k;
        k.會計科目 = r.文字(0);
        k.科目名稱 = r.文字(1);
        k.借 = r.值(2).toLongLong() / 10000.0;
        k.貸 = r.值(3).toLongLong() / 10000.0;
        m[k.會計科目].append(k);
    }
    return m;
}

// The revenue and cost of sales lines of an account: one per name its
// voucher lines carry; an account whose named rows do not add up to its
// totals keeps its one row under the chart's name.
QVector<科目合計> 依科目名稱分列(const 名稱分列& 各名稱, const 科目合計& a) {
    QVector<科目合計> v = 各名稱.value(a.會計科目);
    double 借 = 0, 貸 = 0;
    for (科目合計& k : v) {
        借 += k.借;
        貸 += k.貸;
        k.分類代號 = a.分類代號;
        k.借貸 = a.借貸;
    }
    if (v.isEmpty() || 整(借) != 整(a.借) || 整(貸) != 整(a.貸)) return {a};
    return v;
}

}  // namespace

// The sums come from the monthly totals (科目月計::區間分錄), the 末起 part
// as a second range; an account not in the chart takes the greatest name
// its postings of the range carry (未列科目名稱).
語句 科目合計語句(const QString& 起日, const QString& 迄日, const QString& 末起) {
    const auto 全 = 科目月計::區間分錄(起日, 迄日);
    const auto 末 = 科目月計::區間分錄(std::max(起日, 末起), 迄日);
    const 語句 名 = 未列科目名稱(起日, 迄日);
    return {QStringLiteral(
                "SELECT g.會計科目, coalesce(c.科目名稱, %3, ''), "
                "trim(coalesce(c.分類代號, '')), trim(coalesce(c.借貸, '')), g.借, g.貸, g.末段 FROM ("
                "SELECT p.會計科目 AS 會計科目, "
                "sum(CASE WHEN p.段 = 1 THEN p.借方金額 ELSE 0 END) / 10000.0 AS 借, "
                "sum(CASE WHEN p.段 = 1 THEN p.貸方金額 ELSE 0 END) / 10000.0 AS 貸, "
                "sum(CASE WHEN p.段 = 2 THEN p.貸方金額 - p.借方金額 ELSE 0 END) / 10000.0 AS 末段 "
                "FROM (SELECT 1 AS 段, a.* FROM %1 a UNION ALL SELECT 2, z.* FROM %2 z) p "
                "GROUP BY p.會計科目 HAVING sum(CASE WHEN p.段 = 1 THEN p.筆數 ELSE 0 END) > 0) g "
                "LEFT JOIN 會計科目資料 c ON c.會計科目 = g.會計科目 ORDER BY g.會計科目")
                .arg(全.sql, 末.sql, 名.sql),
            名.參數 + 全.參數 + 末.參數};
}

語句 現金帳語句(const QString& 起日, const QString& 迄日) {
    return {QStringLiteral("SELECT 日期, 類別, 傳票單號, 序, 會計科目, 科目名稱, 說明, 借方金額, 貸方金額 "
                           "FROM 現金帳 WHERE 日期 BETWEEN ? AND ? ORDER BY 日期, 類別, 傳票單號, 序"),
            {起日.trimmed(), 迄日.trimmed()}};
}

// The cash book's rows before a date are the 1101 postings before it
// (科目月計::期前分錄: the month rows of the whole months, the postings of
// its own month), but for one kind of stored line: a cash line whose
// counter account is 1101 is cash in (out) in the book and nets to nothing
// on 1101, so it is added (taken away) again. A transfer side whose code
// trims to 1101 is cash to both. Every amount in ten-thousandths, as the
// month rows count it.
語句 現金帳期初語句(const QString& 起日) {
    const QString 日 = 起日.trimmed();
    const auto 分錄 = 科目月計::期前分錄({日}, QStringLiteral("<"), 日);
    const auto 萬分 = [](const QString& 欄) {
        return QStringLiteral("CAST(round((val(%1) + 0.0) * 10000) AS INTEGER)").arg(欄);
    };
    QStringList 項 = {QStringLiteral("coalesce((SELECT sum(b.借方金額 - b.貸方金額) FROM %1 b "
                                     "WHERE b.會計科目 = '1101'), 0)")
                          .arg(分錄.sql)};
    QVariantList 參數 = 分錄.參數;
    for (const auto& [表, 號] : {std::pair{QStringLiteral("現金收入"), QStringLiteral("+")},
                                  std::pair{QStringLiteral("現金支出"), QStringLiteral("-")}}) {
        項 << 號 + QStringLiteral(" coalesce((SELECT sum(%2) FROM %1明細 d JOIN %1資料 h "
                                  "ON h.傳票單號 = d.傳票單號 WHERE d.會計科目 = '1101' "
                                  "AND h.異動日期 < ?), 0)")
                       .arg(表, 萬分(QStringLiteral("d.金額")));
        參數 << 日;
    }
    return {QStringLiteral("SELECT (") + 項.join(u' ') + QStringLiteral(") / 10000.0"), 參數};
}

語句 現金帳期初逐筆語句(const QString& 起日) {
    return {QStringLiteral("SELECT coalesce(sum(貸方金額 - 借方金額), 0) FROM 現金帳 WHERE 日期 < ?"), {起日.trimmed()}};
}

QPair<QString, QString> 月份日期(const QString& 起月, const QString& 迄月) {
    // A month's own text lies before every longer date of it; after it, a
    // text that follows every date that begins with it.
    const QString 起 = 起月.trimmed().left(5), 迄 = 迄月.trimmed().left(5);
    static const QString 最後字元 = QString::fromUcs4(U"\U0010FFFF", 1);
    return {起, 迄.size() == 5 ? 迄 + 最後字元 : 迄};
}

語句 名稱合計語句(const QString& 起月, const QString& 迄月) {
    return {QStringLiteral("SELECT n.會計科目, n.科目名稱, sum(n.借方), sum(n.貸方) FROM 科目名稱月計 n "
                           "WHERE n.會計科目 IN (SELECT 會計科目 FROM 會計科目資料 WHERE "
                           "substr(trim(coalesce(分類代號, '')), 1, 1) IN ('4', '5')) "
                           "AND n.年月 BETWEEN ? AND ? GROUP BY n.會計科目, n.科目名稱 "
                           "ORDER BY n.會計科目, n.科目名稱"),
            {起月.trimmed().left(5), 迄月.trimmed().left(5)}};
}

const 分類段& 損益表資料::段(int 第) const {
    switch (第) {
        case 0: return 營業收入;
        case 1: return 銷貨成本;
        case 2: return 營業費用;
        case 3: return 營業外收益;
        default: return 營業外費用;
    }
}

損益表資料 損益表(資料庫連線& cn, const QString& 起月, const QString& 迄月, bool 負數顯示) {
    損益表資料 p;
    分類段* 段們[] = {&p.營業收入, &p.銷貨成本, &p.營業費用, &p.營業外收益, &p.營業外費用};
    const char* 代號[] = {"41", "51", "61", "71", "81"};
    const char* 標題[] = {"營業收入", "銷貨成本", "營業費用合計", "營業外收益", "營業外費用"};
    for (int i = 0; i < 5; ++i) {
        段們[i]->分類代號 = QString::fromLatin1(代號[i]);
        段們[i]->分類名稱 = QString::fromUtf8(標題[i]);
    }
    const auto d = 月份日期(起月, 迄月);
    const 名稱分列 各名稱 = 各名稱合計(cn, 起月, 迄月);
    for (const 科目合計& a : 各科目合計(cn, d.first, d.second)) {
        const QString 段 = 段號(a.分類代號);
        if (!是損益段(段)) continue;
        const int 第 = 段.toInt() - 4;
        const bool 貸方性 = 第 == 0 || 第 == 3;  // revenue and non-operating income
        const double 淨額 = 經文字(貸方性 ? a.貸 - a.借 : a.借 - a.貸);
        段們[第]->合計 += 淨額;
        if (第 > 1) {
            if (淨額 != 0) 段們[第]->科目.append({a.會計科目, a.科目名稱, 淨額});
            continue;
        }
        // Revenue and cost of sales: a line per name the account's voucher
        // lines carry, by the class's sign or by the account's own side.
        for (const 科目合計& k : 依科目名稱分列(各名稱, a)) {
            const double 借減貸 = 經文字(k.借 - k.貸);
            if (借減貸 == 0) continue;
            const bool 依借方 = 負數顯示 ? !貸方性 : a.借貸 == QStringLiteral("借方");
            段們[第]->科目.append({k.會計科目, k.科目名稱, 依借方 ? 借減貸 : -借減貸});
        }
    }
    // The class sums and the three results as they stand, not rounded to
    // any number of places.
    for (分類段* s : 段們) s->合計 = 經文字(s->合計);
    p.銷貨毛利 = 經文字(p.營業收入.合計 - p.銷貨成本.合計);
    p.營業利益 = 經文字(p.銷貨毛利 - p.營業費用.合計);
    p.本期損益 = 經文字(p.營業利益 + p.營業外收益.合計 - p.營業外費用.合計);
    return p;
}

bool 有損益資料(資料庫連線& cn, const QString& 起月, const QString& 迄月) {
    return 有資料(cn, 起月, 迄月, QStringLiteral("45678"));
}

bool 有資產負債資料(資料庫連線& cn, const QString& 起月, const QString& 迄月) {
    return 有資料(cn, 起月, 迄月, QStringLiteral("123"));
}

資產負債表資料 資產負債表(資料庫連線& cn, const QString& 起月, const QString& 迄月) {
    資產負債表資料 b;
    const auto d = 月份日期(起月, 迄月);
    const auto 類名 = 分類名稱(cn);
    // Per section: class code -> its accounts, in code order.
    QMap<QString, QVector<科目金額>> 類[3];
    for (const 科目合計& a : 各科目合計(cn, d.first, d.second, 月份日期(迄月, 迄月).first)) {
        const QString s = 段號(a.分類代號);
        if (s == QStringLiteral("1") || s == QStringLiteral("2") || s == QStringLiteral("3")) {
            const double 金額 = 整(s == QStringLiteral("1") ? a.借 - a.貸 : a.貸 - a.借);
            類[s.toInt() - 1][a.分類代號].append({a.會計科目, a.科目名稱, 金額});
        } else if (是損益段(s)) {
            b.本期損益 += a.末段淨貸;
            b.前期損益 += a.貸 - a.借 - a.末段淨貸;
        }
    }
    b.本期損益 = 整(b.本期損益);
    b.前期損益 = 整(b.前期損益);

    // The profit figures, each once, on their accounts in the chart's class.
    // 3211 and 3213 of the chart are listed also at 0; one not in the chart
    // only when it carries a figure.
    const QPair<QString, double> 損益科目[] = {{QStringLiteral("3211"), b.前期損益},
                                               {QStringLiteral("3213"), b.本期損益}};
    QSet<QString> 必列;
    for (const auto& [代號, 金額] : 損益科目) {
        const 資料集 c = cn.查詢(
            QStringLiteral("SELECT 科目名稱, 分類代號 FROM 會計科目資料 WHERE 會計科目 = ?"),
            {代號});
        const bool 列出 = !c.空的();
        if (金額 == 0 && !列出) continue;
        if (列出) 必列.insert(代號);
        auto& 權益 = 類[2];
        bool 已有 = false;
        for (auto it = 權益.begin(); it != 權益.end() && !已有; ++it)
            for (科目金額& k : *it)
                if (k.會計科目 == 代號) {
                    k.金額 = 整(k.金額 + 金額);
                    已有 = true;
                    break;
                }
        if (已有) continue;
        QString 分類 = c.空的() ? QString() : c.文字(1).trimmed();
        QString 名稱 = c.空的() ? QString() : c.文字(0).trimmed();
        if (分類.isEmpty()) {
            // Not in the chart: the first equity class there is.
            for (auto it = 類名.分類.begin(); it != 類名.分類.end(); ++it)
                if (it.key().startsWith(QLatin1Char('3'))) {
                    分類 = it.key();
                    break;
                }
            if (分類.isEmpty()) 分類 = QStringLiteral("3");
        }
        if (名稱.isEmpty())
            名稱 = 代號 == QStringLiteral("3211") ? QStringLiteral("累積盈虧") : QStringLiteral("本期損益");
        auto& 列 = 權益[分類];
        列.append({代號, 名稱, 金額});
        std::sort(列.begin(), 列.end(), [](const 科目金額& x, const 科目金額& y) { return x.會計科目 < y.會計科目; });
    }

    QVector<分類段>* 出[] = {&b.資產, &b.負債, &b.權益};
    double* 總[] = {&b.資產總額, &b.負債總額, &b.股東權益總額};
    for (int s = 0; s < 3; ++s) {
        // A class prints when one of its accounts has a line: a class whose
        // accounts all net to 0 has none. A section with nothing but lines
        // listed at 0 shows every class of the chart, as one without
        // movements does.
        bool 無異動 = true;
        for (auto it = 類[s].begin(); it != 類[s].end(); ++it) {
            分類段 段{it.key(), {}, 0, {}};
            for (const 科目金額& k : *it) {
                段.合計 += k.金額;
                if (k.金額 != 0 || 必列.contains(k.會計科目)) 段.科目.append(k);
                if (k.金額 != 0) 無異動 = false;
            }
            if (段.科目.isEmpty()) continue;
            段.分類名稱 = 類名.科目.value(段.科目.first().會計科目, 類名.分類.value(段.分類代號));
            段.合計 = 整(段.合計);
            *總[s] += 段.合計;
            出[s]->append(段);
        }
        if (無異動) {
            const QString 頭 = QString::number(s + 1);
            for (auto it = 類名.分類.begin(); it != 類名.分類.end(); ++it) {
                const bool 已有 = std::any_of(出[s]->cbegin(), 出[s]->cend(), [&](const 分類段& c) {
                    return c.分類代號 == it.key();
                });
                if (it.key().startsWith(頭) && !已有) 出[s]->append({it.key(), it.value(), 0, {}});
            }
            std::sort(出[s]->begin(), 出[s]->end(),
                      [](const 分類段& x, const 分類段& y) { return x.分類代號 < y.分類代號; });
        }
        *總[s] = 整(*總[s]);
    }
    b.負債股東總額 = 整(b.負債總額 + b.股東權益總額);
    return b;
}

現金帳資料 現金帳(資料庫連線& cn, const QString& 起日, const QString& 迄日,
                  const std::function<void(const QString& 訊息)>& 期初失敗) {
    現金帳資料 r;
    const 語句 期初 = 現金帳期初語句(起日);
    try {
        r.期初 = 整(cn.單值(期初.sql, 期初.參數).toDouble());
    } catch (const 資料庫錯誤& e) {
        if (!期初失敗) throw;
        期初失敗(e.訊息());
        r.期初 = 0;
    }
    const 語句 s = 現金帳語句(起日, 迄日);
    資料集 q = cn.查詢(s.sql, s.參數);
    double 餘 = r.期初;
    for (q.MoveFirst(); !q.eof(); q.MoveNext()) {
        現金帳列 l;
        l.日期 = q.文字(0);
        l.類別 = q.文字(1);
        l.傳票單號 = q.文字(2).trimmed();
        l.序 = q.值(3).toInt();
        l.會計科目 = q.文字(4);
        l.科目名稱 = q.文字(5);
        l.說明 = q.文字(6);
        l.支出 = q.值(7).toDouble();
        l.收入 = q.值(8).toDouble();
        餘 = 整(餘 + l.收入 - l.支出);
        l.餘額 = 餘;
        r.列.append(l);
    }
    return r;
}

}  // namespace 帳冊數字
