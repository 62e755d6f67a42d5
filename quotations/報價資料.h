#pragma once
// A quotation as stored (報價作業 with its lines 報價明細 and its change log
// 記錄_報價) and the services the quotation form calls with plain values:
// read, save (new, changed, copy) and delete in one transaction each, the
// deal flag, numbering, moves, totals, and the conversions into a sales slip
// and an unconfirmed purchase slip, which post through the sales and purchase
// slip services. None of them touches a widget.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include "slips/單據作業.h"

class 資料庫連線;

// The header as the form holds it (text trimmed by the service; amounts are
// the values of the boxes).
struct 報價表頭 {
    QString 報價單號, 報價日期, 成交, 銷貨單號, 進貨單號, 客戶代號, 聯絡電話, 傳真電話, 行動電話,
        聯絡人, 印件名稱, 成品規格;
    double 數量 = 0, 成交單價 = 0, 成交總價 = 0;
    QString 稅率別;
    double 成本 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
    QString 備註, 業務員代號, 業務員名稱;
};

// A line as the grid holds it (text). BOM扣庫存 is the stock mode a
// conversion decides; it is never stored with the quotation.
struct 報價明細列 {
    QString 序, 代號, 內容, 規格, 數量, 單位, 單價, 金額, 成本價格, 成本, 備註, BOM扣庫存;
};
// The members in grid order (the grid's twelve columns).
const QVector<QString 報價明細列::*>& 報價明細欄();

struct 報價單 {
    報價表頭 表頭;
    QString 客戶簡稱;          // joined from 客戶資料
    QVector<報價明細列> 明細;  // by 序 as numbers, as stored (BOM扣庫存 empty)
};

using 報價作業環境 = 單據作業環境;
using 報價儲存種類 = 單據儲存種類;
// 新增: an empty number is drawn from the quotation date's month. 複製:
// 表頭.報價單號 and 報價日期 are the copy's; a number left empty or as
// 建議單號 proposed it is drawn again inside the save (same month). The
// result's 焦點 names the box a refused check points at. 交易前工作 is not
// used.
using 報價儲存要求 = 單據儲存要求<報價表頭, 報價明細列>;
using 報價儲存結果 = 單據儲存結果<報價明細列>;

// A conversion of the quotation on screen into a slip.
struct 轉單要求 {
    報價表頭 表頭;  // as the screen shows it, saved or not
    QVector<報價明細列> 明細;
    QString 單號, 日期;  // the dialog's results
    QString 建議單號;    // what the dialog proposed; kept unchanged it is drawn again
    QString 廠商代號;    // purchase only
    bool 管理者 = false;
    QString 細部;  // the rights of the target slip (銷貨作業細部 / 進貨作業細部)
    // The stored quotation as the screen was filled with it (報價資料::影像);
    // "" for a screen that shows none.
    QString 顯示影像;
};

struct 轉單結果 : 單據交易::結果 {
    QString 單號;  // the new slip
};

