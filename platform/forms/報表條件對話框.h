#pragma once
// The window of a report's criteria: month or date ranges, code ranges of
// customers, vendors or products, the print buttons, and the run that hands
// the criteria to the session, reads the rows once and gives them to a
// layout or a workbook. A report dialog declares what it has and runs its
// own selection; the kit does the rest:
//
//   frm例() {
//       宣告對話框("frm例", "例表");
//       月份 = 加入日期範圍({.標籤 = "請款年月:", .起名稱 = "txt請款年月_起",
//                             .末名稱 = "txt請款年月_末", .種類 = 日期種類::月份,
//                             .錯誤訊息 = "「請款年月」日期輸入錯誤!", .起參數 = 5, .末參數 = 6});
//       客戶 = 加入代號範圍({.標籤 = "客　　戶:", .起名稱 = "txt客戶代號(0)",
//                             .末名稱 = "txt客戶代號(1)", .起簡稱名稱 = "lbl客戶簡稱(0)",
//                             .末簡稱名稱 = "lbl客戶簡稱(1)", .對象 = "客戶",
//                             .挑選 = ..., .起參數 = 1, .末參數 = 2});
//       加入按鈕("ssc列印", "列印", [this] { 列印(false); });
//       加入離開按鈕();
//       完成宣告();
//   }
//   void 列印(bool 預覽) {
//       if (!檢查條件()) return;
//       執行報表({.查詢 = ..., .輸出 = [&](const 列印陣列& 列) { 列印版面(..., 列, 預覽); }});
//   }

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>
#include <QWidget>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QGridLayout;
class QRadioButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class 列印陣列;
class 報表版面;
class 資料庫連線;

enum class 日期種類 {
    日期,  // 7 digits yyyMMdd; an empty box passes
    月份,  // 5 digits yyyMM, checked as its first day: an empty box is refused
};

struct 日期範圍宣告 {
    QString 標籤 = {};
    QString 起名稱 = {};
    QString 末名稱 = {};
    日期種類 種類 = 日期種類::日期;
    // Shown under "錯誤" for a box that is no date; the box gets the focus.
    QString 錯誤訊息 = QStringLiteral("「日期」輸入錯誤!");
    // The print criteria (g列印參數1...6, counted from 1) the two boxes fill
    // at the run; 0: none.
    int 起參數 = 0;
    int 末參數 = 0;
    // What an empty last box hands over ("9999999" for an open end; empty:
    // the empty text).
    QString 開放末端 = {};
    // The first activation puts in the current month (a month range), or the
    // first and last day of the current month (a date range).
    bool 預設本月 = true;
    // While it answers false the range is neither checked nor handed over (a
    // dialog whose option chooses between a month and a date range). None:
    // always used.
    std::function<bool()> 使用中 = {};
};

struct 代號範圍宣告 {
    QString 標籤 = {};
    QString 起名稱 = {};
    QString 末名稱 = {};
    // The labels that show the short names beside the boxes ("": none).
    QString 起簡稱名稱 = {};
    QString 末簡稱名稱 = {};
    int 長度 = 10;
    // The record whose list the dialog loads once at its first activation:
    // "客戶" reads 客戶代號 and 客戶簡稱 of 客戶資料, every row, deactivated
    // ones included. "": a plain range without a list.
    QString 對象 = {};
    // Other columns for the list (default: 對象 + "代號" / "簡稱").
    QString 表 = {};
    QString 代號欄 = {};
    QString 簡稱欄 = {};
    // The pick-list opened with the typed text when Enter finds nothing:
    // {code, short name} of the choice, empty for none.
    std::function<QStringList(const QString& 鍵)> 挑選 = {};
    // The print criteria the two boxes fill at the run (0: none). An empty
    // first box stays empty, an empty last box becomes 開放末端.
    int 起參數 = 0;
    int 末參數 = 0;
    QString 開放末端 = QStringLiteral("zzzzzzzzzz");
    // Without a list: the text the last box gets at the first activation.
    QString 末預設 = {};
    // The name in "「…」輸入錯誤!" (default 對象) and in "請先新增「…」!"
    // (default the table).
    QString 名稱 = {};
    QString 清單名稱 = {};
    // A condition on the list's rows with its "?" values (the user's own
    // salesperson only); "": every row.
    QString 清單條件 = {};
    QVariantList 清單參數 = {};
    // Pick buttons after the boxes ("scmd科目代號(0)", "(1)"; "": none): 挑選
    // with the empty text, every record listed; a choice puts its code and
    // name in and gives the box the focus, no choice changes nothing.
    QString 起按鈕名稱 = {};
    QString 末按鈕名稱 = {};
    // With a list: the first activation puts its first and last codes in
    // (false: the boxes start empty).
    bool 預設首末 = true;
    // With a list: the name the labels get with those codes in place of the
    // list's ("": the list's own names).
    QString 預設簡稱 = {};
    // With a list: the run finds each box's code or short name among the
    // stored records and refuses a text that names none (false: the boxes go
    // into the criteria as typed, a range between any two texts).
    bool 執行時核對 = true;
    // With a list: an empty list stops the first activation under
    // "請先新增「…」!" (false: it goes on without a message, and a list that
    // cannot be read goes on after its error). Such lists load first.
    bool 清單必要 = true;
};

