/*
 * Keeps transfer vouchers as one header row in 轉帳傳票作業 and numbered lines in 轉帳傳票作業明細, and checks,
 * saves, deletes, approves, searches and prints them. A screen reads a voucher with 讀取 and keeps
 * its 影像; 儲存 and 刪除 compare that text with the stored voucher inside their transaction and refuse
 * when they differ. 儲存 also repeats 檢查 there, so a caller that skipped the checks gets the same
 * refusals. Refusals are thrown as 單據失敗 within the transaction, before the first write. Printing
 * goes through the table 傳票報表, filled by 準備列印 for one 工作階段 and read back by 讀取列印列.
 */
#include "accounting/轉帳傳票.h"

#include <QStringList>

#include "core/通用工具.h"
#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "platform/records/代號修剪.h"
#include "platform/records/明細科目替代.h"
#include "platform/records/查詢條件.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"

namespace 轉帳傳票 {

namespace {

const QString 表頭欄 = QStringLiteral("ID, DATE, 單號, 審單");
// 寫明細 binds its values by position in this order, with ID and NO after them, so a column added or
// moved here must change there too; 讀分錄 reads by name.
const QString 明細欄 = QStringLiteral(
    "借方代號, 借方科目, 借方金額, 借方單號, 說明, 貸方代號, 貸方科目, 貸方金額, 貸方單號, 貸方說明");

// An amount as stored (rounded once to the places the books keep), in
// ten-thousandths, so sums compare exactly (0.1 + 0.2 is 0.3).
qint64 萬分(const QString& 金額) { return 傳票過帳::萬分(金額); }

// Opens the bracket round the row number but leaves closing it to 尾, which must therefore begin
// with "」": 2 and "」「借方金額」欄位不可為零!" give "序「2」「借方金額」欄位不可為零!".
QString 序訊息(int n, const QString& 尾) {
    return QStringLiteral("序「") + QString::number(n) + 尾;
}

傳票分錄 讀分錄(const 資料集& r) {
    傳票分錄 e;
    e.借方代號 = r.文字(QStringLiteral("借方代號"));
    e.借方科目 = r.文字(QStringLiteral("借方科目"));
    e.借方金額 = r.文字(QStringLiteral("借方金額"));
    e.借方單號 = r.文字(QStringLiteral("借方單號"));
    e.說明 = r.文字(QStringLiteral("說明"));
    e.貸方代號 = r.文字(QStringLiteral("貸方代號"));
    e.貸方科目 = r.文字(QStringLiteral("貸方科目"));
    e.貸方金額 = r.文字(QStringLiteral("貸方金額"));
    e.貸方單號 = r.文字(QStringLiteral("貸方單號"));
    e.貸方說明 = r.文字(QStringLiteral("貸方說明"));
    return e;
}

// A line as the form stores it: cells trimmed, amounts as the plain text of
// their value rounded to the places the books keep.
傳票分錄 正規(const 傳票分錄& e) {
    // Filled by position, so the order here must stay that of the fields of 傳票分錄.
    return {e.借方代號.trimmed(),
            e.借方科目.trimmed(),
            傳票過帳::入帳文字(e.借方金額),
            e.借方單號.trimmed(),
            e.說明.trimmed(),
            e.貸方代號.trimmed(),
            e.貸方科目.trimmed(),
            傳票過帳::入帳文字(e.貸方金額),
            e.貸方單號.trimmed(),
            e.貸方說明.trimmed()};
}

// A stored line's side on no account of the chart, said as the form's own
// line checks say theirs.
void 核對科目(資料庫連線& cn, const QVector<傳票分錄>& 明細) {
    // No value means every side was accepted. An empty 代號 in the result is a side without an
    // account, and a filled one is a code the chart lacks.
    const auto 缺 = 傳票過帳::查核科目(cn, 明細);
    if (!缺) return;
    const QString 欄 = 缺->借方 ? QStringLiteral("「借方科目」") : QStringLiteral("「貸方科目」");
    const QString 尾 = 缺->代號.isEmpty()
                           ? QStringLiteral("」") + 欄 + QStringLiteral("欄位不可為空白!")
                           : QStringLiteral("」") + 欄 + QStringLiteral("「") + 缺->代號 +
                                 QStringLiteral("」不在會計科目資料中!");
    throw 單據失敗(序訊息(缺->序, 尾), QStringLiteral("警告"));
}

// Numbers the lines from 1 in list order, which is the order 讀取 returns them in. It removes
// nothing, so lines already stored for the voucher must be deleted first.
void 寫明細(資料庫連線& cn, const QString& ID, const QVector<傳票分錄>& 明細) {
    int no = 0;
    for (const 傳票分錄& e : 明細) {
        cn.執行(QStringLiteral("INSERT INTO 轉帳傳票作業明細 (") + 明細欄 +
                    QStringLiteral(", ID, NO) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {e.借方代號, e.借方科目, e.借方金額, e.借方單號, e.說明, e.貸方代號, e.貸方科目,
                 e.貸方金額, e.貸方單號, e.貸方說明, ID, ++no});
    }
}

// An ID whose trimmed form a stored voucher holds, as it is or padded.
bool 存在(資料庫連線& cn, const QString& ID) {
    return 代號修剪::已用(cn, QStringLiteral("轉帳傳票作業"), QStringLiteral("ID"), ID);
}

}  // namespace

// Amounts are judged after rounding, so one that rounds to zero counts as none. Account names,
// references and texts are not looked at.
bool 是空分錄(const 傳票分錄& e) {
    return e.借方代號.trimmed().isEmpty() && e.貸方代號.trimmed().isEmpty() && 萬分(e.借方金額) == 0 &&
           萬分(e.貸方金額) == 0;
}

// The totals are doubles, so they are brought back to whole ten-thousandths before comparing:
// 1500.5 becomes 15005000 on both sides, whatever tiny error the division in 合計 left.
bool 借貸合計::平衡() const {
    return static_cast<qint64>(四捨五入(借方 * 10000.0, 0)) ==
           static_cast<qint64>(四捨五入(貸方 * 10000.0, 0));
}

// Adds in whole numbers and divides once at the end, so rounding errors do not pile up over many
// lines.
借貸合計 合計(const QVector<傳票分錄>& 明細) {
    qint64 借 = 0, 貸 = 0;
    for (const auto& e : 明細) {
        借 += 萬分(e.借方金額);
        貸 += 萬分(e.貸方金額);
    }
    return {static_cast<double>(借) / 10000.0, static_cast<double>(貸) / 10000.0};
}

// Returns the first refusal found, so the order of the tests decides which message the user sees;
// a result with an empty message is a pass. A new voucher may come without a number, because 儲存
// draws one.
檢查結果 檢查(const 轉帳傳票儲存要求& q, bool 顯示時已審單) {
    const bool 複製 = q.種類 == 單據儲存種類::複製;
    // Locked only while the box is still ticked; unticking it lets the change through.
    if (!複製 && q.表頭.審單 && 顯示時已審單)
        return {已審單訊息, QStringLiteral("錯誤"), false, {}};
    // A copy's number and date come from the copy dialog, not the form's
    // boxes: nothing to point at, but checked all the same.
    if ((q.種類 == 單據儲存種類::修改 || 複製) && q.表頭.ID.trimmed().isEmpty())
        return {QStringLiteral("「單號」欄位不可為空白!"), QStringLiteral("錯誤"), false,
                複製 ? QString() : QStringLiteral("txt單號")};
    const QString 日期框 = 複製 ? QString() : QStringLiteral("txt日期");
    // A voucher without a date would stay out of every dated book.
    if (q.表頭.日期.trimmed().isEmpty())
        return {QStringLiteral("「日期」欄位不可為空白!"), QStringLiteral("錯誤"), true, 日期框};
    if (存入日期(q.表頭.日期).isEmpty())
        return {QStringLiteral("「日期」日期輸入錯誤!"), QStringLiteral("錯誤"), true, 日期框};
    // Comes before the line tests, so a voucher that is both unbalanced and has a faulty line
    // reports the imbalance.
    if (!合計(q.明細).平衡())
        return {QStringLiteral("借貸不合不能儲存!"), QStringLiteral("警告"), true, {}};
    for (int i = 0; i < q.明細.size(); ++i) {
        const 傳票分錄& e = q.明細[i];
        // The two sides are tested separately, since a line may carry only a debit or only a
        // credit. Account "1101" with amount 0 in the third row gives "序「3」「借方金額」欄位不可為零!".
        const bool 借零 = 萬分(e.借方金額) == 0, 貸零 = 萬分(e.貸方金額) == 0;
        QString 尾;
        if (!e.借方代號.isEmpty() && 借零)
            尾 = QStringLiteral("」「借方金額」欄位不可為零!");
        else if (!e.貸方代號.isEmpty() && 貸零)
            尾 = QStringLiteral("」「貸方金額」欄位不可為零!");
        else if (e.借方代號.isEmpty() && !借零)
            尾 = QStringLiteral("」「借方科目」欄位不可為空白!");
        else if (e.貸方代號.isEmpty() && !貸零)
            尾 = QStringLiteral("」「貸方科目」欄位不可為空白!");
        else if (傳票過帳::是本期損益(e.借方代號) || 傳票過帳::是本期損益(e.貸方代號))
            尾 = (傳票過帳::是本期損益(e.借方代號) ? QStringLiteral("」「借方科目」")
                                                   : QStringLiteral("」「貸方科目」")) +
                 本期損益訊息;
        // Counts all rows passed in, empty ones too, so the number matches the row on the screen.
        if (!尾.isEmpty()) return {序訊息(i + 1, 尾), QStringLiteral("警告"), true, {}};
    }
    return {};
}

std::optional<轉帳傳票資料> 讀取(資料庫連線& cn, const QString& ID) {
    const 資料集 h = cn.查詢(QStringLiteral("SELECT ") + 表頭欄 +
                                 QStringLiteral(" FROM 轉帳傳票作業 WHERE ID = ?"),
                             {ID.trimmed()});
    // Only a missing header means no voucher; a header without lines comes back with an empty 明細.
    if (h.空的()) return std::nullopt;
    轉帳傳票資料 v;
    const 資料集& r = h;
    v.表頭 = {r.文字(QStringLiteral("ID")).trimmed(), r.文字(QStringLiteral("DATE")).trimmed(),
              r.文字(QStringLiteral("單號")).trimmed(),
              r.文字(QStringLiteral("審單")).trimmed() == QStringLiteral("V")};
    // The order matters beyond display: 影像 joins the lines as they come, so another order would
    // look like a change.
    資料集 d = cn.查詢(QStringLiteral("SELECT ") + 明細欄 +
                                 QStringLiteral(" FROM 轉帳傳票作業明細 WHERE ID = ? ORDER BY NO"),
                             {ID.trimmed()});
    for (d.MoveFirst(); !d.eof(); d.MoveNext()) v.明細.append(讀分錄(d));
    return v;
}

// Control characters separate the cells (0x1f) and the records (0x1e), so that "1","23" and
// "12","3" give different texts. Everything is compared as text, and a moved line or a changed
// approval shows up as well.
QString 影像(const 轉帳傳票資料& v) {
    QStringList s{v.表頭.ID, v.表頭.日期, v.表頭.單號, v.表頭.審單 ? QStringLiteral("V") : QString()};
    for (const auto& e : v.明細)
        s << QStringList{e.借方代號, e.借方科目, e.借方金額, e.借方單號, e.說明,
                         e.貸方代號, e.貸方科目, e.貸方金額, e.貸方單號, e.貸方說明}
                 .join(QChar(0x1f));
    return s.join(QChar(0x1e));
}

QString 最新ID(資料庫連線& cn) {
    // The highest in text order, which matches date and serial order while the numbers have the
    // same length.
    return cn.單值(QStringLiteral("SELECT ID FROM 轉帳傳票作業 ORDER BY ID DESC LIMIT 1")).toString().trimmed();
}

QString 鄰近ID(資料庫連線& cn, const QString& 方向, const QString& 自) {
    if (方向 == QStringLiteral("第一筆"))
        return cn.單值(QStringLiteral("SELECT ID FROM 轉帳傳票作業 ORDER BY ID LIMIT 1")).toString().trimmed();
    if (方向 == QStringLiteral("最末筆")) return 最新ID(cn);
    // A direction that is none of the other three is taken as the next one. Past either end the
    // query finds no row and the result is an empty text.
    const bool 上 = 方向 == QStringLiteral("上一筆");
    return cn.單值(上 ? QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE ID < ? ORDER BY ID DESC LIMIT 1")
                      : QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE ID > ? ORDER BY ID LIMIT 1"),
                   {自})
        .toString()
        .trimmed();
}

QString 建議單號(資料庫連線& cn, const QString& 今日) {
    // Only proposes: nothing is reserved, so another user may take the number before the copy is
    // saved.
    return 單據編號::下一傳票ID(cn, 今日);
}

// Cleans the lines first, then checks, numbers and writes in one transaction. New and copied
// vouchers insert a header; a change rewrites the header in place and replaces all its lines.
轉帳傳票儲存結果 儲存(const 單據作業環境& 環境, 轉帳傳票儲存要求 q) {
    轉帳傳票儲存結果 結果;
    const bool 新增 = q.種類 == 單據儲存種類::新增;
    const bool 複製 = q.種類 == 單據儲存種類::複製;
    const QString 日期 = 存入日期(q.表頭.日期);
    QVector<傳票分錄> 明細;
    for (const auto& e : q.明細) {
        傳票分錄 n = 正規(e);
        // The references belong to the lines of the original voucher, so the copy does not claim
        // them.
        if (複製) n.借方單號 = n.貸方單號 = QString();
        明細.append(n);
    }
    // The transaction below may replace this with a drawn number, which is then the one reported
    // back.
    QString ID = q.表頭.ID.trimmed();
    // Assigns only the 單據交易::結果 part of 結果; the members the derived type adds stay as they are.
    static_cast<單據交易::結果&>(結果) = 單據交易::執行(
        環境.連線字串, {QStringLiteral("單號重複!"), 新增 ? QStringLiteral("儲存錯誤") : QStringLiteral("更新錯誤")},
        [&](資料庫連線& cn) {
            // The form's checks again, for every caller: no unbalanced
            // voucher, none without a date or number (the approval lock is
            // the stored voucher's, checked below against the stored row).
            if (const auto c = 檢查(q, false); !c.通過()) {
                // Set before the throw, because the exception takes only the message and the
                // title.
                結果.焦點 = c.焦點;
                throw 單據失敗(c.訊息, c.標題);
            }
            // Every side posts on an account the chart holds now.
            核對科目(cn, 明細);
            // Dropped only after both checks, whose messages name lines by their row; dropped
            // earlier, the rows after a blank one would be reported with too low a number.
            明細.removeIf(是空分錄);
            // Drawn inside the transaction that stores it, not when the form opens, so the serial
            // follows what is stored at that moment.
            if (新增 && ID.isEmpty()) ID = 單據編號::下一傳票ID(cn, 日期);
            // A proposal left unchanged may have been taken meanwhile, so it is drawn again for
            // the date in its first seven characters: "11305030004" asks for the next number of
            // "1130503". A number the user typed is kept, and refused below if it is in use.
            if (複製 && !q.建議單號.isEmpty() && ID == q.建議單號.trimmed())
                ID = 單據編號::下一傳票ID(cn, ID.left(7));
            if (新增 || 複製) {
                if (存在(cn, ID)) throw 單據失敗(QStringLiteral("單號重複!"));
                cn.執行(QStringLiteral("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號, 審單) VALUES (?, ?, ?, ?)"),
                        {ID, 日期, 複製 ? QVariant() : QVariant(q.表頭.單號.trimmed()),
                         !複製 && q.表頭.審單 ? QVariant(QStringLiteral("V")) : QVariant()});
            } else {
                // 原 is the number the voucher is stored under, ID the one it will have; they
                // differ when the user renames it.
                const QString 原 = q.目前單號.trimmed();
                const auto 現存 = 讀取(cn, 原);
                if (!現存)
                    throw 單據失敗(QStringLiteral("此筆資料已不存在(可能已被其他使用者刪除), 無法更新!"));
                // A change only over the voucher as shown (no image: none shown).
                if (影像(*現存) != q.顯示影像) throw 單據失敗(異動訊息);
                // Stored approved and still ticked: locked, whoever calls.
                // Unticking the box is what lifts the lock.
                if (現存->表頭.審單 && q.表頭.審單) throw 單據失敗(已審單訊息, QStringLiteral("錯誤"));
                // Tested only on a rename, since an unchanged number would always be found, as the
                // voucher's own.
                if (ID != 原 && 存在(cn, ID)) throw 單據失敗(QStringLiteral("單號重複!"));
                // Removed under the old number, as the new lines are written under ID; after a
                // rename the old ones would be left without a header.
                cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業明細 WHERE ID = ?"), {原});
                cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET ID = ?, DATE = ?, 單號 = ?, 審單 = ? WHERE ID = ?"),
                        {ID, 日期, q.表頭.單號.trimmed(),
                         q.表頭.審單 ? QVariant(QStringLiteral("V")) : QVariant(), 原});
            }
            寫明細(cn, ID, 明細);
        });
    // Filled in after a refusal as well, so the caller must look at the outcome before using the
    // number.
    結果.單號 = ID;
    結果.明細 = 明細;
    return 結果;
}

