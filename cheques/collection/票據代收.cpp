/*
 * Numbers, checks, reads, saves and deletes collection slips, and keeps the slip number and date
 * stamped on the receipts in 收款銷帳資料 in step with the slips' lines. 讀取 loads a slip and 影像 turns it
 * into one text; 儲存 and 刪除 read the slip again inside their transaction and refuse when that text
 * differs from the one the screen was built on. 檢查 works on the form's data without a database,
 * and 儲存 repeats its refusals but not its questions. A cashed cheque limits what may still change
 * on its slip.
 */
#include "cheques/collection/票據代收.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "cheques/票據兌現.h"
#include "core/通用工具.h"
#include "platform/database/今天來源.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "platform/system/系統.h"
#include "slips/傳票過帳.h"
#include "slips/單據交易.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"

namespace {

// The days to a due date in the readings count from the program's clock.
const bool 今天已交接 = [] {
    // Set while this constant is initialised, so no function below has to hand over the clock
    // before it reads day counts.
    資料庫::設定今天來源([] { return 系統時鐘::今天(); });
    return true;
}();

// A cheque's identity: the kind keeps a manual cheque apart from a receipt
// of the same number.
QString 鍵(const QString& 銷帳單號, const QString& 種類) {
    // The separator keeps the two parts apart: without it "12" with "3" and "1" with "23" would
    // give the same key.
    return 銷帳單號.trimmed() + QChar(0x1f) + 種類.trimmed();
}

QString 數字(const QVariant& v) {
    // A missing amount stays an empty text and does not turn into a zero.
    if (v.isNull() || v.toString().trimmed().isEmpty()) return {};
    return 傳票過帳::金額文字(資料庫::val(v.toString()));
}

// Null and blank count alike here. 如畫面所示 tests the same rules on a single receipt, except the slip
// number, which its caller looks at; a change here belongs there too.
const QString 未代收條件 = QStringLiteral(
    "trim(coalesce(代收單號, '')) = '' AND 支票金額 > 0 AND trim(coalesce(到期日, '')) <> '' "
    "AND trim(coalesce(兌現日期, '')) = ''");

// 條件 is joined to the statement as it stands, so it must be empty or begin with " AND ", with its
// values passed in 參數 in the order of the question marks.
QVector<代收明細列> 讀未代收(資料庫連線& cn, const QString& 條件, const QVariantList& 參數) {
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT 銷帳單號, 客戶代號, 客戶簡稱, 票面銀行, 支票金額, 支票號碼, 到期日, "
                       "天數, 入帳銀行, 種類 FROM 票據代收查詢 WHERE ") +
            未代收條件 + 條件 +
            QStringLiteral(" ORDER BY 入帳銀行, 到期日, 種類, 銷帳單號"),
        參數);
    QVector<代收明細列> out;
    for (const auto& row : r.全部列()) {
        auto t = [&](int i) { return row[i].toString().trimmed(); };
        代收明細列 l;
        // Cells are read by position, so the order of the SELECT list and these indexes must
        // change together. 代收 and 序 are not set here: the cheque is on no slip yet.
        l.銷帳單號 = t(0);
        l.客戶代號 = t(1);
        l.客戶簡稱 = t(2);
        l.票面銀行 = t(3);
        l.支票金額 = 數字(row[4]);
        l.支票號碼 = t(5);
        l.到期日 = t(6);
        l.天數 = row[7].isNull() ? QString() : QString::number(row[7].toInt());
        l.入帳銀行 = t(8);
        l.種類 = t(9);
        out << l;
    }
    return out;
}

// A receipt's cheque as stored now, to hold against the line the screen
// showed before it is stamped.
struct 收款支票 {
    // Empty while the cheque is on no slip; 兌現日期 is likewise empty until it is cashed.
    QString 代收單號;
    QString 兌現日期;
    double 支票金額 = 0;
    QString 支票號碼;
    QString 到期日;
    QString 票面銀行;
    QString 客戶代號;
};

