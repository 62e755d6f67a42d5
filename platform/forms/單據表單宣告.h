#pragma once
// What a slip form declares and the kit runs (see 單據表單.h for the map of
// the kit's headers): its grid columns (單據明細欄位.h), its header fields,
// its save, display, delete and moves, its side buttons, its print panel, its
// cost panel and typed totals, the buttons beside its grid and its look-up
// boxes.

#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <optional>
#include <utility>

#include "platform/forms/卡片欄位.h"
#include "platform/forms/忙碌游標.h"
#include "platform/forms/單據步驟.h"
#include "platform/forms/單據對象.h"
#include "platform/records/命名檢查.h"
#include "platform/forms/附屬工具列.h"
#include "platform/forms/單據明細欄位.h"
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"

class QAbstractButton;
class QAction;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class 單據查詢;
class 查詢條件;
class 報表選擇框;

// A header field placed on the header's grid at 列, 行 (a label in column
// 2*行, the control right of it), bound to 成員; the other options are set on
// the result.
卡片欄位 表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                std::function<void(QWidget*)> 成員 = {});
// The same, 長度 characters long (0: no limit), read-only or not.
卡片欄位 定長表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                    std::function<void(QWidget*)> 成員, int 長度 = 0, bool 唯讀 = false);

// What a slip's save, display and delete declare; the kit runs the steps
// every slip shares around them (單據表單::宣告儲存, 宣告顯示, 宣告刪除).
//
// The save, in this order: the form's refusal (rights), the grid's edit
// ended, 準備 (recompute, look-ups that may fail), every ROC-date header
// field padded, the checks in order (the first failing one said under "錯誤"
// and its box focused), the form's own question (詢問) or else
// "確定更新此筆資料?" in 修改 (not for a copy), the
// service called with the kind and the failure title ("儲存錯誤" in 新增,
// else "更新錯誤"), a failure shown (顯示單據失敗), else "資料儲存完畢!" /
// "資料更新完畢!" / "資料複製完畢!" and the saved slip shown again.
struct 單據存檔 : 單據交易::結果 {
    QString 單號;         // the slip saved
    bool 已說明 = false;  // a failure the call said itself (nothing more shown)
    // Where a failure points: the header box named 焦點, or the grid's cell
    // 列, 欄 (1-based; 0 none).
    QString 焦點;
    int 列 = 0, 欄 = 0;
    單據存檔() = default;
    // Any service result with a 單號 (單據儲存結果<L>, a conversion's).
    template <class R>
    單據存檔(const R& r) : 單據交易::結果(r), 單號(r.單號) {
        if constexpr (requires { r.焦點; }) 焦點 = r.焦點;
    }
    static 單據存檔 已說明失敗() {
        單據存檔 r;
        r.已說明 = true;
        return r;
    }
};
struct 單據儲存宣告 {
    // A refusal before anything is touched ("" goes on), said under "警告".
    std::function<QString(單據儲存種類)> 拒絕 = {};
    // After the grid's edit ended, before the dates are padded; false ends
    // the save (the step said why).
    std::function<bool(單據儲存種類)> 準備 = {};
    // The header checks in their order (a step may tidy the boxes first).
    std::function<QVector<欄位檢查>(單據儲存種類)> 檢查 = {};
    // After the checks: the form's own question, asked instead of
    // "確定更新此筆資料?" whatever the kind (never both); an empty one
    // leaves the fixed question to 修改.
    std::function<儲存詢問(單據儲存種類)> 詢問 = {};
    // Builds the request from the screen and calls the service.
    std::function<單據存檔(單據儲存種類, const QString& 錯誤標題)> 呼叫 = {};
    // After the message (none: the saved slip shown again in 修改).
    std::function<void(const 單據存檔&)> 儲存後 = {};
    // Every failure of the call said with the critical icon (a refusal
    // under "警告" too).
    bool 一律嚴重 = false;
};
// The delete: the form's refusal (rights, a paid slip) said under "警告",
// then 刪除單據's question, service, message and 修改.
struct 單據刪除宣告 {
    std::function<QString()> 拒絕 = {};
    std::function<單據交易::結果()> 刪除 = {};
    bool 一律嚴重 = false;
    // The refusal said under "錯誤" with the critical icon instead.
    bool 拒絕為錯誤 = false;
    // Refused with 顯示錯誤文字 while no stored slip is shown (before 拒絕).
    bool 無單號拒絕 = false;
};
// The display of a stored slip S with typed lines L: read on one connection
// (false or a database error: not shown, 9), then with the screen cleared
// and 新單據's defaults: 填入 (the header, usually 表頭顯示 with the map,
// and what the form shows beside it), the lines into the grid (m明細筆數,
// m原明細), m原單號, the grid buttons, and 顯示後 (markers, locks, focus).
// The lines of a slip of its header boxes alone (建立單頭單據): none.
struct 無明細列 {};
template <class S, class L = 無明細列>
struct 單據顯示宣告 {
    std::function<bool(資料庫連線&, const QString& 單號, S*)> 讀取 = {};
    std::function<void(const S&)> 填入 = {};
    std::function<QVector<L>(const S&)> 明細 = {};  // not set: no line
    QVector<QString L::*> 欄 = {};  // the line's members in grid order
    std::function<void(const S&)> 顯示後 = {};
    bool 新單據 = true;  // false: a display without 新單據's defaults
    // A database error of the read said with its text under this title
    // before the display fails ("": the failure alone).
    QString 讀取錯誤標題 = {};
    // Checked after 填入: false fails the display (9) with the screen as
    // filled, without the lines and 顯示後 (not set: every slip read shows).
    std::function<bool(const S&)> 有效 = {};
    // Asked when 讀取 finds no slip: true when it is stored all the same
    // (its read needs a row that is missing, its partner's): the display
    // fails (9) with the screen cleared, where a slip no longer stored
    // answers 2 (not set: none found is none stored).
    std::function<bool(資料庫連線&, const QString& 單號)> 仍存 = {};
};

