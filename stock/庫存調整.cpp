/*
 * Reads, lists, checks, saves and deletes stock-out and stock-in slips, and moves product stock
 * along with them. One set of functions serves both kinds: 設定 supplies the table names, the origin
 * column and the sign by which a line moves stock. 儲存 and 刪除 each open a connection and a
 * transaction, read the stored slip through 讀取, compare it with the slip as displayed, and only
 * then write. Refusals come back as a 結果 with a text and title, and database errors are turned
 * into one as well.
 */
#include "stock/庫存調整.h"

#include <algorithm>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/system/系統.h"
#include "slips/單據日期.h"
#include "slips/庫存過帳.h"

namespace 庫存調整 {

const QString 單號用盡訊息 = QStringLiteral("本月單號已用完(9999號), 請自行輸入單號!");
const QString 已被異動訊息 = QStringLiteral("此筆單據已被其他使用者異動, 請先還原再修改!");
const QString 已不存在訊息 = QStringLiteral("此筆單據已不存在, 可能已被其他使用者刪除!");

// The settings are function statics, so the returned reference stays valid after the call. Table
// and column names cannot be bound as parameters; the statements below join them in from here.
const 單據設定& 設定(種類 k) {
    static const 單據設定 出庫{QStringLiteral("出庫作業"),
                               QStringLiteral("出庫明細"),
                               QStringLiteral("銷貨單號"),
                               QStringLiteral("此單由銷貨系統自動產生, 故無法「修改」或「刪除」!"),
                               QStringLiteral("產品出庫明細表"),
                               -1.0};
    static const 單據設定 入庫{QStringLiteral("入庫作業"),
                               QStringLiteral("入庫明細"),
                               QStringLiteral("進貨單號"),
                               QStringLiteral("此單由採購系統自動產生, 故無法「修改」或「刪除」!"),
                               QStringLiteral("產品入庫明細表"),
                               1.0};
    return k == 種類::出庫 ? 出庫 : 入庫;
}

// ---- Numbers -----------------------------------------------------------------------

QString 單號前綴(const QDate& 日期) { return 日期轉民國日期(日期).left(5); }

// Only the highest tail matters, so gaps are not filled. With prefix 11305 and the stored numbers
// 113050007 and 1130512, the second is skipped for its length and the result is 113050008.
QString 下一單號(資料庫連線& cn, 種類 k, const QString& 前綴) {
    const auto& c = 設定(k);
    // The prefix is digits only, so it has no pattern characters.
    資料集 rs = cn.查詢(
        QStringLiteral("SELECT 單號 FROM ") + c.表頭表 + QStringLiteral(" WHERE 單號 LIKE ?"),
        {前綴 + QStringLiteral("%")});
    int 最高 = 0;
    for (const auto& 列 : rs.全部列()) {
        const QString 號 = 列.value(0).toString().trimmed();
        if (號.size() != 前綴.size() + 4) continue;
        const QString 尾 = 號.right(4);
        bool ok = false;
        int n = 尾.toInt(&ok);
        // toInt also accepts a sign, so a tail such as "+123" would pass as a number; the
        // character test rules it out.
        bool 全數字 = ok && std::all_of(尾.begin(), 尾.end(), [](QChar ch) {
                          return ch >= QLatin1Char('0') && ch <= QLatin1Char('9');
                      });
        if (全數字 && n > 最高) 最高 = n;
    }
    // A fifth digit would break the fixed length, so the empty string reports that the month is
    // used up, and callers must test for it.
    if (最高 >= 9999) return {};
    return 前綴 + QStringLiteral("%1").arg(最高 + 1, 4, 10, QLatin1Char('0'));
}

QString 下一單號(資料庫連線& cn, 種類 k, const QDate& 日期) {
    return 下一單號(cn, k, 單號前綴(日期));
}

// The number is only a proposal: nothing is reserved, and another workstation may be shown the
// same one. An empty result can mean a used-up month or a database error, told apart by the text
// in 錯誤.
QString 取得單號流水號(const QString& 連線字串, 種類 k, QString* 錯誤) {
    try {
        資料庫連線 cn(連線字串);
        QString 號 = 下一單號(cn, k, 系統時鐘::今天());
        if (號.isEmpty() && 錯誤) *錯誤 = 單號用盡訊息;
        return 號;
    } catch (const 資料庫錯誤& e) {
        if (錯誤) *錯誤 = e.訊息();
        return {};
    }
}

// ---- Reading -----------------------------------------------------------------------

std::optional<單據> 讀取(資料庫連線& cn, 種類 k, const QString& 單號) {
    const auto& c = 設定(k);
    const QString 號 = 單號.trimmed();
    資料集 h = cn.查詢(QStringLiteral("SELECT 單號, 日期, 備註, ") + c.來源欄 +
                           QStringLiteral(" FROM ") + c.表頭表 + QStringLiteral(" WHERE 單號 = ?"),
                       {號});
    // A missing header ends the read before the lines are queried. The fields below are trimmed,
    // and 相同單據 counts on that for the stored side.
    if (h.空的()) return std::nullopt;
    單據 s;
    s.單號 = h.文字(0).trimmed();
    s.日期 = h.文字(1).trimmed();
    s.備註 = h.文字(2).trimmed();
    s.來源 = h.文字(3).trimmed();
    資料集 d = cn.查詢(QStringLiteral("SELECT 產品代號, 產品名稱, 數量 FROM ") + c.明細表 +
                           QStringLiteral(" WHERE 單號 = ? ORDER BY 序"),
                       {號});
    for (const auto& 列 : d.全部列())
        s.明細們.push_back({列.value(0).toString().trimmed(), 列.value(1).toString().trimmed(),
                            列.value(2).toString().trimmed()});
    return s;
}

QStringList 所有單號(資料庫連線& cn, 種類 k) {
    資料集 rs = cn.查詢(QStringLiteral("SELECT 單號 FROM ") + 設定(k).表頭表 +
                        QStringLiteral(" ORDER BY 單號"));
    QStringList 號們;
    for (const auto& 列 : rs.全部列()) 號們 << 列.value(0).toString();
    return 號們;
}

QString 移動單號(資料庫連線& cn, 種類 k, 單據移動::方向 d, const QString& 原) {
    const 單據移動::順序 o{設定(k).表頭表, QStringLiteral("單號")};
    return 單據移動::移動(cn, o, d, {}, 原).toString();
}

QString 產品庫存(資料庫連線& cn, const QString& 產品代號) {
    QVariant v =
        cn.單值(QStringLiteral("SELECT coalesce(庫存數量, '') FROM 產品資料 WHERE 產品代號 = ?"),
                {產品代號.trimmed()});
    // An unknown code gives no valid value and a NULL stock was made empty text by the query; both
    // end as 0.
    return 資料庫::數字文字(v.isValid() ? 資料庫::val(v.toString()) : 0.0);
}

std::optional<產品> 查詢產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用) {
    const QString 鍵 = 代號或名稱.trimmed();
    if (鍵.isEmpty()) return std::nullopt;
    const QString 啟用 =
        含停用 ? QString() : QStringLiteral(" AND trim(coalesce(停用日期, '')) = ''");
    // The code is tried before the name, so a text that is one product's code and another's name
    // finds the first. Among products sharing a name, the lowest code wins.
    for (const QString& 欄 : {QStringLiteral("產品代號"), QStringLiteral("產品名稱")}) {
        資料集 rs =
            cn.查詢(QStringLiteral(
                        "SELECT 產品代號, 產品名稱, coalesce(庫存數量, '') FROM 產品資料 WHERE ") +
                        欄 + QStringLiteral(" = ?") + 啟用 + QStringLiteral(" ORDER BY 產品代號"),
                    {鍵});
        if (!rs.空的())
            return 產品{rs.文字(0).trimmed(), rs.文字(1).trimmed(), rs.文字(2).trimmed()};
    }
    return std::nullopt;
}