// Removes the header and lines, then undoes the cashing mark of the cheque the voucher booked, all
// in one transaction.
單據交易::結果 刪除(const 單據作業環境& 環境, const QString& 編號, const QString& 顯示影像,
                    bool 勾審單) {
    const QString ID = 編號.trimmed();
    return 單據交易::執行(環境.連線字串, {QStringLiteral("單號重複!"), QStringLiteral("刪除錯誤")},
                          [&](資料庫連線& cn) {
        const 資料集 h = cn.查詢(QStringLiteral("SELECT 單號, 審單 FROM 轉帳傳票作業 WHERE ID = ?"), {ID});
        if (h.空的())
            throw 單據失敗(QStringLiteral("此筆資料已不存在(可能已被其他使用者刪除), 無法刪除!"));
        // Only the voucher the screen showed: changed since, or no image
        // (no screen showed it), it is refused.
        {
            const auto 現存 = 讀取(cn, ID);
            if (!現存 || 顯示影像.isEmpty() || 影像(*現存) != 顯示影像) throw 單據失敗(異動訊息);
        }
        if (勾審單 && h.文字(QStringLiteral("審單")).trimmed() == QStringLiteral("V"))
            throw 單據失敗(已審單訊息, QStringLiteral("錯誤"));
        // The reference as stored, never the editable box: a hand voucher
        // whose box was typed over un-cashes nothing.
        const QString 參考 = h.文字(QStringLiteral("單號"));
        // The header must go before the search for other vouchers with the same reference further
        // down; otherwise this voucher would find itself and the cheque would stay cashed.
        cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業 WHERE ID = ?"), {ID});
        cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業明細 WHERE ID = ?"), {ID});
        // The first two characters of the reference choose the table and the rest is the number:
        // "收兌A123" leads to 收款銷帳資料 with 銷帳單號 "A123".
        const QString 頭 = 參考.left(2);
        const QString 表 = 頭 == QStringLiteral("收兌")   ? QStringLiteral("收款銷帳資料")
                           : 頭 == QStringLiteral("付兌") ? QStringLiteral("付款銷帳資料")
                                                          : QString();
        // A voucher with any other reference has no cheque to reset; leaving here keeps the
        // deletion.
        if (表.isEmpty()) return;
        const QString 鍵 = 表 == QStringLiteral("收款銷帳資料") ? QStringLiteral("銷帳單號")
                                                               : QStringLiteral("付款單號");
        // A cheque a cashing slip holds stays cashed: that slip owns it. So
        // does one another voucher under the same reference still books:
        // un-cashed, the next batch run would book it a second time.
        if (cn.單值(QStringLiteral("SELECT 1 FROM 轉帳傳票作業 WHERE 單號 = ? LIMIT 1"), {參考})
                .isValid())
            return;
        // Table and column names cannot be bound as parameters, so they come from the literals
        // above; the number is bound.
        cn.執行(QStringLiteral("UPDATE ") + 表 +
                    QStringLiteral(" SET 已兌現 = 'N', 兌現日期 = '' WHERE ") + 鍵 +
                    QStringLiteral(" = ? AND coalesce(trim(兌現單號), '') = ''"),
                {參考.mid(2)});
    });
}

