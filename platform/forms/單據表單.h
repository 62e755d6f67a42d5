#pragma once
// The slip form: the record form with a declared header (a card of fields)
// above a declared line grid, the slip state every slip form shares, and the
// slip's own record steps. A slip form (sales, purchase, quotation, stock)
// declares its header fields and grid columns and gives five hooks: the
// newest slip, a move from the slip shown, the display of a slip, a new
// slip's defaults, and its save and delete through its posting service (a
// service taking the slip's values, not widgets, run in one transaction;
// the form shows the one message that comes back).
//
//   單據表單 builds:  Toolbar1 (the record form's) + the slip's record buttons,
//                     pic基本資料 = header card (pic表頭) over the grid,
//                     the mode steps 新增 / 修改 / moves / 還原 with the
//                     slip's messages, the edited-since-display flag.
//
// The line grid's rules every slip shares, switched on by the declaration:
//   - a column with 位元組 takes longer entries, and at the end of the edit
//     the cell keeps the longest part within the limit and the user is told
//     "最多只可輸入N個字!" (title "訊息"); 明細已截取() tells the form's own
//     edit-end handler (connected after the kit's) to skip its look-ups;
//   - typing into a row below an empty one is refused with
//     "前一列資料尚未輸入!" (title "警告"), unless 檢查前一列 is off;
//   - a column with 片語類別 (the unit: "A-單位") offers a drop-down of the
//     cell's text and the category's phrases of m片語陣列 (read once with
//     取得所有片語資料) while it is the current cell; F9 there opens the
//     phrase pick-list (挑選片語) and the chosen phrase fills the cell and the
//     cursor moves right;
//   - F9 in a column with an F9 action runs it (only when the row above is
//     filled in);
//   - Esc while a cell is being edited only ends the edit (the leave
//     question waits for an Esc outside an edit);
//   - a header field with 解鎖詢問 (the number: "確定修改銷貨單號?") is
//     locked in 修改 until a mouse button pressed in it is answered Yes with
//     可修改單號() true; then m單號可修改 is set; every display locks it again;
//   - 依單號顯示 (a list row, a quick find, a slip named elsewhere) asks
//     開啟拒絕 first: a refused slip is not shown, the refusal said under
//     "警告".
//
// Moves run from the slip on the screen by the slip's own order (date, then
// number) through 移動單號, never through a list loaded earlier, so a slip
// added or deleted elsewhere does not break them.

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
#include "platform/forms/訊息.h"
#include "platform/forms/記錄表單.h"
#include "platform/forms/記錄訊息.h"
#include "platform/grid/試算表格.h"

class QAbstractButton;
class QAction;
class QBoxLayout;
template <class T>
struct 查找框宣告;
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
struct 明細按鈕宣告;

// One column of the line grid.
struct 明細欄位 {
    QString 標題;
    double 寬 = 8;      // characters of the grid's font
    QString 格式 = {};  // display format ("0.0000", "#,##0")
    int 位元組 = 0;     // longest entry in Big5 bytes (0: no limit)
    bool 隱藏 = false;
    bool 鎖定 = false;
    Qt::Alignment 對齊 = Qt::AlignLeft | Qt::AlignVCenter;
    按鍵過濾函式 過濾 = {};
    // An entry is rounded to the format's decimals (halves away from zero)
    // and kept as plain number text.
    bool 捨入 = false;
    // An entry already in the column (the row's own included) is refused
    // with this message (title "警告") and the cell keeps what it held.
    QString 重複訊息 = {};
    // The phrase category whose phrases the column offers (drop-down, F9).
    QString 片語類別 = {};
    // F9 in the column (a pick-list), run with the current row.
    std::function<void(int 列)> F9 = {};
    // An edit of the cell starts from the text it holds (not empty).
    bool 續寫 = false;
    // Delete on the cell outside an edit clears it only while this says so
    // (run with the current row; unset: always).
    std::function<bool(int 列)> 可清除 = {};
    // With 空白Enter停留: Enter on the empty cell of an open grid cancels the
    // edit and runs this with the current row (a pick-list).
    std::function<void(int 列)> 空白Enter = {};
    // The message of an entry cut to 位元組 ("": "最多只可輸入N個字!").
    QString 超長訊息 = {};
    // An entry rounded to this many decimals (halves away from zero) and
    // written as plain number text before the form's own handlers (-1: as
    // typed), whatever the column's format.
    int 小數位 = -1;
    // A look-up of the entry (the product of a code) that fills its row:
    // false cancels the edit, and once it has ended 找不到 runs with the text
    // (a pick-list); when that is false too, the cell is edited again with
    // the text.
    std::function<bool(int 列, const QString& 文字)> 查找 = {};
    std::function<bool(const QString& 文字)> 找不到 = {};
    // Delete on the cell outside an edit (where 可清除 lets it) empties these
    // columns of the row together (a code and its name), then
    // 明細已變更(列, 欄) runs; the key goes no further.
    QVector<int> 連同清除 = {};
    // With 小數位 and 位元組: the entry is rounded first and the rounded text
    // cut (the length still measured on what was typed), so "00000000012"
    // keeps "12" and is said too long (false: cut first, as typed).
    bool 捨入後截取 = false;
    // 找不到 with the row the entry was typed in (the cursor may have moved on
    // since); used instead of 找不到 when set.
    std::function<bool(int 列, const QString& 文字)> 列找不到 = {};
    // 查找 runs once the entry is stored, an empty one too, instead of inside
    // the edit: 查找 true, or 找不到 true (a choice from the pick-list), goes
    // on to 明細已輸入; else the cell gets back the text it held (written as
    // the screen is filled) and 明細已輸入 does not run (false: as above).
    bool 輸入後查找 = false;
    // With 輸入後查找: a look-up that tells a failed read (none: it said why;
    // no pick-list opens) from nothing found (false), run instead of 查找;
    // with 先還原 the cell gets back its text before 找不到 runs (the picked
    // rows follow the lines as they were); 未取 runs with the row when the
    // entry was not taken (the form's totals again).
    std::function<std::optional<bool>(int 列, const QString& 文字)> 可失敗查找 = {};
    bool 先還原 = false;
    std::function<void(int 列)> 未取 = {};
};

// A header field placed on the header's grid at 列, 行 (a label in column
// 2*行, the control right of it), bound to 成員; the other options are set on
// the result.
卡片欄位 表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                std::function<void(QWidget*)> 成員 = {});
// The same, 長度 characters long (0: no limit), read-only or not.
卡片欄位 定長表頭欄(const char* 名稱, 欄位種類 種類, const char* 標籤, int 列, int 行,
                    std::function<void(QWidget*)> 成員, int 長度 = 0, bool 唯讀 = false);

// A caption and a value label named 名稱 after it, added to 面板's row
// layout. The value keeps the width of 字數 digits whatever it shows, so
// that nothing beside it moves as it changes (0: as wide as its text).
QLabel* 加入標示值(QWidget* 面板, const QString& 標題, const QString& 名稱, int 字數 = 12);
// A box never narrower than 字數 digits (its longest content).
void 最少字寬(QWidget* 框, int 字數);
// Every push button in 容器 asks only for the room of its caption (the
// style's minimum of a text button is wider than a short caption needs), so
// that a row of short buttons fits a narrow window.
void 緊湊按鈕(QWidget* 容器);

// A step of a form over a service that opens its own connection (takes the
// connection string): a database failure is said with its text and the
// critical icon under 標題 and false comes back; other exceptions pass
// (單據表單_宣告試行.cpp).
bool 資料庫試行(const QString& 標題, QWidget* 父視窗, const std::function<void()>& 步驟);
// 步驟 with a connection to 連線字串, a database failure passed over without
// a message (false comes back); other exceptions pass
// (單據表單_宣告靜默試行.cpp).
bool 連線靜默試行(const QString& 連線字串, const std::function<void(資料庫連線&)>& 步驟);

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

// One row of the phrase table 片語資料: 代號, 類別, 內容, 備註 (trimmed).
struct 片語 {
    QString 代號, 類別, 內容, 備註;
};

class 單據表單 : public 記錄表單 {
  public:
    explicit 單據表單(QWidget* 父 = nullptr);

    // ---- The slip state ------------------------------------------------
    QString m作業模式() const { return 目前模式(); }
    QString m目前單號;             // the stored slip on the screen ("" on a new one)
    QString m原單號;               // the number a save works from
    int m明細筆數 = 0;             // lines of the grid that are saved
    QVector<QStringList> m原明細;  // the lines as displayed or last saved
    bool m單號可修改 = false;      // the user confirmed changing a stored number
    QString m顯示影像;             // what the stored slip held when shown
    // The invoice tax rate (percent) and the closing day of the partner the
    // slip names, looked up with the partner the form shows: each form keeps
    // its own, so a form opened beside it never changes them. A new slip and
    // a display start from none (0, "").
    double m發票稅率 = 0;
    QString m結帳日;
    // The number the copy dialog proposed (the save draws it again when it
    // was kept; core/單據側邊步驟).
    QString 複製提案單號;
    // Query mode on a quick find's conditions (the record form's step).
    using 記錄表單::以條件進入查詢;
    // The declared save; true saves a copy (the copy step's last step).
    void 儲存單據(bool 複製);
    // The connection the kit's own reads use (the session's).
    virtual QString 單據連線字串() const;
    // True once the user changed the header or the grid since the slip was
    // shown or started (display, save and new slip clear it).
    bool m已編輯 = false;
    // The phrase table as read at the first activation (ordered by 代號).
    QVector<片語> m片語陣列;
    int m單位選單 = 0;  // the grid's drop-down list object (0: none yet)
    // The buttons beside the grid (建立明細按鈕), when the form has them.
    QPushButton* cmd刪除 = nullptr;
    QPushButton* cmd輔助 = nullptr;