// Nothing comes back only when the receipt no longer exists; null texts arrive as empty ones. The
// kind is not asked for, so call it for lines of kind 銷帳 only: a manual cheque may carry the same
// number.
std::optional<收款支票> 讀收款支票(資料庫連線& cn, const QString& 銷帳單號) {
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT coalesce(代收單號, ''), coalesce(兌現日期, ''), 支票金額, "
                       "coalesce(支票號碼, ''), coalesce(到期日, ''), coalesce(票面銀行, ''), "
                       "coalesce(客戶代號, '') FROM 收款銷帳資料 WHERE 銷帳單號 = ?"),
        {銷帳單號});
    if (r.空的()) return std::nullopt;
    const auto row = r.全部列().first();
    auto t = [&](int i) { return row[i].toString().trimmed(); };
    return 收款支票{t(0), t(1), 資料庫::val(row[2].toString()), t(3), t(4), t(5), t(6)};
}

// An uncollected cheque still as the line shows it: not cashed, same amount
// and the same cheque.
bool 如畫面所示(const 收款支票& c, const 代收明細列& l) {
    // Amounts are rounded to four places on both sides, since one is a stored number and the other
    // is text from the screen. Whether some slip already holds the cheque is left to the caller.
    return c.兌現日期.isEmpty() && c.支票金額 > 0 && !c.到期日.isEmpty() &&
           四捨五入(c.支票金額, 4) == 四捨五入(資料庫::val(l.支票金額), 4) && c.支票號碼 == l.支票號碼 &&
           c.到期日 == l.到期日 && c.票面銀行 == l.票面銀行 && c.客戶代號 == l.客戶代號;
}

// Takes a receipt's cheque off the slip, only while this slip holds it and
// it is not cashed.
void 釋放(資料庫連線& cn, const QString& 銷帳單號, const QString& 代收單號) {
    cn.執行(
        QStringLiteral("UPDATE 收款銷帳資料 SET 代收單號 = '', 代收日期 = '' "
                       "WHERE 銷帳單號 = ? AND 代收單號 = ? AND trim(coalesce(兌現日期, '')) = ''"),
        {銷帳單號, 代收單號});
}

// A cashed cheque's line as the slip stored it: same customer and cheque.
bool 同一支票(const 代收明細列& a, const 代收明細列& b) {
    // 入帳銀行 is not compared, because 儲存 has by then replaced it with the slip's own bank name.
    return a.客戶代號 == b.客戶代號 && a.客戶簡稱 == b.客戶簡稱 && a.票面銀行 == b.票面銀行 &&
           a.支票號碼 == b.支票號碼 && a.到期日 == b.到期日 &&
           四捨五入(資料庫::val(a.支票金額), 4) == 四捨五入(資料庫::val(b.支票金額), 4);
}

// Works on a copy, so the lines of the save request stay as the screen sent them.
代收明細列 去空白(代收明細列 l) {
    代號修剪::修剪({&l.銷帳單號, &l.客戶代號, &l.客戶簡稱, &l.票面銀行, &l.支票金額, &l.支票號碼,
                    &l.到期日, &l.天數, &l.入帳銀行, &l.代收, &l.種類, &l.代收單號, &l.序});
    return l;
}

}  // namespace