單據交易::結果 整批審單(const QString& 連線字串, const QString& 月起, const QString& 月末) {
    return 單據交易::執行(連線字串, {{}, QStringLiteral("整批審單錯誤")}, [&](資料庫連線& cn) {
        // A text that is no month would approve whatever sorts between.
        for (const QString& 月 : {月起.trimmed(), 月末.trimmed()})
            if (月.size() != 5 || 檢查日期(月 + QStringLiteral("01")) == 9)
                throw 單據失敗(年月錯誤訊息, QStringLiteral("錯誤"));
        const QVariantList p{月起.trimmed(), 月末.trimmed()};
        // Compares the first five characters of the date, so "1130503" falls in month "11305".
        // Both ends are included, and a start after the end matches nothing.
        cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET 審單 = 'V' "
                               "WHERE substr(DATE, 1, 5) BETWEEN ? AND ?"), p);
        cn.執行(QStringLiteral("UPDATE 現金收入資料 SET 審單 = 'V' "
                               "WHERE substr(異動日期, 1, 5) BETWEEN ? AND ?"), p);
        cn.執行(QStringLiteral("UPDATE 現金支出資料 SET 審單 = 'V' "
                               "WHERE substr(異動日期, 1, 5) BETWEEN ? AND ?"), p);
    });
}

