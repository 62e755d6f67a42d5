#pragma once
// The kit's helpers beside the slip form's class (see 單據表單.h for the map
// of the kit's headers): value labels, box widths and compact buttons, the
// guarded steps over a database, a ROC-date box, and the steps added for one
// form or another, a section a step, each naming its source file and the
// forms that use it.

#include "platform/forms/單據表單類別.h"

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

