#include "platform/records/單據查詢定義.h"

#include <QRegularExpression>

#include "platform/records/查詢條件.h"
#include "platform/system/系統.h"

QVector<int> 單據查詢定義::欄寬() const {
    QVector<int> r;
    for (const auto& c : 欄) r.append(c.寬度);
    return r;
}

QString 單據查詢定義::起始(int i) const {
    const auto& f = (i >= 0 && i < 選項.size() && 選項[i].起預設) ? 選項[i].起預設 : 起預設;
    return f ? f() : QString();
}

QString 單據查詢定義::結束(int i) const {
    const auto& f = (i >= 0 && i < 選項.size() && 選項[i].迄預設) ? 選項[i].迄預設 : 迄預設;
    return f ? f() : QString();
}

namespace {

QString 方塊(const QStringList& 文字, int i) {
    return i < 文字.size() ? 文字.at(i).trimmed() : QString();
}

// (a LIKE ? Or b = ? ...) of the matches on one text, with its parameters;
// an empty text is matched too (LIKE '%' holds for every value that is not
// null).
QString 比對條件(const QVector<查詢比對>& 比對們, const QString& t, QVariantList& 參數) {
    QStringList 或;
    for (const 查詢比對& m : 比對們) {
        switch (m.種類) {
            case 比對::開頭為:
                或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                參數.append(轉義LIKE(t) + QStringLiteral("%"));
                break;
            case 比對::等於:
                或.append(m.欄 + QStringLiteral(" = ?"));
                參數.append(t);
                break;
            default:
                或.append(m.欄 + QStringLiteral(" LIKE ? ESCAPE '\\'"));
                參數.append(QStringLiteral("%") + 轉義LIKE(t) + QStringLiteral("%"));
                break;
        }
    }
    if (或.size() <= 1) return 或.value(0);
    return QStringLiteral("(") + 或.join(QStringLiteral(" Or ")) + QStringLiteral(")");
}

void 任一比對(const QVector<查詢比對>& 比對們, const QString& t, 查詢條件& w) {
    QVariantList 參數;
    const QString 條件 = 比對條件(比對們, t, 參數);
    if (!條件.isEmpty()) w.加入(條件, 參數);
}

// A 7-digit ROC date (yyyMMdd), or an invalid date.
QDate 民國日(const QString& 文字) {
    if (文字.size() != 7) return {};
    for (QChar c : 文字)
        if (c < u'0' || c > u'9') return {};
    return QDate(文字.left(3).toInt() + 1911, 文字.mid(3, 2).toInt(), 文字.right(2).toInt());
}

// The kind's range compared row by row when the list walks its slip numbers.
bool 逐列比較區間(const 單據查詢定義& d, const 單據查詢選項& o, const QString& 排序,
                  const QString& 起, const QString& 迄) {
    if (d.單號欄.isEmpty() || o.區間長度 != 7) return false;
    const QString 首 = 排序.section(u',', 0, 0).trimmed();
    if (首.compare(d.單號欄, Qt::CaseInsensitive) != 0 &&
        首.compare(d.單號欄 + QStringLiteral(" DESC"), Qt::CaseInsensitive) != 0)
        return false;
    return 依單號走訪(起, 迄, 系統時鐘::今天());
}

// "table.column" split at its dot; false for a name without one.
bool 拆欄(const QString& 全名, QString& 表, QString& 欄) {
    const int 點 = 全名.indexOf(u'.');
    if (點 <= 0 || 點 + 1 >= 全名.size()) return false;
    表 = 全名.left(點);
    欄 = 全名.mid(點 + 1);
    return true;
}

// Bounds the walk of the slip numbers by the numbers the range holds: no
// slip below the smallest number dated in the range (above the largest) can
// be listed, so a filtered list that finds few rows stops where the range's
// slips end instead of walking on to the first slip of the firm. Each bound
// is one search of the date index (min or max over the range's numbers); an
// open end (a start before any date, an end past today) gets none.
void 加入單號界限(const 單據查詢定義& d, const QString& 區間欄, const QString& 起,
                  const QString& 迄, 查詢條件& w) {
    QString 表, 號, 日表, 日;
    if (!拆欄(d.單號欄, 表, 號) || !拆欄(區間欄, 日表, 日) ||
        表.compare(日表, Qt::CaseInsensitive) != 0)
        return;
    auto 界 = [&](const char* 函式, const QString& 比) {
        w.加入(d.單號欄 + 比 +
                   QStringLiteral("(SELECT %1(界.%2) FROM %3 界 WHERE 界.%4 >= ? And 界.%4 <= ?)")
                       .arg(QString::fromLatin1(函式), 號, 表, 日),
               {起, 迄});
    };
    if (民國日(起).isValid()) 界("min", QStringLiteral(" >= "));
    const QDate 末 = 民國日(迄);
    if (末.isValid() && 末 < 系統時鐘::今天()) 界("max", QStringLiteral(" <= "));
}

// The table the matches all name columns of, when it is joined to the slips
// by their number 單號欄 ("LEFT JOIN 銷貨明細 ON 銷貨資料.銷貨單號 =
// 銷貨明細.銷貨單號"), and its column of the number; false otherwise.
bool 明細聯結(const 單據查詢定義& d, const QString& 單號欄, const QVector<查詢比對>& 比對們, QString& 表,
              QString& 明細鍵) {
    QString 表頭, 號;
    if (比對們.isEmpty() || !拆欄(單號欄, 表頭, 號)) return false;
    表.clear();
    QString 欄;
    for (const 查詢比對& m : 比對們) {
        QString 此表;
        if (!拆欄(m.欄, 此表, 欄) || 欄.contains(u'.') || 此表 == 表頭 ||
            (!表.isEmpty() && 此表 != 表))
            return false;
        表 = 此表;
    }
    static const QString 名 = QStringLiteral("[^\\s=()]+");
    const QRegularExpression 聯結(
        QStringLiteral("\\bJOIN\\s+%1\\s+ON\\s+(%2)\\s*=\\s*(%2)")
            .arg(QRegularExpression::escape(表), 名),
        QRegularExpression::UseUnicodePropertiesOption);
    const auto m = 聯結.match(d.來源);
    if (!m.hasMatch()) return false;
    明細鍵.clear();
    for (const auto& [一邊, 另邊] : {std::pair{m.captured(1), m.captured(2)},
                                     std::pair{m.captured(2), m.captured(1)}})
        if (一邊 == 單號欄 && 另邊.startsWith(表 + u'.')) 明細鍵 = 另邊.mid(表.size() + 1);
    return !明細鍵.isEmpty();
}

// For matches that all name columns of one table joined to the slips by
// their number: that the slip has a line matching the text. A listed row's
// line matches, so its slip has one: the rows stay the same, and a walk of
// the slip numbers leaves out a slip without such a line from the lines'
// index (trimmed number, code) before it reads the slip's customer or lines.
void 加入明細存在(const 單據查詢定義& d, const QVector<查詢比對>& 比對們, const QString& t,
                  查詢條件& w) {
    QString 表, 明細鍵;
    if (!明細聯結(d, d.單號欄, 比對們, 表, 明細鍵)) return;
    QVariantList 參數;
    QString 條件 = 比對條件(比對們, t, 參數);
    條件.replace(表 + u'.', QStringLiteral("明."));
    // By the trimmed numbers, the index's: a line joined to its slip has the
    // slip's number, so trimmed too.
    w.加入(QStringLiteral("EXISTS (SELECT 1 FROM %1 明 WHERE trim(明.%2) = trim(%3) AND %4)")
               .arg(表, 明細鍵, d.單號欄, 條件),
           參數);
}

// The kind's conditions; answers whether the range is compared row by row
// on a walk of the slip numbers (*區間欄 the range's column then).
bool 加入條件(const 單據查詢定義& d, int 選項, const QStringList& 文字, 查詢條件& w,
              const QString& 排序, QString* 走訪區間欄 = nullptr, bool 區間離索引 = false) {
    if (選項 < 0 || 選項 >= d.選項.size()) return false;
    const 單據查詢選項& o = d.選項.at(選項);
    任一比對(o.比對, 方塊(文字, 0), w);
    const QString t1 = 方塊(文字, 1);
    if (!o.標籤1.isEmpty() && (o.比對1總是 || !t1.isEmpty())) 任一比對(o.比對1, t1, w);
    const QString 欄 = o.區間欄.isEmpty() ? d.區間欄 : o.區間欄;
    if (欄.isEmpty() || o.無區間) return false;
    const QString 起 = 方塊(文字, 2), 迄 = 方塊(文字, 3);
    // A unary plus keeps the engine off the column's index; the values and
    // the comparison stay the same. The list's count drops a plus before a
    // column name and so counts a range through the index; a range open at
    // both ends (every date) is compared as "+(column)", which the count
    // keeps: counting every slip reads the table in its own order, faster
    // than through the index.
    if (逐列比較區間(d, o, 排序, 起, 迄)) {
        const QDate 末 = 民國日(迄);
        const bool 全部 = !民國日(起).isValid() && (!末.isValid() || 末 >= 系統時鐘::今天());
        w.介於(全部 ? QStringLiteral("+(") + 欄 + QStringLiteral(")") : QStringLiteral("+") + 欄, 起,
               迄);
        if (走訪區間欄) *走訪區間欄 = 欄;
        return true;
    }
    w.介於(區間離索引 ? QStringLiteral("+(") + 欄 + QStringLiteral(")") : 欄, 起, 迄);
    return false;
}

QString 選取(const 單據查詢定義& d) {
    return (d.不重複 ? QStringLiteral("SELECT DISTINCT ") : QStringLiteral("SELECT ")) +
           選取清單(d.欄) + QStringLiteral(" FROM ") + d.來源;
}

// The replacement of a kind 依明細代號 with a text in box 0: its conditions
// (the range compared row by row, "+(column)", which the count keeps too),
// the form's, and that the slip's number is one of the lines holding a code
// the text matches, those codes found in 明細產品代號 by the same match (for
// a kind 依明細索引, in the column's own index of the lines). Every
// listed row's line holds such a code and carries its slip's number, so the
// rows and their order stay; the slips come by their number, the lines
// through their product index. The probe: no more than 明細代號稀少列數
// lines hold those codes (a bounded count of the product index).
std::optional<替代語法> 明細代號替代(const 單據查詢定義& d, int 選項, const QStringList& 文字,
                                     const std::function<void(查詢條件&)>& 額外,
                                     const QString& 排序) {
    if (選項 < 0 || 選項 >= d.選項.size()) return std::nullopt;
    const 單據查詢選項& o = d.選項.at(選項);
    const QString t = 方塊(文字, 0);
    if (!(o.依明細代號 || o.依明細索引) || t.isEmpty() || o.比對.size() != 1 ||
        o.比對[0].種類 != 比對::包含)
        return std::nullopt;
    const QString 鍵 = d.單號欄.isEmpty() ? d.鍵欄 : d.單號欄;
    QString 表, 明細鍵, 欄表, 欄;
    if (!明細聯結(d, 鍵, o.比對, 表, 明細鍵) || !拆欄(o.比對[0].欄, 欄表, 欄)) return std::nullopt;
    const QString 樣式 = QStringLiteral("%") + 轉義LIKE(t) + QStringLiteral("%");
    const QString 代號 =
        o.依明細代號 ? QStringLiteral("SELECT 代.產品代號 FROM 明細產品代號 代 WHERE 代.表 = '%1' AND "
                                      "代.產品代號 LIKE ? ESCAPE '\\'")
                           .arg(表)
                     : QStringLiteral("SELECT 代.%2 FROM %1 代 WHERE 代.%2 LIKE ? ESCAPE '\\'").arg(表, 欄);
    替代語法 r;
    r.探測 = QStringLiteral("SELECT count(*) <= %1 FROM (SELECT 1 FROM %2 明 WHERE 明.%3 IN (%4) "
                            "LIMIT %5)")
                 .arg(明細代號稀少列數)
                 .arg(表, 欄, 代號)
                 .arg(明細代號稀少列數 + 1);
    r.探測參數 = {樣式};
    查詢條件 w;
    加入條件(d, 選項, 文字, w, {}, nullptr, true);
    if (額外) 額外(w);
    w.加入(QStringLiteral("%1 IN (SELECT 明.%2 FROM %3 明 WHERE 明.%4 IN (%5))")
               .arg(鍵, 明細鍵, 表, 欄, 代號),
           {樣式});
    r.sql = 選取(d) + w.子句();
    if (!排序.isEmpty()) r.sql += QStringLiteral(" ORDER BY ") + 排序;
    r.參數 = w.參數();
    return r;
}

}  // namespace

