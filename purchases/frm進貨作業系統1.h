#pragma once
// The purchase slip form (caption 採購作業系統): a purchase slip's header
// and lines declared on the slip-form kit; its save and delete go through
// the purchase slip service (進貨資料), which takes the slip's values.
// Registered for the main menu as frm進貨作業系統1 (screens at least 1024
// pixels wide) and, in the narrow layout, as frm進貨作業系統.
//
// The form's sources by topic: the frame and a new slip here, the header's
// boxes in frm進貨作業系統1_表頭.cpp, the line grid in
// frm進貨作業系統1_明細.cpp, display, moves, save and delete in
// frm進貨作業系統1_單據.cpp; the slip's periphery (query list, print panel
// and printouts, side buttons, history take-over, quick find, copy) in
// frm進貨作業系統1_查詢列印.cpp and frm進貨作業系統1_側邊.cpp, declared in
// the marked block below.

#include <QString>
#include <QStringList>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QToolButton;
class 單據查詢;
class 附屬工具列組;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class 資料庫連線;
struct 進貨單;
struct 進貨廠商;

class frm進貨作業系統1 : public 單據表單 {
  public:
    explicit frm進貨作業系統1(QWidget* 父 = nullptr);

    QLineEdit *txt進貨單號, *txt異動日期, *txt帳款確認, *txt發票號碼, *txt廠商代號, *txt報價單號,
        *txt聯絡電話, *txt傳真號碼, *txt廠商產品, *txt傳票單號, *txt申購人員代號, *txt採購人員代號,
        *txt成本, *txt合計, *txt稅額, *txt總計;
    QComboBox* cbo稅率別;
    QPlainTextEdit *txt備註, *txt特別注意;
    QLabel *lbl廠商簡稱, *lbl申購人員, *lbl採購人員, *lbl已付金額, *lbl庫存數, *lbl成本價;
    QToolButton *scmd廠商代號, *scmd申購人員, *scmd採購人員;
    QPushButton *cmd日期, *cmd儲存特別注意;
    QWidget *pic付款紀錄, *picMEMO, *pic成本;
    試算表格* fml明細 = nullptr;

    QString m原帳款確認;  // the receipt date as displayed or last saved
    QString m異動日期;    // the date of the slip shown (moves start from it)

    // 修改 and show a slip.
    bool 依進貨單號顯示資料(const QString& 單號) { return 依單號顯示(單號); }
    // Numbering of the current line, then the totals from the grid.
    void 明細重算();
    void 重算合計();
    // The vendor's fill of the header; false when none matched.
    bool 依廠商代號填入(const QString& 代號, bool 含停用);

  protected:
    // The same controls placed for a screen narrower than 1024 pixels
    // (frm進貨作業系統1_版面.cpp).
    void 窄版面();
    void 首次載入() override;
    void 新單據() override;
    QString 最新單號(bool* 錯誤) override;
    int 移動單號(移動方向 方向, QString* 單號) override;
    QString 挑選片語(const QString& 類別) override;
    void 明細游標已移動() override;
    void 明細已變更(int 列, int 欄) override;
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;

  private:
    // The display, save (a copy takes g傳回單號, g傳回日期) and delete
    // declared on the kit (frm進貨作業系統1_單據.cpp).
    void 宣告單據步驟();
    void 顯示表頭(const 進貨單& 單, const 進貨廠商& 廠商, const QString& 傳票ID,
                  const QString& 戳記);
    QVector<欄位檢查> 儲存檢查(bool 修改);
    void 建立表頭事件();
    void 建立明細事件();
    // The exact look-ups behind the party boxes: the code found ("" none).
    QString 查詢廠商(const QString& 鍵);
    QString 查詢人員(const QString& 鍵, QString* 名稱 = nullptr);
    void 儲存特別注意();
    // An active product by code or name put on the line 列 (false: none).
    bool 填入產品(int 列, const QString& 代號或名稱);
    // The product pick-list with 鍵; the products chosen follow the last
    // line. False when it was not confirmed.
    bool 產品挑選(const QString& 鍵);
    // A product's code, name, unit, proposed price and cost price on 列.
    void 寫入產品(資料庫連線& cn, int 列, const QString& 代號);
    void 顯示產品(int 列);
    bool 付款鎖定 = false;

    // ---- The slip's periphery (frm進貨作業系統1_查詢列印.cpp and
    // frm進貨作業系統1_側邊.cpp): the query list, the print panel and its
    // printouts, the side buttons with their twins on Toolbar2 and
    // Toolbar3, the history take-over, quick find and copy.
  public:
    QPushButton *scmd查尾筆 = nullptr, *scmd查詢價 = nullptr, *scmd查歷史 = nullptr,
                *scmd記錄 = nullptr, *scmd複製 = nullptr, *scmd廠商 = nullptr, *scmd產品 = nullptr,
                *scmd速查 = nullptr, *scmd傳票 = nullptr, *scmd離開MEMO = nullptr;
    附屬工具列組* 附屬工具列 = nullptr;  // Toolbar2 ("查歷史", "查尾筆"), Toolbar3
    QVector<QRadioButton*> sopt選擇報表, sopt印表機;
    QCheckBox* chk不列印單價 = nullptr;
    QCheckBox *chk未到貨 = nullptr, *chk成本異常 = nullptr;
    QVector<QRadioButton*> opt排序;

    void 進入列印模式() { 執行按鈕(QStringLiteral("print")); }
    // Prints (false) or previews (true) the slips chosen on the print panel.
    void 列印進貨單(bool 預覽);
    // The history window of the vendor ("全部", "進貨", "詢價"); the ticked
    // lines are added after the slip's lines.
    void 帶入歷史明細(const QString& 模式);
    // The side buttons and their twins, by key ("查歷史", "記錄", ...).
    void 側邊按鈕(const QString& 鍵);
    // The quick find: the newest slip numbered 單號 and/or of the vendor
    // 名稱; none: the query list with that condition.
    單據速查宣告 速查宣告();
    void 複製鈕停用() { 設定複製鈕(false); }
    void 複製鈕啟用() { 設定複製鈕(true); }

  protected:
    void 設定查詢條件(int 索引) override;
    void 開始查詢() override;
    void 準備列印面板() override;
    void 設定列印條件(int 索引) override;
    void 列印(const QString& 方式) override;
    void 模式變更(const QString& 模式) override;
    void 鎖定畫面() override;

  private:
    void 建立週邊();
    void 建立側邊按鈕();
    void 建立列印面板();
    void 建立查詢面板();
    單據查詢* 查詢_ = nullptr;
    void 設定複製鈕(bool 啟用);
};

// The menu's narrow name of the same form.
// The same form in the layout of screens narrower than 1024 pixels.
class frm進貨作業系統 : public frm進貨作業系統1 {
  public:
    explicit frm進貨作業系統(QWidget* 父 = nullptr) : frm進貨作業系統1(父) { 窄版面(); }
};
