/*
 * Cashes payable and receivable cheques, either through a slip or in one batch by due date. A
 * cashing touches three places that must agree: the slip's header and lines, the stamp on the
 * cheque's register row, and a voucher found by its reference text. Saving, deleting and the batch
 * therefore each run in one transaction, and a 單據失敗 thrown inside ends it. A change or delete
 * first rereads the slip and compares its image with the one the caller was shown. The setting
 * from 單據設定 supplies the tables, columns and accounts of the side.
 */
#include "cheques/票據兌現.h"

#include <QHash>
#include <QSet>

#include "core/通用工具.h"
#include "platform/database/今天來源.h"
#include "platform/database/資料庫.h"
#include "platform/records/代號修剪.h"
#include "platform/system/系統.h"
#include "slips/傳票過帳.h"
#include "slips/單據交易.h"
#include "slips/單據日期.h"
#include "slips/單據編號.h"
#include "slips/單據記錄.h"

namespace {

// The days to a due date in the readings count from the program's clock.
const bool 今天已交接 = [] {
    // Runs while the constant is initialised, so no caller has to set the clock before the first
    // reading.
    資料庫::設定今天來源([] { return 系統時鐘::今天(); });
    return true;
}();

QString 欄(const QString& s) { return QLatin1Char('"') + s + QLatin1Char('"'); }

// The read and the insert both use this list by position, so a column added here must also be
// added to the field order in 讀取 and to the values and placeholders in 儲存. It gives 9 columns, or
// 10 with 區域.
QString 明細欄位(const 票據兌現設定& s) {
    QStringList f{s.銀行欄, s.對象代號欄, s.對象簡稱欄};
    if (s.有區域) f << QStringLiteral("區域");
    f << QStringLiteral("支票金額") << QStringLiteral("支票號碼") << QStringLiteral("到期日")
      << QStringLiteral("兌現日") << s.登記鍵 << QStringLiteral("會計科目");
    return f.join(QStringLiteral(", "));
}

QString 數字(const QString& 文字) { return 傳票過帳::金額文字(資料庫::val(文字)); }

}  // namespace
namespace 票據兌現 {
QString 前綴傳票查詢();
}  // namespace 票據兌現
namespace {
// Deletes the vouchers whose reference begins with 前綴 (taken literally),
// with their lines, by each voucher's own ID; the reference index finds them.
void 刪除前綴傳票(資料庫連線& cn, const QString& 前綴) {
    // Raising the last character by one gives the first text after everything that begins with the
    // prefix: a prefix ending in "-" gets a bound ending in ".", so "-1" and "-12" both fall below
    // it. The prefix must not be empty, as back() needs a character.
    QString 上界 = 前綴;
    上界.back() = QChar(上界.back().unicode() + 1);
    資料集 v = cn.查詢(票據兌現::前綴傳票查詢(), {前綴, 上界});
    for (v.MoveFirst(); !v.eof(); v.MoveNext()) {
        cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業明細 WHERE ID = ?"), {v.文字(0)});
        cn.執行(QStringLiteral("DELETE FROM 轉帳傳票作業 WHERE ID = ?"), {v.文字(0)});
    }
}

// Un-stamps the cheque of a line, only while it is stamped by this slip.
void 取消兌現(資料庫連線& cn, const 票據兌現設定& s, const QString& 登記單號,
              const QString& 兌現單號) {
    cn.執行(QStringLiteral("UPDATE ") + 欄(s.登記表) +
                QStringLiteral(" SET 已兌現 = 'N', 兌現日期 = '', 兌現單號 = '' WHERE ") +
                欄(s.登記鍵) + QStringLiteral(" = ? AND 兌現單號 = ?"),
            {登記單號, 兌現單號});
}

QString 已異動訊息(const 票據兌現設定& s, const QString& 登記單號) {
    return s.登記鍵 + QLatin1Char(' ') + 登記單號 + QStringLiteral(" 的支票已兌現或已異動!");
}

// Every stored line of a slip names a receipt (payment) still there: a
// change or delete un-stamps its cheque, and one whose register row is gone
// (a history deletion of an older file) would change nothing without a word
// and leave the notes account without the cheque. Refused, naming it.
void 核對登記存在(資料庫連線& cn, const 票據兌現設定& s, const QVector<兌現明細列>& 明細) {
    // The number is tried as stored and trimmed, because 讀取 hands the line back untrimmed.
    for (const 兌現明細列& l : 明細)
        if (cn.查詢(QStringLiteral("SELECT 1 FROM ") + 欄(s.登記表) + QStringLiteral(" WHERE ") +
                        欄(s.登記鍵) + QStringLiteral(" IN (?, ?) LIMIT 1"),
                    {l.登記單號, l.登記單號.trimmed()})
                .空的())
            throw 單據失敗(票據兌現::登記不存在訊息(s, l.登記單號.trimmed()));
}

// A line's cheque as its register holds it now: refused unless the row is
// there, still uncashed or cashed by this slip, and holds the cheque the
// line shows (party, number, due date and amount; while uncashed also the
// bank and the account the register names, when it names them). Returns the amount as
// the register holds it, rounded as the books keep it: what the line and
// its voucher are written with, whatever the caller's text carried.
double 核對支票(資料庫連線& cn, const 票據兌現設定& s, const 兌現明細列& l,
                const QString& 兌現單號) {
    // The lambda below reads by position: 1 cashing date, 2 slip number, 3 party, 4 cheque number,
    // 5 due date, 6 account, 7 bank. Keep the order of this SELECT in step with those numbers.
    const 資料集 r = cn.查詢(QStringLiteral("SELECT 支票金額, 兌現日期, 兌現單號, ") +
                                 欄(s.對象代號欄) + QStringLiteral(", 支票號碼, 到期日, 會計科目代號, ") +
                                 欄(s.銀行欄) + QStringLiteral(" FROM ") +
                                 欄(s.登記表) + QStringLiteral(" WHERE ") + 欄(s.登記鍵) +
                                 QStringLiteral(" = ?"),
                             {l.登記單號});
    if (r.空的()) throw 單據失敗(已異動訊息(s, l.登記單號));
    auto 文字 = [&](int i) { return r.文字(i).trimmed(); };
    // Both amounts are rounded to 4 places before they are compared, so a difference beyond the
    // fourth place, such as 100.00001 against 100, does not count as a change. The register's
    // texts are trimmed here but the line's are not, so the caller must pass a line that went
    // through 去空白.
    const double 金額 = 四捨五入(r.數值(QStringLiteral("支票金額")), 4);
    const bool 同一張 = 金額 == 四捨五入(資料庫::val(l.支票金額), 4) && 文字(3) == l.對象代號 &&
                        文字(4) == l.支票號碼 && 文字(5) == l.到期日;
    // A cheque cashed by 整批兌現 has a date but was given no slip number there, so it does not match
    // this slip and is refused. After a renumbering the stamp must already carry the new number,
    // which 儲存 sees to before it calls this.
    const bool 未被他單兌現 = 文字(1).isEmpty() || 文字(2) == 兌現單號;
    // A cheque not cashed yet is still at the bank and on the account the
    // list showed: one handed to another bank since (a collection stamps
    // its receipt with the bank and the account) would book on the wrong one.
    const bool 同一銀行 = !文字(1).isEmpty() ||
                          ((文字(6).isEmpty() || 文字(6) == l.會計科目) &&
                           (文字(7).isEmpty() || 文字(7) == l.銀行));
    if (!同一張 || !未被他單兌現 || !同一銀行) throw 單據失敗(已異動訊息(s, l.登記單號));
    return 金額;
}

// Stamps a line's cheque (checked by 核對支票 first).
void 兌現(資料庫連線& cn, const 票據兌現設定& s, const 兌現明細列& l, const QString& 兌現單號) {
    // The row is found by its key alone, with no test of an earlier stamp, so running this without
    // the check would take a cheque away from another slip.
    cn.執行(QStringLiteral("UPDATE ") + 欄(s.登記表) +
                QStringLiteral(" SET 已兌現 = 'Y', 兌現日期 = ?, 兌現單號 = ? WHERE ") +
                欄(s.登記鍵) + QStringLiteral(" = ?"),
            {l.兌現日, 兌現單號, l.登記單號});
}

// The bank account a voucher books on must be in the chart: a voucher line
// on an account the chart lacks unbalances the ledgers.
void 核對銀行科目(資料庫連線& cn, const 票據兌現設定& s, const QString& 登記單號,
                  const QString& 會計科目) {
    // The account tested is the one that will be booked, after 銀行科目 has replaced a blank or
    // unusable one; the fallback account must therefore be in the chart too.
    const QString 科目 = 票據兌現::銀行科目(s, 會計科目);
    if (cn.查詢(QStringLiteral("SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ?"), {科目}).空的())
        throw 單據失敗(s.登記鍵 + QLatin1Char(' ') + 登記單號 + QStringLiteral(" 的會計科目「") +
                       科目 + QStringLiteral("」不存在!"));
}

// An empty ID means that no voucher has the reference.
struct 傳票狀態 {
    QString ID;
    bool 已審 = false;
};

傳票狀態 讀取傳票(資料庫連線& cn, const QString& 參考) {
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT ID, 審單 FROM 轉帳傳票作業 WHERE 單號 = ? LIMIT 1"), {參考});
    if (r.空的()) return {};
    return {r.文字(QStringLiteral("ID")).trimmed(),
            r.文字(QStringLiteral("審單")).trimmed() == QStringLiteral("V")};
}

// The one line of a cheque's voucher: the amount both sides, the notes
// account against the bank's.
傳票分錄 兌現分錄(資料庫連線& cn, const 票據兌現設定& s, const QString& 對象簡稱,
                  const QString& 會計科目, double 金額, const QString& 兌現日,
                  const QString& 參考) {
    const QString 銀行 = 票據兌現::銀行科目(s, 會計科目);
    const QString 名稱 = 票據兌現::科目名稱(cn, 銀行);
    傳票分錄 e;
    // One entry carries both sides, so the voucher balances by construction.
    e.借方金額 = e.貸方金額 = 傳票過帳::金額文字(金額);
    e.借方單號 = e.貸方單號 = 參考;
    e.說明 = e.貸方說明 = 對象簡稱 + QStringLiteral(" 兌現(") + 兌現日 + QLatin1Char(')');
    // Cashing clears the notes account against the bank. For 5000 on bank account 1102, a payable
    // cheque debits 2203 and credits 1102, while a receivable one debits 1102 and credits 1202.
    if (s.種類 == 票據兌現種類::應付) {
        e.借方代號 = s.票據科目;
        e.借方科目 = s.票據科目名稱;
        e.貸方代號 = 銀行;
        e.貸方科目 = 名稱;
    } else {
        e.借方代號 = 銀行;
        e.借方科目 = 名稱;
        e.貸方代號 = s.票據科目;
        e.貸方科目 = s.票據科目名稱;
    }
    return e;
}

// A slip line's voucher: an approved one is left; an unapproved one keeps its
// ID and is dated and written anew; none for an amount of 0.
void 寫傳票(資料庫連線& cn, const 票據兌現設定& s, const 兌現明細列& l, const QString& 參考) {
    const 傳票狀態 舊 = 讀取傳票(cn, 參考);
    if (舊.已審) return;
    const double 金額 = 資料庫::val(l.支票金額);
    // The deletion comes before the test for 0, so a line whose amount became 0 also loses the
    // voucher it had.
    if (!舊.ID.isEmpty()) 傳票過帳::刪除(cn, 參考);
    if (金額 == 0) return;
    核對銀行科目(cn, s, l.登記單號, l.會計科目);
    // A new ID is drawn for the cashing date. A kept ID stays as it was even when the line moves
    // to another date.
    const QString ID = 舊.ID.isEmpty() ? 單據編號::下一傳票ID(cn, l.兌現日) : 舊.ID;
    傳票過帳::寫入(cn, ID, l.兌現日, 參考,
                   {兌現分錄(cn, s, l.對象簡稱, l.會計科目, 金額, l.兌現日, 參考)});
}

// The batch uses this text both to choose its cheques and to count those left, so the two figures
// follow one rule. It takes any amount other than 0, whereas the lists offer only amounts above 0.
QString 未兌現條件() {
    return QStringLiteral("val(支票金額) <> 0 AND trim(coalesce(到期日, '')) <> '' "
                          "AND trim(coalesce(兌現日期, '')) = ''");
}

// Works on its own copy and returns it. 核對支票 compares these texts with trimmed register values, so
// a stray blank would otherwise read as a changed cheque.
兌現明細列 去空白(兌現明細列 l) {
    for (QString* f : {&l.銀行, &l.對象代號, &l.對象簡稱, &l.區域, &l.支票金額, &l.支票號碼,
                       &l.到期日, &l.兌現日, &l.登記單號, &l.會計科目, &l.序})
        *f = f->trimmed();
    return l;
}

}  // namespace