namespace 票據代收 {

QString 下一代收單號(資料庫連線& cn, const QDate& 今天) {
    const 單號規則 規則{QStringLiteral("票據代收資料"), QStringLiteral("代收單號"), 用完訊息, 3};
    return 單據編號::下一單號(cn, 規則, 單據編號::民國日期(今天), true);
}

// These two accounts are refused as a slip's account by both 檢查 and 儲存.
bool 票據科目(const QString& 科目) {
    const QString s = 科目.trimmed();
    return s == QLatin1String("1202") || s == QLatin1String("2203");
}

std::optional<代收科目> 科目(資料庫連線& cn, const QString& 鍵) {
    const QString k = 鍵.trimmed();
    if (k.isEmpty()) return std::nullopt;
    // The code is tried before the name, so a text that is one account's code and another's name
    // finds the first. Among accounts sharing a name the lowest code wins. The column name comes
    // from this fixed pair, and the typed text is bound as a parameter.
    for (const char* 欄 : {"會計科目", "科目名稱"}) {
        const 資料集 r = cn.查詢(QStringLiteral("SELECT 會計科目, 科目名稱 FROM 會計科目資料 WHERE ") +
                                     QString::fromUtf8(欄) +
                                     QStringLiteral(" = ? ORDER BY 會計科目 LIMIT 1"),
                                 {k});
        if (!r.空的()) return 代收科目{r.文字(0).trimmed(), r.文字(1).trimmed()};
    }
    return std::nullopt;
}

QString 科目名稱(資料庫連線& cn, const QString& 鍵) {
    // A blank key and an unknown account both give an empty name.
    const auto a = 科目(cn, 鍵);
    return a ? a->名稱 : QString();
}

// Tidies the heading in place, so the caller goes on with trimmed texts, a padded date and the
// default account filled in. The first refusal found is returned; the questions come last, when
// nothing is left to refuse.
代收檢查 檢查(代收表頭& h, const QVector<代收明細列>& 明細, bool 修改) {
    const QString 錯誤標題 = QStringLiteral("錯誤");
    // An empty bank code drops the name as well, so the blank test below refuses a name typed
    // without its code.
    if (h.銀行代號.isEmpty()) h.銀行名稱.clear();
    代號修剪::修剪({&h.代收單號, &h.代收日期, &h.銀行代號, &h.銀行名稱, &h.帳號, &h.會計科目代號});
    補零日期字串(h.代收日期);
    if (明細.isEmpty()) return {代收檢查::錯誤, QStringLiteral("無任何明細資料!"), 錯誤標題, {}};
    if (修改 && h.代收單號.isEmpty())
        return {代收檢查::錯誤, QStringLiteral("「代收單號」欄位不可為空白!"), 錯誤標題,
                QStringLiteral("txt代收單號")};
    if (h.代收日期.isEmpty() || h.銀行名稱.isEmpty())
        return {代收檢查::錯誤, QStringLiteral("「代收日期」、「銀行名稱」欄位不可為空白!"), 錯誤標題,
                h.代收日期.isEmpty() ? QStringLiteral("txt代收日期") : QStringLiteral("txt銀行名稱")};
    if (存入日期(h.代收日期).isEmpty())
        return {代收檢查::錯誤, QStringLiteral("「代收日期」日期輸入錯誤!"), 錯誤標題,
                QStringLiteral("txt代收日期")};
    // The default goes in before the test below, so it has to pass that test as well.
    if (h.會計科目代號.isEmpty()) h.會計科目代號 = 預設科目;
    if (票據科目(h.會計科目代號))
        return {代收檢查::錯誤, QStringLiteral("「會計科目」不可為票據科目!"), 錯誤標題,
                QStringLiteral("txt會計科目代號")};
    bool 有勾選 = false, 不合 = false;
    for (const auto& l : 明細) {
        if (!l.勾選()) continue;
        有勾選 = true;
        const QString b = l.入帳銀行.trimmed();
        // Only ticked lines count, and a line without a bank is no mismatch: with 甲 on the slip,
        // lines holding 甲 and blank raise no question, while a ticked 乙 does.
        if (!b.isEmpty() && b != h.銀行名稱) 不合 = true;
    }
    if (!有勾選)
        return {代收檢查::錯誤, QStringLiteral("請在「代收」欄位中點選要的資料!"),
                QStringLiteral("警告"), QStringLiteral("fml明細")};
    // Asked ahead of the update question and in its place, so a changed slip with a differing bank
    // gets this one question only.
    if (不合)
        return {代收檢查::詢問,
                QStringLiteral("明細中「入帳銀行」與「銀行名稱」有不合，確定儲存資料?"),
                QStringLiteral("詢問"), {}, true};
    if (修改) return {代收檢查::詢問, QStringLiteral("確定更新此筆資料?"), QStringLiteral("詢問"), {}};
    return {};
}

QVector<代收明細列> 未代收票據(資料庫連線& cn) { return 讀未代收(cn, {}, {}); }

QVector<代收明細列> 可新增票據(資料庫連線& cn, const QVector<代收明細列>& 已有) {
    QSet<QString> 排除;
    // Lines already in the grid are left out whether ticked or not, so the same cheque is not
    // offered twice.
    for (const auto& l : 已有) 排除.insert(鍵(l.銷帳單號, l.種類));
    QVector<代收明細列> out;
    for (const auto& l : 讀未代收(cn, {}, {}))
        if (!排除.contains(鍵(l.銷帳單號, l.種類))) out << l;
    return out;
}

資料集 可新增票據清單(資料庫連線& cn, const QVector<代收明細列>& 已有) {
    QVector<QVector<QVariant>> 列;
    // The values must follow the order of the headings below. The first two together identify the
    // cheque, as 未代收票據 needs both.
    for (const auto& l : 可新增票據(cn, 已有))
        列 << QVector<QVariant>{l.銷帳單號, l.種類,   l.客戶簡稱, l.票面銀行,
                                l.支票金額, l.支票號碼, l.到期日,   l.入帳銀行};
    return 資料集({QStringLiteral("銷帳單號"), QStringLiteral("種類"), QStringLiteral("客戶"),
                   QStringLiteral("票面銀行"), QStringLiteral("支票金額"), QStringLiteral("支票號碼"),
                   QStringLiteral("到期日"), QStringLiteral("入帳銀行")},
                  列);
}

std::optional<代收明細列> 未代收票據(資料庫連線& cn, const QString& 銷帳單號, const QString& 種類) {
    // Finds nothing when the cheque was cashed or put on a slip in the meantime, because the
    // conditions for uncollected cheques still apply.
    const auto r = 讀未代收(cn, QStringLiteral(" AND 銷帳單號 = ? AND 種類 = ?"),
                            {銷帳單號.trimmed(), 種類.trimmed()});
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

// A blank or unknown number gives nothing, but a heading without lines is still returned with an
// empty 明細.
std::optional<代收資料> 讀取(資料庫連線& cn, const QString& 代收單號) {
    const QString 單號 = 代收單號.trimmed();
    if (單號.isEmpty()) return std::nullopt;
    const 資料集 h = cn.查詢(
        QStringLiteral("SELECT 代收單號, 代收日期, 銀行代號, 銀行名稱, 帳號, 會計科目代號 "
                       "FROM 票據代收資料 WHERE 代收單號 = ?"),
        {單號});
    if (h.空的()) return std::nullopt;
    代收資料 d;
    // Maps the receipt number to the cashing date, for cheques stamped with this slip only.
    // Messages that name one cheque take the first key.
    const 資料集 兌 = cn.查詢(
        QStringLiteral("SELECT 銷帳單號, trim(兌現日期) FROM 收款銷帳資料 WHERE 代收單號 = ? "
                       "AND trim(coalesce(兌現日期, '')) <> '' ORDER BY 銷帳單號"),
        {h.文字(0).trimmed()});
    for (const auto& row : 兌.全部列())
        d.已兌現.insert(row[0].toString().trimmed(), row[1].toString());
    d.表頭 = {h.文字(0).trimmed(), h.文字(1).trimmed(), h.文字(2).trimmed(),
              h.文字(3).trimmed(), h.文字(4).trimmed(), h.文字(5).trimmed()};
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT 銷帳單號, 客戶代號, 客戶簡稱, 票面銀行, 支票金額, 支票號碼, 到期日, "
                       "距今天數(到期日), 入帳銀行, 種類, 代收單號, 序 FROM 票據代收明細 "
                       "WHERE 代收單號 = ? ORDER BY 序"),
        {d.表頭.代收單號});
    for (const auto& row : r.全部列()) {
        auto t = [&](int i) { return row[i].toString().trimmed(); };
        代收明細列 l;
        l.銷帳單號 = t(0);
        l.客戶代號 = t(1);
        l.客戶簡稱 = t(2);
        l.票面銀行 = t(3);
        l.支票金額 = t(4);
        l.支票號碼 = t(5);
        l.到期日 = t(6);
        // Counted anew at each reading, which is why 影像 leaves it out.
        l.天數 = row[7].isNull() ? QString() : QString::number(row[7].toInt());
        l.入帳銀行 = t(8);
        // Being stored on the slip means being collected, so each line comes back ticked.
        l.代收 = QStringLiteral("V");
        l.種類 = t(9);
        l.代收單號 = t(10);
        l.序 = QString::number(row[11].toInt());
        d.明細 << l;
    }
    return d;
}