清單語法 查詢清單語法(種類 k, int 選項, const QString& 文字, const QString& 日期起,
                  const QString& 日期末) {
    const auto& c = 設定(k);
    const QString 字 = k == 種類::出庫 ? QStringLiteral("出庫") : QStringLiteral("入庫");
    static const char* const 欄[] = {"h.單號", "d.產品代號", "d.產品名稱", "h.備註"};
    // An option outside 0 to 3 falls back to the slip number, which keeps the array index in
    // range.
    const int i = 選項 >= 0 && 選項 <= 3 ? 選項 : 0;
    // Only the product code search is anchored at the start: "A1" becomes "A1%" there and "%A1%"
    // for the other options.
    const QString 樣式 =
        (i == 1 ? QString() : QStringLiteral("%")) + 文字.trimmed() + QStringLiteral("%");
    // Options 1 and 2 test a line column, which is NULL for a slip without lines, so such a slip
    // appears only under options 0 and 3. Both dates are used as given: an empty end date is not
    // widened to an open one.
    return {
        QStringLiteral("SELECT h.單號 AS ") + 字 +
            QStringLiteral("單號, h.日期 AS 日期, d.產品代號 AS 產品代號, d.產品名稱 AS 產品名稱, "
                           "trim(d.數量) AS 數量, h.備註 AS 備註, h.單號 AS H單號 FROM ") +
            c.表頭表 + QStringLiteral(" h LEFT JOIN ") + c.明細表 +
            QStringLiteral(" d ON d.單號 = h.單號 WHERE ") + QString::fromUtf8(欄[i]) +
            QStringLiteral(" LIKE ? AND h.日期 BETWEEN ? AND ? ORDER BY h.單號 DESC, d.序"),
        {樣式, 日期起.trimmed(), 日期末.trimmed()}};
}