namespace 票據兌現 {

QString 登記不存在訊息(const 票據兌現設定& s, const QString& 登記單號) {
    // The arg call belongs to the last literal only, so a percent sign in the record number cannot
    // be taken for a placeholder.
    return s.登記鍵 + QLatin1Char(' ') + 登記單號 +
           QStringLiteral(" 的%1資料已不存在, 此兌現單不可修改或刪除!")
               .arg(s.種類 == 票據兌現種類::應付 ? QStringLiteral("付款") : QStringLiteral("收款"));
}

QString 前綴傳票查詢() {
    // A half-open range on the bare column lets an index on 單號 serve the search; the second value
    // is the bound worked out in 刪除前綴傳票.
    return QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE 單號 >= ? AND 單號 < ?");
}

const 票據兌現設定& 單據設定(票據兌現種類 種類) {
    // The values are matched to the struct's fields by position, so a field added in the middle of
    // 票據兌現設定 shifts all that follow, in both tables. Both objects live until the program ends, so
    // callers may keep the reference.
    static const 票據兌現設定 應付{票據兌現種類::應付,
                                   QStringLiteral("應付票據兌現資料"),
                                   QStringLiteral("應付票據兌現明細"),
                                   QStringLiteral("付款銷帳資料"),
                                   QStringLiteral("付款單號"),
                                   QStringLiteral("付款銀行"),
                                   QStringLiteral("廠商代號"),
                                   QStringLiteral("廠商簡稱"),
                                   QStringLiteral("付票兌"),
                                   QStringLiteral("付兌"),
                                   QStringLiteral("應付票據兌現查詢"),
                                   QStringLiteral("應付票據兌現明細表"),
                                   QStringLiteral("frm應付票據兌現"),
                                   QStringLiteral("確定離開應付票據兌現嗎？"),
                                   QStringLiteral("2203"),
                                   QStringLiteral("應付票據"),
                                   false};
    static const 票據兌現設定 應收{票據兌現種類::應收,
                                   QStringLiteral("應收票據兌現資料"),
                                   QStringLiteral("應收票據兌現明細"),
                                   QStringLiteral("收款銷帳資料"),
                                   QStringLiteral("銷帳單號"),
                                   QStringLiteral("入帳銀行"),
                                   QStringLiteral("客戶代號"),
                                   QStringLiteral("客戶簡稱"),
                                   QStringLiteral("收票兌"),
                                   QStringLiteral("收兌"),
                                   QStringLiteral("應收票據兌現查詢"),
                                   QStringLiteral("應收票據兌現明細表"),
                                   QStringLiteral("frm應收票據兌現"),
                                   QStringLiteral("確定離開應收票據兌現嗎？"),
                                   QStringLiteral("1202"),
                                   QStringLiteral("應收票據"),
                                   true};
    (void)今天已交接;
    return 種類 == 票據兌現種類::應付 ? 應付 : 應收;
}

QString 重複鍵訊息(const QString& 資料庫訊息) {
    return 重複訊息 + QStringLiteral("\n（詳細：") + 資料庫訊息.trimmed() + QStringLiteral("）");
}

QString 區域文字(const QString& 外埠) {
    // Only "1" means out of town; a blank or any other mark counts as local. The CASE in 新增清單
    // follows the same rule and must change with it.
    return 外埠.trimmed() == QStringLiteral("1") ? QStringLiteral("外埠") : QStringLiteral("本埠");
}

QString 銀行科目(const 票據兌現設定& s, const QString& 會計科目) {
    const QString c = 會計科目.trimmed();
    // A cheque whose account is blank or is the notes account itself books on 1102. Without this a
    // payable cheque on 2203 would debit and credit 2203 and never reach a bank account.
    if (c.isEmpty() || c == s.票據科目) return QStringLiteral("1102");
    return c;
}

QString 科目名稱(資料庫連線& cn, const QString& 科目) {
    // The text may be an account's code or its name. An account found under neither gives an empty
    // name, not an error.
    const 資料集 r = cn.查詢(
        QStringLiteral("SELECT 科目名稱 FROM 會計科目資料 WHERE 會計科目 = ? "
                       "UNION ALL SELECT 科目名稱 FROM 會計科目資料 WHERE 科目名稱 = ? LIMIT 1"),
        {科目, 科目});
    return r.空的() ? QString() : r.文字(0).trimmed();
}

void 核對銀行代號(資料庫連線& cn, const QString& 銀行代號) {
    const QString 代號 = 銀行代號.trimmed();
    // A slip may go without a bank, so a blank code passes; 儲存 then clears the name as well.
    if (代號.isEmpty()) return;
    if (cn.查詢(QStringLiteral("SELECT 1 FROM 銀行資料 WHERE 銀行代號 = ?"), {代號}).空的())
        throw 單據失敗(QStringLiteral("「銀行代號」") + 代號 + QStringLiteral(" 資料不存在!"));
}

QString 傳票參考(const 票據兌現設定& s, const QString& 兌現單號, const QString& 序) {
    // The line number goes through toInt, so "01" and "1" both end in "-1" and find the same
    // voucher. Changing this form would cut stored slips off from their vouchers.
    return s.參考字 + 兌現單號 + QLatin1Char('-') + QString::number(序.trimmed().toInt());
}

QString 下一兌現單號(資料庫連線& cn, const 票據兌現設定& s, const QDate& 今天) {
    // The number is based on the day passed in, not on the date written on the slip.
    const 單號規則 規則{s.表頭表, QStringLiteral("兌現單號"), 用完訊息, 3};
    return 單據編號::下一單號(cn, 規則, 單據編號::民國日期(今天), true);
}

std::optional<兌現資料> 讀取(資料庫連線& cn, const 票據兌現設定& s, const QString& 兌現單號) {
    const 資料集 h = cn.查詢(QStringLiteral("SELECT 兌現單號, 日期, 銀行代號, 銀行名稱, 帳號, 合計 FROM ") +
                                 欄(s.表頭表) + QStringLiteral(" WHERE 兌現單號 = ?"),
                             {兌現單號.trimmed()});
    if (h.空的()) return std::nullopt;
    兌現資料 d;
    d.表頭 = {h.文字(0), h.文字(1), h.文字(2), h.文字(3), h.文字(4)};
    d.合計 = h.數值(QStringLiteral("合計"));
    // The lines are looked up with the number as the header holds it, and 序 is added after the
    // shared column list, so it is read last.
    const 資料集 r = cn.查詢(QStringLiteral("SELECT ") + 明細欄位(s) + QStringLiteral(", 序 FROM ") +
                                 欄(s.明細表) +
                                 QStringLiteral(" WHERE 兌現單號 = ? ORDER BY 序"),
                             {d.表頭.兌現單號});
    for (const auto& row : r.全部列()) {
        int i = 0;
        // Each call moves one column on, so the statements below must keep the order of 明細欄位, and
        // 區域 is read only where that list has it.
        auto next = [&] { return row[i++].toString(); };
        兌現明細列 l;
        l.銀行 = next();
        l.對象代號 = next();
        l.對象簡稱 = next();
        if (s.有區域) l.區域 = next();
        l.支票金額 = next();
        l.支票號碼 = next();
        l.到期日 = next();
        l.兌現日 = next();
        l.登記單號 = next();
        l.會計科目 = next();
        l.序 = next();
        d.明細 << l;
    }
    return d;
}

QString 影像(const 兌現資料& d) {
    // The fingerprint by which a change or delete notices that someone else altered the slip. The
    // separators are control characters, so "12" next to "3" differs from "1" next to "23". The
    // change mark is left out because it is not stored. A new stored field has to be added here,
    // or changes to it pass unnoticed.
    QStringList p{d.表頭.兌現單號, d.表頭.日期, d.表頭.銀行代號, d.表頭.銀行名稱, d.表頭.帳號,
                  傳票過帳::金額文字(d.合計)};
    for (const auto& l : d.明細)
        p << (QStringList{l.序, l.銀行, l.對象代號, l.對象簡稱, l.區域, l.支票金額, l.支票號碼,
                          l.到期日, l.兌現日, l.登記單號, l.會計科目}
                  .join(QChar(0x1f)));
    return p.join(QChar(0x1e));
}

// The body checks the header, then for a change verifies the stored slip, moves its links if
// renumbered and deletes its rows. Next it checks each dated line against the register, writes the
// header, releases dropped cheques, and finally writes, stamps and books the kept lines. The later
// steps rely on the earlier ones, so the order matters.
兌現儲存結果 儲存(const 票據兌現設定& s, const 單據作業環境& 環境, const 兌現儲存要求& q,
                  const QDate& 今天) {
    const bool 修改 = q.種類 == 單據儲存種類::修改;
    兌現儲存結果 out;
    QVector<兌現明細列> 存入;
    QString 單號;
    auto r = 單據交易::執行(
        環境.連線字串, {重複訊息, 修改 ? QStringLiteral("更新錯誤") : QStringLiteral("儲存錯誤")},
        [&](資料庫連線& cn) {
          try {
            // The list lives outside the transaction body, so it is emptied on entry; a second run
            // of the body would otherwise append to the first run's lines.
            存入.clear();
            兌現表頭 h = q.表頭;
            // The hook gets the working copy of the header inside the transaction, before trimming
            // and checking, so whatever it fills in passes the same checks as typed values.
            if (q.交易前工作) q.交易前工作(cn, h);
            for (QString* f : {&h.兌現單號, &h.日期, &h.銀行代號, &h.銀行名稱, &h.帳號})
                *f = f->trimmed();
            if (h.銀行代號.isEmpty()) h.銀行名稱.clear();
            // The form's date checks, again for any caller: the slip is
            // listed by its date, and each cashed line is booked by its own.
            if (h.日期.isEmpty()) throw 單據失敗(QStringLiteral("「日期」欄位不可為空白!"));
            // 整理日期 also rewrites the text it is given, so the header is stored with the tidied
            // date. The lines' dates are tested on copies in the loop below and tidied later, when
            // each line is taken in.
            if (!整理日期(h.日期)) throw 單據失敗(QStringLiteral("「日期」日期輸入錯誤!"));
            for (const 兌現明細列& l : q.明細)
                if (QString d = l.兌現日.trimmed(); !d.isEmpty() && !整理日期(d))
                    throw 單據失敗(QStringLiteral("兌現日輸入錯誤!"));
            核對銀行代號(cn, h.銀行代號);
            const QString 原單號 = 修改 ? q.目前單號.trimmed() : QString();
            if (修改 && 原單號.isEmpty()) throw 單據失敗(異動訊息);
            QHash<QString, 兌現明細列> 舊明細;  // by 序
            int 序計數 = 0;
            bool 全部重寫 = false;
            if (修改) {
                const auto 舊 = 讀取(cn, s, 原單號);
                if (!舊 || 影像(*舊) != q.顯示影像) throw 單據失敗(異動訊息);
                核對登記存在(cn, s, 舊->明細);
                for (const auto& l : 舊->明細) {
                    舊明細.insert(QString::number(l.序.toInt()), l);
                    // New lines are numbered above the highest stored 序. With 1, 2 and 3 stored,
                    // removing 2 and adding a cheque gives 4. Reusing 2 would make the old line
                    // look kept, and its cheque would stay stamped.
                    序計數 = std::max(序計數, l.序.toInt());
                }
                if (h.兌現單號.isEmpty()) throw 單據失敗(QStringLiteral("「單號」欄位不可為空白!"));
                if (h.兌現單號 != 原單號) {
                    // A new slip number changes every voucher reference, so all lines are treated
                    // as changed and their unapproved vouchers are written anew with it.
                    全部重寫 = true;
                    if (代號修剪::已用(cn, s.表頭表, QStringLiteral("兌現單號"), h.兌現單號))
                        throw 單據失敗(重複訊息);
                    // The stamps move to the new number first, because both 核對支票 and 取消兌現 compare
                    // the register with the new number; left on the old one, the slip's own
                    // cheques would be refused as cashed elsewhere.
                    單據記錄::改連結(cn, s.登記表, QStringLiteral("兌現單號"), 原單號, h.兌現單號);
                    // The vouchers are renamed before any is rewritten, so 寫傳票 finds the old one
                    // under its new reference and can keep its ID or leave it alone when approved.
                    for (const auto& l : 舊->明細)
                        cn.執行(QStringLiteral("UPDATE 轉帳傳票作業 SET 單號 = ? WHERE 單號 = ?"),
                                {傳票參考(s, h.兌現單號, l.序), 傳票參考(s, 原單號, l.序)});
                }
                // The stored rows are deleted and inserted again instead of updated; 舊明細 keeps the
                // former lines in memory for the comparison that follows.
                cn.執行(QStringLiteral("DELETE FROM ") + 欄(s.明細表) +
                            QStringLiteral(" WHERE 兌現單號 = ?"),
                        {原單號});
                cn.執行(QStringLiteral("DELETE FROM ") + 欄(s.表頭表) +
                            QStringLiteral(" WHERE 兌現單號 = ?"),
                        {原單號});
            } else {
                // A number is drawn only when none was typed; either kind must still pass the test
                // for a number in use.
                if (h.兌現單號.isEmpty()) h.兌現單號 = 下一兌現單號(cn, s, 今天);
                if (代號修剪::已用(cn, s.表頭表, QStringLiteral("兌現單號"), h.兌現單號))
                    throw 單據失敗(重複訊息);
            }
            單號 = h.兌現單號;

            QSet<QString> 留下, 登記;
            QVector<兌現明細列> 清除;
            for (const 兌現明細列& 原 : q.明細) {
                兌現明細列 l = 去空白(原);
                if (!l.序.isEmpty()) l.序 = QString::number(l.序.toInt());
                // A 序 that the stored slip does not have is dropped and the line counts as new. On
                // a new slip that clears all of them, since 舊明細 is empty.
                if (!l.序.isEmpty() && !舊明細.contains(l.序)) l.序.clear();
                // A line without a cashing date is not stored. If it was stored before, its 序 is
                // missing from 留下, and so its cheque is released below.
                if (l.兌現日.isEmpty()) continue;
                整理日期(l.兌現日);
                if (l.序.isEmpty()) l.序 = QString::number(++序計數);
                // This mark decides whether the voucher is written, so the caller must set it on a
                // line whose cashing date was set or changed.
                if (l.修改 || 全部重寫) l.修改 = true;
                // The register is stamped only after this loop, so a cheque listed twice would
                // pass 核對支票 both times and be booked twice. The set of record numbers catches it.
                if (登記.contains(l.登記單號))
                    throw 單據失敗(s.登記鍵 + QLatin1Char(' ') + l.登記單號 +
                                   QStringLiteral(" 的支票已兌現或已異動!"));
                登記.insert(l.登記單號);
                // The register's amount replaces the line's text, so the total, the stored line
                // and the voucher all use the same figure.
                l.支票金額 = 傳票過帳::金額文字(核對支票(cn, s, l, h.兌現單號));
                留下.insert(l.序);
                存入 << l;
            }
            // Stored lines no longer dated, cleared or removed from the grid.
            for (auto it = 舊明細.cbegin(); it != 舊明細.cend(); ++it)
                if (!留下.contains(it.key())) 清除 << it.value();

            cn.執行(QStringLiteral("INSERT INTO ") + 欄(s.表頭表) +
                        QStringLiteral(" (兌現單號, 日期, 銀行代號, 銀行名稱, 帳號, 合計) "
                                       "VALUES (?, ?, ?, ?, ?, ?)"),
                    {h.兌現單號, h.日期, h.銀行代號, h.銀行名稱, h.帳號, 票據兌現::合計(存入)});
            for (const auto& l : 清除) {
                取消兌現(cn, s, l.登記單號, h.兌現單號);
                傳票過帳::刪除(cn, 傳票參考(s, h.兌現單號, l.序));
            }
            // The shared columns plus the slip number and 序 make 11 placeholders, or 12 with 區域:
            // the first one and 10 or 11 repeats.
            const QString 插入 = QStringLiteral("INSERT INTO ") + 欄(s.明細表) + QStringLiteral(" (") +
                                 明細欄位(s) + QStringLiteral(", 兌現單號, 序) VALUES (?") +
                                 QStringLiteral(", ?").repeated(s.有區域 ? 11 : 10) +
                                 QLatin1Char(')');
            for (const auto& l : 存入) {
                QVariantList v{l.銀行, l.對象代號, l.對象簡稱};
                if (s.有區域) v << l.區域;
                v << 數字(l.支票金額) << l.支票號碼 << l.到期日 << l.兌現日 << l.登記單號
                  << l.會計科目 << h.兌現單號 << l.序.toInt();
                cn.執行(插入, v);
                兌現(cn, s, l, h.兌現單號);
                // With 不產生傳票 set, no voucher is written, though the cheque is stamped all the
                // same.
                if (!環境.不產生傳票 && l.修改) 寫傳票(cn, s, l, 傳票參考(s, h.兌現單號, l.序));
            }
          } catch (const 資料庫錯誤& e) {
            // A repeat the checks above did not see (a line, a stamp, a key a
            // firm added) ends the save in its own words; the engine's text
            // follows only as a line of detail. The transaction rolls back.
            if (e.種類() == 錯誤種類::重複鍵) throw 單據失敗(重複鍵訊息(e.訊息()));
            // Other database errors go on unchanged to 單據交易::執行.
            throw;
          }
        });
    static_cast<單據交易::結果&>(out) = r;
    // The number and lines are handed back only after success, so a failed save does not show a
    // number that was rolled back.
    if (r.成功) {
        out.單號 = 單號;
        out.明細 = 存入;
    }
    return out;
}

單據交易::結果 刪除(const 票據兌現設定& s, const QString& 連線字串, const QString& 兌現單號,
                    const QString& 顯示影像) {
    const QString 單號 = 兌現單號.trimmed();
    // A blank number is turned away before a transaction starts; in the register update below it
    // would match rows whose 兌現單號 is empty.
    if (單號.isEmpty()) return {false, false, 異動訊息, QStringLiteral("刪除錯誤")};
    return 單據交易::執行(連線字串, {重複訊息, QStringLiteral("刪除錯誤")}, [&](資料庫連線& cn) {
        const auto 舊 = 讀取(cn, s, 單號);
        if (!舊 || 影像(*舊) != 顯示影像) throw 單據失敗(異動訊息);
        核對登記存在(cn, s, 舊->明細);
        cn.執行(QStringLiteral("DELETE FROM ") + 欄(s.明細表) + QStringLiteral(" WHERE 兌現單號 = ?"),
                {單號});
        cn.執行(QStringLiteral("DELETE FROM ") + 欄(s.表頭表) + QStringLiteral(" WHERE 兌現單號 = ?"),
                {單號});
        // One statement releases every cheque stamped with this slip's number, without going
        // through the lines.
        cn.執行(QStringLiteral("UPDATE ") + 欄(s.登記表) +
                    QStringLiteral(" SET 已兌現 = 'N', 兌現日期 = '', 兌現單號 = '' "
                                   "WHERE 兌現單號 = ?"),
                {單號});
        // The closing dash keeps the search to this slip: without it, deleting 115030100 would
        // also take the vouchers of 1150301001.
        const QString 前綴 = s.參考字 + 單號 + QLatin1Char('-');
        刪除前綴傳票(cn, 前綴);
    });
}

namespace {

QVector<未兌現支票> 讀未兌現(資料庫連線& cn, const 票據兌現設定& s, const QString& 條件,
                             const QVariantList& 參數) {
    // 條件 is joined into the statement as SQL, so it must be built from the setting's names and
    // placeholders, with the values passed in 參數. The payable side selects '' in place of 外埠,
    // which keeps the later column positions the same for both sides.
    const QString sql =
        QStringLiteral("SELECT 帳號, ") + 欄(s.銀行欄) + QStringLiteral(", ") + 欄(s.對象代號欄) +
        QStringLiteral(", ") + 欄(s.對象簡稱欄) +
        (s.有區域 ? QStringLiteral(", 外埠") : QStringLiteral(", ''")) +
        QStringLiteral(", 支票金額, 支票號碼, 到期日, 天數, ") + 欄(s.登記鍵) +
        QStringLiteral(", 會計科目代號 FROM ") + 欄(s.查詢) +
        QStringLiteral(" WHERE 支票金額 > 0 AND trim(coalesce(到期日, '')) <> '' "
                       "AND trim(coalesce(兌現日期, '')) = '' AND ") +
        條件 + QStringLiteral(" ORDER BY ") +
        (s.有區域 ? QStringLiteral("入帳銀行, 到期日, 外埠, 銷帳單號")
                  : QStringLiteral("付款銀行, 到期日, 付款單號"));
    QVector<未兌現支票> out;
    const 資料集 r = cn.查詢(sql, 參數);
    for (const auto& row : r.全部列()) {
        auto t = [&](int i) { return row[i].toString().trimmed(); };
        未兌現支票 c;
        c.帳號 = t(0);
        c.列.銀行 = t(1);
        c.列.對象代號 = t(2);
        c.列.對象簡稱 = t(3);
        if (s.有區域) c.列.區域 = 區域文字(t(4));
        c.列.支票金額 = 傳票過帳::金額文字(row[5].toDouble());
        c.列.支票號碼 = t(6);
        c.列.到期日 = t(7);
        c.天數 = t(8);
        c.列.登記單號 = t(9);
        c.列.會計科目 = t(10);
        out << c;
    }
    return out;
}

}  // namespace

QVector<未兌現支票> 未兌現清單(資料庫連線& cn, const 票據兌現設定& s, const QString& 銀行前綴,
                               const QString& 起, const QString& 迄) {
    const QString 前綴 = 銀行前綴.trimmed();
    // Dates are compared as text, which follows the calendar only when they are padded to equal
    // length: "0990101" sorts before "1150301", but "990101" sorts after it. An empty first date
    // sets no lower limit.
    const QString 末 = 迄.trimmed().isEmpty() ? QStringLiteral("9999999") : 迄.trimmed();
    return 讀未兌現(cn, s,
                    QStringLiteral("到期日 >= ? AND 到期日 <= ? AND substr(coalesce(") + 欄(s.銀行欄) +
                        QStringLiteral(", ''), 1, length(?)) = ?"),
                    {起.trimmed(), 末, 前綴, 前綴});
}

std::optional<未兌現支票> 讀取未兌現(資料庫連線& cn, const 票據兌現設定& s,
                                     const QString& 登記單號) {
    // The same filter as the list applies, so a cheque that was cashed since, or has no due date
    // or no amount above 0, gives none even though its register row exists.
    const auto r = 讀未兌現(cn, s, 欄(s.登記鍵) + QStringLiteral(" = ?"), {登記單號.trimmed()});
    if (r.isEmpty()) return std::nullopt;
    return r.first();
}

int 依到期日兌現(QVector<兌現明細列>& 明細, const QString& 起, const QString& 迄,
                 const QString& 預設兌現日) {
    const QString a = 起.trimmed(), b = 迄.trimmed();
    int n = 0;
    for (auto& l : 明細) {
        const QString d = l.到期日.trimmed();
        // Both ends are included and compared as padded text. An empty 迄 is not open-ended as it
        // is in 未兌現清單: a due date sorts after it, so the line is skipped. A line that already has
        // a cashing date is stamped again with the default.
        if (d < a || d > b) continue;
        l.兌現日 = 預設兌現日;
        l.修改 = true;
        ++n;
    }
    return n;
}

QString 無到期資料訊息(const QString& 起, const QString& 迄) {
    return QStringLiteral("無相關資料!\r\n\r\n到期日： ") + 起.trimmed() + QStringLiteral(" ～ ") +
           迄.trimmed() + QStringLiteral("    ");
}

double 合計(const QVector<兌現明細列>& 明細) {
    double t = 0;
    for (const auto& l : 明細)
        if (!l.兌現日.trimmed().isEmpty()) t += 資料庫::val(l.支票金額);
    return 四捨五入(t, 4);
}

整批結果 整批兌現(const QString& 連線字串, const QString& 到期日) {
    整批結果 out;
    // The cut-off as every service takes a date (a 6-digit one padded).
    const QString 截止 = 存入日期(到期日);
    int 兌現張數 = 0, 剩餘張數 = 0;
    const auto r = 單據交易::執行(
        連線字串, {{}, QStringLiteral("票據兌現作業錯誤")}, [&](資料庫連線& cn) {
            // The counters sit outside the body and start at 0 in each run of it, for the same
            // reason as the list in 儲存.
            兌現張數 = 剩餘張數 = 0;
            // A cut-off that is no day would cash by the text's order.
            if (!到期日.trimmed().isEmpty() && 截止.isEmpty())
                throw 單據失敗(QStringLiteral("「到期日」日期輸入錯誤!"), QStringLiteral("錯誤"));
            for (票據兌現種類 k : {票據兌現種類::應收, 票據兌現種類::應付}) {
                const 票據兌現設定& s = 單據設定(k);
                const 資料集 rows = cn.查詢(
                    QStringLiteral("SELECT ") + 欄(s.登記鍵) + QStringLiteral(", ") +
                        欄(s.對象代號欄) +
                        QStringLiteral(", 支票金額, trim(到期日), 會計科目代號 FROM ") +
                        欄(s.登記表) + QStringLiteral(" WHERE ") + 未兌現條件() +
                        QStringLiteral(" AND trim(到期日) <= ? ORDER BY ") + 欄(s.登記鍵),
                    {截止});
                const QString 對象表 = k == 票據兌現種類::應付 ? QStringLiteral("廠商資料")
                                                                : QStringLiteral("客戶資料");
                for (const auto& row : rows.全部列()) {
                    const QString 單號 = row[0].toString().trimmed();
                    const QString 代號 = row[1].toString().trimmed();
                    // The cheque's own due date, tidied by 整理日期, becomes both the voucher's date
                    // and the cashing date; the cut-off only decides which cheques are taken.
                    QString D = row[3].toString();
                    // A cheque an older file holds with a due date that is
                    // no day books nothing: it stays uncashed.
                    if (!整理日期(D)) continue;
                    const QString R = s.批次參考字 + 單號;
                    const QString 簡稱 =
                        cn.單值(QStringLiteral("SELECT ") + 欄(s.對象簡稱欄) +
                                    QStringLiteral(" FROM ") + 對象表 + QStringLiteral(" WHERE ") +
                                    欄(s.對象代號欄) + QStringLiteral(" = ? OR ") +
                                    欄(s.對象簡稱欄) + QStringLiteral(" = ? LIMIT 1"),
                                {代號, 代號})
                            .toString()
                            .trimmed();
                    // An account missing from the chart throws here and ends the whole batch, not
                    // just this cheque, so the cheques already handled are undone as well.
                    核對銀行科目(cn, s, 單號, row[4].toString());
                    // A voucher left under this reference is removed first, so that cashing the
                    // cheque again does not book it twice. Unlike 寫傳票, the batch draws a new ID
                    // each time.
                    傳票過帳::刪除(cn, R);
                    const QString ID = 單據編號::下一傳票ID(cn, D);
                    傳票過帳::寫入(cn, ID, D, R,
                                   {兌現分錄(cn, s, 簡稱, row[4].toString(),
                                             資料庫::val(row[2].toString()), D, R)});
                    // The row is matched by the key exactly as it was read, not the trimmed copy.
                    // 兌現單號 is not set, as no slip stands behind the stamp.
                    cn.執行(QStringLiteral("UPDATE ") + 欄(s.登記表) +
                                QStringLiteral(" SET 兌現日期 = ?, 已兌現 = 'Y' WHERE ") +
                                欄(s.登記鍵) + QStringLiteral(" = ?"),
                            {D, row[0]});
                    ++兌現張數;
                }
            }
            // Counted after both sides are stamped and within the same transaction. It includes
            // cheques due after the cut-off and those skipped for an unreadable due date: of 10
            // uncashed cheques with 3 cashed, 7 remain.
            for (票據兌現種類 k : {票據兌現種類::應收, 票據兌現種類::應付})
                剩餘張數 += cn.單值(QStringLiteral("SELECT count(*) FROM ") +
                                        欄(單據設定(k).登記表) + QStringLiteral(" WHERE ") +
                                        未兌現條件())
                                .toInt();
        });
    static_cast<單據交易::結果&>(out) = r;
    if (r.成功) {
        out.兌現張數 = 兌現張數;
        out.剩餘張數 = 剩餘張數;
    }
    return out;
}

QString 整批訊息(const 整批結果& r) {
    return QStringLiteral("處理完畢，共 ") + QString::number(r.兌現張數) +
           QStringLiteral(" 張支票兌現，剩餘 ") + QString::number(r.剩餘張數) +
           QStringLiteral(" 張支票未兌現!!");
}

}  // namespace 票據兌現
