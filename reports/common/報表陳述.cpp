/*
 * Builds a report's SELECT from its columns, source, order and a growing list of conditions, each
 * kept with the values it binds. A dialog's choices are added through the condition methods; 查詢語法
 * then gives the statement and 存在語法 the test for any row, both from the same conditions, so they
 * agree on which rows count. The free functions supply ready-made ranges and subqueries, and carry
 * print parameters to and from the session's numbered fields.
 */
#include "reports/common/報表陳述.h"

#include "core/使用者權限.h"
#include "core/工作階段.h"
#include "platform/database/資料庫.h"

void 報表陳述::範圍(const QString& 欄, const QString& 起, const QString& 末) {
    條件_.介於(欄, 起.trimmed(), 末.trimmed());
}

namespace {

bool 開放(const 報表陳述::範圍項& r) {
    const QString 末 = r.末.trimmed();
    return r.起.trimmed().isEmpty() && (末.isEmpty() || 末 == r.開放末);
}
bool 單一(const 報表陳述::範圍項& r) {
    const QString 起 = r.起.trimmed();
    return !起.isEmpty() && 起 == r.末.trimmed();
}
// "A01" to "A01zzz" qualifies, "A01" to "B01" does not. The start must not be blank, since every
// text starts with an empty one.
bool 字首(const 報表陳述::範圍項& r) {
    const QString 起 = r.起.trimmed();
    return !起.isEmpty() && r.末.trimmed().startsWith(起);
}

}  // namespace

void 報表陳述::界定範圍(const 範圍項& 期間, const QList<範圍項>& 代號範圍, const 單據來源& 單據,
                        int 順序) {
    auto 首個 = [&](auto 合) {
        for (int i = 0; i < 代號範圍.size(); ++i)
            if (合(代號範圍[i])) return i;
        return -1;
    };
    const int 單 = 首個(單一);
    const bool 依序 = 順序 != 不依序;
    // Picks the one code range whose column stays bare; the others get a leading +, which makes
    // them expressions and keeps their index out of use. A single code wins, and the period then
    // stays bare too. An ordered report keeps the range it is ordered by, unless the period is
    // open and a prefix range exists. Otherwise a given period wins (-1), then a prefix range,
    // then the first range that is not open. So for a month with codes "A" to "B", unordered, the
    // period is bare and the code column gets the +.
    const int 界 = 單 >= 0                             ? 單
                   : 依序 && 開放(期間) && 首個(字首) >= 0 ? 首個(字首)
                   : 依序                               ? 順序
                   : !開放(期間)                       ? -1
                   : 首個(字首) >= 0                   ? 首個(字首)
                                                       : 首個([](const 範圍項& r) { return !開放(r); });
    const bool 期間索引 = 界 < 0 || 單 >= 0;
    範圍(期間索引 ? 期間.欄 : QStringLiteral("+") + 期間.欄, 期間.起, 期間.末);
    // Reached only when the period leads: the document numbers of the period are looked up in
    // 單據.表, and the range on the report's own period column still applies beside it.
    if (界 < 0 && !依序 && !開放(期間) && !單據.表.isEmpty())
        加入(QStringLiteral("%1 IN (SELECT %1 FROM %2 WHERE %3 >= ? And %3 <= ?)")
                 .arg(單據.單號欄, 單據.表, 單據.期間欄.isEmpty() ? 期間.欄 : 單據.期間欄),
             {期間.起.trimmed(), 期間.末.trimmed()});
    for (int i = 0; i < 代號範圍.size(); ++i) {
        const 範圍項& r = 代號範圍[i];
        if (i == 單)
            等於(r.欄, r.起.trimmed());
        else
            範圍(i == 界 ? r.欄 : QStringLiteral("+") + r.欄, r.起, r.末);
    }
}

void 報表陳述::包含(const QStringList& 欄, const QString& 文字, 空字串 空) {
    if (欄.isEmpty()) return;
    if (文字.isEmpty()) {
        // An empty search then keeps rows where at least one column is not null, as LIKE '%%'
        // would. The brackets hold the Or together among the other conditions.
        if (空 == 空字串::配非空) {
            QStringList 非空;
            for (const QString& c : 欄) 非空 << c + QStringLiteral(" IS NOT NULL");
            條件_.加入(QStringLiteral("(") + 非空.join(QStringLiteral(" Or ")) + QStringLiteral(")"));
        }
        return;
    }
    if (欄.size() == 1)
        條件_.包含(欄.first(), 文字);
    else
        條件_.任一包含(欄, 文字);
}

void 報表陳述::非樣品(const QString& 欄) { 條件_.加入(欄 + QStringLiteral(" <> '樣品'")); }

// coalesce makes this true or false but never null, so the NOT in 單別 keeps rows whose column is
// null.
QString 退貨條件(const QString& 欄) { return QStringLiteral("trim(coalesce(%1, '')) = '退貨'").arg(欄); }

void 報表陳述::單別(int 選擇, const QString& 欄) {
    if (選擇 == 1) 條件_.加入(QStringLiteral("NOT ") + 退貨條件(欄));
    if (選擇 == 2) 條件_.加入(退貨條件(欄));
}

