/*
 * Finds, deletes and writes the voucher that belongs to a slip, tied to it by the reference stored
 * in 單號. 寫入 runs two account checks and hands the lines to 寫入原帳, which does the inserts. A refusal
 * is thrown as 單據失敗 with a text naming the voucher and, for an account, the line and side. The
 * checks and the inserts share the same rounding, so what counts as an amount in one is what the
 * other stores.
 */
#include "slips/傳票過帳.h"

#include "platform/database/資料庫.h"
#include "platform/formats/十進位.h"
#include "slips/單據交易.h"
#include "slips/單據記錄.h"

namespace 傳票過帳 {

QString 讀取ID(資料庫連線& cn, const QString& 參考) {
    return cn.單值(QStringLiteral("SELECT ID FROM 轉帳傳票作業 WHERE 單號 = ? LIMIT 1"), {參考})
        .toString()
        .trimmed();
}

void 刪除(資料庫連線& cn, const QString& 參考) {
    單據記錄::刪除連同明細(cn, QStringLiteral("轉帳傳票作業"), QStringLiteral("ID"),
                           QStringLiteral("單號"), 參考, QStringLiteral("轉帳傳票作業明細"),
                           QStringLiteral("ID"));
}

namespace {
// A null QVariant is bound as SQL NULL, so an unused side holds NULL instead of an empty string.
QVariant 值或無(const QString& s) { return s.isEmpty() ? QVariant() : QVariant(s); }
}  // namespace

void 寫入(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
          const QVector<傳票分錄>& 分錄) {
    // Both checks come before the first insert, so a refusal here has written nothing. The chart
    // is checked first over all lines, then 本期損益科目.
    if (const auto 缺 = 查核科目(cn, 分錄)) throw 單據失敗(科目訊息(ID, *缺));
    if (const auto 損 = 查核本期損益(分錄)) throw 單據失敗(本期損益訊息(ID, *損));
    寫入原帳(cn, ID, 日期, 參考, 分錄);
}

void 寫入原帳(資料庫連線& cn, const QString& ID, const QString& 日期, const QString& 參考,
              const QVector<傳票分錄>& 分錄) {
    // A blank amount stays NULL, while a typed "0" is stored as a value.
    const auto 額 = [](const QString& s) {
        return s.trimmed().isEmpty() ? QVariant() : QVariant(入帳文字(s));
    };
    try {
        // No transaction is opened here. If a line fails after this header went in, only the
        // caller's rollback removes the header.
        cn.執行(QStringLiteral("INSERT INTO 轉帳傳票作業 (ID, DATE, 單號) VALUES (?, ?, ?)"),
                {ID, 日期, 參考});
    } catch (const 資料庫錯誤& e) {
        // Said in words of its own: the slip's save would otherwise call it
        // a repeat of the slip's number, or show the engine's text.
        if (e.種類() == 錯誤種類::重複鍵) throw 單據失敗(重複訊息(ID));
        throw;
    }
    int no = 0;
    for (const auto& e : 分錄) {
        cn.執行(
            QStringLiteral("INSERT INTO 轉帳傳票作業明細 (借方代號, 借方科目, 借方金額, 借方單號, "
                           "說明, 貸方代號, 貸方科目, 貸方金額, 貸方單號, 貸方說明, ID, NO) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {值或無(e.借方代號), 值或無(e.借方科目), 額(e.借方金額), 值或無(e.借方單號),
             值或無(e.說明), 值或無(e.貸方代號), 值或無(e.貸方科目), 額(e.貸方金額),
             值或無(e.貸方單號), 值或無(e.貸方說明), ID, ++no});
    }
}

QString 重複訊息(const QString& ID) {
    return QStringLiteral("傳票單號「") + ID + QStringLiteral("」已被使用, 無法產生傳票!");
}

QString 金額文字(double 金額) { return 資料庫::數字文字(金額); }

double 入帳金額(double 金額) { return 四捨五入(金額, 帳冊位數); }

QString 入帳文字(const QString& 金額) { return 金額文字(入帳金額(資料庫::val(金額))); }

qint64 萬分(const QString& 金額) {
    // The second rounding is needed because the product of a binary fraction can land just under
    // the whole number, and the cast would cut it off. "12.34567" becomes 12.3457, then 123457.
    return static_cast<qint64>(四捨五入(入帳金額(資料庫::val(金額)) * 10000.0, 0));
}

bool 科目存在(資料庫連線& cn, const QString& 代號) {
    const QString k = 代號.trimmed();
    return !k.isEmpty() &&
           !cn.查詢(QStringLiteral("SELECT 1 FROM 會計科目資料 WHERE 會計科目 = ? LIMIT 1"), {k})
                .空的();
}

std::optional<科目缺漏> 查核科目(資料庫連線& cn, const QVector<傳票分錄>& 分錄) {
    for (int i = 0; i < 分錄.size(); ++i) {
        const 傳票分錄& e = 分錄[i];
        for (const bool 借 : {true, false}) {
            const QString 代號 = (借 ? e.借方代號 : e.貸方代號).trimmed();
            const bool 有額 = 萬分(借 ? e.借方金額 : e.貸方金額) != 0;
            // A blank code is refused only with an amount, judged after rounding: "0.00004"
            // becomes 0 and passes. A code that is given must be in the chart even when its side
            // carries no amount. The 序 reported equals the NO that 寫入原帳 would give the line.
            if (代號.isEmpty() ? 有額 : !科目存在(cn, 代號)) return 科目缺漏{i + 1, 借, 代號};
        }
    }
    return std::nullopt;
}

QString 科目訊息(const QString& ID, const 科目缺漏& 缺) {
    const QString 邊 = 缺.借方 ? QStringLiteral("借方") : QStringLiteral("貸方");
    const QString 何 = 缺.代號.isEmpty() ? 邊 + QStringLiteral("科目空白")
                                         : 邊 + QStringLiteral("科目「") + 缺.代號 +
                                               QStringLiteral("」不在會計科目資料中");
    return QStringLiteral("傳票單號「") + ID + QStringLiteral("」序「") + QString::number(缺.序) +
           QStringLiteral("」") + 何 + QStringLiteral(", 無法產生傳票!");
}

bool 是本期損益(const QString& 代號) { return 代號.trimmed() == 本期損益科目; }

// Amounts play no part here: naming the account is enough to be refused, even on a side with 0 or
// no amount.
std::optional<科目缺漏> 查核本期損益(const QVector<傳票分錄>& 分錄) {
    for (int i = 0; i < 分錄.size(); ++i)
        for (const bool 借 : {true, false})
            if (是本期損益(借 ? 分錄[i].借方代號 : 分錄[i].貸方代號))
                return 科目缺漏{i + 1, 借, 本期損益科目};
    return std::nullopt;
}

QString 本期損益訊息(const QString& ID, const 科目缺漏& 缺) {
    return QStringLiteral("傳票單號「") + ID + QStringLiteral("」序「") + QString::number(缺.序) +
           QStringLiteral("」") + (缺.借方 ? QStringLiteral("借方") : QStringLiteral("貸方")) +
           QStringLiteral("科目「") + 本期損益科目 +
           QStringLiteral("」為本期損益, 由報表計算, 無法產生傳票!");
}

}  // namespace 傳票過帳
