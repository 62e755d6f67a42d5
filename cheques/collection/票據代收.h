#pragma once
// Cheque collection slips: a slip hands received cheques to one of the
// firm's banks. The save writes the header and the ticked lines and stamps
// each ticked cheque's receipt (代收單號, 代收日期, 入帳銀行, 會計科目代號);
// a cheque taken off the slip (unticked or removed) and every cheque of a
// deleted slip is released. Every save and delete is one transaction and
// re-reads inside it what it changes: a receipt stamped by another slip is
// refused, a stale screen never overwrites another station's work, and a
// release never touches another slip's stamp.
//
//   代收儲存要求 q;                  // 新增: an empty number is drawn
//   q.表頭 = {.代收日期 = "1150310", .銀行代號 = "01", .銀行名稱 = "台銀", ...};
//   q.明細 = 票據代收::未代收票據(cn);  // tick with 代收 = "V"
//   auto r = 票據代收::儲存(環境, q, 系統時鐘::今天());

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "slips/單據作業.h"

class 資料庫連線;
class 資料集;

struct 代收表頭 {
    QString 代收單號;
    QString 代收日期;
    QString 銀行代號;
    QString 銀行名稱;
    QString 帳號;
    QString 會計科目代號;
};

// One line as the grid holds it. 天數 is read, never stored; 代收 is "V" on
// a ticked line; 序 and 代收單號 are empty on a line not yet stored.
struct 代收明細列 {
    QString 銷帳單號;
    QString 客戶代號;
    QString 客戶簡稱;
    QString 票面銀行;
    QString 支票金額;
    QString 支票號碼;
    QString 到期日;
    QString 天數;
    QString 入帳銀行;
    QString 代收;
    QString 種類;
    QString 代收單號;
    QString 序;
    bool 勾選() const { return 代收.trimmed() == QLatin1String("V"); }
};

using 代收儲存要求 = 單據儲存要求<代收表頭, 代收明細列>;
using 代收儲存結果 = 單據儲存結果<代收明細列>;

struct 代收資料 {
    代收表頭 表頭;
    QVector<代收明細列> 明細;  // by 序, every line ticked
    // The cashed cheques the slip stamped (銷帳單號 → 兌現日期), lines or
    // not: the slip's number, date, bank and account are theirs now, and
    // their lines stay ticked.
    QMap<QString, QString> 已兌現;
};

// The outcome of the checks before a save: nothing (go on), a refusal, or a
// question whose No ends the save.
struct 代收檢查 {
    enum 種類 { 通過, 錯誤, 詢問 } 結果 = 通過;
    QString 訊息;
    QString 標題;
    QString 焦點;  // the box a refusal points at
    bool 警告 = false;  // said with the exclamation (a refusal, the bank question)
};

// A ledger account found by a look-up.
struct 代收科目 {
    QString 代號, 名稱;
};

namespace 票據代收 {

inline const QString 異動訊息 =
    QStringLiteral("此筆代收資料已被其他使用者異動, 請先還原再修改!");
inline const QString 重複訊息 = QStringLiteral("代收單號重複!");
inline const QString 用完訊息 = QStringLiteral("代收單號已用完, 無法新增!");
inline const QString 預設科目 = QStringLiteral("1102");
inline const QString 銷帳 = QStringLiteral("銷帳");
inline const QString 人工 = QStringLiteral("人工");

// The next number of today's date: yyyMMdd and a 3-digit serial ("001"
// first); typed numbers of the day count. Throws 單據失敗 past 999.
QString 下一代收單號(資料庫連線& cn, const QDate& 今天);

// A notes account (received 1202, issued 2203): a slip never books on it.
bool 票據科目(const QString& 科目);

// The account whose code, else whose name, is exactly 鍵 (trimmed); none
// for an empty key.
std::optional<代收科目> 科目(資料庫連線& cn, const QString& 鍵);
// An account's name by code or name; "" when none.
QString 科目名稱(資料庫連線& cn, const QString& 鍵);

// The checks of a save in their order, on the values of the form. Pads the
// date, empties the bank name when the code box is empty and puts 1102 into
// a blank account (the caller shows its name), as the form then shows them.
代收檢查 檢查(代收表頭& 表頭, const QVector<代收明細列>& 明細, bool 修改);

// The cheques no slip holds: amount above 0, due date set, not cashed; by
// 入帳銀行, 到期日, 種類, 銷帳單號, every line unticked.
QVector<代收明細列> 未代收票據(資料庫連線& cn);
// The same without the cheques whose 銷帳單號 and 種類 are a line already.
QVector<代收明細列> 可新增票據(資料庫連線& cn, const QVector<代收明細列>& 已有);
// The same as the add window lists them: 銷帳單號, 種類, 客戶 (the short
// name), 票面銀行, 支票金額, 支票號碼, 到期日, 入帳銀行.
資料集 可新增票據清單(資料庫連線& cn, const QVector<代收明細列>& 已有);
// One uncollected cheque by its identity; nothing when it is gone, taken or
// cashed meanwhile.
std::optional<代收明細列> 未代收票據(資料庫連線& cn, const QString& 銷帳單號, const QString& 種類);

std::optional<代收資料> 讀取(資料庫連線& cn, const QString& 代收單號);
// What is said of a cashed cheque a slip may not change: "銷帳單號 R1 的支票
// 已於 1150315 兌現, " and 後文.
QString 已兌現訊息(const QString& 銷帳單號, const QString& 兌現日期, const QString& 後文);
inline const QString 不可取消代收 = QStringLiteral("不可取消代收!");
inline const QString 不可刪除代收單 = QStringLiteral("代收單不可刪除!");
// The locked header box a change of a slip holding a cashed cheque names
// first ("" none): the number, the date, the bank, the account.
QString 已兌現鎖定欄(const 代收表頭& 原, const 代收表頭& 新);
// What a slip held when shown, to compare with what is stored at a save or
// delete (天數 left out: it moves with the days).
QString 影像(const 代收資料& 資料);

// The highest number, and the neighbours of a number in number order (the
// number itself need not exist any more); "" when none.
QString 最大單號(資料庫連線& cn);
QString 最小單號(資料庫連線& cn);
QString 下一筆(資料庫連線& cn, const QString& 代收單號);
QString 上一筆(資料庫連線& cn, const QString& 代收單號);

// 新增: an empty number is drawn inside; 修改: 目前單號 is the slip shown
// and 顯示影像 what it held; a new number in 表頭 renumbers it. Inside the
// transaction: a real date and at least one ticked line, the account must
// be in the chart, a bank code one 銀行資料 holds
// (票據兌現::核對銀行代號); a slip holding a cashed cheque keeps its number,
// date, bank and account, and the cashed cheque's line stays ticked as
// stored (its receipt is never stamped again nor released); a receipt's
// cheque joining
// the slip must still be on its receipt as the line shows it (a receipt
// deleted meanwhile is refused), and its line takes the receipt's amount. A
// line the slip held whose receipt is gone is kept unstamped. The result's 明細
// holds the lines as stored.
代收儲存結果 儲存(const 單據作業環境& 環境, const 代收儲存要求& q, const QDate& 今天);
// Deletes the slip shown and releases the receipts it stamped. An empty
// number, a slip gone or changed since it was shown, a delete without what
// was shown (an empty 顯示影像), or a slip that stamped a cheque cashed
// since, is refused.
單據交易::結果 刪除(const QString& 連線字串, const QString& 代收單號, const QString& 顯示影像);

}  // namespace 票據代收