    // Reads every phrase into m片語陣列; a failure keeps what it held and
    // says its text under "取得所有片語資料錯誤".
    bool 取得所有片語資料(const QString& 連線字串);
    // The phrases of a category, in 代號 order.
    QStringList 片語內容(const QString& 類別) const;
    // True when the grid's current row is row 1 or the row above holds a
    // non-blank cell.
    bool 檢查上一列() const;
    // During the kit's edit end and the handlers after it: the entry was cut
    // to the column's byte limit.
    bool 明細已截取() const { return 已截取_; }

    試算表格* 明細表格() const { return 表格_; }
    // Lines the grid always shows, whatever the height of the screen.
    static constexpr int 最少可見列數 = 6;
    // The grid's least height: 列數 lines under its headings (最少可見列數
    // unless the form's grid holds fewer lines, as the invoice's four), so
    // that a low screen scrolls rather than squeezing them.
    void 設定最少可見列數(int 列數);
    const 卡片& 表頭() const { return 表頭_; }
    // The grid rows 1..列數 as text, one list of 欄數 cells per row (the
    // save's snapshot).
    QVector<QStringList> 表格轉陣列(int 列數) const;
    // Lines into the grid from row 1 (the display).
    void 陣列轉表格(const QVector<QStringList>& 明細);
    // The same for a slip kind's typed lines: 欄 names the line struct's
    // members in grid order (column 1, 2, ...); columns past them are left
    // out of the line and left empty in the grid.
    template <class L>
    QVector<L> 表格轉明細(const QVector<QString L::*>& 欄, int 列數) const {
        return 陣列轉明細(表格轉陣列(列數), 欄);
    }
    // Text rows in grid order (a service's stored lines) as typed lines:
    // 欄 names the members of the cells 1, 2, ...; cells past them are left
    // out, members past a short row stay empty.
    template <class L>
    static QVector<L> 陣列轉明細(const QVector<QStringList>& 列們, const QVector<QString L::*>& 欄) {
        QVector<L> r;
        for (const QStringList& 行 : 列們) {
            L 列{};
            for (int i = 0; i < 欄.size() && i < 行.size(); ++i) 列.*(欄[i]) = 行[i];
            r.append(列);
        }
        return r;
    }
    template <class L>
    static QVector<QStringList> 明細轉陣列(const QVector<L>& 明細,
                                           const QVector<QString L::*>& 欄) {
        QVector<QStringList> r;
        for (const L& 列 : 明細) {
            QStringList 行;
            for (QString L::*m : 欄) 行 << 列.*m;
            r.append(行);
        }
        return r;
    }