QString 已兌現訊息(const QString& 銷帳單號, const QString& 兌現日期, const QString& 後文) {
    return QStringLiteral("銷帳單號 ") + 銷帳單號 + QStringLiteral(" 的支票已於 ") + 兌現日期 +
           QStringLiteral(" 兌現, ") + 後文;
}

// Gives the caption of the first heading field that differs, or an empty text when none does. Bank
// code, name and account number count as one field. Spaces at either end make no difference.
QString 已兌現鎖定欄(const 代收表頭& 原, const 代收表頭& 新) {
    auto 不同 = [](const QString& a, const QString& b) { return a.trimmed() != b.trimmed(); };
    if (不同(原.代收單號, 新.代收單號)) return QStringLiteral("「代收單號」");
    if (不同(原.代收日期, 新.代收日期)) return QStringLiteral("「代收日期」");
    if (不同(原.銀行代號, 新.銀行代號) || 不同(原.銀行名稱, 新.銀行名稱) || 不同(原.帳號, 新.帳號))
        return QStringLiteral("「銀行名稱」");
    if (不同(原.會計科目代號, 新.會計科目代號)) return QStringLiteral("「會計科目」");
    return {};
}

// The text must come from what 讀取 returned, not from edited fields, or an unchanged slip would
// look changed. 天數 is left out because it moves with the calendar: a slip opened before midnight
// could not be saved after it. 已兌現 is left out too, so a cashing in the meantime does not show
// here and 儲存 and 刪除 have to look at it separately.
QString 影像(const 代收資料& d) {
    QStringList p{d.表頭.代收單號, d.表頭.代收日期, d.表頭.銀行代號,
                  d.表頭.銀行名稱, d.表頭.帳號,    d.表頭.會計科目代號};
    for (const auto& l : d.明細)
        p << (QStringList{l.序, l.銷帳單號, l.種類, l.客戶代號, l.客戶簡稱, l.票面銀行, l.支票金額,
                          l.支票號碼, l.到期日, l.入帳銀行}
                  .join(QChar(0x1f)));
    return p.join(QChar(0x1e));
}

