#pragma once
// Cash vouchers: one-sided vouchers whose lines name the counter accounts,
// cash (1101 "現金") being the implied other side of the voucher total. A
// payment voucher debits its lines' accounts, a receipt voucher credits
// them. The checks of a save, the save (new, changed, copied) and the delete
// in one transaction each, the numbering, the neighbours and the print rows;
// both kinds run the same code over their own tables.
//
//   現金傳票儲存要求 q;                          // 新增, empty number: drawn
//   q.表頭 = {.傳票單號 = "", .異動日期 = "1130503"};
//   q.明細 = {{.會計科目 = "6101", .金額 = "1500", ...}};
//   if (auto c = 現金傳票::檢查(q, 原審單值); !c.通過()) ...   // message, focus
//   auto r = 現金傳票::儲存(環境, 現金傳票種類::支出, q);   // r.單號

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "platform/records/記錄定義.h"
#include "slips/單據作業.h"

class 資料庫連線;
class 資料集;

enum class 現金傳票種類 { 支出, 收入 };

// What differs between the two kinds: the tables, the captions and the
// saved queries.
struct 現金傳票規則 {
    QString 表頭表;    // 現金支出資料
    QString 明細表;    // 現金支出明細
    QString 表單名稱;  // frm現金支出傳票
    QString 標題;      // 現金支出傳票
    QString 列印標題;  // 現支傳票
    QString 列印查詢;  // 傳票查詢
    QString 清單查詢;  // 現金支出表
    QString 清單標題;  // 現金支出明細表
    bool 收入 = false;
};
const 現金傳票規則& 現金傳票規則of(現金傳票種類 種類);

struct 現金傳票表頭 {
    QString 傳票單號;
    QString 異動日期;
    bool 審單 = false;
    // The total the screen shows: the save refuses one that is not the sum
    // of the lines ("": none given, the sum is stored).
    QString 合計;
};

// A line in the stored column order.
struct 現金傳票明細 {
    QString 會計科目;
    QString 科目名稱;
    QString 金額;
    QString 分類代號;
    QString 科目分類;
    QString 說明;
};

using 現金傳票儲存要求 = 單據儲存要求<現金傳票表頭, 現金傳票明細>;
using 現金傳票儲存結果 = 單據儲存結果<現金傳票明細>;

struct 現金傳票資料 {
    現金傳票表頭 表頭;
    QString 合計;                  // as stored
    QVector<現金傳票明細> 明細;    // by 序
};