  protected:
    // ---- Set-up, from the derived constructor --------------------------
    // The header fields (laid out in pic表頭), then the grid named 表格名稱
    // with its columns; 列數 rows are offered.
    void 建立單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱,
                  const QVector<明細欄位>& 欄, int 列數 = 200);
    // A slip of its header boxes alone: the line grid the kit's steps keep
    // (named 表格名稱) is made without rows and out of sight, and the spare
    // height goes below the header.
    void 建立單頭單據(const QVector<卡片欄位>& 表頭欄位, const QString& 表格名稱);
    // The slip word in the messages ("銷貨").
    QString 單據名稱;
    // The title of "資料儲存完畢!" after a new slip's save.
    QString 新增完畢標題 = QStringLiteral("資料更新");
    // Clear, lock and unlock reach every box of the form besides the slip's
    // own (the query and print panels' too).
    bool 清鎖全表單 = false;
    // A print panel of the form's own (not 宣告單據列印): its range boxes
    // editable only while the last option (列印範圍) is chosen, which takes
    // the focus to the first; 列印單筆 and 列印全部 lock them.
    bool 列印範圍依條件 = false;
    // Typing below an empty row is refused (set before 建立單據).
    bool 檢查前一列 = true;
    // The first activation opens a new slip: without the newest number (its
    // error said) the form stays locked, else the phrases are read and 新增
    // runs.
    bool 首次新增 = false;
    void 首次載入() override;
    // Enter on a cell whose text is blank keeps the cursor there (the
    // column's 空白Enter runs); F2 does nothing in the grid.
    bool 空白Enter停留 = false;
    bool 停用F2 = false;
    // A key of Toolbar1 runs its command as a click does, but leaves the mode
    // and focus the back buttons return to as the last click set them.
    bool 按鍵保留前一模式 = false;

    // ---- Hooks ---------------------------------------------------------
    // The newest slip ("" when none). 錯誤: the hook showed its error. By
    // default the declared moves' 最新 (宣告移動).
    virtual QString 最新單號(bool* 錯誤);
    // From m目前單號: 0 moved (the target in *單號), 1 at the edge, 9 failed.
    // By default the declared moves' 移動.
    virtual int 移動單號(移動方向 方向, QString* 單號);
    // Shows a stored slip: header, grid, m原明細, m明細筆數, m顯示影像;
    // 0 shown, 9 failed. By default the declared display (宣告顯示).
    // 0 shown, 2 no slip under the number (deleted or renumbered elsewhere:
    // 記錄已不存在), 9 not shown.
    virtual int 顯示單據(const QString& 單號) { return 顯示宣告_ ? 顯示宣告_(單號) : 9; }
    // The slip shown is no longer stored: says so and shows the slip after
    // its number, or a new slip when none follows.
    bool 記錄已不存在(const QString& 單號) override;
    static QString 已不存在訊息(const QString& 單號);
    // A new slip's defaults after the screen was cleared and the record
    // buttons disabled (a slip may enable its own again).
    virtual void 新單據() {}
    // The number field's question may be asked (false: e.g. a slip with
    // receipts keeps its number; nothing is said).
    virtual bool 可修改單號() const { return true; }
    // A slip the user may not open by number: the refusal text ("" opens it).
    virtual QString 開啟拒絕(const QString& 單號) {
        Q_UNUSED(單號);
        return {};
    }
    // The phrase pick-list of a category: the chosen phrase ("" none). By
    // default the declared pick-list (宣告片語挑選), else none.
    virtual QString 挑選片語(const QString& 類別);
    // The user moved the grid's cursor (after the kit's drop-down and button
    // states): the form's labels for the current line.
    virtual void 明細游標已移動() {}
    // After the kit changed a line's cell itself (a phrase picked or chosen
    // in the drop-down), m明細筆數 already raised.
    virtual void 明細已變更(int 列, int 欄) {
        Q_UNUSED(列);
        Q_UNUSED(欄);
    }
    // An entry the grid kept (an edit not cancelled), run once the grid has
    // stored it, so that a look-up may open a window: the cell's text before
    // the edit in 原文字, 已截取 when the kit cut it to the byte limit.
    virtual void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) {
        Q_UNUSED(列);
        Q_UNUSED(欄);
        Q_UNUSED(已截取);
        Q_UNUSED(原文字);
    }

    // ---- The shared steps ----------------------------------------------
    // 新增: the card mode, the grid cleared and open, defaults, focus.
    void 新增記錄() override;
    // 修改: the newest slip shown, or the screen locked with "資料庫無任何資料,
    // 請先新增資料!".
    void 修改記錄() override;
    void 移動記錄(移動方向 方向) override;
    void 還原記錄() override;
    // Shows a slip in 修改 (after a save, from the query list): the mode set,
    // the record buttons on, the slip shown; a failure locks the screen.
    // With 檢查權限 a slip refused by 開啟拒絕 is not shown (false).
    bool 依單號顯示(const QString& 單號, bool 檢查權限 = true);
    void 開啟查詢結果(const QString& 鍵) override {
        if (!清單鍵修剪)
            依單號顯示(鍵);
        else if (!鍵.trimmed().isEmpty())
            依單號顯示(鍵.trimmed());
    }
    bool 有目前記錄() const override { return !m目前單號.isEmpty(); }
    // A new slip or a shown one changed on the screen and not saved.
    bool 有未存編輯() const override {
        return m已編輯 && (目前模式() == 模式::新增 || 目前模式() == 模式::修改);
    }
    // A slip's status bar is blank and flat outside the query list (which
    // shows its count); a slip keeps no record count.
    void 顯示狀態列(const QString& 名稱) override;
    void 顯示筆數() override {}
    QString 目前記錄鍵() const override { return m目前單號; }
    int 顯示記錄(const QString& 鍵) override;

    // Labels the display fills (a cost, a margin, the current line's
    // stock): the clear of the screen empties them with the card.
    void 宣告顯示標籤(const QVector<QLabel*>& 標籤);
    void 清除畫面() override;
    void 鎖定畫面() override;
    void 解除鎖定畫面() override;

    // The grid's selection moved: the phrase drop-down hidden, and shown
    // again over a phrase column's cell (a display calls it after filling).
    void 顯示片語選單();
    // F9 on the grid's current cell (the lookup button beside the grid calls
    // it after giving the grid the focus): the phrase pick-list of a phrase
    // column, else the column's F9; nothing below an empty row.
    void 明細F9();
    // The two buttons beside the grid, added to 版面: cmd刪除 deletes the
    // current line (enabled while the cursor is on a line), cmd輔助 runs
    // 明細F9 (enabled in a column with an F9 below a filled row). After a
    // delete 明細已變更(列, 0) follows.
    void 建立明細按鈕(QBoxLayout* 版面, const QString& 刪除標題, const QString& 刪除提示,
                      const QString& 輔助標題, const QString& 輔助提示);
    void 建立明細按鈕(QBoxLayout* 版面, const 明細按鈕宣告& d);
    // The buttons' states for the cursor (the kit runs it on every move).
    void 設定明細按鈕();
    // Enter in the header's last box goes to the grid's first cell (row 1,
    // column 1) instead of the next field.
    void Enter至明細首格(QLineEdit* 欄位);

    // ---- Header extras beside the declared fields (after 建立單據) -----
    // An empty label named 名稱 in the header's grid cell 列, 行 (a stamp, a
    // total, a looked-up name).
    QLabel* 加入表頭標籤(const QString& 名稱, int 列, int 行);
    // The same as a stamp reading " 已代收 " (the name without its prefix,
    // a space either side) in the look 樣式, shown only while 來源 holds
    // text (單據表單_宣告文字標記.cpp).
    QLabel* 加入文字標記(const QString& 名稱, QLineEdit* 來源, int 列, int 行, const QString& 樣式);
    // A panel named 名稱 over 跨行 cells of the header's grid from 列, 行,
    // laying out its children in a row without margins.
    QWidget* 加入表頭面板(const QString& 名稱, int 列, int 行, int 跨行);
    // The "..." pick button named 名稱 (tool tip 提示, out of the tab order)
    // in the cell 列, 行 (over 跨行 cells), with 旁 (the party's looked-up
    // name) beside it.
    QToolButton* 加入挑選鈕(const QString& 名稱, const QString& 提示, QWidget* 旁, int 列, int 行,
                            int 跨行 = 1);
    // A unit caption named 名稱 ("分", "天") right beside the header box
    // 欄位, in the box's own cell.
    QLabel* 加入單位標籤(QWidget* 欄位, const QString& 名稱, const QString& 單位);

    // ---- The narrow layout of a slip (same controls, other places) -------
    // Moves the header grid's item that holds the control 名稱 (a declared
    // field's box, a looked-up name with its pick button, a label, a panel)
    // to the cell 列, 格 of the grid, over 跨列 rows and 跨格 columns; a
    // declared field's caption goes along into the cell left of it.
    struct 表頭位置 {
        const char* 名稱;
        int 列, 格, 跨列 = 1, 跨格 = 1;
    };
    void 移動表頭項(const QVector<表頭位置>& 位置);
    // The narrow arrangement of a slip that also has a wide one: the header
    // items moved, the push buttons in 緊湊 asking only for their captions'
    // room, the window 800 by 600.
    void 窄版面排列(const QVector<表頭位置>& 位置, QWidget* 緊湊);
    // ---- The narrow layout for the controls a form has
    // (單據表單_宣告窄版面略過.cpp; the write-off form's, whose payment side
    // lacks the cheque's collection and bank) ------------------------------
    // 略過缺少: the places of names not in the header are left out (the
    // other places move as ever).
    struct 窄版面選項 {
        bool 略過缺少 = false;
    };
    void 窄版面排列(const QVector<表頭位置>& 位置, QWidget* 緊湊, 窄版面選項 選項);

    // ---- Side buttons, print panel, typed totals (after 建立單據) -------
    // The side buttons in the header's grid and Toolbar2 first in
    // pic基本資料; Toolbar2 comes back.
    附屬工具列組* 宣告側邊(const 單據側邊宣告& d);
    // The action of a side button or Toolbar2 key ("複製", "記錄").
    void 執行側邊(const QString& 鍵);
    QAction* 側邊工具鈕(const QString& 鍵) const;
    // The 需單據 keys' buttons and Toolbar2 actions enabled or not.
    void 單據功能可用(bool 可);
    // The print panel declared; its check boxes by name (列印勾選) and its
    // layout options (報表選項) are the form's to read.
    void 宣告單據列印(const 單據列印宣告& d);
    QCheckBox* 列印勾選(const QString& 名稱) const;
    QVector<QRadioButton*> 報表選項;
    報表選擇框* 列印選擇框 = nullptr;  // with 選擇框每列
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 宣告合計欄(單據合計欄 d);
    // The query list on 查詢's statement with the form's own conditions and
    // order, its alignments, the focus on the list.
    void 執行單據查詢(單據查詢& 查詢, const QString& 排序子句,
                      const std::function<void(查詢條件&)>& 額外 = {});
    // The save's failure title: "儲存錯誤" in 新增, else "更新錯誤".
    QString 儲存錯誤標題() const;
    // A posting service's check as the save's check: none when it passed,
    // else its message under its title (a "警告" with the exclamation icon)
    // with the focus on the box it names.
    template <class R>
    QVector<欄位檢查> 服務檢查(const R& c) const {
        if (c.成功) return {};
        return {{true, c.訊息, c.標題 != QStringLiteral("警告"),
                 c.焦點.isEmpty() ? nullptr : findChild<QWidget*>(c.焦點), false, c.標題}};
    }
    // The current line's 序 (column 序欄) when it is blank: 1 on the first
    // line, else the line above's + 1, past every number another line holds.
    void 補目前序號(int 序欄);
    // Rows picked in a list below the last line, at most 1000 and while the
    // grid has room: a row whose column 鍵欄 is blank ends them; 序欄 takes
    // the whole part of the highest 序 + 1, 寫入 the rest of the line.
    void 附加挑選列(const QVector<QVector<QVariant>>& 列, int 序欄, int 鍵欄,
                    const std::function<void(int 列, const QVector<QVariant>& 資料)>& 寫入);
    // The cost panel over 跨行 cells of the header's grid from 列, 行, its
    // values 字數 digits wide (0: as wide as their text).
    毛利面板 加入毛利面板(int 列, int 行, int 跨行, int 字數 = 0);
    // The margin of 合計 over the cost shown: 毛利 = 合計 - 成本, 毛利率 its
    // percentage of 合計 rounded to 2 decimals ("0" when 合計 is 0).
    static void 顯示毛利(const 毛利面板& p, double 合計);
    // A marker line named 名稱 in the header's grid cell 列, 行, shown while
    // 來源 holds text (a slip made from this one).
    QFrame* 加入單號標記(const QString& 名稱, QLineEdit* 來源, int 列, int 行);

    // Enables or disables every button and action named 名稱 wherever the
    // form has it (a side button, a satellite toolbar's action); the record
    // toolbar's own actions are left to the modes.
    void 設定具名按鈕(const QStringList& 名稱, bool 可);
    // Every ROC-date header field padded to 7 digits ("990101" ->
    // "0990101"), a save's first step.
    void 補零表頭日期();

    // The delete once the form's own refusals passed: "確定要刪除此筆資料?"
    // (title "刪除詢問"); on Yes 刪除() runs the posting service's delete
    // and hands back its result (成功, 訊息, 標題): a failure is shown as
    // 顯示單據失敗 shows it, else "資料刪除完畢!" (title "資料刪除") and 修改
    // on the newest slip. True when the slip was deleted. With 一律嚴重 every
    // failure is said with the critical icon (a refusal too).
    template <class F>
    bool 刪除單據(F&& 刪除, bool 一律嚴重 = false) {
        if (!詢問訊息(QStringLiteral("確定要刪除此筆資料?"), QStringLiteral("刪除詢問"), this))
            return false;
        const auto r = std::forward<F>(刪除)();
        if (!r.成功) {
            if (一律嚴重)
                錯誤訊息(r.訊息, r.標題, this);
            else
                顯示單據失敗(r.訊息, r.標題, this);
            return false;
        }
        提示訊息(QStringLiteral("資料刪除完畢!"), QStringLiteral("資料刪除"), this);
        執行按鈕(QStringLiteral("edit"));
        return true;
    }
    // The message of a save that went through (title "資料更新"):
    // "資料複製完畢!" for a copy, else "資料儲存完畢!" in 新增 and
    // "資料更新完畢!" in 修改.
    void 儲存完畢訊息(bool 複製);

    // ---- The declared save, display and delete -------------------------
    // With a save declared, 儲存記錄 runs it; 儲存單據(true) saves a copy.
    void 宣告儲存(單據儲存宣告 d) { 儲存宣告_ = std::move(d); }
    void 儲存記錄() override { 儲存單據(false); }
    void 宣告刪除(單據刪除宣告 d) { 刪除宣告_ = std::move(d); }
    // 最新單號 and 移動單號 run the declared newest slip and moves.
    void 宣告移動(單據移動宣告 d) { 移動宣告_ = std::move(d); }
    void 刪除記錄() override;
    // 顯示單據 runs the declared display (a form that declares one does not
    // override 顯示單據).
    template <class S, class L = 無明細列>
    void 宣告顯示(單據顯示宣告<S, L> d) {
        顯示宣告_ = [this, d](const QString& 單號) {
            S 單{};
            bool 有 = false, 仍存 = false;
            try {
                資料庫連線 cn(單據連線字串());
                有 = d.讀取(cn, 單號, &單);
                仍存 = !有 && d.仍存 && d.仍存(cn, 單號);
            } catch (const 資料庫錯誤& e) {
                if (!d.讀取錯誤標題.isEmpty()) 錯誤訊息(e.訊息(), d.讀取錯誤標題, this);
                return 9;
            }
            if (仍存) return 9;  // stored, but not to be shown
            if (!有) return 2;   // no longer stored
            if (d.新單據) 新單據();
            if (d.填入) d.填入(單);
            if (d.有效 && !d.有效(單)) return 9;
            const QVector<L> 明細 = d.明細 ? d.明細(單) : QVector<L>{};
            m原明細 = 明細轉陣列(明細, d.欄);
            陣列轉表格(m原明細);
            m明細筆數 = 明細.size();
            m原單號 = 單號;
            設定明細按鈕();
            if (d.顯示後) d.顯示後(單);
            return 0;
        };
    }
    // A save's request from the screen: the kind, the slip's stored number
    // and the image it was shown with, the header read by the map, the
    // typed lines of the grid's saved rows.
    template <class H, class L>
    單據儲存要求<H, L> 畫面要求(單據儲存種類 種類, const QVector<表頭對應<H>>& 對應,
                                const QVector<QString L::*>& 欄) const {
        單據儲存要求<H, L> q;
        q.種類 = 種類;
        q.目前單號 = m目前單號;
        q.顯示影像 = m顯示影像;
        表頭讀出(pic表頭, 對應, &q.表頭);
        q.明細 = 表格轉明細(欄, m明細筆數);
        return q;
    }
    // The same request with the lines given (the screen's lines as the
    // service takes them) and the header read as is or, with 表頭讀法::修剪,
    // every text member trimmed (表頭修剪讀出: a service that takes trimmed
    // header values; the cheque slips').
    enum class 表頭讀法 { 照讀, 修剪 };
    template <class H, class L>
    單據儲存要求<H, L> 畫面要求(單據儲存種類 種類, const QVector<表頭對應<H>>& 對應, QVector<L> 明細,
                                表頭讀法 讀法) const {
        單據儲存要求<H, L> q;
        q.種類 = 種類;
        q.目前單號 = m目前單號;
        q.顯示影像 = m顯示影像;
        if (讀法 == 表頭讀法::修剪)
            表頭修剪讀出(pic表頭, 對應, &q.表頭);
        else
            表頭讀出(pic表頭, 對應, &q.表頭);
        q.明細 = std::move(明細);
        return q;
    }

    // Runs code that fills the screen without marking it edited.
    template <class F>
    void 載入(F&& f) {
        const bool 先前 = 載入中_;
        載入中_ = true;
        f();
        載入中_ = 先前;
    }
    bool 載入中() const { return 載入中_; }
    // The named party look-up reads nothing while the screen is filled.
    friend void 設定具名對象查找(QWidget* 表單, const struct 具名對象查找設定& d);

    QWidget* pic表頭 = nullptr;
    卡片 表頭_;
    試算表格* 表格_ = nullptr;

  private:
    void 監看編輯(QWidget* w);
    void 建立明細規則(const QVector<明細欄位>& 欄);
    void 單號按下(const QString& 名稱);
    void 挑選片語至儲存格(const QString& 類別);
    void 明細按鍵規則(按下鍵事件& e);
    bool 載入中_ = false;
    bool 已截取_ = false;
    QVector<明細欄位> 明細欄_;
    單據儲存宣告 儲存宣告_;
    單據刪除宣告 刪除宣告_;
    單據移動宣告 移動宣告_;
    std::function<int(const QString&)> 顯示宣告_;
    QVector<QPointer<QLabel>> 顯示標籤_;
    QVector<單據側邊鈕> 側邊_;
    附屬工具列組* 側邊工具列_ = nullptr;
    QStringList 需單據_;
    std::optional<單據列印宣告> 列印宣告_;

  protected:
    // Esc while a grid cell is being edited only ends the edit; outside an
    // edit it asks the leave question as in every record form.
    bool eventFilter(QObject* 物件, QEvent* e) override;

    // ---- Side panel, satellite toolbars on a row of their own, print
    // options, party pick buttons, the declared query, totals not rounded
    // (單據表單_宣告側邊面板.cpp; the purchase form's) --------------------------
  protected:
    // The side buttons in a panel of their own grid (each 按鈕's 列, 行 a
    // cell of it; the buttons take no focus and ask only for their captions'
    // room) over 跨列 rows of the header grid's column 行 from 列, and the
    // satellite toolbars (each key running the side button of the same key)
    // on a row of their own under Toolbar1, in every mode. The 需單據 keys
    // are off until 單據功能可用(true). The toolbars come back.
    struct 側邊面板宣告 {
        const char* 面板;
        int 列 = 0, 行 = 0, 跨列 = 1;
        QVector<單據側邊鈕> 按鈕;
        QVector<附屬工具列定義> 工具列 = {};
        QStringList 需單據 = {};
        // The panel last in pic基本資料 (under the grid, in every layout; 列,
        // 行 and 跨列 unused), its buttons taking the focus when clicked, and
        // the toolbars first in pic基本資料, above the header (the sales
        // form's; false: as above).
        bool 明細下 = false;
    };
    附屬工具列組* 宣告側邊面板(const 側邊面板宣告& d);
    // A titled group of options named 名稱(i) in the print panel's extra
    // area (its frame "fra" + 標題), 預設 chosen, the chosen caption blue and
    // the others grey, the options a button group of their own that Tab
    // enters at its chosen option; 橫排: side by side. 選中選項: the chosen
    // one (-1 none).
    QVector<QRadioButton*> 加入列印選項(const QString& 名稱, const QString& 標題,
                                        const QStringList& 選項, int 預設 = 0, bool 橫排 = false);
    static int 選中選項(const QVector<QRadioButton*>& 組);
    // A check box named 名稱 in the print panel's extra area.
    QCheckBox* 加入列印勾選(const QString& 名稱, const QString& 標題);
    // A party's pick button (加入挑選鈕) with the label named 標籤名 beside it
    // for the looked-up name.
    std::pair<QToolButton*, QLabel*> 加入對象挑選鈕(const QString& 鈕名, const QString& 提示,
                                                  const QString& 標籤名, int 列, int 行,
                                                  int 跨行 = 1);
    // The query list declared on the form's 單據查詢: its panel set, a filter
    // or sort click runs it again, 設定查詢條件 lays the kind out and
    // 開始查詢 runs 執行單據查詢 with 排序() and 額外.
    void 宣告單據查詢(單據查詢* 查詢, std::function<QString()> 排序,
                      std::function<void(查詢條件&)> 額外 = {});
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;

  private:
    QPushButton* 建立側邊鈕(const 單據側邊鈕& k, QWidget* 父, QGridLayout* 版);
    單據查詢* 宣告查詢_ = nullptr;
    std::function<QString()> 查詢排序_;
    std::function<void(查詢條件&)> 查詢額外_;

    // ---- Print range rows with their captions, read-only grid columns
    // (單據表單_列印範圍列.cpp; the cashing form's) ----------------------------
  protected:
    // A grid column nothing is typed into: locked, only Enter passes, Delete
    // leaves its cells alone (the cheque forms' lines, filled by their lists).
    static 明細欄位 唯讀明細欄(const QString& 標題, double 寬,
                               Qt::Alignment 對齊 = Qt::AlignLeft | Qt::AlignVCenter,
                               bool 隱藏 = false);
    // The print panel's range box 起 (and 末 after "～", -1 none) moved onto a
    // row of its own in its place, after the caption 標題, with 後 (a pick
    // button) at the end; nothing moves when the box is not in the panel's
    // range column.
    void 列印範圍列(int 起, const QString& 標題, int 末 = -1, QWidget* 後 = nullptr);
    // The same row with the spare width's stretch factor 伸展 (0: the boxes
    // share the spare width with it, as the stock adjustment's rows do).
    void 列印範圍列(int 起, const QString& 標題, int 末, QWidget* 後, int 伸展);

    // ---- A master window on the record the slip names, a read with its
    // failure said (單據表單_宣告主檔.cpp; the purchase and quotation forms')
  public:
    // A side button's master window (a customer, vendor, product or voucher
    // window): without 允許 "你的權限無法使用該項功能!" (title "訊息",
    // exclamation icon) and nothing opens; else the code is 代號, or with
    // 讀取 what it finds on one connection ("" after a database error, said
    // under 錯誤標題 as 連線讀取 says it), and 開啟 shows the window on it.
    struct 主檔視窗宣告 {
        bool 允許 = true;
        QString 代號 = {};
        QString 錯誤標題 = {};
        std::function<QString(資料庫連線&)> 讀取 = {};
        std::function<void(const QString& 代號)> 開啟 = {};
    };
    void 開啟單據主檔(const 主檔視窗宣告& d);
    // A read on the slip's connection (單據連線字串): what 讀 gives, or
    // nothing after a database error said under 標題 (critical icon, or the
    // exclamation icon 以警告; an empty 標題: the error is passed over in
    // silence).
    template <class F>
    auto 連線讀取(const QString& 標題, F&& 讀, bool 以警告 = false)
        -> std::optional<std::decay_t<decltype(讀(std::declval<資料庫連線&>()))>> {
        std::optional<std::decay_t<decltype(讀(std::declval<資料庫連線&>()))>> r;
        if (!標題.isEmpty()) {
            連線試行(單據連線字串(), 標題, this, [&](資料庫連線& cn) { r = 讀(cn); }, 以警告);
            return r;
        }
        try {
            資料庫連線 cn(單據連線字串());
            r = 讀(cn);
        } catch (const 資料庫錯誤&) {
        }
        return r;
    }

    // ---- The first activation without the newest number (the purchase
    // form's; 單據表單_宣告儲存.cpp) ---------------------------------------
  protected:
    // With 首次新增: false opens the new slip without reading the newest
    // number first, so that a failed read does not lock the form.
    bool 首次讀取最新 = true;

    // ---- A recompute's totals into the typed totals' boxes (the purchase
    // and quotation forms') ----------------------------------------------
  public:
    // When the recompute holds its totals (t.有效): t.合計, t.稅額 and t.總計
    // into the boxes 宣告合計欄 declared, as the database writes numbers.
    template <class T>
    void 顯示合計(const T& t) {
        if (!t.有效 || !合計欄_) return;
        合計欄_->合計->setText(資料庫::數字文字(t.合計));
        合計欄_->稅額->setText(資料庫::數字文字(t.稅額));
        合計欄_->總計->setText(資料庫::數字文字(t.總計));
    }

  private:
    std::optional<單據合計欄> 合計欄_;

    // ---- Lines filled from a list, the button row under the grid, a
    // satellite toolbar on a row of its own, moves by a neighbour's number
    // (單據表單_宣告清單明細.cpp; the cheque and invoice forms') ----------------
  protected:
    // A push button of the row under the grid, made before the kit's two.
    struct 明細列按鈕 {
        const char* 名稱;
        const char* 標題;
        std::function<void()> 動作;
        QPushButton** 成員 = nullptr;
    };
    // The row under the grid in pic基本資料: 前, then cmd刪除 and cmd輔助
    // (建立明細按鈕) named 刪除名稱 and 輔助名稱, then the spare width; the
    // form may add after it (a total).
    QHBoxLayout* 建立明細按鈕列(const QVector<明細列按鈕>& 前, const QString& 刪除標題,
                                const QString& 刪除名稱 = QStringLiteral("scmd刪除"),
                                const QString& 輔助名稱 = QStringLiteral("scmd輔助"));
    // The lines replaced by 列 (in grid order) without marking the slip
    // edited: the grid emptied and sized to them (one row at least),
    // m明細筆數, the first cell current, the grid buttons, 顯示明細筆數.
    void 取代明細(const QVector<QStringList>& 列);
    template <class L>
    void 取代明細(const QVector<L>& 列, const QVector<QString L::*>& 欄) {
        取代明細(明細轉陣列(列, 欄));
    }
    // After a line was taken away at 列: the grid sized to the lines (one
    // row at least), the cursor kept on the last line when it was below it,
    // the grid buttons, 顯示明細筆數.
    void 收攏明細(int 列);
    // m明細筆數 in the status bar's third panel.
    void 顯示明細筆數();
    // One satellite toolbar 名稱 of 按鈕 on a row of its own under Toolbar1;
    // 按下 runs a key's click.
    附屬工具列組* 加入下列工具列(const QString& 名稱, const QVector<附屬按鈕定義>& 按鈕,
                                  std::function<void(const QString& 鍵)> 按下);
    // The moves of a slip by its neighbour: 鄰近(cn, 方向, 從) is the target
    // of "第一筆", "上一筆", "下一筆" or "最末筆" from 從, "" when there is
    // none. With 兩端照常 no first or last slip is no edge (the slip shown
    // stays), else every "" is the edge.
    static 單據移動宣告 鄰近單號移動(
        const QString& 最新錯誤標題, std::function<QString(資料庫連線&)> 最新,
        std::function<QString(資料庫連線&, const QString& 方向, const QString& 從)> 鄰近,
        bool 兩端照常 = true);
    // A new slip (新增) ends with the focus here, its text selected with
    // 新增焦點全選.
    QWidget* 新增焦點 = nullptr;
    bool 新增焦點全選 = false;
    // A query list row opens its slip by the trimmed key; a blank key opens
    // nothing.
    bool 清單鍵修剪 = false;
    // Each box editable (可編輯欄位) or read-only (唯讀欄位).
    static void 設定欄位可編輯(const QList<QWidget*>& 欄位, bool 可);
    // A declared display's 讀取 from a read that answers the slip or none,
    // run under the busy pointer.
    template <class S, class F>
    static std::function<bool(資料庫連線&, const QString&, S*)> 選用讀取(F 讀) {
        return [讀 = std::move(讀)](資料庫連線& cn, const QString& 單號, S* s) {
            忙碌游標 忙;
            std::optional<S> 讀到 = 讀(cn, 單號);
            if (讀到) *s = *讀到;
            return 讀到.has_value();
        };
    }
    // ---- Print options in rows, a check box showing a panel, a panel hidden
    // by Toolbar1's commands (單據表單_宣告列印選項列.cpp,
    // 單據表單_宣告命令時隱藏.cpp; the sales form's) --------------------------
  protected:
    // A row named 面板名 in 容器 (the print panel's extra area when null): the
    // caption 標題, then options named 名稱(i) in a button group of their own,
    // 預設 chosen; with 著色 the chosen caption blue and the others grey.
    std::pair<QWidget*, QVector<QRadioButton*>> 加入列印選項列(QWidget* 容器, const QString& 面板名,
                                                               const QString& 名稱,
                                                               const QString& 標題,
                                                               const QStringList& 選項,
                                                               int 預設 = 0, bool 著色 = false);
    // A check box of the print panel (加入列印勾選) with a panel named 面板名
    // after it, shown only while the box is ticked (hidden at first); the
    // panel lays its rows out one under the other.
    std::pair<QCheckBox*, QWidget*> 加入列印勾選面板(const QString& 勾選名, const QString& 標題,
                                                     const QString& 面板名);
    // 面板 hidden whenever Toolbar1 starts a command (the toolbar disables
    // itself for the command, before the command runs).
    void 命令時隱藏(QWidget* 面板);
    // Options named 名稱(i) added to 版 (in the widget the layout lays out).
    static QVector<QRadioButton*> 加入選項鈕(QBoxLayout* 版, const QString& 名稱,
                                             const QStringList& 選項);
    // The chosen option's caption blue, the others grey, on every change.
    static void 選項著色(const QVector<QRadioButton*>& 組);

    // ---- A slip's names (單據表單_宣告單據名稱.cpp; the invoice and cashing
    // forms') ------------------------------------------------------------
  protected:
    // The objectName and caption, the window deleted on close, the leave
    // question (Esc, the close box, 離開 over an unsaved edit), the display's error
    // text and the slip word of the messages; "" keeps the kit's default.
    struct 單據名稱宣告 {
        QString 物件名稱, 標題, 離開詢問, 顯示錯誤文字, 單據名稱;
        // The close box's question when it differs from the leave question
        // ("": the leave question).
        QString 關閉詢問 = {};
        // The toolbar's 離開 asks the leave question every time, not only
        // over an unsaved edit.
        bool 離開一律詢問 = false;
    };
    void 宣告單據名稱(const 單據名稱宣告& d);

    // ---- Checks named by box (單據表單_宣告命名檢查.cpp; the invoice and
    // cashing forms' saves) -------------------------------------------------
    // A logic's checks as the save's checks: each box found by its objectName
    // (none when it is not on the form).
    QVector<欄位檢查> 命名檢查表(const QVector<命名檢查>& 檢查) const;
    // The options made a button group of their own (owned by 父).
    static void 選項成組(const QVector<QRadioButton*>& 組, QObject* 父);
    // Tab stops at the group's chosen option only (at every one while none
    // is chosen), following every change of choice.
    static void 選項跳位至選中(const QVector<QRadioButton*>& 組);

    // ---- Header stamps (單據表單_宣告表頭戳記.cpp; the sales form's) --------
  protected:
    // A label named 名稱 at (列, 行) of the header saying 文字, shown exactly
    // while the trimmed text of 依據 (a line box, a drop-down or a check box,
    // read as 控制項文字: "1" ticked) equals 值; hidden at first.
    struct 表頭戳記 {
        const char* 名稱;
        int 列, 行;
        const char* 文字;
        QWidget* 依據;
        const char* 值;
    };
    QLabel* 加入表頭戳記(const 表頭戳記& d);

    // ---- The button row under the grid as the buttons are declared, a push
    // button in a header cell, a row of captioned values in the header
    // (單據表單_宣告明細按鈕列.cpp, 單據表單_宣告表頭按鈕.cpp,
    // 單據表單_宣告標示值面板.cpp; the write-off form's) ---------------------
  protected:
    // 建立明細按鈕列 with the kit's two buttons made as d declares them (their
    // names, captions, actions, focus, states); with d.無焦點 the form's
    // buttons 前 take no focus either.
    QHBoxLayout* 建立明細按鈕列(const QVector<明細列按鈕>& 前, const 明細按鈕宣告& d);
    // A push button named 名稱 saying 標題 in a panel of its own (面板名,
    // 加入表頭面板) in the header's grid cell 列, 行, out of the focus chain
    // with 無焦點.
    QPushButton* 加入表頭按鈕(const QString& 面板名, const QString& 名稱, const QString& 標題, int 列,
                              int 行, bool 無焦點 = false);
    // The values (加入標示值列, 12 digits wide) in their order in a panel of
    // their own (加入表頭面板) over 跨行 cells of the header's grid from 列,
    // 行, the row's spare room after them; the panel comes back.
    QWidget* 加入標示值面板(const QString& 面板名, int 列, int 行, int 跨行, const QVector<struct 標示值>& 值);

    // ---- Header boxes that select their text (單據表單_宣告表頭選取全文.cpp;
    // the write-off and sales forms') ----------------------------------------
  protected:
    // Every line box of the declared header selects its whole text when it
    // gets the focus (安裝選取全文), but the boxes named in 除外.
    void 表頭選取全文(const QStringList& 除外 = {});
    // ---- The first activation's own reads (單據表單_宣告儲存.cpp; the pay
    // slip form's) -----------------------------------------------------------
  protected:
    // With 首次新增: run once the newest number was read (a failed read
    // locks the form and runs nothing more), before the new slip opens (the
    // form's own lists and captions).
    std::function<void()> 首次準備 = {};
    // With 首次新增: false opens the new slip without reading the phrases (a
    // slip without phrase columns).
    bool 首次讀取片語 = true;


    // ---- Toolbar1 keys of the form's own with what they do
    // (單據表單_宣告工具鈕.cpp; the cashing form's) -------------------------
  protected:
    // A key of Toolbar1 placed after the key 之後 ("" at the end) with its
    // caption and tool tip; a click (or 執行按鈕) runs 動作. With 單據畫面 it
    // is enabled in 新增 and 修改 only, on every mode change; with 記錄按鈕
    // it goes on and off with the record buttons (加入工具鈕's).
    struct 單據工具鈕 {
        const char* 鍵;
        const char* 標題;
        const char* 提示;
        const char* 之後;
        std::function<void()> 動作;
        bool 單據畫面 = false;
        bool 記錄按鈕 = false;
    };
    void 宣告工具鈕(const QVector<單據工具鈕>& 鈕);
    // The declared keys' actions and states; a form that overrides either
    // calls 單據表單:: for its declared keys.
    void 其他工具鈕(const QString& 鍵) override;
    void 模式變更(const QString& 模式) override;

  private:
    QVector<單據工具鈕> 工具鈕_;

    // ---- Header fields in a row panel (單據表單_宣告表頭面板欄位.cpp; the pay
    // slip form's days and hours) -------------------------------------------
  protected:
    // A row panel 名稱 at 列, 行 over 跨行 header columns (加入表頭面板) holding
    // each field's caption (its 標籤, "" none) and its box in their order;
    // the fields join the header's card (cleared, locked, read and written
    // as declared) without a place in the card's tab order.
    QWidget* 加入表頭面板欄位(const QString& 名稱, int 列, int 行, int 跨行, QVector<卡片欄位> 欄位);

    // ---- A header box looked up by Enter, with a pick button beside it
    // (單據表單_宣告查找框.cpp; the cashing and collection forms' banks) ------
  protected:
    // The box declared (查找框宣告, after the class).
    template <class T>
    void 宣告查找框(const 查找框宣告<T>& d) {
        const auto 找到 = [填入 = d.填入, 填入欄 = d.填入欄](const std::optional<T>& t) {
            if (!t) return false;
            for (const auto& [框, 欄] : 填入欄) 框->setText((*t).*欄);
            if (填入) 填入(*t);
            return true;
        };
        查找框步驟(
            d.框, d.鈕, [找到, 查找 = d.查找, 框 = d.框] { return 找到(查找(框->text())); },
            [找到, 挑選 = d.挑選] { return 找到(挑選()); }, d.挑選焦點, d.隨改清除, d.隨寫入清除);
    }

  private:
    void 查找框步驟(QLineEdit* 框, QAbstractButton* 鈕, std::function<bool()> 查找,
                    std::function<bool()> 挑選, QWidget* 挑選焦點, const QVector<QLineEdit*>& 隨改清除,
                    bool 隨寫入清除);

    // ---- A line read for a pick appended (單據表單_宣告附加明細.cpp; the
    // cashing and collection forms' 明細新增) -----------------------------------
  protected:
    // 讀 reads the line on the slip's connection (a database error said
    // under 錯誤標題 with the critical icon, or the exclamation icon
    // 以警告); none (taken or changed since
    // the list was read) or an error changes nothing and gives false. Else
    // 列 and the line after them replace the lines (取代明細), the row 作用列
    // (0: the new last line) is current in column 1, the grid buttons are
    // set and the grid takes the focus.
    template <class L, class F>
    bool 附加讀取明細(QVector<L> 列, const QVector<QString L::*>& 欄, const QString& 錯誤標題, F&& 讀,
                      int 作用列 = 0, bool 以警告 = false) {
        const auto 讀到 = 連線讀取(錯誤標題, std::forward<F>(讀), 以警告);
        if (!讀到 || !*讀到) return false;
        列 << **讀到;
        附加後顯示(明細轉陣列(列, 欄), 作用列);
        return true;
    }

  private:
    void 附加後顯示(const QVector<QStringList>& 列, int 作用列);

    // ---- A row of controls in the header (單據表單_宣告表頭列.cpp; the
    // cashing form's due-date range) -------------------------------------------
  protected:
    // A panel named 名稱 over 跨行 cells of the header's grid from 列, 行
    // (加入表頭面板): the caption 標題 ("" none), then 控制項 in their order,
    // each taken into the row, then the spare width (none without 伸展).
    QWidget* 加入表頭列(const QString& 名稱, int 列, int 行, int 跨行, const QString& 標題,
                        const QList<QWidget*>& 控制項, bool 伸展 = true);

    // ---- Members of typed lines written back into their cells (the cashing
    // form's batch stamp; 單據表單_宣告寫回明細.cpp) -----------------------------
  protected:
    // For each line of 列 (rows 1, 2, ...) the members 成員 into their grid
    // columns (欄 names the line's members in grid order; a member not in it
    // is left out), as the form's own writes: the grid's change handlers run
    // and the slip counts as edited. The other cells keep what they hold.
    template <class L>
    void 寫回明細(const QVector<L>& 列, const QVector<QString L::*>& 欄,
                  const QVector<QString L::*>& 成員) {
        for (int i = 0; i < 列.size(); ++i)
            for (QString L::*m : 成員) 寫回明細格(i + 1, int(欄.indexOf(m)) + 1, 列[i].*m);
    }

  private:
    void 寫回明細格(int 列, int 欄, const QString& 文字);
    // ---- The phrase pick-list of the phrase columns
    // (單據表單_宣告片語挑選.cpp; the sales, purchase and quotation forms') --
  protected:
    // F9 in a column with 片語類別 (or the button beside the grid) shows
    // 開啟(類別, the form): the chosen row's column 欄, trimmed, is the
    // phrase ("" or no such column: none chosen, nothing changes).
    using 片語挑選視窗 = std::function<QVector<QVariant>(const QString& 類別, QWidget* 父)>;
    void 宣告片語挑選(片語挑選視窗 開啟, int 欄 = 1);

  private:
    片語挑選視窗 片語挑選_;
    int 片語挑選欄_ = 1;

    // ---- Picked rows by the form's own rules (單據表單_宣告挑選列.cpp; the
    // purchase form's products) --------------------------------------------
  protected:
    // 附加挑選列 with options (the defaults are its own): 末列可用 fills the
    // grid's last row too; 先寫入 runs 寫入 before the row is counted and
    // numbered, so that a 寫入 that throws ends the rows before its own (the
    // rows before it kept, the buttons left to the caller).
    struct 挑選列選項 {
        bool 末列可用 = false;
        bool 先寫入 = false;
    };
    void 附加挑選列(const QVector<QVector<QVariant>>& 列, int 序欄, int 鍵欄,
                    const std::function<void(int 列, const QVector<QVariant>& 資料)>& 寫入,
                    const 挑選列選項& 選項);

    // ---- The costs hidden (單據表單_宣告隱藏成本.cpp; the purchase, sales
    // and quotation forms' restriction) -------------------------------------
  protected:
    // What shows a cost out of sight: the controls (the cost panel, the
    // current line's cost price) hidden, the grid's columns 欄 hidden.
    void 隱藏成本欄位(const QList<QWidget*>& 控制項, const QList<int>& 欄 = {});

    // ---- Typed lines written into chosen columns, the shown image read
    // again (templates written here; the quotation form's) ----------------
  protected:
    // The grid columns 欄號 (1-based, the members 欄[欄號 - 1]) of line 列
    // written from the typed line (a product filled in); the other columns
    // keep what they hold.
    template <class L>
    void 寫入明細列(int 列, const L& 明細, const QVector<QString L::*>& 欄, const QVector<int>& 欄號) {
        for (int c : 欄號) 表格_->設定文字(列, c, 明細.*(欄[c - 1]));
    }
    // The same for rows 1, 2, ... from the recomputed lines 明細, without
    // marking the slip edited.
    template <class L>
    void 寫回明細欄(const QVector<L>& 明細, const QVector<QString L::*>& 欄, const QVector<int>& 欄號) {
        載入([&] {
            for (int r = 0; r < 明細.size(); ++r) 寫入明細列(r + 1, 明細[r], 欄, 欄號);
        });
    }

    // After a side step wrote columns of the stored slip (an approval flag,
    // an invoice number): 讀(cn, m目前單號) answers the image the slip has now
    // when nothing but what the step wrote changed since it was shown, none
    // when anything else did, and m顯示影像 takes that answer. Otherwise, and
    // after a failed read (saying nothing), the image stays as shown, so that
    // the save that follows refuses the other station's change instead of
    // taking it as seen.
    template <class F>
    void 側邊後更新影像(F&& 讀) {
        const auto 影像 = 連線讀取({}, [&](資料庫連線& cn) { return 讀(cn, m目前單號); });
        if (影像 && *影像) m顯示影像 = **影像;
    }

    // ---- Steps that follow the user's changes (單據表單_宣告變更時.cpp; the
    // quotation and sales forms' totals and deal price) --------------------
    // 動作 runs after the user changed one of 欄位 (a drop-down's choice, a
    // box's text) or, with 明細, the grid's lines; not while the screen is
    // being filled (載入: a display, a new slip's defaults).
    void 變更時(std::function<void()> 動作, const QList<QWidget*>& 欄位, bool 明細 = false);

    // ---- The keys of a stored slip by the mode (單據表單_宣告修改時可用.cpp;
    // the purchase form's 複製) ---------------------------------------------
  protected:
    // The keys 需單據 (單據功能可用) on as the mode becomes 修改, off in 新增
    // and while the screen is locked (false: the form turns them on itself,
    // after a display).
    bool 修改時單據功能 = false;

  private:
    void 依模式單據功能(const QString& 模式);

    // ---- The current line's stock and cost price (單據表單_宣告列庫存.cpp;
    // the quotation form's) -----------------------------------------------
  protected:
    // The labels (加入庫存成本價) of line 列: the stock 讀 gives for the code
    // in column 代號欄 (and its cost price), or the cost price of the line's
    // column 成本價欄; a failed read shows 0. With 空白清除 a line without a
    // code (or no line) shows nothing and reads nothing. With 隨游標 every
    // move of the cursor onto a line shows it, a failed read said under
    // 錯誤標題 ("": silently).
    struct 列庫存宣告 {
        QLabel *庫存數, *成本價;
        int 代號欄;
        std::function<std::pair<double, double>(資料庫連線&, const QString& 代號)> 讀;
        int 成本價欄 = 0;
        QString 錯誤標題 = {};
        bool 空白清除 = false;
        bool 隨游標 = true;
    };
    void 宣告列庫存(列庫存宣告 d);
    // The figures of line 列; 說明錯誤: a failed read said under 錯誤標題.
    void 顯示列庫存(int 列, bool 說明錯誤 = false);

  private:
    std::optional<列庫存宣告> 列庫存_;

    // ---- A grid closed while a rule says so (單據表單_宣告明細可編輯.cpp; the
    // invoice form's printed invoice) -----------------------------------------
  protected:
    // While 可() is false no cell of the grid starts an edit and no key
    // reaches the grid (its cursor stays too); asked afresh on each.
    void 明細可編輯條件(std::function<bool()> 可);

    // ---- A box named by a check (單據表單_宣告聚焦欄位.cpp; the invoice
    // form's refusals and questions) -------------------------------------------
  public:
    // The box named 名稱 gets the focus, a line box's text selected with 全選;
    // no box of that name: nothing.
    void 聚焦欄位(const QString& 名稱, bool 全選 = false);

    // ---- A refusal named by its box said outside the save
    // (單據表單_宣告說明檢查.cpp; the invoice form's date and billing fill) --
  protected:
    // c's message said under its title ("" : "錯誤"; the critical icon when
    // 嚴重, else the exclamation) and the focus on the box it names, its text
    // selected with 全選; whether c failed or not.
    void 說明檢查(命名檢查 c);
    // ---- A grid column's look-up once the entry is stored
    // (單據表單_宣告輸入後查找.cpp; the sales form's product column) ------------
  private:
    // With the column's 輸入後查找 (else true): 查找, then 找不到, with the
    // stored entry; false when neither took it, the cell's text 原文字 again.
    bool 輸入後查找(int 列, int 欄, const QString& 原文字);

    // ---- The print layouts as a row of options (單據表單_宣告報表列.cpp; the
    // sales form's delivery notes) -----------------------------------------
  private:
    // The row 報表列名稱 of d's layouts, 選擇時 run on a click.
    QVector<QRadioButton*> 加入報表列(const 單據列印宣告& d);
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

