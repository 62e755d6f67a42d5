#pragma once
// A master form declared on the record-form kit: the table (資料表), the card
// fields (宣告卡片), the query panel (宣告查詢) and the print panel (宣告列印).
// The kit then runs the record steps every master shares, with the system's
// messages: the keys loaded, a record shown by key, the next code proposed,
// the save (insert in 新增; update, or delete-and-insert, with the declared
// rename cascade, in 修改), the duplicate-key message, the delete with its
// question and in-use checks, restore; and the query and print panels. Every
// database error goes through one handler (試行): the transaction rolled
// back, the error's text under the step's title, mode and screen kept.
//
// A form overrides a step only where its own behaviour differs, and calls
// the standard step for the part it keeps. See platform/forms/README.md.

#include <QString>
#include <QStringList>
#include <QVector>
#include <QPair>
#include <functional>
#include <memory>
#include <optional>

#include "platform/forms/列印面板.h"
#include "platform/forms/卡片欄位.h"
#include "platform/forms/查詢面板.h"
#include "platform/forms/記錄表單.h"
#include "platform/forms/速查框.h"
#include "platform/forms/附屬工具列.h"
#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class 查詢條件;
class 資料庫連線;
class 名冊列印;
struct 名冊列印設定;
#include "platform/grid/表格宣告.h"

// The criteria a print hands to its layouts (the session's g列印參數1...6
// and g列印選項), and the output asked for.
struct 列印交付 {
    // "列印", "預覽列印" or "轉Excel".
    QString 方式 = {};
    // The chosen scope option of the panel.
    int 範圍 = -1;
    // g列印參數1 ... g列印參數6: [0] is "-8" for the record on the screen,
    // "-9" for every record, else the range's start; [1] the record's key or
    // the range's end.
    QStringList 參數 = QStringList(6);
    int 選項 = 0;
};

// The print panel, declared.
struct 列印宣告 {
    列印面板設定 面板 = {};
    // The scope options that print every record and a range (-1: none).
    int 全部選項 = 1;
    int 範圍選項 = 2;
    // The range boxes: their length and capitals; the end offered (empty: the
    // last key; else a fixed text such as "zzzzz").
    int 範圍長度 = 0;
    bool 範圍轉大寫 = true;
    QString 範圍迄預設 = {};
    // The form's own criteria: adds to or changes the hand-over.
    std::function<void(列印交付&)> 交付 = {};
    // The form's own check of its criteria, before anything is handed over or
    // read: false (after its message) ends the print.
    std::function<bool(const 列印交付&)> 檢查 = {};
    // The rows the print takes: none gives "查無任何資料!" before a layout is
    // made (not set: no check).
    std::function<語法(const 列印交付&)> 資料 = {};
    // Makes the layout and prints, previews or exports it.
    std::function<void(const 列印交付&)> 輸出 = {};
};

// What the kit needs of the program around it: the session's connection
// string, the hand-over of print criteria into the session, and the reading
// of what every print heading shows (the company name). The core installs it.
struct 記錄表單環境 {
    std::function<QString()> 連線字串 = {};
    std::function<void(const 列印交付&)> 交付列印 = {};
    // Reads the company heading for a print; a missing heading stops the print
    // (throws 資料庫錯誤, whose text the run shows under its error title).
    std::function<void(const QString& 連線字串)> 準備列印 = {};
    // The house look of a list grid (fonts, colours, row height).
    std::function<void(清單表格&)> 設定清單 = {};
    // The texts of a phrase category in code order (throws 資料庫錯誤).
    std::function<QStringList(const QString& 連線字串, const QString& 類別)> 片語清單 = {};
    // The code another window asked the next master opened to show, taken
    // once (empty: none).
    std::function<QString()> 取走顯示代號 = {};
    // Whether a ROC date text is a date (not set: every text is).
    std::function<bool(const QString& 日期)> 日期有效 = {};
};
void 設定記錄表單環境(const 記錄表單環境& 環境);
const 記錄表單環境& 目前記錄表單環境();

// The print page of a form whose print takes filter boxes only (no single,
// all or range scope): 方塊數 boxes, the export button.
列印宣告 篩選列印宣告(int 方塊數);

class 主檔表單 : public 記錄表單 {
  public:
    explicit 主檔表單(QWidget* 父 = nullptr);
    ~主檔表單() override;