// Builds the statement and its parameters without running it. An unknown 種類 adds no search
// condition but keeps the date range.
查詢語法 查詢(int 種類, const QString& 值, const QString& 日起, const QString& 日末,
              const QString& 來源) {
    const QString v = 值.trimmed();
    查詢條件 w;
    auto 包含 = [&](const QStringList& 欄) {
        if (!v.isEmpty()) w.任一包含(欄, v);
    };
    switch (種類) {
        case 0: 包含({QStringLiteral("h.ID")}); break;
        case 1:
            包含({QStringLiteral("coalesce(d.借方代號, '')"), QStringLiteral("coalesce(d.借方科目, '')"),
                  QStringLiteral("coalesce(d.貸方代號, '')"), QStringLiteral("coalesce(d.貸方科目, '')")});
            break;
        case 2:
            // A value that reads as zero, an empty one included, sets no condition on the amount.
            if (資料庫::val(v) != 0)
                w.加入(QStringLiteral("(d.借方金額 = ? OR d.貸方金額 = ?)"), {v, v});
            break;
        case 3: 包含({QStringLiteral("coalesce(d.說明, '')"), QStringLiteral("coalesce(d.貸方說明, '')")}); break;
        case 4: {
            包含({QStringLiteral("coalesce(h.單號, '')")});
            // The source is told by how the reference begins, so "收款" also finds references
            // starting "收兌". Any source not named here is taken as 銷貨.
            const QString 頭 = 來源 == QStringLiteral("採購")   ? QStringLiteral("進")
                               : 來源 == QStringLiteral("收款") ? QStringLiteral("收")
                               : 來源 == QStringLiteral("付款") ? QStringLiteral("付")
                                                                : QStringLiteral("銷貨");
            w.開頭為(QStringLiteral("h.單號"), 頭);
            break;
        }
        default: break;
    }
    // The replacement's conditions: the same, the range compared row by row
    // (the vouchers come by their key), and the key among the lines'.
    查詢條件 替 = w;
    // 替 was copied before this point, so each statement gets the date range once, in its own form.
    if (種類 != 4) {
        w.介於(QStringLiteral("h.DATE"), 日起.trimmed(), 日末.trimmed());
        替.介於(QStringLiteral("+(h.DATE)"), 日起.trimmed(), 日末.trimmed());
    }
    // The left join keeps a voucher that has no lines, and coalesce turns its missing cells into
    // empty texts.
    const QString 選取 = QStringLiteral(
        "SELECT h.ID AS 傳票單號, coalesce(h.DATE, '') AS 日期, coalesce(d.借方代號, '') AS 借方代號, "
        "coalesce(d.借方科目, '') AS 借方科目, coalesce(d.借方金額, '') AS 借方金額, "
        "coalesce(d.說明, '') AS 借方說明, coalesce(d.貸方代號, '') AS 貸方代號, "
        "coalesce(d.貸方科目, '') AS 貸方科目, coalesce(d.貸方金額, '') AS 貸方金額, "
        "coalesce(d.貸方說明, '') AS 貸方說明, h.ID AS H傳票單號 "
        "FROM 轉帳傳票作業 h LEFT JOIN 轉帳傳票作業明細 d ON d.ID = h.ID");
    const QString 排序 = QStringLiteral(" ORDER BY h.DATE DESC, h.ID DESC, d.NO");
    語法 r{選取 + w.子句() + 排序, w.參數()};
    // The second statement shares the column list and the sort order with the first, so a reader
    // can use either result alike.
    if (種類 == 1 && !v.isEmpty()) {
        查詢條件 對;
        對.任一包含({QStringLiteral("代.代號"), QStringLiteral("代.科目")}, v);
        const auto f = 明細科目篩選(
            {QStringLiteral("轉帳傳票作業明細"), QStringLiteral("ID"),
             {QStringLiteral("借方代號"), QStringLiteral("貸方代號")}},
            QStringLiteral("h.ID"), 對);
        替.加入(f.條件, f.參數);
        r.替代 = 替代語法{f.探測, f.探測參數, 選取 + 替.子句() + 排序, 替.參數()};
    }
    return r;
}