// A ROC-date box named 名稱 (made for a row that takes it in): 7 characters,
// digits only, its text selected on focus, a 6-digit date padded with a
// leading "0" when the box is left.
QLineEdit* 民國日期框(const QString& 名稱);

// ---- The tax kind (單據表單_宣告稅率別.cpp; the purchase and quotation
// forms') -----------------------------------------------------------------
class QComboBox;
// The header field cbo稅率別 ("稅 率 別:") at 列, 行: a fixed drop-down of
// "外稅", "內稅" and "零稅".
卡片欄位 稅率別表頭欄(int 列, int 行, std::function<void(QWidget*)> 成員 = {});
// The rate of typed totals (單據合計欄::稅率) under the tax kind shown in
// 稅率別: no tax under "零稅", else 稅率().
std::function<std::optional<double>()> 依稅率別(const QComboBox* 稅率別, std::function<double()> 稅率);

// ---- The current line's stock and cost price (單據表單_宣告庫存成本價.cpp;
// the purchase and quotation forms') ------------------------------------
// "庫存數:" with lbl庫存數 and "成本價:" with lbl成本價 (each value 字數
// digits wide, 加入標示值) in 面板's row, then the row's spare room after
// them when 伸展.
std::pair<QLabel*, QLabel*> 加入庫存成本價(QWidget* 面板, int 字數 = 12, bool 伸展 = true);

