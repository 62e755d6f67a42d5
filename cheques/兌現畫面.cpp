/*
 * Turns cashing slips into the text rows a grid shows and back, and reads what the cashing screens
 * need. A slip fetched by 票據兌現::讀取 becomes rows with the bank account and the days added line by
 * line; the way back keeps only what a slip line holds. The setting names the tables and columns,
 * so the same code serves payable and receivable cheques. The functions keep no state between
 * calls beyond constant column tables.
 */
#include "cheques/兌現畫面.h"

#include <QSet>

#include "platform/database/資料庫.h"
#include "slips/單據移動.h"

namespace 兌現畫面 {

namespace {
using R = 兌現畫面列;
// The name is quoted but not escaped, so it must hold no double quote itself; the callers pass
// names from the setting.
QString 欄名(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }
}  // namespace

const QVector<QString 兌現畫面列::*>& 欄(const 票據兌現設定& s) {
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

// A member the side lacks gives 0, since indexOf returns -1: 區域 is 0 on the payable side and 5 on
// the receivable one, which moves 支票金額 from 5 to 6.
int 欄號(const 票據兌現設定& s, QString 兌現畫面列::*成員) { return 欄(s).indexOf(成員) + 1; }

// The members a grid line and a slip line hold alike.
const QVector<std::pair<QString 兌現畫面列::*, QString 兌現明細列::*>>& 同名欄() {
    using L = 兌現明細列;
    // Both conversions copy through this table, so a field left out of it is lost in both
    // directions without an error. 帳號, 天數 and 兌現單號 have no counterpart in a slip line, and 修改 is
    // text on one side and a flag on the other, so they are handled outside it.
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
    l.修改 = r.修改.trimmed() == QStringLiteral("1");
    return l;
}

QVector<兌現明細列> 明細(const QVector<兌現畫面列>& 列) {
    QVector<兌現明細列> out;
    for (const auto& r : 列) out << 明細列(r);
    return out;
}

QString 最新單號(資料庫連線& cn, const 票據兌現設定& s) { return 鄰近單號(cn, s, QStringLiteral("最末筆"), {}); }

QString 鄰近單號(資料庫連線& cn, const 票據兌現設定& s, const QString& 方向, const QString& 從) {
    // The position in this list is cast to 單據移動::方向 below, so both must keep the same order. An
    // unknown word gives an empty number.
    const int d = QStringList{"第一筆", "上一筆", "下一筆", "最末筆"}.indexOf(方向);
    if (d < 0) return {};
    const 單據移動::順序 o{欄名(s.表頭表), QStringLiteral("兌現單號"), {}, {}, {}, {}};  // by number
    return 單據移動::移動(cn, o, static_cast<單據移動::方向>(d), {}, 從.trimmed()).toString().trimmed();
}

std::optional<兌現顯示> 讀取顯示(資料庫連線& cn, const 票據兌現設定& s, const QString& 兌現單號) {
    auto d = 票據兌現::讀取(cn, s, 兌現單號);
    if (!d) return std::nullopt;
    兌現顯示 v;
    v.資料 = *d;
    for (const auto& l : d->明細) {
        // The slip line does not carry the account, so it is looked up by bank name, one query for
        // each line.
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
    // The key is bound twice, once for each half; the half that matches the code is written first
    // and LIMIT 1 keeps a single bank.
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
    // Comparing the first length(?) characters keeps % and _ in the prefix literal, which LIKE
    // would not. An empty prefix compares '' with '' and so lets every bank through.
    sql += QStringLiteral(", 支票金額, 支票號碼, 到期日, ") + 欄名(s.登記鍵) + QStringLiteral(" FROM ") +
           欄名(s.查詢) + QStringLiteral(" WHERE substr(coalesce(") + 欄名(s.銀行欄) +
           QStringLiteral(", ''), 1, length(?)) = ? AND 支票金額 > 0 "
                          "AND trim(coalesce(到期日, '')) <> '' "
                          "AND trim(coalesce(兌現日期, '')) = ''");
    QVariantList p{前綴, 前綴};
    QStringList 號;
    for (const QString& n : 排除)
        if (!n.trimmed().isEmpty()) 號 << n.trimmed();
    // Three numbers give NOT IN (?, ?, ?); with none the clause is left out. The numbers are bound
    // after the two prefix values, in the order of the placeholders.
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
        // An empty search text is contained in every number, which is how the full list comes out.
        if (n.isEmpty() || !n.contains(t) || 已有.contains(n)) continue;
        已有.insert(n);
        out << n;
    }
    return out;
}

int 搜尋票號(const QVector<QStringList>& 列, const QString& 票號, int 起列) {
    const QString t = 票號.trimmed();
    if (t.isEmpty()) return 0;
    for (int i = qMax(1, 起列); i <= 列.size(); ++i) {
        const QStringList& 行 = 列[i - 1];
        // Seven columns reach the cheque number on both sides: it is column 6 for payable and 7
        // for receivable.
        for (int c = 0; c < 7 && c < 行.size(); ++c)
            if (行[c].trimmed() == t) return i;
    }
    return 0;
}

}  // namespace 兌現畫面
