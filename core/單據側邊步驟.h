#pragma once
// The side steps the slip forms share.
//
// The copy of the slip shown: a number proposed for the copy, the copy dialog
// (frm複製資料) with the slip kind, and the save as a copy (儲存單據(true)).
// The proposal stays in the form's 複製提案單號 for the save's request: a
// number left as proposed is drawn again inside the save (建議單號), so a
// number another station took meanwhile is not refused as a duplicate.
//
// The quick find: the quick-find dialog, then the slip found by the typed
// number or name shown, else the query list on what was typed.

#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <memory>
#include <optional>

#include "core/表單交接.h"
#include "platform/forms/單據帶入.h"
#include "platform/records/單據作業形狀.h"

class 資料庫連線;
class 資料集;
class 單據表單;
class 報表版面;

class QWidget;

// A slip number proposed by 提案 on a connection of 連線字串, the busy cursor
// up meanwhile: a refusal of the proposal (the serials used up) is said under
// 用完標題 ("" the 錯誤標題) with the exclamation icon and sets *用完, a
// database failure is said under 錯誤標題 with the critical icon; either
// gives "".
QString 提議單號(const QString& 連線字串, const std::function<QString(資料庫連線&)>& 提案,
                 const QString& 錯誤標題, const QString& 用完標題, QWidget* 父視窗,
                 bool* 用完 = nullptr);

struct 單據複製宣告 {
    QString 種類;      // the copy dialog's kind: "銷貨", "進貨", "報價", "傳票"
    QString 錯誤標題;  // a failed proposal: "取得銷貨單號流水號錯誤"
    std::function<QString(資料庫連線&)> 提案 = {};
    // The serials used up (a refusal of the proposal): its text said under
    // 用完標題 ("" the 錯誤標題), the dialog shown with no proposal, or, with
    // 用完停止, no copy at all.
    QString 用完標題 = {};
    bool 用完停止 = false;
};
// False when no copy was saved (the dialog cancelled, or 用完停止).
bool 複製單據(單據表單& 表單, const 單據複製宣告& 宣告);
// A copy's request takes the copy dialog's number and date (g傳回單號,
// g傳回日期) and the proposal as 建議單號 (drawn again inside the save when
// it was kept).
template <class H, class L>
void 複製交接(const QString& 提案, 單據儲存要求<H, L>& q, QString H::*單號, QString H::*日期) {
    q.表頭.*單號 = 交接區().g傳回單號;
    q.表頭.*日期 = 交接區().g傳回日期;
    q.建議單號 = 提案;
}
// The copy's number for a service that draws an empty one inside the save:
// the dialog's number, or "" when the proposal was kept.
QString 複製單號(const 單據表單& 表單);

struct 單據速查宣告 {
    QString 種類;                    // g速查: "銷貨", "進貨", "報價", "傳票"
    std::function<void()> 開啟 = {};  // shows the dialog modally
    // The stored slip matching the typed number and name ("" none).
    std::function<QString(資料庫連線&, const QString& 單號, const QString& 名稱)> 找 = {};
    std::function<void(const QString& 單號)> 顯示 = {};
    // None found: the query list on these conditions (option, 0 the number
    // or 1 the name), in order, the last one typed shown; with 找不到 set,
    // it is called instead.
    QVector<QPair<int, int>> 改查詢 = {{0, 0}, {1, 1}};
    std::function<void(const QString& 單號, const QString& 名稱)> 找不到 = {};
};
void 速查單據(單據表單& 表單, const 單據速查宣告& 宣告);
// What follows the dialog, on a typed number and name (nothing when both are
// empty; a database failure said under "速查錯誤").
void 速查結果(單據表單& 表單, const 單據速查宣告& 宣告, const QString& 單號, const QString& 名稱);

// The change log of the slip shown (frm記錄) for its kind ("報價", "銷貨").
void 開啟單據記錄(單據表單& 表單, const QString& 種類);

// Lines taken over from a party's history window: the mode and the party
// handed over (g視窗模式, g客戶廠商代號, g客戶廠商名稱), the window shown
// (開啟: the rows it returned, none when it was left without a choice), the
// rows appended (帶入歷史明細 with 設定), then 帶入後 when lines came in.
struct 歷史帶入宣告 {
    QString 模式, 代號, 名稱;
    std::function<std::optional<QVector<QVector<QVariant>>>()> 開啟;
    歷史帶入設定 設定 = {};
    std::function<void()> 帶入後 = {};
};
// The lines added.
int 帶入歷史(單據表單& 表單, const 歷史帶入宣告& 宣告);

// A slip print: on one connection under a busy pointer 讀取 writes and reads
// back the print rows; none: "資料庫中沒有符合條件的資料!" (title "訊息") and
// no layout is made; else the company heading with its logo file (kept until
// the print is done), the layout 版面() loaded with the rows, then printed
// through the print dialog or previewed. A database error, or the layout's
// own, is said under "印表錯誤". True when a layout went out.
struct 單據印表宣告 {
    std::function<資料集(資料庫連線&)> 讀取;
    std::function<std::unique_ptr<報表版面>()> 版面;
    bool 預覽 = false;
    // The title the errors are said under.
    QString 錯誤標題 = QStringLiteral("印表錯誤");
    // The heading carries the logo file.
    bool 商標 = true;
    // A layout that reads its own rows: with the heading made first, 準備
    // hands back the loaded layout, or none when no row meets the criteria
    // (讀取 and 版面 are then not used).
    std::function<std::unique_ptr<報表版面>(資料庫連線&)> 準備 = {};
};
bool 列印單據版面(單據表單& 表單, const 單據印表宣告& 宣告);

// ---- A copy's number and date in a save's request (the sales and purchase
// forms' saves) -----------------------------------------------------------
// A request of a copy (q.種類 複製) takes the copy dialog's number as
// 複製單號 gives it ("" when the proposal was kept: the save draws it) and
// its date (g傳回日期) into 單號 and 日期; true for a copy. Any other kind
// is left as the screen gave it.
template <class H, class L>
bool 複製要求(const 單據表單& 表單, 單據儲存要求<H, L>& q, QString H::*單號, QString H::*日期) {
    if (q.種類 != 單據儲存種類::複製) return false;
    q.表頭.*單號 = 複製單號(表單);
    q.表頭.*日期 = 交接區().g傳回日期;
    return true;
}