// ---- The slips a print panel chooses (單據表單_宣告列印範圍選擇.cpp; the
// purchase form's and the delivery notes') ------------------------------
namespace 列印明細 {
struct 選擇;
}
class 列印面板;
// Option 1 (列印全部): every slip; 2 (列印範圍): the numbers between the two
// range boxes as typed; any other: the slip beside 列印單筆.
列印明細::選擇 列印範圍選擇(const 列印面板& 面板);

// ---- Rows of a print panel's own choices (單據表單_宣告列印列.cpp; the
// write-off and voucher forms') ----------------------------------------------
// A row named 名稱 in the print panel's area for the form's choices: the
// caption 標題 ("" none), then 控制項 in their order (each taken into the row).
QWidget* 加入列印列(列印面板* 面板, const QString& 名稱, const QString& 標題,
                    const QList<QWidget*>& 控制項 = {});
// The printer kind's row pic印表機: "印表機:" and the options sopt印表機(0)
// "點陣" and sopt印表機(1) "噴墨、雷射", 預設 chosen.
QWidget* 加入印表機列(列印面板* 面板, QRadioButton* (&選項)[2], int 預設);

// ---- A pick button that fills boxes (單據表單_宣告挑選填入.cpp; the
// write-off form's banks) ---------------------------------------------------
// 開啟 shows the pick-list and hands back the chosen row (empty when it was
// left without a choice). A row whose column 0 is blank changes nothing;
// else each box of 填入 takes the trimmed text of its column, and 焦點 gets
// the focus.
struct 挑選填入宣告 {
    std::function<QVector<QVariant>()> 開啟;
    QVector<std::pair<QLineEdit*, int>> 填入;
    QWidget* 焦點 = nullptr;
};
class QAbstractButton;
void 設定挑選填入(QAbstractButton* 鈕, 挑選填入宣告 d);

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