資料集 查詢清單(資料庫連線& cn, 種類 k, int 選項, const QString& 文字, const QString& 日期起,
                const QString& 日期末) {
    const 清單語法 s = 查詢清單語法(k, 選項, 文字, 日期起, 日期末);
    return cn.查詢(s.sql, s.參數);
}

// ---- Checks ------------------------------------------------------------------------

namespace {


// Lines are compared by position, so a changed order counts as a difference. Quantities are
// compared as numbers, so "5" and "5.00" are equal.
bool 相同明細(const QVector<明細>& a, const QVector<明細>& b) {
    if (a.size() != b.size()) return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].產品代號.trimmed() != b[i].產品代號.trimmed()) return false;
        if (a[i].產品名稱.trimmed() != b[i].產品名稱.trimmed()) return false;
        if (資料庫::val(a[i].數量) != 資料庫::val(b[i].數量)) return false;
    }
    return true;
}

bool 相同單據(const 單據& 存, const 單據& 顯示) {
    return 存.日期 == 顯示.日期.trimmed() && 存.備註 == 顯示.備註.trimmed() &&
           存.來源 == 顯示.來源.trimmed() && 相同明細(存.明細們, 顯示.明細們);
}

// Takes the slip's stored lines back out of (into) stock.
void 退回庫存(資料庫連線& cn, 種類 k, const 單據& 存) {
    // The sign is reversed: a stored stock-out line of 3 has 符號 -1 and puts 3 back, while a
    // stock-in line of 3 takes 3 out.
    for (const auto& m : 存.明細們)
        庫存過帳::調整產品(cn, m.產品代號.trimmed(), -設定(k).符號 * 資料庫::val(m.數量));
}

bool 單號存在(資料庫連線& cn, 種類 k, const QString& 單號) {
    return cn.單值(QStringLiteral("SELECT count(*) FROM ") + 設定(k).表頭表 +
                       QStringLiteral(" WHERE 單號 = ?"),
                   {單號})
               .toInt() > 0;
}

結果 結果於(結果::種類值 值, const QString& 訊息, const QString& 標題) {
    結果 r;
    r.結果值 = 值;
    r.訊息 = 訊息;
    r.標題 = 標題;
    return r;
}

}  // namespace

檢查結果 檢查表頭(const 單據& s) {
    if (s.單號.trimmed().isEmpty() || s.日期.trimmed().isEmpty())
        return {檢查項目::單號日期空白, QStringLiteral("「單號」、「日期」欄位不可為空白!")};
    // 存入日期 yields empty text for a date it cannot accept, and 儲存 writes its result, so this check
    // must come before the write.
    if (存入日期(s.日期).isEmpty())
        return {檢查項目::日期錯誤, QStringLiteral("「日期」日期輸入錯誤!")};
    return {};
}