void 報表陳述::請款(int 選項, const QString& 欄) {
    if (選項 == 1) 條件_.等於(欄, QStringLiteral("Y"));
    if (選項 == 2)
        條件_.加入(QStringLiteral("(%1 = 'N' Or %1 = '' Or %1 Is Null)").arg(欄));
}

void 報表陳述::非零(const QString& 欄) { 條件_.加入(QStringLiteral("val(%1) <> 0").arg(欄)); }

void 報表陳述::等於(const QString& 欄, const QVariant& 值) { 條件_.等於(欄, 值); }

void 報表陳述::加入(const QString& 條件, const QVariantList& 參數) { 條件_.加入(條件, 參數); }

語法 報表陳述::查詢語法() const {
    QString sql = QStringLiteral("SELECT %1 FROM %2").arg(欄位, 來源) + 條件_.子句();
    if (!排序.isEmpty()) sql += QStringLiteral(" ORDER BY ") + 排序;
    // Values bind by position, so those of 來源 come before those of the WHERE. 欄位 and 排序 must hold
    // no placeholder: 存在語法 leaves both out yet binds the same values.
    return {sql, 來源參數 + 條件_.參數()};
}

語法 報表陳述::存在語法() const {
    return {QStringLiteral("SELECT EXISTS (SELECT 1 FROM %1%2)").arg(來源, 條件_.子句()),
            來源參數 + 條件_.參數()};
}

bool 報表陳述::有資料(資料庫連線& cn) const {
    const 語法 q = 存在語法();
    return cn.單值(q.sql, q.參數).toInt() != 0;
}

bool 範圍開放(const 報表陳述::範圍項& r) { return 開放(r); }

// True for each row that has a 銷貨單號; only a null one drops out.
void 經排行索引(報表陳述& s) { s.加入(QStringLiteral("銷貨單號 = 銷貨單號")); }

QString 客戶欄查詢(const QString& 欄, const QString& 來源) {
    // A customer that is not found gives null and the row stays, where an inner join would lose
    // it.
    return QStringLiteral("(SELECT c.%1 FROM 客戶資料 c WHERE c.客戶代號 = %2.客戶代號)").arg(欄, 來源);
}

QString 業務員名稱查詢(const QString& 來源) {
    return QStringLiteral(
               "(SELECT p.業務員名稱 FROM 業務資料 p WHERE p.業務員代號 = %1.業務員代號 "
               "AND trim(coalesce(%1.業務員代號, '')) <> '')")
        .arg(來源);
}

QString 或開放(const QString& 文字, const QString& 空) {
    const QString t = 文字.trimmed();
    return t.isEmpty() ? 空 : t;
}

QString 末產品代號(const QString& 輸入) {
    const QString t = 輸入.left(15);
    // "AB12" gets eleven z's, so the range takes in codes that begin with it; an empty input gives
    // fifteen z's, and anything past 15 characters is cut.
    return t + QString(15 - t.size(), u'z');
}

報表陳述::範圍項 期間範圍(const QString& 起日, const QString& 末日) {
    return {QStringLiteral("異動日期"), 起日, 末日, 開放末日};
}

報表陳述::範圍項 代號範圍項(const QString& 欄, const QString& 起, const QString& 末) {
    return {欄, 起, 末, 開放末代號};
}

報表陳述::範圍項 產品範圍項(const QString& 起, const QString& 末) {
    return {QStringLiteral("產品代號"), 起, 末, 開放末產品};
}

namespace {
// g列印參數<n> of a session (a const one: read only).
template <class 階段>
auto* 列印參數欄(階段& s, int n) {
    decltype(&s.g列印參數1) 欄[] = {&s.g列印參數1, &s.g列印參數2, &s.g列印參數3, &s.g列印參數4,
                                     &s.g列印參數5, &s.g列印參數6, &s.g列印參數7, &s.g列印參數8};
    // Numbers run from 1 to 8. Any other gives nullptr, which the callers skip, so a wrong number
    // writes nothing and leaves a read target as it was.
    return n >= 1 && n <= 8 ? 欄[n - 1] : nullptr;
}
}  // namespace

void 寫入列印參數(工作階段& s, std::initializer_list<std::pair<int, QString>> 參數) {
    for (const auto& [n, 值] : 參數)
        if (QString* 欄 = 列印參數欄(s, n)) *欄 = 值;
}

void 依序寫入列印參數(工作階段& s, const QStringList& 參數) {
    // Item 0 goes to g列印參數1. A shorter list leaves the remaining fields with their earlier values,
    // and a ninth item is dropped.
    for (int i = 0; i < 參數.size(); ++i)
        if (QString* 欄 = 列印參數欄(s, i + 1)) *欄 = 參數[i];
}

void 讀取列印參數(const 工作階段& s, std::initializer_list<std::pair<int, QString*>> 欄們) {
    for (const auto& [n, 欄] : 欄們)
        if (const QString* 值 = 列印參數欄(s, n)) *欄 = 值->trimmed();
}

本人業務限制 本人業務限制::讀取(const 工作階段& s, const QString& 細部, int 位置) {
    本人業務限制 r;
    r.限制 = 受限制(s, 細部, 位置);
    r.業務員代號 = s.g業務員代號;
    return r;
}

void 本人業務限制::套用(報表陳述& s, const QString& 欄) const {
    if (限制) s.等於(欄, 業務員代號);
}