    // The card and its fields.
    卡片& 卡() { return 卡片_; }
    const 查詢定義& 查詢宣告() const { return 查詢_; }
    const 列印宣告& 列印設定() const { return 列印_; }
    // The key of the record on the screen as stored (empty in 新增).
    const QString& 目前鍵() const { return 目前鍵_; }
    // The card field of the key and the message of a taken key.
    const QString& 鍵欄位名稱() const { return 鍵欄位; }
    const QString& 重複訊息文字() const { return 重複訊息; }
    const 資料表定義& 資料表宣告() const { return 資料表; }
    // The record on the screen as it was read when the card was filled, over
    // the declared table's columns (記錄影像; empty in 新增 and when nothing
    // could be shown). A successful change takes it again. The forms whose
    // service compares what was shown hand it to the save and the delete.
    const QString& 顯示影像() const { return 顯示影像_; }

    // The quick search (宣告速查): the record of an exact match opened in
    // 修改, else the query page on the declared options.
    void 速查(const QString& 第一, const QString& 第二);
    // A button of the satellite toolbars by its key (宣告附屬工具列), or nullptr.
    QAction* 附屬按鈕(const QString& 鍵) const;

  protected:
    // ---- Declarations, from the derived constructor ------------------------
    // The names a master's own texts are made of: its objectName, its caption
    // ("客戶管理系統") and its record ("客戶"): "確定離開客戶管理系統嗎？" on Esc
    // and the close box, "依客戶代號顯示資料發生錯誤!", "客戶代號重複!", and the
    // titles "取得所有客戶代號錯誤" and "取得客戶代號流水號錯誤".
    void 宣告主檔名稱(const QString& 物件名稱, const QString& 標題, const QString& 記錄名稱);
    void 宣告卡片(const QVector<卡片欄位>& 欄位);

    // The quick-search frame on the card's grid. 找 looks for an exact match
    // of the two texts (trimmed, at least one not blank; throws 資料庫錯誤;
    // empty: none; an error shows under "速查錯誤"); without one the query
    // page opens on each {option, box (0 the first, 1 the second)} of 改查詢
    // whose box is not blank, the last one winning, with the box's text.
    struct 速查宣告 {
        速查框設定 框 = {};
        std::function<QString(const QString& 第一, const QString& 第二)> 找 = {};
        QVector<QPair<int, int>> 改查詢 = {};
        int 列 = 0, 行 = 0, 跨列 = 1, 跨行 = 1;
    };
    速查框* 宣告速查(const 速查宣告& 宣告);

    // The satellite toolbars on the card's grid. The buttons of 需記錄 are
    // enabled only while a stored record is shown in 修改 (the kit updates
    // them on every mode change, 新增, 修改 and record shown).
    struct 附屬宣告 {
        QVector<附屬工具列定義> 工具列 = {};
        QStringList 需記錄 = {};
        std::function<void(const QString& 鍵)> 按下 = {};
        int 列 = 0, 行 = 0, 跨列 = 1, 跨行 = 1;
    };
    附屬工具列組* 宣告附屬工具列(const 附屬宣告& 宣告);
    void 更新附屬按鈕();

    // Enter in 來源 fills 目標 with 值() while 目標 is blank; the focus
    // still moves on (from the first activation, after the card's own keys).
    void 空白時帶入(QLineEdit* 來源, QLineEdit* 目標, const std::function<QString()>& 值);
    // Markers (a satellite's red line, the " 停用" label) shown while their
    // rule holds. The rules run again whenever one of their fields changes
    // (a line or text box's text, a check box's tick) and on 更新標記().
    struct 標記規則 {
        QVector<QWidget*> 標記;
        std::function<bool()> 條件;
        QVector<QWidget*> 欄位 = {};
    };
    void 宣告標記(const QVector<標記規則>& 規則);
    void 更新標記();
    // The rule "the box is not blank" (trimmed) of a line or text box.
    static std::function<bool()> 有內容(QWidget* 欄位);
    // Drop-downs whose items are a phrase category's texts, read on the
    // first activation ("取得所有片語資料錯誤" on a failure); none chosen.
    void 宣告片語下拉(const QVector<QPair<QComboBox*, QString>>& 清單);
    // The first activation shows the code another window asked for (taken
    // once) instead of the highest one.
    bool 開啟指定代號 = false;
    // The red " 停用" (lbl停用) right of the key box, hidden.
    QLabel* 加入停用標示();
    // A ROC date field padded and checked: a bad date says 訊息 (title
    // "錯誤"), selects the field and gives false.
    bool 檢查日期欄位(const QString& 名稱, const QString& 訊息);

    // A check box in the query panel's free area that runs the query again
    // when clicked (點選 first, with the new state).
    QCheckBox* 加入查詢篩選(const QString& 名稱, const QString& 標題, bool 預設,
                            const std::function<void(bool)>& 點選 = {});
    // A hint in the condition frame, shown while option 選項 is chosen.
    QLabel* 加入條件提示(int 選項, const QString& 名稱, const QString& 文字);

