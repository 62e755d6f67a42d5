#pragma once
// Uniform invoices without widgets: the numbering of a two-month period, the
// invoice's read, save and delete with the sales slip's link, the totals at
// the fixed rate (or the rate a stored invoice carries), the split of a slip over invoices of four lines, the print
// work rows and marking, the number usage walk, the number ranges and the
// print settings. Every write runs in one IMMEDIATE transaction; numbers are
// drawn inside it.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <optional>

#include "slips/單據交易.h"

class 資料庫連線;

// One line of an invoice, in the column order of 發票明細.
struct 發票明細列 {
    QString 品名代號;
    QString 發票品名;
    double 數量 = 0;
    double 單價 = 0;
    double 金額 = 0;
};

struct 發票表頭 {
    QString 發票號碼, 建檔日期, 建檔時間, 發票月份, 客戶代號, 統一編號;
    QString 課稅別 = QStringLiteral("應稅");
    QString 作廢 = QStringLiteral("N");
    QString 內稅 = QStringLiteral("0");
    double 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 備註1, 備註2, 備註3, 銷貨單號, 請款年月, 篩選銷貨單號;
    QString 列印 = QStringLiteral("N");
};

struct 發票 {
    發票表頭 表頭;
    QVector<發票明細列> 明細;
    QString 客戶簡稱;
    double 發票稅率 = 0;
    // The rate (percent) its stored totals were made at (所帶稅率).
    double 稅率 = 5;
    // What another workstation must not have changed since this was read.
    QString 戳記;
    // The slip the invoice names as it was read with it (銷貨影像).
    QString 銷貨影像;
};

struct 發票金額 {
    double 合計 = 0, 稅額 = 0, 總計 = 0;
};

// Everything the environment hands the invoice work: the database and the
// moment that counts as now.
struct 發票環境 {
    QString 連線字串;
    QDateTime 時刻;
    QString 工作階段;  // the work rows' key
};