// ---- A print panel's layout choice and range boxes of their own
// (單據表單_宣告列印選擇框.cpp; the write-off form's) ----------------------
// The layout choice 報表選擇框 of 每列 options a row in the panel's area,
// 預設 chosen (-1 none), 選擇時 run on a click.
報表選擇框* 加入報表選擇框(列印面板* 面板, const QStringList& 報表, int 每列,
                           std::function<void(int 索引)> 選擇時 = {}, int 預設 = 0);
// Each range box of the panel by its rule (範圍[i] for box i).
void 設定列印範圍框(列印面板* 面板, const QVector<列印範圍框>& 範圍);

// ---- A declared move's result (單據表單_宣告移動結果.cpp; the write-off,
// collection and voucher forms') ---------------------------------------------
// The slip found in 方向 from *單號 ("" none) as 單據移動宣告::移動 hands it
// back: the target in *單號 and 0; none: 1 at the edge, or with 首末無則留
// 0 for "第一筆" and "最末筆" (the slip on show stays).
int 移動結果(const QString& 目標, const QString& 方向, QString* 單號, bool 首末無則留 = false);

// ---- A party box of a print panel (單據表單_宣告列印對象.cpp; the pay slip
// form's employee range) -----------------------------------------------------
// The code box 代號名 (長度 characters), the name label 名稱名 and the pick
// button 鈕名 captioned 鈕標題, made in that order in 面板 (the caller lays
// them out). 查詢 looks the typed code up, 挑選 opens the pick-list with it;
// each hands back the party's code and name, none when nothing was found or
// chosen. Enter looks up (else picks) and goes on to the button; a pick with
// the button comes back to the box; the party found fills the box and the
// name (typing empties the name).
struct 列印對象宣告 {
    using 對象 = std::optional<std::pair<QString, QString>>;
    QString 代號名, 名稱名, 鈕名, 鈕標題;
    int 長度 = 10;
    std::function<對象(const QString& 鍵)> 查詢, 挑選;
};
struct 列印對象框 {
    QLineEdit* 代號;
    QLabel* 名稱;
    QPushButton* 挑選鈕;
};
列印對象框 加入列印對象(QWidget* 表單, QWidget* 面板, const 列印對象宣告& d);