// The newest slip and the moves, each read on one connection: a database
// error is said under 最新錯誤標題 (the newest: the form then stays locked)
// or "移動資料錯誤" (a move fails).
struct 單據移動宣告 {
    QString 最新錯誤標題;                           // "取得所有銷貨單號錯誤"
    std::function<QString(資料庫連線&)> 最新 = {};  // "" when there is none
    // From *單號 by "第一筆", "上一筆", "下一筆" or "最末筆": 0 with the
    // target in *單號, 1 at the edge, 2 none stored (nothing changes).
    std::function<int(資料庫連線&, const QString& 方向, QString* 單號)> 移動 = {};
    // The newest slip read becomes the slip the form works from (m目前單號;
    // a failed read keeps it) and a new slip keeps it: the moves and the way
    // back from the query list go on from it (false: a new slip has none).
    bool 新單留目前 = false;
    // Every move unlocks the screen first (false: first and last only).
    bool 一律解鎖 = false;
    // A previous or next move the database failed (said under "移動資料錯誤")
    // then ends as at the edge: the number box locked again and the edge
    // message (false: nothing follows the error).
    bool 失敗如邊界 = false;
};

// A side button of a slip: a push button named "scmd" + 鍵 in the header's
// grid cell 列, 行, its caption and tool tip ("": none), what a click does,
// and the form's member it binds.
struct 單據側邊鈕 {
    const char* 鍵;
    const char* 標題;
    const char* 提示;
    int 列, 行;
    std::function<void()> 動作;
    QPushButton** 成員 = nullptr;
};
// The side buttons, the satellite toolbar Toolbar2 above the header (each of
// its keys runs the side button's action of the same key) and the keys that
// act on a stored slip only (單據功能可用).
struct 單據側邊宣告 {
    QVector<單據側邊鈕> 按鈕;
    QVector<附屬按鈕定義> 工具列 = {};
    QStringList 需單據 = {};
    // The satellite toolbar's name.
    QString 工具列名稱 = QStringLiteral("Toolbar2");
    // The toolbar's keys alone: 按鈕 gives only their actions, no button is
    // placed in the header.
    bool 無側邊鈕 = false;
};