namespace 現金傳票 {

inline const QString 已審單訊息 = QStringLiteral("此筆資料已審單, 故無法「修改」或「刪除」!");
inline const QString 異動訊息 = QStringLiteral("此筆傳票已被其他使用者異動, 請先還原再修改!");
inline const QString 重複訊息 = QStringLiteral("傳票單號重複!");
inline const QString 合計不符訊息 = QStringLiteral("合計金額與明細金額不符, 不能儲存!");
inline const QString 科目空白訊息 = QStringLiteral("會計科目不可為空白!");
inline const QString 現金科目訊息 = QStringLiteral("會計科目不可為現金科目「1101」!");
inline const QString 本期損益訊息 = QStringLiteral("會計科目不可為本期損益科目「3213」!");
inline const QString 科目不存在訊息 = QStringLiteral("」不在會計科目資料中!");
inline const QString 現金科目 = QStringLiteral("1101");
inline const QString 現金名稱 = QStringLiteral("現金");

// A refused check: its message, title, whether it warns (else critical) and
// the box it points at ("txt日期"; "" none).
struct 檢查結果 {
    QString 訊息;
    QString 標題;
    bool 警告 = false;
    QString 焦點;
    bool 通過() const { return 訊息.isEmpty(); }
};

// The audit lock of a save or a delete: the box is ticked and was ticked
// when the voucher was shown or last saved (原審單值 "1"). Unticking the box
// lifts it.
bool 審單鎖定(bool 勾審單, const QString& 原審單值);

// A grid row left untouched (every cell blank) is no line: the checks and
// the save pass over it.
bool 空白列(const 現金傳票明細& e);

// The checks of a save in their order (a copy's date is the copy's own). A
// refused line is named by its row in 明細 ("序「2」金額不可為零!"): an amount
// of 0, no account, cash itself (1101 is the voucher's other side) or 3213,
// the profit the statements work out.
檢查結果 檢查(const 現金傳票儲存要求& q, const QString& 原審單值);

// The sum of the lines' amounts as plain text ("0" with none), summed
// exactly in ten-thousandths.
QString 合計(const QVector<現金傳票明細>& 明細);
// The stored total as the total box shows it: the plain text of its value,
// "0" for an empty one.
QString 顯示合計(const 現金傳票資料& v);

// The voucher stored under 單號 (trimmed), none when there is no header.
std::optional<現金傳票資料> 讀取(資料庫連線& cn, 現金傳票種類 種類, const QString& 單號);
// What the screen was shown from, to compare with what is stored at the
// save or the delete (lines, total and audit mark).
QString 影像(const 現金傳票資料& 資料);

// The highest number ("" none), and the neighbour of 自 in number order by
// 方向 "第一筆", "上一筆", "下一筆" or "最末筆" ("" none): one keyed read, so a
// number deleted elsewhere still has neighbours.
QString 最新單號(資料庫連線& cn, 現金傳票種類 種類);
QString 鄰近單號(資料庫連線& cn, 現金傳票種類 種類, const QString& 方向, const QString& 自);
// The lowest number ("" none).
QString 最小單號(資料庫連線& cn, 現金傳票種類 種類);

// The next number of a 7-digit ROC date: the date and a 4-digit serial.
// Throws 單據失敗 "傳票單號已用完!" past 9999.
QString 下一單號(資料庫連線& cn, 現金傳票種類 種類, const QString& 日期);
// The number a copy proposes: today's next.
QString 建議單號(const QString& 連線字串, 現金傳票種類 種類, const QString& 今日);

// The checks of 檢查 run again inside the save (the audit lock against the
// stored voucher: a change of one stored audited whose 表頭.審單 is still
// set is refused with 已審單訊息), a 表頭.合計 that is not the lines' sum is
// refused with 合計不符訊息, and a line whose account the chart does not
// hold with "序「n」會計科目「x」不在會計科目資料中!"; untouched rows are not
// stored, amounts are stored rounded to the places the books keep.
// 新增: an empty number is drawn from the date inside the save; 修改:
// 目前單號 is the voucher shown and 顯示影像 what it held (gone or changed
// since, or no image given: refused), a new number in 表頭 renames it; 複製: 表頭 holds the
// copy's number and date, a number left empty or equal to 建議單號 is drawn
// again (from the copy's date, today's for the proposal), never audited.
// The lines are stored 序 1..n, 合計 their sum.
現金傳票儲存結果 儲存(const 單據作業環境& 環境, 現金傳票種類 種類, 現金傳票儲存要求 q);

// Deletes the voucher with its lines; refused when it is gone or changed
// since it was shown (顯示影像, what 影像 gave then; no image given: refused),
// and with 已審單訊息 when it is stored audited while 勾審單 (the audit box)
// is still ticked.
單據交易::結果 刪除(const 單據作業環境& 環境, 現金傳票種類 種類, const QString& 單號,
                    const QString& 顯示影像, bool 勾審單 = true);

// The search of the voucher form: header left-joined to its lines, one row
// per line, newest first. 種類 0 number (contains), 1 account code (begins
// with), 2 account name, 3 text (contains); the dates between 日起 and 日末.
// An account code or name also carries its 替代: the same rows in the same
// order from the vouchers whose lines hold an account pair the text matches
// (found in 傳票明細科目, the lines through their code index), read when no
// more than 明細科目稀少列數 lines hold those codes.
using 查詢語法 = 語法;
查詢語法 查詢(現金傳票種類 種類, int 條件, const QString& 值, const QString& 日起,
              const QString& 日末);
// The columns' widths in the list (twips, 0 hidden).
QVector<int> 查詢欄寬();
// The panel's first date range: the first of the month 60 days before today
// to the end of this month.
QPair<QString, QString> 查詢預設日期(const QDate& 今天);

// Writes the print rows of the vouchers into the login's rows of 傳票報表
// (its earlier rows removed), N rows a page: a payment's lines then the
// cash row (credit = 合計), a receipt's cash row (debit) then its lines,
// then blank rows to whole pages. Throws 資料庫錯誤.
void 寫入列印列(資料庫連線& cn, 現金傳票種類 種類, const QString& 工作階段,
                const QStringList& 單號, int N = 8);
// The vouchers a print run takes: 0 the one numbered 單筆, 1 all, 2 those
// numbered 起..末; written in one transaction ("印表錯誤").
單據交易::結果 準備列印(const QString& 連線字串, 現金傳票種類 種類, const QString& 工作階段,
                      int 範圍, const QString& 單筆, const QString& 起, const QString& 末,
                      int N = 8);
// The login's print rows in print order, columns by position.
資料集 讀取列印列(資料庫連線& cn, 現金傳票種類 種類, const QString& 工作階段);

// The list reports' selection: 視窗模式 "1" by number, else by date;
// 參數1 "-8" the one 參數2, "-9" all, else the range 參數1..參數2.
查詢語法 清單(現金傳票種類 種類, const QString& 視窗模式, const QString& 參數1,
              const QString& 參數2);

}  // namespace 現金傳票