bool 依單號走訪(const QString& 起, const QString& 迄, const QDate& 今天) {
    QDate 末 = 民國日(迄.trimmed());
    if (!末.isValid() || 末 > 今天) {
        // An end past today (or 9999999) reaches the newest slips; any other
        // unreadable end keeps the date index.
        const QString 今 = QStringLiteral("%1%2%3")
                               .arg(今天.year() - 1911, 3, 10, QLatin1Char('0'))
                               .arg(今天.month(), 2, 10, QLatin1Char('0'))
                               .arg(今天.day(), 2, 10, QLatin1Char('0'));
        if (迄.trimmed() < 今) return false;
        末 = 今天;
    }
    QDate 始 = 民國日(起.trimmed());
    if (!始.isValid()) {
        if (起.trimmed() > 迄.trimmed()) return false;
        始 = QDate(1912, 1, 1);
    }
    if (始 > 末) return false;
    return 末.daysTo(今天) <= 始.daysTo(末);
}

void 加入單據查詢條件(const 單據查詢定義& d, int 選項, const QStringList& 文字, 查詢條件& w) {
    加入條件(d, 選項, 文字, w, {});
}

語法 組合單據查詢(const 單據查詢定義& d, int 選項, const QStringList& 文字,
                  const std::function<void(查詢條件&)>& 額外, const QString& 排序) {
    查詢條件 w;
    QString 區間欄;
    const bool 走訪 = 加入條件(d, 選項, 文字, w, 排序, &區間欄);
    const int 前 = w.條件().size();
    if (額外) 額外(w);
    // A list that every slip of the range fills (nothing typed, no filter)
    // meets its first batch after a few slips; a filtered one may find few
    // rows and would walk on past the range: its walk is bounded.
    if (走訪) {
        const bool 篩選 = w.條件().size() != 前 || !方塊(文字, 0).isEmpty() ||
                          (!d.選項.at(選項).標籤1.isEmpty() && !方塊(文字, 1).isEmpty());
        if (篩選) {
            加入單號界限(d, 區間欄, 方塊(文字, 2), 方塊(文字, 3), w);
            const 單據查詢選項& o = d.選項.at(選項);
            if (!方塊(文字, 0).isEmpty()) 加入明細存在(d, o.比對, 方塊(文字, 0), w);
            if (!o.標籤1.isEmpty() && !方塊(文字, 1).isEmpty())
                加入明細存在(d, o.比對1, 方塊(文字, 1), w);
        }
    }
    QString sql = 選取(d) + w.子句();
    if (!排序.isEmpty()) sql += QStringLiteral(" ORDER BY ") + 排序;
    return {sql, w.參數(), 明細代號替代(d, 選項, 文字, 額外, 排序)};
}