QString 最大單號(資料庫連線& cn) {
    // With no slip to choose from the result is null, which becomes an empty text. The three
    // functions below do the same, so 下一筆 on the last slip returns an empty text.
    return cn.單值(QStringLiteral("SELECT max(代收單號) FROM 票據代收資料")).toString();
}
QString 最小單號(資料庫連線& cn) {
    return cn.單值(QStringLiteral("SELECT min(代收單號) FROM 票據代收資料")).toString();
}
QString 下一筆(資料庫連線& cn, const QString& 代收單號) {
    return cn.單值(QStringLiteral("SELECT min(代收單號) FROM 票據代收資料 WHERE 代收單號 > ?"),
                   {代收單號.trimmed()})
        .toString();
}
QString 上一筆(資料庫連線& cn, const QString& 代收單號) {
    return cn.單值(QStringLiteral("SELECT max(代收單號) FROM 票據代收資料 WHERE 代收單號 < ?"),
                   {代收單號.trimmed()})
        .toString();
}

// Checks the heading, clears the old slip if there is one, numbers the lines, writes slip and
// lines, stamps the receipts and releases those dropped. Some refusals are thrown after the old
// rows are already deleted, so they count on 單據交易::執行 undoing the whole step.
代收儲存結果 儲存(const 單據作業環境& 環境, const 代收儲存要求& q, const QDate& 今天) {
    const bool 修改 = q.種類 == 單據儲存種類::修改;
    代收儲存結果 out;
    QVector<代收明細列> 存入;
    QString 單號;
    auto r = 單據交易::執行(
        環境.連線字串, {重複訊息, 修改 ? QStringLiteral("更新錯誤") : QStringLiteral("儲存錯誤")},
        [&](資料庫連線& cn) {
          try {
            // 存入 lives outside this function object, so it is emptied first; a second run would
            // otherwise add to the lines of the first.
            存入.clear();
            代收表頭 h = q.表頭;
            // Gets the copy h before the trimming and checks, so a change made to it there is
            // checked like typed text.
            if (q.交易前工作) q.交易前工作(cn, h);
            代號修剪::修剪(
                {&h.代收單號, &h.代收日期, &h.銀行代號, &h.銀行名稱, &h.帳號, &h.會計科目代號});
            // The bank is its code with its name: either alone is none, and a
            // slip is never stored without one.
            if (h.銀行代號.isEmpty() || h.銀行名稱.isEmpty()) h.銀行代號 = h.銀行名稱 = h.帳號 = QString();
            if (h.代收日期.isEmpty() || h.銀行名稱.isEmpty())
                throw 單據失敗(QStringLiteral("「代收日期」、「銀行名稱」欄位不可為空白!"));
            補零日期字串(h.代收日期);
            if (存入日期(h.代收日期).isEmpty())
                throw 單據失敗(QStringLiteral("「代收日期」日期輸入錯誤!"));
            // Checked once the slip shown is known to be the one stored.
            auto 檢查勾選 = [&q] {
                if (std::none_of(q.明細.begin(), q.明細.end(),
                                 [](const 代收明細列& l) { return l.勾選(); }))
                    throw 單據失敗(QStringLiteral("請在「代收」欄位中點選要的資料!"));
            };
            票據兌現::核對銀行代號(cn, h.銀行代號);
            if (h.會計科目代號.isEmpty()) h.會計科目代號 = 預設科目;
            if (票據科目(h.會計科目代號)) throw 單據失敗(QStringLiteral("「會計科目」不可為票據科目!"));
            // 目前單號 is the number the slip was loaded under, h.代收單號 the one to store. For a slip
            // renamed from A to B, A is read and deleted and B is written.
            const QString 原單號 = 修改 ? q.目前單號.trimmed() : QString();
            if (修改 && 原單號.isEmpty()) throw 單據失敗(異動訊息);

            QSet<QString> 舊序;
            QVector<代收明細列> 舊明細;
            QMap<QString, QString> 已兌現;
            int 序計數 = 0;
            if (修改) {
                const auto 舊 = 讀取(cn, 原單號);
                if (!舊 || 影像(*舊) != q.顯示影像) throw 單據失敗(異動訊息);
                檢查勾選();
                舊明細 = 舊->明細;
                已兌現 = 舊->已兌現;
                for (const auto& l : 舊明細) {
                    舊序.insert(l.序);
                    // Starts new numbers above the highest old one, so an added line does not take
                    // the number of a line just removed.
                    序計數 = std::max(序計數, l.序.toInt());
                }
                if (h.代收單號.isEmpty()) throw 單據失敗(QStringLiteral("「代收單號」欄位不可為空白!"));
                // A cashed cheque was booked on the slip's account as it
                // stands: the slip keeps its number, date, bank and account.
                if (!已兌現.isEmpty()) {
                    const QString 欄 = 已兌現鎖定欄(舊->表頭, h);
                    if (!欄.isEmpty())
                        throw 單據失敗(已兌現訊息(已兌現.firstKey(), 已兌現.first(),
                                                  欄 + QStringLiteral("不可更改!")));
                }
                // Looked up only when the number changes, since the slip's own row is still there
                // and would count as a repeat.
                if (h.代收單號 != 原單號 && 代號修剪::已用(cn, QStringLiteral("票據代收資料"),
                                                           QStringLiteral("代收單號"), h.代收單號))
                    throw 單據失敗(重複訊息);
                // The receipts follow the slip's number and date (a cashed
                // one keeps its stamp; the slip holding one keeps both).
                cn.執行(QStringLiteral("UPDATE 收款銷帳資料 SET 代收單號 = ?, 代收日期 = ? "
                                       "WHERE 代收單號 = ? AND trim(coalesce(兌現日期, '')) = ''"),
                        {h.代收單號, h.代收日期, 原單號});
                // The slip is written anew, not updated in place: both tables are cleared under
                // the old number and filled again below under h.代收單號.
                cn.執行(QStringLiteral("DELETE FROM 票據代收明細 WHERE 代收單號 = ?"), {原單號});
                cn.執行(QStringLiteral("DELETE FROM 票據代收資料 WHERE 代收單號 = ?"), {原單號});
            } else {
                檢查勾選();
                // A number typed for a new slip is kept; only a blank one is replaced by the next
                // free number.
                if (h.代收單號.isEmpty()) h.代收單號 = 下一代收單號(cn, 今天);
                if (h.代收單號.isEmpty()) throw 單據失敗(QStringLiteral("代收單號不可為空白!"));
                if (代號修剪::已用(cn, QStringLiteral("票據代收資料"), QStringLiteral("代收單號"),
                                   h.代收單號))
                    throw 單據失敗(重複訊息);
            }
            單號 = h.代收單號;
            // The account the receipts are stamped with (the one their
            // cashing books on) must be in the chart.
            if (cn.查詢(QStringLiteral("SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ?"),
                        {h.會計科目代號})
                    .空的())
                throw 單據失敗(QStringLiteral("「會計科目」") + h.會計科目代號 +
                               QStringLiteral(" 資料不存在!"));

            cn.執行(QStringLiteral("INSERT INTO 票據代收資料 (代收單號, 代收日期, 銀行代號, 銀行名稱, "
                                   "帳號, 會計科目代號) VALUES (?, ?, ?, ?, ?, ?)"),
                    {h.代收單號, h.代收日期, h.銀行代號, h.銀行名稱, h.帳號, h.會計科目代號});

            QSet<QString> 勾選鍵;
            QSet<QString> 已用序;
            QVector<代收明細列> 未勾;
            for (const 代收明細列& 原 : q.明細) {
                代收明細列 l = 去空白(原);
                if (!l.勾選()) {
                    未勾 << l;
                    continue;
                }
                const QString k = 鍵(l.銷帳單號, l.種類);
                if (勾選鍵.contains(k))
                    throw 單據失敗(QStringLiteral("銷帳單號 ") + l.銷帳單號 +
                                   QStringLiteral(" 的支票重複!"));
                勾選鍵.insert(k);
                // "007" becomes "7", the form 讀取 gives the old numbers, so that the look-up in 舊序
                // can match.
                if (!l.序.isEmpty()) l.序 = QString::number(l.序.toInt());
                // A line keeps its 序 only if the old slip had it and no earlier line took it. With
                // old numbers 1 to 3 and lines holding 2, 2 and blank, the result is 2, 4 and 5.
                // On a new slip 舊序 is empty, so the ticked lines are numbered from 1 in grid
                // order.
                if (!舊序.contains(l.序) || 已用序.contains(l.序)) l.序.clear();
                if (l.序.isEmpty()) l.序 = QString::number(++序計數);
                已用序.insert(l.序);
                l.入帳銀行 = h.銀行名稱;
                l.代收單號 = h.代收單號;
                l.支票金額 = 傳票過帳::金額文字(四捨五入(資料庫::val(l.支票金額), 4));
                存入 << l;
            }

            QSet<QString> 舊鍵;
            for (const auto& l : 舊明細) 舊鍵.insert(鍵(l.銷帳單號, l.種類));
            // A cashed cheque's line stays on the slip, ticked and as stored.
            QSet<QString> 未勾鍵;
            for (const auto& l : 未勾) 未勾鍵.insert(鍵(l.銷帳單號, l.種類));
            for (auto it = 已兌現.constBegin(); it != 已兌現.constEnd(); ++it) {
                const QString k = 鍵(it.key(), 銷帳);
                // A cashed receipt found neither among the stored lines nor unticked in the grid
                // does not stop the save.
                if ((舊鍵.contains(k) || 未勾鍵.contains(k)) && !勾選鍵.contains(k))
                    throw 單據失敗(已兌現訊息(it.key(), it.value(), 不可取消代收));
            }
            for (const auto& l : 存入) {
                // 已兌現 is keyed by receipt number alone, so the kind is tested first; a manual
                // cheque with the same number is not held to this rule.
                if (l.種類 != 銷帳 || !已兌現.contains(l.銷帳單號)) continue;
                for (const auto& o : 舊明細)
                    if (鍵(o.銷帳單號, o.種類) == 鍵(l.銷帳單號, l.種類) && !同一支票(o, l))
                        throw 單據失敗(已兌現訊息(l.銷帳單號, 已兌現.value(l.銷帳單號),
                                                  QStringLiteral("明細不可更改!")));
            }
            for (auto& l : 存入) {
                // Other kinds have no receipt to read: their lines are stored and nothing is
                // stamped for them.
                const auto c = l.種類 == 銷帳 ? 讀收款支票(cn, l.銷帳單號) : std::nullopt;
                // A receipt deleted since the list was read: its cheque never
                // joins the slip. A line the slip already held (an older
                // file's) is kept as it was shown.
                if (l.種類 == 銷帳 && !c && !舊鍵.contains(鍵(l.銷帳單號, l.種類)))
                    throw 單據失敗(QStringLiteral("銷帳單號 ") + l.銷帳單號 +
                                   QStringLiteral(" 的收款資料已刪除!\n") + 異動訊息);
                // The line takes the amount its receipt holds.
                if (c && c->代收單號.isEmpty() && 如畫面所示(*c, l))
                    l.支票金額 = 傳票過帳::金額文字(四捨五入(c->支票金額, 4));
                cn.執行(QStringLiteral("INSERT INTO 票據代收明細 (代收單號, 序, 銷帳單號, 客戶代號, "
                                       "客戶簡稱, 票面銀行, 支票金額, 支票號碼, 到期日, 入帳銀行, 種類) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                        {h.代收單號, l.序.toInt(), l.銷帳單號, l.客戶代號, l.客戶簡稱, l.票面銀行,
                         l.支票金額, l.支票號碼, l.到期日, l.入帳銀行, l.種類});
                if (!c) continue;  // a held line whose receipt is gone: nothing to stamp
                // After a rename from A to B the slip's own receipts already carry B from the
                // update above, so reading them again here does not make them look like another
                // slip's.
                if (!c->代收單號.isEmpty() && c->代收單號 != h.代收單號)
                    throw 單據失敗(QStringLiteral("銷帳單號 ") + l.銷帳單號 +
                                   QStringLiteral(" 的支票已由代收單 ") + c->代收單號 +
                                   QStringLiteral(" 代收!"));
                // A cheque joining the slip must still be the uncollected
                // cheque the list showed; one this slip already holds was
                // compared with the slip as shown.
                if (c->代收單號.isEmpty() && !如畫面所示(*c, l))
                    throw 單據失敗(QStringLiteral("銷帳單號 ") + l.銷帳單號 +
                                   QStringLiteral(" 的支票已兌現或已異動!\n") + 異動訊息);
                // A cashed cheque keeps the stamp its cashing booked by.
                if (!c->兌現日期.isEmpty()) continue;
                // Also written for cheques the slip already held: the earlier update moved only
                // number and date, and a changed bank or account reaches them here.
                cn.執行(QStringLiteral("UPDATE 收款銷帳資料 SET 入帳銀行 = ?, 會計科目代號 = ?, "
                                       "代收單號 = ?, 代收日期 = ? WHERE 銷帳單號 = ?"),
                        {h.銀行名稱, h.會計科目代號, h.代收單號, h.代收日期, l.銷帳單號});
            }
            // Cheques no longer ticked: unticked on screen or removed from
            // the grid since the slip was stored.
            QVector<代收明細列> 放開 = 未勾;
            // A line may be in both lists. Releasing it twice changes nothing more, because the
            // first release blanks the slip number the second one looks for.
            放開 += 舊明細;
            for (const auto& l : 放開)
                if (l.種類 == 銷帳 && !勾選鍵.contains(鍵(l.銷帳單號, l.種類)))
                    釋放(cn, l.銷帳單號, h.代收單號);
          } catch (const 資料庫錯誤& e) {
            // Only the slip's own number, checked above, is called a repeat.
            if (e.種類() == 錯誤種類::重複鍵) throw 單據失敗(e.訊息());
            throw;
          }
        });
    static_cast<單據交易::結果&>(out) = r;
    // On success the caller gets the number and lines as stored, with the final 序, bank and
    // amounts, which can differ from what it sent.
    if (r.成功) {
        out.單號 = 單號;
        out.明細 = 存入;
    }
    return out;
}

