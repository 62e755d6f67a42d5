#pragma once
// Stock adjustment slips: a header in 出庫作業 / 入庫作業 and its lines in
// 出庫明細 / 入庫明細, joined by 單號. A saved stock-out line takes its
// quantity out of 產品資料.庫存數量, a stock-in line puts it in; no stock
// ledger exists, so every save and delete moves the stock exactly, in one
// transaction:
//
//   - the stored header and lines are read inside the write transaction (the
//     lock is taken before the first read), never taken from the screen;
//   - a changed slip takes its stored lines back before its new lines apply;
//     a slip changed elsewhere since it was displayed is refused, one deleted
//     elsewhere fails, and nothing changes;
//   - an unchanged number proposal is drawn again inside the transaction, so
//     two workstations with one proposal get two numbers.
//
//   auto 結果 = 庫存調整::儲存(連線字串, 庫存調整::種類::出庫, 要求);
//   if (結果.結果 != 庫存調整::儲存結果::成功) 顯示(結果.標題, 結果.訊息);

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <optional>

#include "slips/單據移動.h"

class 資料庫連線;
class 資料集;

namespace 庫存調整 {

enum class 種類 { 出庫, 入庫 };

// What differs between the two kinds of slip.
struct 單據設定 {
    QString 表頭表;    // 出庫作業 / 入庫作業
    QString 明細表;    // 出庫明細 / 入庫明細
    QString 來源欄;    // 銷貨單號 / 進貨單號
    QString 拒絕訊息;  // the refusal of a slip with an origin
    QString 明細檢視;  // 產品出庫明細表 / 產品入庫明細表
    double 符號;       // -1 stock-out, +1 stock-in: a saved line moves stock by 符號 × 數量
};
const 單據設定& 設定(種類 k);

struct 明細 {
    QString 產品代號;
    QString 產品名稱;
    QString 數量;  // the quantity as text (read through val)
};

struct 單據 {
    QString 單號;
    QString 日期;
    QString 備註;
    QString 來源;  // the origin slip number; empty for a slip of the form
    QVector<明細> 明細們;
};

// ---- Numbers -----------------------------------------------------------------------
// The prefix of the numbers drawn on a day: ROC year (3 digits) and month.
QString 單號前綴(const QDate& 日期);
// The next number of the month of 日期: the prefix and one above the highest
// four-digit numeric tail of the numbers with that prefix (0001 when none).
// Numbers whose tail is not four digits do not count. Empty when the month's
// 9999 numbers are used up.
QString 下一單號(資料庫連線& cn, 種類 k, const QDate& 日期);
// The same for a given prefix.
QString 下一單號(資料庫連線& cn, 種類 k, const QString& 前綴);
// The same on its own connection; empty after a database error, whose text
// is put into 錯誤 when given.
QString 取得單號流水號(const QString& 連線字串, 種類 k, QString* 錯誤 = nullptr);
extern const QString 單號用盡訊息;

// ---- Reading -----------------------------------------------------------------------
// The slip with that number (trimmed), its lines by 序; nullopt when none.
// Throws 資料庫錯誤.
std::optional<單據> 讀取(資料庫連線& cn, 種類 k, const QString& 單號);
// Every slip number in ascending order (as text).
QStringList 所有單號(資料庫連線& cn, 種類 k);
// The number a move lands on, by number (text order) from the one shown
// (which may be gone): "" when there is none in that direction.
QString 移動單號(資料庫連線& cn, 種類 k, 單據移動::方向 d, const QString& 原);
// The product's stock text for the stock label; "0" when the code is unknown.
QString 產品庫存(資料庫連線& cn, const QString& 產品代號);

// A product by its exact code or name (trimmed): code, name and stock text;
// nullopt when none. 含停用 false passes over deactivated products.
struct 產品 {
    QString 代號, 名稱, 庫存;
};
std::optional<產品> 查詢產品(資料庫連線& cn, const QString& 代號或名稱, bool 含停用);

// The list of the query panel: 單號 (under the form's heading), 日期,
// 產品代號, 產品名稱, 數量, 備註 and the hidden H單號, a row per line (a
// slip without lines gives one row when its header meets the condition), by
// number descending, then 序. Option 0 number contains, 1 code begins with,
// 2 name contains, 3 remark contains the text ("%" and "_" keep their
// pattern meaning here), and the date lies between 日期起 and 日期末.
// The statement with its values, for the list grid to read in batches:
struct 清單語法 {
    QString sql;
    QVariantList 參數;
};
清單語法 查詢清單語法(種類 k, int 選項, const QString& 文字, const QString& 日期起,
                  const QString& 日期末);
// The whole list at once.
資料集 查詢清單(資料庫連線& cn, 種類 k, int 選項, const QString& 文字, const QString& 日期起,
                const QString& 日期末);

// ---- Checks ------------------------------------------------------------------------
enum class 檢查項目 { 無, 單號日期空白, 日期錯誤, 明細錯誤 };
struct 檢查結果 {
    檢查項目 項目 = 檢查項目::無;
    QString 訊息;
    int 列 = -1;  // the first faulty line (0-based) for 明細錯誤
    int 欄 = -1;  // its column: 0 code, 2 quantity
};
// The checks of a save that need no database: empty number or date, a date
// that is no calendar day. The date should already be padded.
檢查結果 檢查表頭(const 單據& s);
// Lines without a code, with a code no product has (deactivated products
// count), or with quantity 0: the first such line.
檢查結果 檢查明細(資料庫連線& cn, const 單據& s);

// ---- Save and delete ----------------------------------------------------------------
struct 儲存要求 {
    bool 新增 = true;  // a new slip; otherwise a change of 目前單號
    QString 目前單號;  // the slip shown (change)
    單據 原單據;       // the slip as displayed (change): header and lines
    單據 新單據;       // what the screen holds now
    QString 提案單號;  // the number proposed when the new slip was started
};

struct 結果 {
    enum 種類值 { 成功, 來源拒絕, 檢查失敗, 單號重複, 已被異動, 已不存在, 單號用盡, 錯誤 };
    種類值 結果值 = 成功;
    QString 訊息;  // the text to show
    QString 標題;  // its title
    QString 單號;  // the number saved
    int 列 = -1;   // 檢查失敗 of a line: the line and column to focus
    int 欄 = -1;
    bool 成功了() const { return 結果值 == 種類值::成功; }
};

// Saves the slip: the checks, then one transaction that reads the stored
// slip, refuses a linked or meanwhile changed one, takes its stored lines
// back, writes the header and lines and applies the new lines to stock.
結果 儲存(const QString& 連線字串, 種類 k, const 儲存要求& 要求);
// Deletes the slip and takes its stored lines back out of (into) stock, in
// one transaction, only as it was shown: 原單據 is the slip as displayed
// (header and lines); one changed elsewhere since is refused with
// 已被異動訊息, one deleted with 已不存在訊息. A linked slip is refused.
結果 刪除(const QString& 連線字串, 種類 k, const QString& 單號, const 單據& 原單據);

extern const QString 已被異動訊息;
extern const QString 已不存在訊息;

}  // namespace 庫存調整