namespace 發票資料 {

// The running program's: the session's database, the program clock, the
// login's work-row key.
發票環境 目前環境();

inline const QString 號碼用完訊息 =
    QStringLiteral("本期發票號碼已用完, 請先輸入「發票月份資料」!");
inline const QString 已被異動訊息 =
    QStringLiteral("此筆發票已被其他使用者異動, 請先還原再修改!");
inline const QString 已列印不可刪除訊息 =
    QStringLiteral("此發票已列印, 不可刪除, 請改為作廢!");
// The slip and the invoice it already has.
inline const QString 已開立訊息 = QStringLiteral("銷貨單 %1 已開立發票 %2, 不可重複開立!");
// An invoice naming a slip that is not stored under that number.
inline const QString 銷貨單不存在訊息 = QStringLiteral("銷貨單 %1 不存在, 不可開立發票!");
// An invoice naming a slip that is no longer the one it was filled from.
inline const QString 銷貨已異動訊息 =
    QStringLiteral("此筆銷貨單已被其他使用者異動, 請重新查詢!");
// Header totals that are not what the totals rule makes of the lines.
inline const QString 金額不符訊息 =
    QStringLiteral("發票的「合計」、「稅額」、「總計」與明細不符, 請重新計算!");
// A tax kind that is none of 應稅, 零稅率 and 免稅 (課稅別()).
inline const QString 課稅別不符訊息 =
    QStringLiteral("發票的「課稅別」只可為應稅、零稅率或免稅, 請重新選擇!");
inline const QString 期別已被異動訊息 =
    QStringLiteral("發票月份資料已被其他使用者異動, 請重新開啟!");

// Numbers a range holds: its start and the ones after it.
constexpr int 每本張數 = 250;
// Lines one invoice form holds.
constexpr int 每張明細 = 4;

// The number after 號碼: its two letters and the serial from the third
// character on plus 1, at least eight digits; "" past 99999999.
QString 下一號碼(const QString& 號碼);

// The next invoice number of a period: the lowest number of the period's
// ranges above the highest number the period has used (void ones counted;
// an invoice inside one of its ranges counts whatever period it is stored
// under); the lowest start when none is used; the highest plus 1 when the
// period has no range; never a number another invoice holds; "" when the
// ranges are used up (or no invoice and no range).
QString 下一發票號碼(資料庫連線& cn, const QString& 期別);

// The rate of an invoice typed or filled on the form, in percent.
constexpr double 固定稅率 = 5;

// The totals at 稅率 percent (the form's 5%, or the rate a stored invoice
// carries): 內稅 "1" takes the tax out of the line amounts; 零稅率 and 免稅
// carry no tax.
發票金額 計算金額(const QVector<發票明細列>& 明細, const QString& 課稅別, bool 內稅,
                  double 稅率 = 固定稅率);

// The same lines: codes and names trimmed, figures equal.
bool 相同明細(const QVector<發票明細列>& a, const QVector<發票明細列>& b);

// The rate a stored invoice carries: the one of 5%, the customer's rate and
// the rate its tax shows of its net amount whose totals rule makes its stored
// totals of its stored lines (a split's invoice carries its customer's rate);
// 5% when none does (totals typed or converted).
double 所帶稅率(const 發票表頭& 存, const QVector<發票明細列>& 明細, double 客戶稅率);

// A line amount: quantity times price, rounded to whole units.
double 明細金額(double 數量, double 單價);

// The line check: every line counted has 發票品名, 數量 and 單價.
bool 明細完整(const QStringList& 發票品名, const QStringList& 數量, const QStringList& 單價);

// The invoice with its lines and buyer; nullopt when the invoice or its
// customer is missing.
std::optional<發票> 讀取(資料庫連線& cn, const QString& 發票號碼);

// What a 修改 save compares against: the stored header and lines as one text;
// "" when the invoice is gone.
QString 戳記(資料庫連線& cn, const QString& 發票號碼);

// What an invoice built from a slip carries of it: the slip's stored header
// and lines as one text (the sales slip's 影像) but for its invoice number,
// which the invoices themselves write; "" when no slip is stored under the
// number. Numbers are freed and retaken: the save compares this, not the key.
QString 銷貨影像(資料庫連線& cn, const QString& 銷貨單號);

// The newest invoice (建檔日期, 建檔時間, 發票月份, 發票號碼 descending); "" when none.
QString 最新發票號碼(資料庫連線& cn);

// The slip's invoice number from its invoices: the highest number whose 作廢
// is not "Y", "" when none; written into 銷貨資料 when the slip exists.
void 更新銷貨發票號碼(資料庫連線& cn, const QString& 銷貨單號);

enum class 儲存種類 { 新增, 修改 };

struct 儲存要求 {
    儲存種類 種類 = 儲存種類::新增;
    發票表頭 表頭;
    QVector<發票明細列> 明細;
    // 新增: the number the form proposed; when the header still holds it and
    // another workstation took it meanwhile, the next free number is drawn.
    QString 提議號碼;
    // 修改: the number the invoice had when shown and its stamp then.
    QString 原號碼;
    QString 原戳記;
    // The slip 表頭.銷貨單號 names as the form read it (銷貨影像), for a new
    // link (a new invoice, a relink), a void invoice made valid again and a
    // change of a valid invoice that keeps its link; "" when the invoice was
    // shown with no slip under its number.
    QString 銷貨影像;
};

struct 儲存結果 {
    bool 成功 = false;
    QString 發票號碼;  // the number stored
    bool 另取號碼 = false;
    QString 訊息, 標題;
};

// Saves an invoice in one transaction: header (列印 "N" when new), lines 序
// 1..n, the link of the old and the new slip; money to the books' places.
// Refused inside the transaction, nothing written: header totals that are
// not 計算金額 of the lines (金額不符訊息; a stored invoice saved again
// with its lines and totals as stored keeps them), a customer not on record
// (客戶不存在訊息), a slip not stored under the number the invoice names
// (銷貨單不存在訊息: a new or relinked invoice, void or valid, or a void one
// made valid, printed or not), a new or relinked valid invoice of a slip
// with another valid invoice (已開立訊息), and in those same cases a slip
// under the number that is not the one 銷貨影像 shows (銷貨已異動訊息: deleted
// and its number retaken, or changed since the form read it). A change of a
// valid invoice that keeps its link, printed or not, compares the same, "no
// slip" included: shown with none under the number, it is refused once a slip
// stands there. A printed invoice's totals stand as stored. The buyer of an
// unprinted invoice is the clerk's to change; it is not compared with the
// slip's.
儲存結果 儲存(const 發票環境& 環境, const 儲存要求& 要求);

struct 刪除結果 {
    bool 成功 = false;
    QString 訊息, 標題;
};

// Deletes an invoice with its lines and relinks its slip, taking it only as
// it was shown (原戳記, the stamp it was read with; changed or gone since:
// 已被異動訊息); a printed invoice is refused.
刪除結果 刪除(const 發票環境& 環境, const QString& 發票號碼, const QString& 原戳記);

// ---- The split -----------------------------------------------------------
struct 分張結果 {
    bool 成功 = false;
    int 張數 = 0;
    QString 最後號碼;
    QStringList 號碼;
    QString 訊息, 標題;
    bool 警告 = false;  // the refusal is a warning, not an error
};

// Refused when the slip is not stored under the number (銷貨單不存在訊息) or
// has a valid invoice already (another workstation's split or save). Issues the slip's lines four
// to an invoice, numbers drawn afresh for each, amounts at the customer's rate (0 or empty counts
// as 5), in one transaction; the slip then names its highest valid invoice.
分張結果 分張開立(const 發票環境& 環境, const QString& 銷貨單號);

// ---- Printing ------------------------------------------------------------
struct 列印選擇 {
    enum 選擇種類 { 單筆 = 0, 全部 = 1, 範圍 = 2 };
    選擇種類 種類 = 單筆;
    QString 號碼;      // 單筆
    QString 起, 迄;    // 範圍, compared as text
};

// The valid invoices the choice selects, ascending.
QStringList 選取發票(資料庫連線& cn, const 列印選擇& 選擇);

// Refills this session's 發票明細報表 rows for the invoices, every invoice
// padded with blank rows to whole forms of four; then reads the print rows
// (the 17 columns of 發票列印作業查詢, by rows) of this session. 戳記, when
// given, gets each invoice's 戳記 as the rows were read (one transaction),
// for 標記已列印.
QVector<QVector<QVariant>> 準備列印(const 發票環境& 環境, const QStringList& 發票號碼,
                                   QStringList* 戳記 = nullptr);

// Marks the invoices printed in one transaction, each only as it was read
// for the paper (戳記, one per number, as 準備列印 gave them): an invoice
// deleted and its number retaken, or changed, since is not the one printed,
// and the whole marking is refused with 已被異動訊息 (title "印表錯誤").
單據交易::結果 標記已列印(const 發票環境& 環境, const QStringList& 發票號碼,
                          const QStringList& 戳記);

struct 發票設定值 {
    QString 上邊界 = QStringLiteral("400");
    QString 左邊界 = QStringLiteral("0");
    QString 作業系統 = QStringLiteral("1");
};
// The settings; a missing row or a blank value gives the default.
發票設定值 讀取設定(資料庫連線& cn);
// Replaces the one settings row in one transaction.
void 儲存設定(const 發票環境& 環境, const 發票設定值& 設定);

// The layout of the company name and family: rpt發票列印作業[1][_xp].
QString 版面名稱(const QString& 作業系統, const QString& 公司名稱);
// A name of 20 characters or more with a blank after the 19th.
QString 兩行公司名稱(const QString& 公司名稱);

// ---- Number ranges ---------------------------------------------------------
struct 期別列 {
    QString 發票月份, 發票號碼;
};
QVector<期別列> 讀取期別(資料庫連線& cn);
// Replaces the ranges by 列 when the table still holds 原列 (otherwise throws
// 單據失敗 期別已被異動訊息); a repeated pair is refused before anything is
// written.
void 儲存期別(const 發票環境& 環境, const QVector<期別列>& 原列, const QVector<期別列>& 列);
// The pick-list rows: periods and starts containing the filters, ascending.
QVector<期別列> 期別清單(資料庫連線& cn, const QString& 期別條件, const QString& 號碼條件);

// ---- Usage ---------------------------------------------------------------
struct 本別計數 {
    QString 起始號碼;
    int 應稅張數 = 0, 零稅率張數 = 0, 免稅張數 = 0, 作廢張數 = 0, 空白張數 = 0;
    double 應稅發票總金額 = 0, 應稅銷售額 = 0, 應稅稅額 = 0, 零稅率銷售額 = 0, 免稅銷售額 = 0;
};

struct 用量列 {
    QString 發票號碼, 發票月份, 統一編號, 作廢, 課稅別;
    QVariant 稅額, 合計, 總計;
    QString 建檔日期;  // "9999999" for a blank number
};

struct 用量結果 {
    int 狀態 = 0;  // 0 built, 1 no range
    QVector<本別計數> 本別;
    QVector<用量列> 列;  // the walk, every range in turn
};

// Walks each range of the period (or the one starting at 起始號碼) over 250
// numbers, refilling this session's work rows in one transaction.
用量結果 建立用量(const 發票環境& 環境, const QString& 期別, const QString& 起始號碼);

// ---- Fills ---------------------------------------------------------------
struct 請款帶入 {
    bool 找到 = false;
    QString 稅率別;
    double 合計 = 0, 總計 = 0;
};
// The billing total of one slip, or of a customer's billing month.
請款帶入 讀取請款(資料庫連線& cn, const QString& 銷貨單號, const QString& 請款年月,
                  const QString& 客戶代號);

struct 銷貨帶入 {
    QString 有效發票;  // the slip's highest invoice not void, or ""
    QVector<發票明細列> 明細;  // its first four lines
    bool 有銷貨 = false;
    QString 客戶代號, 客戶簡稱, 統一編號;
    double 發票稅率 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 影像;  // 銷貨影像 of the slip these lines came from; "" when none
};
銷貨帶入 讀取銷貨(資料庫連線& cn, const QString& 銷貨單號);

// ---- The query list ---------------------------------------------------------
struct 查詢語法 {
    QString sql;
    QVariantList 參數;
};
// The list of the entry form's query panel: 條件 0 number, 1 customer (code
// beginning with it or short name containing it), 2 period (no dates), 3 tax
// kind; creation dates 起..迄 compared as text; only void ones with 只作廢;
// newest first. Ten columns, the last the number that opens the invoice.
查詢語法 清單語法(int 條件, const QString& 內容, const QString& 起, const QString& 迄,
                  bool 只作廢);
// A customer's billing month for 讀取請款: 稅率別, 合計, 總計 of 每月請款's
// row, read from that month's slips alone (每月請款列).
查詢語法 每月請款語法(const QString& 請款年月, const QString& 客戶代號);
// A ROC date yyyMMdd as a creation date yyy-MM-dd.
QString 建檔日期文字(const QString& 民國日期);

// ---- Look-ups of the entry form --------------------------------------------
struct 客戶查找 {
    QString 客戶代號, 客戶簡稱, 統一編號;
    double 發票稅率 = 0;
};
// An active customer whose code or short name is exactly 文字.
std::optional<客戶查找> 查客戶(資料庫連線& cn, const QString& 文字);
struct 產品查找 {
    QString 產品代號, 產品名稱;
    double 建議售價 = 0;
};
// A product (deactivated too) whose code or name is exactly 文字.
std::optional<產品查找> 查產品(資料庫連線& cn, const QString& 文字);
// 方向 0 the first invoice, 3 the last, 1 the one before 號碼, 2 the one
// after it, in the order of creation (建檔日期, 建檔時間, 發票月份, 發票號碼;
// the newest last); "" when none. An 號碼 no longer stored: before it is
// the last invoice, after it throws 資料庫錯誤 (the move fails).
QString 相鄰發票(資料庫連線& cn, const QString& 號碼, int 方向);

// The ROC creation date YYY-MM-DD and time HH:MM of a moment.
QString 建檔日期(const QDateTime& 時刻);
QString 建檔時間(const QDateTime& 時刻);
// The period YYYMMNN of a moment.
QString 期別(const QDateTime& 時刻);

}  // namespace 發票資料
