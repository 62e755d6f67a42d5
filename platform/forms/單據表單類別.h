#pragma once
// The slip form's class: the slip state, the set-up, the hooks, the shared
// steps, the declared save, display and delete, and (單據表單類別_附加.inc)
// the steps added for one form or another, each with its own source file
// (see 單據表單.h for the map of the kit's headers).

#include "platform/forms/單據表單宣告.h"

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

    // The steps added for one form or another (a section a step, each
    // naming its source file and the forms that use it).
#include "platform/forms/單據表單類別_附加.inc"
};