    // The roster print page (名冊列印) on a filter-only print panel: the
    // filters, the drop-down and "停用不印" handed over as 頁 declares before
    // 宣告.交付 runs. The page is the kit's.
    名冊列印* 宣告名冊列印(列印宣告 宣告, const 名冊列印設定& 頁);
    // 面板 names the frame and sizes the boxes; its options come from 定義.
    void 宣告查詢(const 查詢定義& 定義, 查詢面板設定 面板 = {});
    void 宣告列印(const 列印宣告& 宣告);

    // The table and its save, rename and delete rules.
    資料表定義 資料表;
    // The card field of the key (default: the field of 資料表.鍵欄).
    QString 鍵欄位 = {};
    // The field that gets the focus after a record is shown, and in 新增.
    QString 顯示焦點欄位 = {};
    QString 新增焦點欄位 = {};
    // "代號重複!" (the form's own "廠商代號重複!").
    QString 重複訊息 = QStringLiteral("代號重複!");
    // The title of a required field's message.
    QString 必填標題 = QStringLiteral("錯誤");
    // A move that stops at either end puts the stored key back into the key box.
    bool 邊界還原鍵 = false;
    // Every move reads the keys again (讀取所有鍵), so records added, renamed
    // or deleted elsewhere take part and a record gone meanwhile moves to its
    // neighbour; 兩端解鎖: first and last unlock the screen before they move;
    // 一律解鎖: every move does, previous and next too (a screen a failed
    // display locked opens again with any move).
    bool 移動重讀 = false;
    bool 兩端解鎖 = false;
    bool 一律解鎖 = false;
    // The delete's rights (not set: allowed); a refusal says
    // "您的權限不可以刪除！" (title "警告").
    std::function<bool()> 刪除權限 = {};
    // A delete refused by an in-use check says this (as an error under
    // "刪除錯誤") in place of "<功能>中包含此筆相關資料, 故無法刪除資料!" under "警告".
    QString 使用中訊息文字 = {};
    // A new record like a stored one (the likeness found, empty: none; throws
    // 資料庫錯誤) asks "資料重複!! 確定新增此筆資料?" before it is saved.
    std::function<QString(const QString& 連線字串, const 記錄& 畫面)> 重複檢查 = {};
    // Titles of the steps' error messages.
    QString 載入錯誤標題 = QStringLiteral("取得所有代號錯誤");
    QString 代號錯誤標題 = QStringLiteral("取得代號流水號錯誤");

    QString 連線字串() const;
    // Runs 動作 under the busy pointer; a database error is shown under 標題
    // (重複文字 in place of the text when the key is taken) after the
    // rollback, and gives false.
    bool 試行(const QString& 標題, const std::function<void()>& 動作, const QString& 重複文字 = {});
    // 試行 of a step on one connection to the form's database, opened inside
    // it (a failure to open is said under 標題 too) (主檔表單_試行連線.cpp).
    bool 試行(const QString& 標題, const std::function<void(資料庫連線&)>& 動作);