// ---- A header field of a composed name and caption (單據表單_宣告表頭欄文字.cpp;
// the write-off form's, whose names come from its side tables) -------------
// 定長表頭欄 with the name and caption as text (a side table's: txt客戶代號).
卡片欄位 定長表頭欄(const QString& 名稱, 欄位種類 種類, const QString& 標籤, int 列, int 行,
                    std::function<void(QWidget*)> 成員, int 長度 = 0, bool 唯讀 = false);

// ---- A party look-up that brings the party's name with its code
// (單據表單_宣告具名對象查找.cpp; the write-off form's partner) ---------------
// 設定對象查找 (platform/forms/單據對象.h) whose look-up and pick-list hand
// back the name with the code: the fill puts the code into 代號 and the name
// that came with it into 名稱 ("" with an empty code), then 填入後 runs.
// 查詢 is the exact look-up of the typed text (none: nothing found); 挑選 the
// pick-list opened with a key, its chosen row with the code in column 0 and
// the name in column 1 (a blank code: nothing chosen). Enter goes on to
// 下一欄, a choice of the pick button to 按鈕下一欄 (none: 下一欄); with
// 未選填入 Enter with nothing found nor chosen fills "" (both emptied).
// 空白不查, 按鈕全部, Enter後 and 離開時查 are 設定對象查找's. With 失敗不挑選 a
// look-up that gives none has failed (it said why; "not found" is a blank
// code) and opens no pick-list. With 補名稱, the box left by the user with
// a code and no name shown reads the code's name (none: the label stays as
// it is), not while a slip form's screen is being filled. With 打字清除名稱
// the name is emptied as the user types a code.
struct 具名對象查找設定 {
    using 對象 = std::optional<std::pair<QString, QString>>;
    QLineEdit* 代號 = nullptr;
    QAbstractButton* 挑選鈕 = nullptr;
    QLabel* 名稱 = nullptr;
    std::function<對象(const QString& 鍵)> 查詢 = {};
    std::function<QVector<QVariant>(const QString& 鍵)> 挑選 = {};
    std::function<void(const QString& 代號)> 填入後 = {};
    QWidget* 下一欄 = nullptr;
    QWidget* 按鈕下一欄 = nullptr;
    bool 未選填入 = false;
    bool 空白不查 = false;
    bool 按鈕全部 = false;
    std::function<void()> Enter後 = {};
    bool 失敗不挑選 = false;
    std::function<std::optional<QString>(const QString& 代號)> 補名稱 = {};
    bool 離開時查 = false;
    bool 打字清除名稱 = false;
};
void 設定具名對象查找(QWidget* 表單, const 具名對象查找設定& d);
// ---- A party's memo saved (單據表單_宣告備忘儲存.cpp; the sales form's
// customer memo, the purchase form's vendor memo) ------------------------------
// 寫入 on the slip's connection writes the memo box's text to the party (false:
// no party has the code, nothing was written). A database error is said
// under 錯誤標題 (critical icon); else "MEMO資料儲存完畢!" (title "資料更新"),
// or 無對象訊息 under 無對象標題 (exclamation; "" : "資料更新").
struct 備忘儲存宣告 {
    QString 錯誤標題, 無對象訊息;
    std::function<bool(資料庫連線&)> 寫入;
    QString 無對象標題 = {};
};
void 儲存備忘(單據表單& 表單, const 備忘儲存宣告& d);