// One width for each column 查詢 selects, by position; the zeros hide 日期 and the repeated number
// H傳票單號.
QVector<int> 查詢欄寬() { return {1200, 0, 900, 1500, 850, 3000, 900, 1500, 850, 3000, 0}; }

void 寫入列印列(資料庫連線& cn, const QString& 工作階段, const QStringList& 傳票, int N) {
    if (N <= 0) N = 8;
    // Clears only this 工作階段, so the rows of other logins stay.
    cn.執行(QStringLiteral("DELETE FROM 傳票報表 WHERE 工作階段 = ?"), {工作階段});
    const QString 插入 = QStringLiteral(
        "INSERT INTO 傳票報表 (工作階段, 傳票號碼, 序, 會計科目, 科目名稱, 借方金額, 貸方金額, 摘要) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QString& 號 : 傳票) {
        const auto v = 讀取(cn, 號);
        // A number with no stored voucher is passed over and prints nothing.
        if (!v) continue;
        const QString ID = v->表頭.ID;
        // Runs on through debits, credits and blank rows, so sorting by 序 gives back the printed
        // order.
        int i = 0;
        for (const auto& e : v->明細)
            if (!e.借方代號.trimmed().isEmpty())
                cn.執行(插入, {工作階段, ID, ++i, e.借方代號.trimmed(), e.借方科目.trimmed(),
                               e.借方金額.trimmed(), QString(), e.說明.trimmed()});
        for (const auto& e : v->明細)
            if (!e.貸方代號.trimmed().isEmpty())
                cn.執行(插入, {工作階段, ID, ++i, e.貸方代號.trimmed(), e.貸方科目.trimmed(),
                               QString(), e.貸方金額.trimmed(), e.貸方說明.trimmed()});
        // Fills the last page. With N = 8, 11 rows need (1 + 1) * 8 - 11 = 5 blanks, 8 rows need
        // none, and a voucher without rows gets a whole blank page of 8.
        const int 補 = i == 0 ? N : (i % N == 0 ? 0 : (i / N + 1) * N - i);
        for (int k = 0; k < 補; ++k)
            cn.執行(插入, {工作階段, ID, ++i, QString(), QString(), QString(), QString(), QString()});
    }
}