// A blank number is refused before any transaction starts. The comparison with 顯示影像 comes first,
// so a slip changed by someone else is reported as changed even if it also holds a cashed cheque.
單據交易::結果 刪除(const QString& 連線字串, const QString& 代收單號, const QString& 顯示影像) {
    const QString 單號 = 代收單號.trimmed();
    if (單號.isEmpty()) return {false, false, 異動訊息, QStringLiteral("刪除錯誤")};
    return 單據交易::執行(連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        const auto 舊 = 讀取(cn, 單號);
        if (!舊 || 影像(*舊) != 顯示影像) throw 單據失敗(異動訊息);
        // Releasing a cashed cheque would leave its cashing on no slip.
        if (!舊->已兌現.isEmpty())
            throw 單據失敗(已兌現訊息(舊->已兌現.firstKey(), 舊->已兌現.first(), 不可刪除代收單));
        cn.執行(QStringLiteral("DELETE FROM 票據代收資料 WHERE 代收單號 = ?"), {單號});
        cn.執行(QStringLiteral("DELETE FROM 票據代收明細 WHERE 代收單號 = ?"), {單號});
        // No test for cashed cheques is needed in this update, because the slip was just found to
        // hold none.
        cn.執行(QStringLiteral("UPDATE 收款銷帳資料 SET 代收單號 = '', 代收日期 = '' "
                               "WHERE 代收單號 = ?"),
                {單號});
    });
}

}  // namespace 票據代收