// The usual range of a customer or vendor (對象 "客戶", "廠商"): the boxes
// "txt客戶代號(0)" and "(1)", the labels "lbl客戶簡稱(0)" and "(1)", the list,
// the pick-list and the criteria.
代號範圍宣告 對象代號範圍(const QString& 對象, const QString& 標籤,
                          std::function<QStringList(const QString& 鍵)> 挑選, int 起參數 = 0,
                          int 末參數 = 0);

// The slip dates of a report (單據 "銷貨", "採購"): "<單據>日期:" over the
// boxes txt異動日期_起 and _末, a box that is no date refused under
// "「<單據>日期」日期輸入錯誤!".
日期範圍宣告 異動日期範圍(const QString& 單據);
// The same over txt日期_起 and _末, refused under "「<單據>日期」輸入錯誤!".
日期範圍宣告 單據日期範圍(const QString& 單據);

// The usual first rows of a slip report: the slip dates (異動日期範圍), the
// slip numbers txt單號_起 / _末 under "<單據>單號:" (單號長度 characters, the
// last box 單號長度 "z"s at the first activation), the party's range and the
// product rows (加入產品範圍), these in a panel of their own when 產品面板
// names one.
struct 單據範圍宣告 {
    QString 單據 = {};
    int 單號長度 = 9;
    代號範圍宣告 對象 = {};
    QString 產品面板 = {};
};

struct 日期範圍 {
    QLineEdit* 起 = nullptr;
    QLineEdit* 末 = nullptr;
};

struct 代號範圍 {
    QLineEdit* 起 = nullptr;
    QLineEdit* 末 = nullptr;
    QLabel* 起簡稱 = nullptr;
    QLabel* 末簡稱 = nullptr;
    QPushButton* 起按鈕 = nullptr;
    QPushButton* 末按鈕 = nullptr;
};

// One run of a report.
struct 報表執行 {
    // The rows, read once on the run's connection (throws 資料庫錯誤).
    std::function<列印陣列(資料庫連線&)> 查詢 = {};
    // What the run reads after the rows on the same connection (settings,
    // remarks; throws 資料庫錯誤).
    std::function<void(資料庫連線&)> 準備 = {};
    // In place of 查詢: whether the run's statement has a row (its EXISTS
    // check); 輸出 then gets no rows and reads its own.
    std::function<bool(資料庫連線&)> 存在 = {};
    // What is made of the rows: a layout printed or previewed, a workbook.
    // A 資料庫錯誤 thrown here ends the run with its text under 錯誤標題.
    std::function<void(const 列印陣列&)> 輸出 = {};
    QString 錯誤標題 = QStringLiteral("印表錯誤");
    // The company heading read for the layout (the kit's print preparation).
    bool 讀取公司抬頭 = true;
};

class 報表條件對話框 : public QWidget {
  public:
    explicit 報表條件對話框(QWidget* 父 = nullptr);
    ~報表條件對話框() override;

    QToolBar* Toolbar1 = nullptr;
    // Toolbar1's one button, key "exit": "   離開   ", tool tip "離開".
    QAction* 離開鈕 = nullptr;
    // Its panels "sta系統日期" and "sta今日": the caption and today's date.
    QStatusBar* StatusBar1 = nullptr;
    QLabel* Label21 = nullptr;

    // False until the first activation loaded the lists and put in the
    // defaults (a failed load is not tried again).
    bool 條件已就緒() const { return 已就緒_; }

    // The code or short name (trimmed) in the loaded list of a range: the
    // first row whose code or short name equals it; {code, short name}, or
    // empty.
    QStringList 清單查找(const 代號範圍& 範圍, const QString& 鍵) const;