namespace 報價資料 {

inline const QString 重複訊息 = QStringLiteral("報價單號或序號重複!");
inline const QString 用完訊息 = QStringLiteral("報價單號已用完, 無法新增!");
inline const QString 異動訊息 = QStringLiteral("此筆報價單已被其他使用者異動, 請先還原再修改!");
inline const QString 成交不可修改 = QStringLiteral("此筆報價單已成交故不可修改!");
inline const QString 成交不可刪除 = QStringLiteral("此筆報價單已成交故不可刪除！");
inline const QString 已轉單訊息 = QStringLiteral("此筆報價單已轉銷貨單或採購單, 故不可取消成交!");
inline const QString 權限不足 = QStringLiteral("你的權限無法使用該項功能!");
// A conversion's number longer than 9 characters or with lower-case letters.
inline const QString 轉單單號訊息 = QStringLiteral("「單號」最多9個字元, 英文字母須為大寫!");

// Reads a quotation with its customer's short name (inner join: a quotation
// whose customer is gone reads as missing); false when there is none.
bool 讀取(資料庫連線& cn, const QString& 單號, 報價單* 單);
// What a quotation holds now (its stored row, lines and change-log count) as
// one text; "" when there is none. A save, delete or deal change refuses a
// quotation whose image changed since the form showed it.
QString 影像(資料庫連線& cn, const QString& 單號);

// The next number of a month prefix (yyyMM): the highest serial + 1 in 4
// digits, "0001" first; throws 單據失敗 with 用完訊息 past 9999.
QString 下一單號(資料庫連線& cn, const QString& 前置);
// The prefix of a new number: the date's year and month, or today's.
QString 前置(const QString& 報價日期, const QDate& 今天);

// Saves a quotation. Checks first (in this order: deal lock, number, customer
// and date, date, salesperson) and then writes header, lines and log in one
// transaction; a renumbering carries the number into the log and the slips.
// 錯誤標題: "儲存錯誤" or "更新錯誤".
報價儲存結果 儲存(const 報價作業環境& 環境, 報價儲存要求 要求, const QString& 錯誤標題);
// The checks of the save alone (the form runs them before it asks to save a
// change): 成功 when they pass, the request's header then trimmed, its date
// padded and its salesperson's name read.
報價儲存結果 儲存檢查(const 報價作業環境& 環境, 報價儲存要求& 要求, const QString& 錯誤標題);

// The refusal before the delete question, "" when allowed: rights position 8
// (non-administrators), then a deal on screen.
QString 刪除檢查(bool 管理者, const QString& 細部, const QString& 成交);
// Deletes the quotation, its lines, print rows and log and empties the
// slips' reference to it, in one transaction (title "刪除錯誤").
單據交易::結果 刪除(const 報價作業環境& 環境, const QString& 單號, const QString& 顯示影像);

// The deal flag: refused while the stored quotation has a slip (已轉單訊息)
// or changed since shown; *成交 gets the stored flag afterwards ("" when the
// quotation is gone, with a message saying so). *新影像 gets the image the
// stored quotation has after the flag was written, read in the same
// transaction (what the form shows from then on); "" when refused.
單據交易::結果 設定成交(const 報價作業環境& 環境, const QString& 單號, const QString& 顯示影像,
                        bool 成交, QString* 結果成交, QString* 新影像 = nullptr);

// A customer's mobile phone ("" when none).
QString 客戶行動電話(資料庫連線& cn, const QString& 客戶代號);
// The newest quotation (highest number), "" when none.
QString 最新單號(資料庫連線& cn);
// The quotation a quick find opens: by number alone any quotation of that
// number; with a customer (code or short name) the customer's newest one
// (latest date, then highest number), which must also have the number when
// one is given. "" when none matches.
QString 速查(資料庫連線& cn, const QString& 單號, const QString& 客戶);
// Moves in number order from the number shown, which may be gone: "第一筆",
// "最末筆", "上一筆", "下一筆". 0 with the target in *單號, 1 at the edge.
int 移動(資料庫連線& cn, const QString& 方向, QString* 單號);

// Totals of the lines by tax kind (稅率 in percent). With 重算金額 (設定4)
// each line's 金額 becomes 數量 × 單價 rounded; 成本 is always 數量 × 成本價格
// rounded. Any other tax kind: 有效 false, the boxes stay as they are.
struct 合計金額 {
    bool 有效 = true;
    double 成本 = 0, 合計 = 0, 稅額 = 0, 總計 = 0;
};
合計金額 重算合計(QVector<報價明細列>& 明細, const QString& 稅率別, double 稅率, bool 重算金額);
// The agreed unit price and total of the print job; false (nothing changes)
// when 合計 or 數量 is 0.
bool 計算成交單價(double 合計, double 數量, QString* 成交單價, QString* 成交總價);

// The billing month yyyMM of a slip date for a closing day: the next month
// when the day is past a closing day above 0.
QString 請款年月(const QString& 結帳日, const QString& 日期);

// Whether the rights string of the target slip allows a conversion: position
// 1 opens the slip form (an empty string or "0" does not); a sale also needs
// position 11 ("queries only") not set for a non-administrator.
bool 可轉單(bool 管理者, const QString& 細部, bool 銷貨);

// The conversions. Both refuse before writing: rights of the target, an
// empty number or date, a bad date, a partner not found, no line, and for a
// sale 總計 ≠ 合計 + 稅額. Then one transaction links the quotation and posts
// the slip through its service. Inside it a quotation that is not the one
// the screen was filled with (顯示影像: deleted and its number retaken by
// another quotation, changed, or converted at another station since; or one
// stored under the number of a screen that showed none), and one whose
// stored 銷貨單號 (進貨單號) is not the one the screen shows, are refused with
// 異動訊息, nothing written: the screen's question on a repeated conversion
// was asked on what it showed, and the link goes onto the quotation shown.
// "新銷貨單號重複!" / "新採購單號重複!" under
// "轉銷貨錯誤" / "轉進貨錯誤" for a duplicate, nothing kept.
轉單結果 轉銷貨(const 單據作業環境& 環境, const 轉單要求& 要求);
轉單結果 轉進貨(const 單據作業環境& 環境, const 轉單要求& 要求);

}  // namespace 報價資料