檢查結果 檢查明細(資料庫連線& cn, const 單據& s) {
    for (int i = 0; i < s.明細們.size(); ++i) {
        const auto& m = s.明細們[i];
        const QString 代號 = m.產品代號.trimmed();
        // The message counts lines from 1 for the user, while the returned 列 stays 0-based for the
        // grid.
        const QString 列 = QString::number(i + 1);
        if (代號.isEmpty())
            return {檢查項目::明細錯誤, QStringLiteral("第%1列「產品代號」不可為空白!").arg(列), i,
                    0};
        if (!cn.單值(QStringLiteral("SELECT 產品代號 FROM 產品資料 WHERE 產品代號 = ?"), {代號})
                 .isValid())
            return {檢查項目::明細錯誤,
                    QStringLiteral("第%1列的產品代號「%2」不存在!").arg(列, 代號), i, 0};
        // Text that val reads as 0, such as an empty quantity, is refused here too.
        if (資料庫::val(m.數量) == 0)
            return {檢查項目::明細錯誤, QStringLiteral("第%1列「數量」不可為0!").arg(列), i, 2};
    }
    return {};
}

// ---- Save and delete ----------------------------------------------------------------

結果 儲存(const QString& 連線字串, 種類 k, const 儲存要求& 要求) {
    const auto& c = 設定(k);
    const QString 錯誤標題 = 要求.新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤");
    // The displayed origin allows a refusal without opening a connection. The stored origin is
    // tested again below, since the slip may have been linked in the meantime.
    if (!要求.新增 && !要求.原單據.來源.trimmed().isEmpty())
        return 結果於(結果::來源拒絕, c.拒絕訊息, QStringLiteral("警告"));
    if (auto 查 = 檢查表頭(要求.新單據); 查.項目 != 檢查項目::無)
        return 結果於(結果::檢查失敗, 查.訊息, QStringLiteral("錯誤"));

    const 單據& 新 = 要求.新單據;
    QString 單號 = 新.單號.trimmed();
    try {
        資料庫連線 cn(連線字串);
        交易 t(cn);  // takes the write lock before the first read
        if (auto 查 = 檢查明細(cn, 新); 查.項目 != 檢查項目::無) {
            結果 r = 結果於(結果::檢查失敗, 查.訊息, QStringLiteral("錯誤"));
            r.列 = 查.列;
            r.欄 = 查.欄;
            return r;
        }
        if (要求.新增) {
            // An unchanged proposal is drawn again now, under the lock, so
            // that two workstations shown the same proposal get two numbers.
            const QString 提案 = 要求.提案單號.trimmed();
            // The prefix is cut from the proposal, not taken from today's date: 113050008 gives
            // 11305, so the number stays in the month it was proposed for. A number the user typed
            // over the proposal is kept.
            if (!提案.isEmpty() && 單號 == 提案 && 提案.size() > 4) {
                單號 = 下一單號(cn, k, 提案.left(提案.size() - 4));
                if (單號.isEmpty()) return 結果於(結果::單號用盡, 單號用盡訊息, 錯誤標題);
            }
            if (單號存在(cn, k, 單號))
                return 結果於(結果::單號重複, QStringLiteral("單號重複!"), 錯誤標題);
            // The NULL origin marks a slip entered by hand, which is what lets it be changed or
            // deleted later.
            cn.執行(QStringLiteral("INSERT INTO ") + c.表頭表 +
                        QStringLiteral(" (單號, 日期, 備註, ") + c.來源欄 +
                        QStringLiteral(") VALUES (?, ?, ?, NULL)"),
                    {單號, 存入日期(新.日期), 新.備註.trimmed()});
        } else {
            const QString 目前 = 要求.目前單號.trimmed();
            auto 存 = 讀取(cn, k, 目前);
            if (!存) return 結果於(結果::已不存在, 已不存在訊息, 錯誤標題);
            if (!存->來源.isEmpty())
                return 結果於(結果::來源拒絕, c.拒絕訊息, QStringLiteral("警告"));
            // This comparison has to precede the first write, because the take-back below relies
            // on the stored lines being the ones the user saw.
            if (!相同單據(*存, 要求.原單據)) return 結果於(結果::已被異動, 已被異動訊息, 錯誤標題);
            // An unchanged number is left out of the test, as the slip would find itself.
            if (單號 != 目前 && 單號存在(cn, k, 單號))
                return 結果於(結果::單號重複, QStringLiteral("單號重複!"), 錯誤標題);
            // The old effect is undone in full before the new lines apply. Changing a stock-out
            // line from 5 to 3 adds 5 and then takes 3, a net gain of 2.
            退回庫存(cn, k, *存);
            // The old lines are removed under the old number, since the header may get a new one
            // next and the fresh lines are written under that.
            cn.執行(QStringLiteral("DELETE FROM ") + c.明細表 + QStringLiteral(" WHERE 單號 = ?"),
                    {目前});
            cn.執行(QStringLiteral("UPDATE ") + c.表頭表 +
                        QStringLiteral(" SET 單號 = ?, 日期 = ?, 備註 = ? WHERE 單號 = ?"),
                    {單號, 存入日期(新.日期), 新.備註.trimmed(), 目前});
        }
        for (int i = 0; i < 新.明細們.size(); ++i) {
            const auto& m = 新.明細們[i];
            // One parsed value serves both the stored text and the stock movement, so a later
            // take-back reads the same amount. 序 restarts at 1, which preserves the screen order
            // when the slip is read again.
            const double 數量 = 資料庫::val(m.數量);
            cn.執行(
                QStringLiteral("INSERT INTO ") + c.明細表 +
                    QStringLiteral(" (產品代號, 產品名稱, 數量, 單號, 序) VALUES (?, ?, ?, ?, ?)"),
                {m.產品代號.trimmed(), m.產品名稱.trimmed(), 資料庫::數字文字(數量), 單號, i + 1});
            庫存過帳::調整產品(cn, m.產品代號.trimmed(), c.符號 * 數量);
        }
        // The returns above leave without reaching this commit, so a refused save keeps none of
        // its writes.
        t.認可();
    } catch (const 資料庫錯誤& e) {
        // A duplicate key raised by the database itself gets the same answer as the explicit
        // number test.
        if (e.種類() == 錯誤種類::重複鍵)
            return 結果於(結果::單號重複, QStringLiteral("單號重複!"), 錯誤標題);
        return 結果於(結果::錯誤, e.訊息(), 錯誤標題);
    }
    結果 r = 結果於(結果::成功,
                    要求.新增 ? QStringLiteral("資料儲存完畢!") : QStringLiteral("資料更新完畢!"),
                    QStringLiteral("資料更新"));
    // The caller needs this number, as it can differ from the one on screen when the proposal was
    // drawn again.
    r.單號 = 單號;
    return r;
}