  protected:
    // ---- Declarations, from the derived constructor ---------------------
    void 宣告對話框(const QString& 物件名稱, const QString& 標題);
    日期範圍 加入日期範圍(const 日期範圍宣告& 宣告);
    代號範圍 加入代號範圍(const 代號範圍宣告& 宣告);
    // The product rows of the product reports: the code range
    // txt產品代號_起 / _末 (15 characters, the last one "z"s when left
    // empty) and a part of the name, txt產品名稱 (50).
    struct 產品範圍 {
        QLineEdit* 起 = nullptr;
        QLineEdit* 末 = nullptr;
        QLineEdit* 名稱 = nullptr;
    };
    產品範圍 加入產品範圍();
    struct 單據範圍 {
        日期範圍 日期;
        代號範圍 單號;
        代號範圍 對象;
        產品範圍 產品;
        QWidget* 產品面板 = nullptr;  // when declared
    };
    單據範圍 加入單據範圍(const 單據範圍宣告& 宣告);
    // A row of the criteria frame: a bold caption and the widget.
    void 加入條件列(const QString& 標籤, QWidget* 欄位);
    // A text after the last row's box ("前" [box] "名"): the box keeps one
    // column and the text takes the next.
    QLabel* 加入欄後文字(QWidget* 欄位, const QString& 文字);
    // A text box of its own row ("txt產品名稱"); 大寫: typed letters become
    // capitals (a code box). With 挑選 a pick button (按鈕名稱, "scmd客戶代號",
    // captioned 按鈕標題, "客戶視窗") beside it: the pick-list opened with the
    // trimmed text; a chosen row puts its name (the second of {code, name})
    // in the box, which gets the focus; nothing chosen changes nothing.
    QLineEdit* 加入文字欄(const QString& 標籤, const QString& 名稱, int 長度, bool 大寫 = false,
                          std::function<QStringList(const QString& 鍵)> 挑選 = {},
                          const QString& 按鈕名稱 = {},
                          const QString& 按鈕標題 = QStringLiteral("..."));
    // A panel of criteria rows that a dialog shows or hides (pic產品): the
    // rows declared until 結束面板 go into it. With 同位於 it takes the place
    // of that earlier panel (one of the two is shown at a time).
    QWidget* 開始面板(const QString& 名稱, QWidget* 同位於 = nullptr);
    void 結束面板();
    // A row of options (sopt單別(0)...): the chosen caption blue, the
    // others grey; 預設 chosen when the dialog opens; 選擇時 after a click.
    QVector<QRadioButton*> 加入選項(const QString& 標籤, const QString& 名稱,
                                    const QStringList& 標題, int 預設,
                                    std::function<void(int)> 選擇時 = {});
    // A check box; 面板 (if any) is shown while it is ticked.
    QCheckBox* 加入勾選(const QString& 名稱, const QString& 標題, QWidget* 面板 = nullptr);
    // A button of the button column; Enter never presses it.
    QPushButton* 加入按鈕(const QString& 名稱, const QString& 標題, std::function<void()> 按下);
    // "離　　開" (ssc回前畫面_列印): closes the dialog.
    QPushButton* 加入離開按鈕();
    // Where a dialog puts its own panels (below the criteria).
    QVBoxLayout* 選項版面() const { return 選項版面_; }
    QGridLayout* 條件版面() const { return 條件版面_; }
    // Last: Enter moves on, select-all on focus, the Enter look-ups, Esc,
    // centring, clearing, and the first activation.
    void 完成宣告();

    // ---- Steps a dialog may take over ------------------------------------
    // After the first activation loaded the lists and put in the defaults:
    // by default the first box of the first range gets the focus.
    virtual void 條件已載入();

    // ---- The run ---------------------------------------------------------
    // Pads and checks every date box, then resolves every code box of a
    // list against the stored records (a code or short name; deactivated and
    // new ones found too). False after the message, the focus on the box.
    bool 檢查條件();
    // The declared criteria into the session (g列印參數1...6), in the order
    // declared; nothing when no range names a criterion.
    void 交付條件();
    // Criteria handed over, the rows read ("查無任何資料!" when none), the
    // heading and 準備 read, then 輸出; database errors under 錯誤標題. The
    // dialog stays open. True when 輸出 ran to its end.
    bool 執行報表(const 報表執行& 執行);

  private:
    struct 範圍資料;
    bool 載入清單();
    void 放入預設();
    void Enter查找(int 範圍, bool 末);
    void 填入(int 範圍, bool 末, const QStringList& 列);

    QVBoxLayout* 選項版面_ = nullptr;
    QGridLayout* 條件版面_ = nullptr;
    QGridLayout* 主條件版面_ = nullptr;
    QVBoxLayout* 按鈕版面_ = nullptr;
    int 條件列數_ = 1;
    int 主條件列數_ = 0;
    bool 已就緒_ = false;
    QVector<日期範圍宣告> 日期宣告_;
    QVector<日期範圍> 日期_;
    std::vector<std::unique_ptr<範圍資料>> 代號_;
};

// The index of the checked option (-1: none).
int 選擇索引(const QVector<QRadioButton*>& 選項);
// A ROC date or month text one character short of its width (7, or 5 for a
// month) and all digits gets a leading "0"; any other text stays.
QString 補零日期文字(const QString& 文字, int 寬度);
// Typed letters become capitals; a text the program puts in stays as it is
// (the "z" of an open end).
void 鍵入轉大寫(QLineEdit* 欄位);
// Loads a layout and previews it (modal) or prints it with the printer
// dialog; an error of the layout's rows is shown under "印表錯誤".
void 輸出版面(報表版面& 版面, bool 預覽, QWidget* 父);
// Loads the layout, hands it the rows, prints or previews it and unloads it.
void 列印版面(std::unique_ptr<報表版面> 版面, const 列印陣列& 列, bool 預覽, QWidget* 父);