單據交易::結果 準備列印(const QString& 連線字串, const QString& 工作階段, int 範圍,
                      const QString& 單筆, const QString& 起, const QString& 末, int N) {
    return 單據交易::執行(連線字串, {{}, QStringLiteral("印表錯誤")}, [&](資料庫連線& cn) {
        // Any 範圍 other than 0 or 1 is read as the range 起 to 末. No order is asked for, because
        // 讀取列印列 sorts.
        資料集 r = 範圍 == 0 ? cn.查詢(QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE ID = ?"), {單筆.trimmed()})
                   : 範圍 == 1
                       ? cn.查詢(QStringLiteral("SELECT ID FROM 轉帳傳票作業"))
                       : cn.查詢(QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE ID BETWEEN ? AND ?"),
                                 {起.trimmed(), 末.trimmed()});
        QStringList 號;
        for (r.MoveFirst(); !r.eof(); r.MoveNext()) 號 << r.文字(0);
        // Called even when no voucher was found, which leaves the login without print rows instead
        // of those of its last run.
        寫入列印列(cn, 工作階段, 號, N);
    });
}

資料集 讀取列印列(資料庫連線& cn, const QString& 工作階段) {
    return cn.查詢(QStringLiteral("SELECT * FROM 傳票查詢_轉帳 WHERE 工作階段 = ? ORDER BY 傳票單號, 序"),
                   {工作階段});
}

}  // namespace 轉帳傳票