// The print panel of a slip: the range options, "轉Excel檔" when asked, the
// form's check boxes ({objectName, caption}) and its layouts as the group
// "選擇報表" (fra選擇報表) of options sopt選擇報表(i), the first chosen, the
// chosen caption blue and the others grey. The range boxes upper-case and
// select their text; the panel opens on the slip shown (lbl列印單筆, the range
// from its number to 單號長度 "z"), the range boxes editable only while the
// last option is chosen.
// A range box of a print panel of its own ranges: its longest entry (0: no
// limit), a date (digits only) or upper case; every box selects its text.
struct 列印範圍框 {
    int 長度 = 0;
    bool 日期 = false, 大寫 = false;
};
struct 單據列印宣告 {
    bool 轉Excel = false;
    QVector<std::pair<const char*, const char*>> 勾選 = {};
    QStringList 報表 = {};
    int 單號長度 = 9;
    // The panel's range boxes (two: the numbers; more: the form's own
    // criteria) and their longest entries (none: no limit).
    int 範圍方塊數 = 2;
    QVector<int> 方塊長度 = {};
    // The range ends on the slip shown too, not on 單號長度 "z".
    bool 末號同起號 = false;
    // Only the first so many boxes are locked outside the range option (-1:
    // every box).
    int 範圍鎖定數 = -1;
    // The opening ends with the chosen option's boxes (the first option when
    // none).
    bool 開啟時套用條件 = false;
    // The layouts as a 報表選擇框 (列印選擇框) of 選擇框每列 options a row
    // instead of the option group (0), the first chosen; 選擇時 runs on a
    // click.
    int 選擇框每列 = 0;
    std::function<void(int 索引)> 選擇時 = {};
    // The range boxes, one each (empty: the panel's two, upper case).
    QVector<列印範圍框> 範圍 = {};
    // The panel opens with the boxes editable and lbl列印單筆 on the slip,
    // then 開啟時 fills the boxes (unset: the slip's number to 單號長度
    // "z"); with it the range options leave the boxes editable.
    std::function<void()> 開啟時 = {};
    // The layouts as a row of this name in the panel's extra area instead of
    // the group fra選擇報表: the caption "選擇報表:", the options
    // sopt選擇報表(i), the first chosen, the chosen caption blue and the
    // others grey (加入列印選項列); 選擇時 runs on a click ("": the group).
    QString 報表列名稱 = {};
};

// The cost panel "pic成本" of a slip: 成本:, 毛利:, 毛利率: with the values
// lbl成本, lbl毛利, lbl毛利率.
struct 毛利面板 {
    QWidget* 面板 = nullptr;
    QLabel *成本 = nullptr, *毛利 = nullptr, *毛利率 = nullptr;
};

// Totals typed by hand: 合計 typed gives 稅額 (the rate in percent rounded to
// a whole number; no rate: 0) and 總計 = 合計 + 稅額; 稅額 typed gives 總計
// rounded to a whole number; then 之後.
struct 單據合計欄 {
    QLineEdit *合計, *稅額, *總計;
    std::function<std::optional<double>()> 稅率;
    std::function<void()> 之後 = {};
    // Every change of the boxes' text runs the steps, not only typing (the
    // form writes the three under a QSignalBlocker where they must not
    // follow).
    bool 隨寫入 = false;
};

// A header box looked up by Enter with a pick button beside it (單據表單::
// 宣告查找框): Enter in 框 (it does not move on) runs 查找 with the box's
// text, a click of 鈕 runs 挑選; what either finds goes to 填入 (none:
// nothing changes and the focus stays). After a look-up the grid's first
// cell takes the focus, after a pick 挑選焦點. A change of the box's text
// empties 隨改清除: a typed one, or with 隨寫入清除 every one (the program's
// writes too, so that only the look-ups fill them, after 框).
template <class T>
struct 查找框宣告 {
    QLineEdit* 框;
    QAbstractButton* 鈕;
    std::function<std::optional<T>(const QString& 文字)> 查找;
    std::function<std::optional<T>()> 挑選;
    std::function<void(const T&)> 填入 = {};
    QWidget* 挑選焦點 = nullptr;
    QVector<QLineEdit*> 隨改清除 = {};
    bool 隨寫入清除 = false;
    // The boxes what is found fills, each from its member, in order, before
    // 填入 (a bank's name, code and account).
    QVector<std::pair<QLineEdit*, QString T::*>> 填入欄 = {};
};

// ---- The buttons beside the grid under the form's names
// (單據表單_宣告明細按鈕.cpp; the write-off form's) ---------------------------
// 建立明細按鈕 with the buttons' object names, whether the delete button
// deletes (off: it only follows the cursor, enabled on a line) and whether
// they take the focus; they land in cmd刪除 and cmd輔助 as ever.
struct 明細按鈕宣告 {
    QString 刪除標題, 刪除提示 = {}, 輔助標題, 輔助提示 = {};
    QString 刪除名稱 = QStringLiteral("cmd刪除"), 輔助名稱 = QStringLiteral("cmd輔助");
    bool 刪除動作 = true;
    bool 無焦點 = false;
    // The buttons' states set for the cursor at once (both off until it is
    // on a line), not only once it first moves.
    bool 依游標 = false;
    // Both made disabled, until 設定明細按鈕 sets them for the cursor (the
    // quotation form's: nothing to delete or pick before a slip is shown).
    bool 起初停用 = false;
};
