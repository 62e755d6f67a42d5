#pragma once
// The purchase slip form (caption 採購作業系統): a purchase slip's header and
// lines declared on the slip-form kit; its save and delete go through the
// purchase slip service (進貨資料), which takes the slip's values.
// Registered for the main menu as frm進貨作業系統1 (screens at least 1024
// pixels wide) and, in the narrow layout, as frm進貨作業系統.
//
// The declaration, moves, display, save and delete are in
// frm進貨作業系統1.cpp; the entry rules of the header and the grid, the side
// buttons' steps and the print run in frm進貨作業系統1_輸入.cpp.

#include <QString>
#include <optional>
#include <QToolButton>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"
#include "purchases/進貨輸入規則.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;

class frm進貨作業系統1 : public 單據表單 {
  public:
    explicit frm進貨作業系統1(QWidget* 父 = nullptr) : frm進貨作業系統1(父, true) {}

    QLineEdit *txt進貨單號, *txt異動日期, *txt帳款確認, *txt發票號碼, *txt廠商代號, *txt報價單號,
        *txt聯絡電話, *txt傳真號碼, *txt廠商產品, *txt傳票單號, *txt申購人員代號, *txt採購人員代號,
        *txt成本, *txt合計, *txt稅額, *txt總計;
    QComboBox* cbo稅率別;
    QPlainTextEdit *txt備註, *txt特別注意;
    QLabel *lbl廠商簡稱, *lbl申購人員, *lbl採購人員, *lbl已付金額, *lbl庫存數, *lbl成本價;
    QToolButton *scmd廠商代號, *scmd申購人員, *scmd採購人員;
    QPushButton *cmd日期, *cmd儲存特別注意, *scmd離開MEMO;
    QWidget *pic付款紀錄, *picMEMO, *pic成本;
    試算表格* fml明細 = nullptr;
    // The side buttons and Toolbar2 ("查歷史", "查尾筆") with Toolbar3.
    QPushButton *scmd查詢價, *scmd查歷史, *scmd複製;
    附屬工具列組* 附屬工具列 = nullptr;
    // The print panel's choices and the query list's filters.
    QVector<QRadioButton*> sopt選擇報表, sopt印表機, opt排序;
    QCheckBox *chk不列印單價, *chk未到貨, *chk成本異常;

    QString m異動日期;  // the date of the slip shown (moves start from it)

    bool 依進貨單號顯示資料(const QString& 單號) { return 依單號顯示(單號); }
    // Numbering of the current line, then the totals from the grid.
    void 明細重算();
    void 重算合計();
    // The vendor's fill of the header, deactivated vendors too (none: no change).
    void 依廠商代號填入(const QString& 代號);
    // A side button or toolbar key ("查歷史", "記錄", "複製", ...).
    void 側邊按鈕(const QString& 鍵) { 執行側邊(鍵); }
    // Prints (false) or previews (true) the slips chosen on the print panel.
    void 列印進貨單(bool 預覽);

  protected:
    // 寬版: the wide layout (screens at least 1024 pixels wide).
    frm進貨作業系統1(QWidget* 父, bool 寬版);
    enum 明細欄 { 欄序 = 1, 欄代號, 欄名稱, 欄數量, 欄單位, 欄單價, 欄小計, 欄成本價格, 欄成本, 欄備註, 欄單號, 欄說明 };
    void 新單據() override;
    // The product pick-list's limit to the vendor's products goes with the form.
    void 卸載() override;
    void 明細游標已移動() override { 顯示列庫存(fml明細->目前列()); }
    void 明細已變更(int, int) override { 明細重算(); }
    void 明細已輸入(int 列, int 欄, bool 已截取, const QString& 原文字) override;
    void 列印(const QString& 方式) override { 列印進貨單(方式 != QStringLiteral("列印")); }

  private:
    void 宣告單據步驟(const QVector<表頭對應<進貨表頭>>& 對應);
    QVector<欄位檢查> 儲存檢查(bool 修改);
    void 建立表頭規則();
    void 建立明細規則();
    // The exact look-up behind the staff boxes: the code found and its name
    // ("" none).
    std::pair<QString, QString> 查詢人員(const QString& 鍵);
    void 儲存特別注意();
    // The vendor's memo read again into its box (emptied first).
    void 取得特別注意(const QString& 廠商代號);
    // An active product by code or name put on the line 列 (false: none;
    // nothing after a failed read, said; true for no text).
    std::optional<bool> 填入產品(int 列, const QString& 代號或名稱);
    // The product pick-list with 鍵; the products chosen follow the last
    // line. False when it was not confirmed.
    bool 產品挑選(const QString& 鍵);
    // A product's code, name, unit, proposed price and cost price on 列.
    void 寫入產品(int 列, const 進貨輸入規則::產品列& p);
    // The side buttons' steps: the history window of the vendor ("全部",
    // "進貨", "詢價"), a master window ("產品", "廠商", "傳票"), quick find, copy.
    void 帶入歷史明細(const QString& 模式);
    void 開啟主檔(const QString& 鍵);
    單據速查宣告 速查宣告();
    void 複製();
    bool 付款鎖定 = false;
};

// The same form in the layout of screens narrower than 1024 pixels.
class frm進貨作業系統 : public frm進貨作業系統1 {
  public:
    explicit frm進貨作業系統(QWidget* 父 = nullptr) : frm進貨作業系統1(父, false) {}
};
