#pragma once
// The rules of the write-off form that are not about widgets, as what the
// form shows: the save's checks naming their boxes, a stored header column
// as its box's text, the refusal of a locked write-off, the totals' texts
// and the batch write-off's amounts. The posting (銷帳::儲存) checks the
// money again inside its transaction.
//
//   for (const auto& c : 銷帳::儲存檢查(s, 畫面)) ...   // the first failing one is said

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "platform/records/命名檢查.h"
#include "receivables/銷帳作業.h"

// A write-off line as the grid holds it, the stored line's columns in their
// order (the payment's line has no 發票號碼; its grid ends at 原折讓金額).
struct 銷帳明細列 {
    QString 年月, 單據單號, 應額, 已額, 未額, 本次沖帳, 折讓金額, 發票號碼, 備註, 原資料, 原本次沖帳,
        原折讓金額, 序, 單號;
};

namespace 銷帳 {

// The stored line's columns (in 明細欄 order) as the side's members.
const QVector<QString 銷帳明細列::*>& 明細成員(種類 k);

// The write-off on the screen as the save's checks read it: the texts as
// typed, whether the partner was found (and the code its box holds), the
// grid's rows (明細欄 order).
struct 畫面內容 {
    bool 修改 = false;
    QString 單號 = {}, 日期 = {}, 到期日 = {};
    bool 有對象 = false;
    QString 對象代號 = {};
    QVector<QStringList> 明細 = {};
};
// In order: a change without a number, the partner and the date required
// (both critical, focus on the side's 單號框 / 對象框; a code in the box that
// found no partner is said to be wrong, not empty), the date and the due
// date no real date (exclamation), no line with an amount written off or
// allowed (exclamation, under "警告", no focus).
QVector<命名檢查> 儲存檢查(const 銷帳設定& s, const 畫面內容& v);

// A stored header column as its box shows it: a number column as its
// number's text, a check box "1" when the value is 1 and "0" otherwise.
QString 表頭顯示(const 銷帳設定& s, const 銷帳單& d, const QString& 欄, bool 核取);

// The refusal of a write-off whose stamps (鎖定欄, by column) are not blank
// on the screen's header, the first stamp's; "" when none is set.
QString 鎖定拒絕(const 銷帳設定& s, const QMap<QString, QVariant>& 表頭);

// The totals' texts from the typed cash and cheque and the grid's rows.
struct 合計文字 {
    QString 合計, 未銷, 總未, 沖帳, 折讓, 未收;
};
合計文字 合計顯示(const 銷帳設定& s, const QString& 現金, const QString& 票據,
                  const QVector<QStringList>& 明細);

// The batch write-off of the total over the grid's rows: each line's new
// 本次沖帳 text (its 折讓金額 then "0"), nullopt for a line left as it was.
QVector<std::optional<QString>> 整批沖帳(const 銷帳設定& s, const QString& 合計,
                                         const QVector<QStringList>& 明細);

// A click in a line's 本次沖帳: the line's open amount when nothing is
// written off on it yet, else nullopt.
std::optional<QString> 點選沖帳(const 銷帳設定& s, const QStringList& 列);

// The print panel's ranges: dates, numbers and whether by number. A report
// of one write-off (單筆) takes the write-off on show by its date and
// number; the others run from the first of the month sixty days back to
// the end of this month over every number ("" to "zzzzzzzzzz"). The panel
// opens on those dates and the number on show, by number for 單筆.
struct 列印範圍 {
    QString 日起, 日迄, 號起, 號迄;
    bool 依單號 = false;
};
列印範圍 報表列印範圍(bool 單筆, const QString& 日期, const QString& 單號);
列印範圍 開啟列印範圍(bool 單筆, const QString& 單號);

}  // namespace 銷帳