結果 刪除(const QString& 連線字串, 種類 k, const QString& 單號, const 單據& 原單據) {
    const auto& c = 設定(k);
    const QString 號 = 單號.trimmed();
    try {
        資料庫連線 cn(連線字串);
        交易 t(cn);
        auto 存 = 讀取(cn, k, 號);
        if (!存) return 結果於(結果::已不存在, 已不存在訊息, QStringLiteral("刪除錯誤"));
        if (!存->來源.isEmpty()) return 結果於(結果::來源拒絕, c.拒絕訊息, QStringLiteral("警告"));
        if (!相同單據(*存, 原單據))
            return 結果於(結果::已被異動, 已被異動訊息, QStringLiteral("刪除錯誤"));
        // Stock is corrected from the copy read inside this transaction, so it does not depend on
        // the rows deleted next.
        退回庫存(cn, k, *存);
        cn.執行(QStringLiteral("DELETE FROM ") + c.表頭表 + QStringLiteral(" WHERE 單號 = ?"),
                {號});
        cn.執行(QStringLiteral("DELETE FROM ") + c.明細表 + QStringLiteral(" WHERE 單號 = ?"),
                {號});
        t.認可();
    } catch (const 資料庫錯誤& e) {
        return 結果於(結果::錯誤, e.訊息(), QStringLiteral("刪除錯誤"));
    }
    結果 r = 結果於(結果::成功, QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"));
    // Once deleted, the number is free: if it had the month's highest tail, 下一單號 hands it out
    // again.
    r.單號 = 號;
    return r;
}

}  // namespace 庫存調整