    // ---- Record steps (overridable) -------------------------------------
    // The first activation: the phrase drop-downs filled, 修改 on the record
    // with the highest key (or the code asked for, 開啟指定代號).
    void 首次載入() override;
    void 修改記錄() override;
    void 模式變更(const QString& 模式) override;
    // 新增: the card cleared, unlocked and set to the defaults, the next code.
    void 新增記錄() override;
    void 儲存記錄() override;
    void 刪除記錄() override;
    int 載入游標() override;
    void 移動記錄(移動方向 方向) override;
    // The keys in key order (default: the declared table's); throws 資料庫錯誤.
    virtual QStringList 讀取所有鍵();
    // 0 shown, 2 no longer stored, 9 failed.
    int 顯示記錄(const QString& 鍵) override;
    // 還原 of a record another station deleted (or whose code it changed):
    // said so, the keys read again and the record the cursor then stands on
    // shown. A move that meets such a record is a display error, as before.
    void 還原記錄() override;
    QString 目前記錄鍵() const override { return 目前鍵_; }
    void 到達邊界() override;
    void 清除畫面() override;
    void 鎖定畫面() override;
    void 解除鎖定畫面() override;
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 方式) override;
    void 卸載() override { 游標_.釋放(); }
    // The card changed since the record was shown, the new record began or
    // the last save (in 新增 and 修改).
    bool 有未存編輯() const override;
    void 記下畫面() override;

    // The code proposed for a new record (default: the next code of the key column).
    virtual QString 取得下一代號();
    // The length of the key's box (0: none): a next code never exceeds it.
    int 鍵欄長度() const;
    // Reads the record of a key (default: the declared table); none: missing.
    // The key given is the record's key as stored (存放鍵).
    virtual std::optional<記錄> 讀取記錄(const QString& 鍵);
    // The key as stored of the record a key shown or asked for names
    // (default: 記錄程序::存放鍵 on the declared table; a form without one
    // gives the key trimmed); none: no record. Throws 資料庫錯誤.
    virtual std::optional<QString> 存放鍵(const QString& 鍵);
    // After the card shows a record (derived fields, markers).
    virtual void 記錄已顯示(const 記錄&) {}
    // The record the save writes (default: the card's fields); 鍵 is the key
    // it is stored under.
    virtual 記錄 組成記錄(const QString& 鍵);
    // The card tidied before a save's checks run (a date padded, a code
    // without its name emptied), kept even when a check then stops it.
    virtual void 儲存前整理() {}
    // Checks before a save (beyond the required fields); false stops it.
    virtual bool 儲存前檢查() { return true; }
    // Writes the record (default: the declared table's insert, or its update
    // taken only with the record as shown: 顯示影像() compared inside the
    // transaction, a record changed or deleted since refused). A change hands
    // the image of the record as stored after it, read inside its own
    // transaction, to 設定存後影像 (a step that does not is read back after).
    virtual void 寫入記錄(bool 新增, const QString& 原鍵, const 記錄& 資料);
    void 設定存後影像(const QString& 影像);
    // After a save: 新增 starts the next new record; a rename shows the renamed
    // record in 修改 (keys loaded again).
    virtual void 儲存後(bool 新增, bool 改名, const QString& 鍵);
    // The delete's rights check (a refusal shows its own message; default:
    // 刪除權限).
    virtual bool 可刪除();
    // Deletes the record of 鍵 after the question (default: the declared
    // table's delete of the record as shown, 顯示影像()); a refusal of the
    // service throws 資料庫錯誤, whose text is shown under "刪除錯誤", and a
    // result that deleted no row says the record had gone.
    virtual 記錄程序::刪除結果 刪除資料(const QString& 鍵);
    // The form's own conditions of the list query (a filter check box).
    virtual void 查詢額外條件(查詢條件&) {}

    // A quick search that found no exact match: the query page opens without
    // its condition box, each condition whose 依據 is not empty is chosen in
    // turn with 文字 in its box (the last one wins), and the query runs.
    struct 速查條件 {
        int 選項;
        QString 依據;
        QString 文字;
    };
    void 速查改查詢(const QVector<速查條件>& 條件);

    // ---- Print range boxes on captioned rows (主檔表單_列印範圍格.cpp; the
    // invoice register's) ---------------------------------------------------
    // One row: the caption 標題 (its label named 標籤名), the box 起, then
    // "～" (named 至名) and the box 末, or with 末 -1 the box 起 over their
    // columns (in its own column alone with 單格); 後 (a pick button) at the
    // end. With 起 -1 the row holds 控制項 in place of a box (a drop-down).
    struct 列印範圍格列 {
        QString 標籤名 = {};
        QString 標題 = {};
        int 起 = 0;
        int 末 = -1;
        QString 至名 = {};
        QWidget* 後 = nullptr;
        QWidget* 控制項 = nullptr;
        bool 單格 = false;
    };
    // The rows in a grid added to the print panel's extra area, each box
    // taken from where it stood; a row whose box the panel lacks is left out.
    QGridLayout* 列印範圍格(const QVector<列印範圍格列>& 列);

  private:
    void 取得片語資料();

    卡片 卡片_;
    查詢定義 查詢_;
    列印宣告 列印_;
    QString 目前鍵_ = {};
    QString 顯示影像_ = {};
    // The image a change's own transaction read after it (設定存後影像).
    std::optional<QString> 存後影像_ = {};
    std::optional<記錄> 畫面基準_;  // the card as shown (記下畫面)
    int 查詢選項_ = -1;
    速查框* 速查框_ = nullptr;
    速查宣告 速查_;
    附屬工具列組* 附屬_ = nullptr;
    QStringList 需記錄_;
    QVector<QPair<QComboBox*, QString>> 片語下拉_;
    QVector<QPair<int, QLabel*>> 條件提示_;
    QVector<標記規則> 標記規則_;
    QVector<QWidget*> 標記欄位_;
    std::unique_ptr<名冊列印> 名冊_;
};