// ---- A step the rights refuse (單據表單_宣告功能權限.cpp; the sales form's
// side steps, the write-off form's voucher, the master windows) ---------------
// Without 允許 "你的權限無法使用該項功能!" (title "訊息", exclamation icon)
// and false; else true, nothing said.
bool 功能權限(bool 允許, QWidget* 父視窗);

// ---- A row panel (單據表單_宣告列面板.cpp; the purchase and sales forms'
// price windows, the collection form's boxes with their buttons) ------------
// A panel named 名稱 in 父 ("" no name) that lays its children out in a row
// without margins, added at the end of 版 when one is given (else the caller
// places it).
class QLayout;
QWidget* 加入列面板(QWidget* 父, const QString& 名稱, QLayout* 版 = nullptr);


// ---- A slip with receipts or payments (單據表單_宣告收付鎖定.cpp; the sales
// form's receipts, the purchase form's payments) -------------------------------
// With 鎖定 the boxes named 鎖定欄 (found in 表單; a name it lacks is passed
// over) are disabled and the panel is shown, else they are enabled and it is
// hidden; the label takes 文字 either way.
struct 收付紀錄 {
    QWidget* 面板;
    QLabel* 標籤;
    QStringList 鎖定欄;
};
void 收付鎖定(QWidget* 表單, const 收付紀錄& r, const QString& 文字, bool 鎖定);

// ---- The remark box of a slip's header (單據表單_宣告變更時.cpp; the
// quotation form's) ----------------------------------------------------------
// The header field 名稱 of several lines at 列, 行 over 跨行 cells of the
// header's grid, Enter starting a new line rather than the next field.
卡片欄位 備註表頭欄(const char* 名稱, const char* 標籤, int 列, int 行, int 跨行,
                    std::function<void(QWidget*)> 成員 = {});

// ---- Value labels in a row (單據表單_宣告標示值列.cpp; the invoice and
// write-off forms' totals) ---------------------------------------------------
// Each value's caption and label (加入標示值, 字數 digits wide) in 面板's row
// in turn, the label bound to its member; then the row's spare room after
// them when 伸展.
struct 標示值 {
    QString 標題, 名稱;
    QLabel** 成員 = nullptr;
};
void 加入標示值列(QWidget* 面板, const QVector<標示值>& 值, int 字數 = 12, bool 伸展 = true);

// ---- A query panel's own drop-down and filter box (單據表單_宣告查詢下拉.cpp;
// the invoice form's tax kind and void filter) ------------------------------
class 查詢面板;
// A fixed drop-down named 名稱 of 項目 in the criteria frame beside its boxes
// (a kind that is chosen from a list, not typed), hidden at first with 隱藏.
QComboBox* 加入查詢下拉(查詢面板* 面板, const QString& 名稱, const QStringList& 項目, bool 隱藏 = true);
// A check box named 名稱 in the panel's extra area; a click runs 點選 (the
// list again).
QCheckBox* 加入查詢勾選(查詢面板* 面板, const QString& 名稱, const QString& 標題,
                        std::function<void()> 點選);
// A range of the panel's boxes 起 and 起 + 1: their captions, longest entry
// (0: as they were) and texts, shown with their captions or hidden.
struct 查詢範圍框 {
    int 起;
    QString 起標籤, 末標籤;
    int 長度 = 0;
    QString 起值 = {}, 末值 = {};
    bool 顯示 = true;
};
void 設定查詢範圍(查詢面板* 面板, const 查詢範圍框& d);

// ---- A save's outcome given by its parts (單據表單_宣告存檔結果.cpp; the
// invoice form's, the stock adjustment's) -----------------------------------
// A service's result as the declared save's call hands it back: 成功, the
// message and title of a failure, the slip saved.
單據存檔 單據存檔結果(bool 成功, const QString& 訊息, const QString& 標題, const QString& 單號);

// ---- Boxes that are alternatives (單據表單_宣告互斥欄位.cpp; the invoice
// form's billing month and slip number) ----------------------------------
// Text put into one of 欄位 (not blank, typed or set) empties the others.
void 互斥欄位(const QList<QLineEdit*>& 欄位);
// ---- A tab order the form lists (單據表單_宣告跳位順序.cpp; the pay slip
// form's header) ---------------------------------------------------------------
// Tab runs through 序 in its order (Shift+Tab back), each control right after
// the one before it; the controls not in 序 keep their places around them.
void 跳位順序(const QVector<QWidget*>& 序);
// ---- What was looked up for a box's text, emptied when it changes
// (單據表單_宣告隨改清除.cpp; the sales form's names and memo, the cashing
// form's bank) ---------------------------------------------------------------
// Every change of 來源's text (typed or written) empties each of 目標 in turn
// (a label, a line box, a box of several lines), so that only the look-ups of
// the new text fill them again.
void 隨改清除(QLineEdit* 來源, const QList<QWidget*>& 目標);
// ---- The party's tax rate read again before a save with fixed totals
// (單據表單_宣告稅率重讀.cpp; the purchase and sales forms' 設定4) ------------
// With 固定合計, 讀取 runs on the slip's connection (it puts the party's rate
// where the totals find it; a database error is said under 錯誤標題, critical
// icon), then 重算 the totals; true goes on with the save. With 失敗停止 a
// failed read ends the save (false, nothing recounted; false: it carries on
// with the rate it had). Without 固定合計 nothing runs.
struct 稅率重讀宣告 {
    bool 固定合計;
    QString 錯誤標題;
    std::function<void(資料庫連線&)> 讀取;
    std::function<void()> 重算;
    bool 失敗停止 = false;
};
bool 儲存前重讀稅率(單據表單& 表單, const 稅率重讀宣告& d);
// ---- The query panel's first box chosen by the query kind
// (單據表單_宣告查詢首框.cpp; the attendance, voucher and stock adjustment
// forms') ---------------------------------------------------------------------
// What box 0 of the query panel is for one kind: its caption, its longest
// entry and the text it starts with ("" : emptied).
struct 查詢首框種類 {
    QString 標籤;
    int 長度;
    QString 預設 = {};
};
// Box 0 of 面板 set for kind k from 種類[k] (caption, longest entry, text),
// then given the focus unless 聚焦 is false; a kind 種類 lacks (none chosen:
// -1) changes nothing and gives false.
bool 設定查詢首框(查詢面板* 面板, int k, const QVector<查詢首框種類>& 種類, bool 聚焦 = true);
// ---- Header fields with the members they are stored in (templates written
// here; the quotation form's) ------------------------------------------------
// A header field (定長表頭欄, 稅率別表頭欄, 備註表頭欄, ...) declared with the
// member of the slip's header struct H it shows and saves: a text (trimmed
// when shown with 修剪) or a number. The fields for 建立單據 (存放表頭欄位)
// and the map the display, the save and a conversion read the header by
// (存放表頭對應) then come from the one list, in its order.
template <class H>
struct 存放表頭欄 {
    卡片欄位 欄;
    表頭對應<H> 對應;
    存放表頭欄(卡片欄位 f, QString H::*成員, bool 修剪 = false)
        : 欄(std::move(f)), 對應(欄.名稱.toUtf8().constData(), 成員, 修剪) {}
    存放表頭欄(卡片欄位 f, double H::*成員) : 欄(std::move(f)), 對應(欄.名稱.toUtf8().constData(), 成員) {}
    // A field in its place in the list that is not stored (the form fills
    // it itself): it is left out of the map (the sales form's).
    存放表頭欄(卡片欄位 f) : 欄(std::move(f)), 對應("", static_cast<QString H::*>(nullptr)) {}
};
template <class H>
QVector<卡片欄位> 存放表頭欄位(const QVector<存放表頭欄<H>>& 欄) {
    QVector<卡片欄位> r;
    for (const auto& e : 欄) r.append(e.欄);
    return r;
}
template <class H>
QVector<表頭對應<H>> 存放表頭對應(const QVector<存放表頭欄<H>>& 欄) {
    QVector<表頭對應<H>> r;
    for (const auto& e : 欄)
        if (e.對應.文字 || e.對應.數值) r.append(e.對應);
    return r;
}
// ---- A header drop-down of a fixed list (單據表單_宣告清單表頭欄.cpp; the
// sales form's kind and billing flag) -----------------------------------------
// The header field 名稱 at 列, 行: a drop-down of 項目 that takes no typing,
// 預設 chosen on a new slip ("": none chosen).
卡片欄位 清單表頭欄(const char* 名稱, const char* 標籤, int 列, int 行, std::function<void(QWidget*)> 成員,
                    const QStringList& 項目, const QString& 預設 = {});
