#pragma once
// The quotation form: a quotation's header and quoted lines declared on the
// slip-form kit; its save, delete, deal flag and the two conversions go
// through the quotation service (報價資料), which takes plain values.
// Registered for the main menu as frm報價作業系統 (the layout of screens
// narrower than 1024 pixels) and frm報價作業系統1 (the wide layout; the same
// controls and steps).

#include <QString>
#include <QToolButton>  // the pick buttons, as a test reaches them
#include <QVector>

#include "core/單據側邊步驟.h"
#include "platform/forms/單據表單.h"
#include "quotations/報價資料.h"
#include "quotations/報價輸入規則.h"

class QComboBox;
class QPlainTextEdit;

class frm報價作業系統 : public 單據表單 {
  public:
    // The layout of screens narrower than 1024 pixels.
    explicit frm報價作業系統(QWidget* 父 = nullptr) : frm報價作業系統(父, false) {}

    QLineEdit *txt報價單號, *txt報價日期, *txt成交, *txt客戶代號, *txt聯絡人, *txt聯絡電話,
        *txt傳真電話, *txt行動電話, *txt業務代號, *txt合計, *txt稅額, *txt總計, *txt印件名稱,
        *txt成品規格, *txt數量, *txt成交單價, *txt成交總價, *txt銷貨單號, *txt進貨單號;
    QComboBox* cbo稅率別;
    QPlainTextEdit* txt備註;
    QLabel *lbl客戶簡稱, *lbl業務名稱, *lbl成本, *lbl毛利, *lbl毛利率;
    QFrame *lne轉銷貨, *lne轉進貨;
    QToolButton *scmd客戶代號, *scmd業務代號;
    QPushButton *scmd成交, *scmd複製, *scmd轉銷貨, *scmd轉進貨, *scmd計算;
    試算表格* fml明細 = nullptr;
    // The side buttons beside the data and the second toolbar (複製, 成交,
    // 轉銷貨, 轉進貨, 查尾筆, 查歷史, 客戶).
    QPushButton *scmd查尾筆, *scmd查歷史, *scmd客戶, *scmd產品, *scmd記錄, *scmd速查;
    附屬工具列組* Toolbar2 = nullptr;
    QAction* 工具列2按鈕(const QString& 鍵) const { return 側邊工具鈕(鍵); }
    // The stock and cost price of the current line.
    QLabel *lbl庫存數, *lbl成本價;
    // The query panel's deal filters and the print panel's own choices.
    QCheckBox *chk已成交 = nullptr, *chk未成交 = nullptr, *chk不印備註 = nullptr;
    QVector<QRadioButton*> sopt選擇報表;

    // The form's names over the kit's state.
    QString m畫面模式() const { return m作業模式(); }
    QString m報價單號() const { return m目前單號; }

    bool 開啟報價單(const QString& 單號) { return 依單號顯示(單號); }
    void 成交(bool 成交);
    void 重算合計();
    void 計算成交單價();
    // The conversions of the quotation on screen, with the dialog's results
    // in g傳回單號, g傳回日期 (and g主檔代號 for a purchase).
    void 轉銷貨(const QString& 建議單號 = {}) { 轉單(true, 建議單號); }
    void 轉進貨(const QString& 建議單號 = {}) { 轉單(false, 建議單號); }
    bool 依客戶代號填入(const QString& 代號);
    // A side function by its Toolbar2 key ("複製", "成交", "轉銷貨", "轉進貨",
    // "查尾筆", "查歷史", "客戶") or side name ("產品", "記錄", "速查").
    void 側邊功能(const QString& 鍵) { 執行側邊(鍵); }
    // Prints, previews or exports (種類 "轉Excel") one quotation (單號) or the
    // print panel's choice (單號 empty) through the registered print run.
    void 印表(bool 預覽, const QString& 單號, const QString& 種類);

  protected:
    // 寬版: the wide layout (screens at least 1024 pixels wide).
    frm報價作業系統(QWidget* 父, bool 寬版);
    void 新單據() override;
    void 列印(const QString& 方式) override;

  private:
    // The newest slip, moves, display, save and delete declared on the kit.
    void 宣告單據步驟();
    void 顯示後(const 報價單& 單);
    報價儲存要求 儲存要求(單據儲存種類 種類) const;
    // The header's controls and the stored quotation (the display, the save
    // and the conversions read the header by it).
    QVector<表頭對應<報價表頭>> 表頭對應_;
    // The customer and salesperson boxes on the kit's party look-up, the
    // typed totals, the deal price and the cost panel (_輸入.cpp).
    void 建立表頭規則();
    void 設定對象();
    void 填入客戶(const 報價輸入規則::客戶表頭& c);
    毛利面板 毛利_;
    void 更新毛利();
    // The grid's rules beyond the kit's: a product by its code into line 列
    // (false: none), the product list (true: products chosen and appended
    // below the last line), the current line's 序 and the totals.
    void 建立報價明細規則();
    bool 填入產品(int 列, const QString& 代號);
    void 寫入產品(int 列, const 報價輸入規則::產品列& p);
    bool 產品挑選(const QString& 鍵);
    void 明細重算();
    // The side buttons' steps.
    void 成交按鈕();
    void 複製();
    void 轉單按鈕(bool 銷貨);
    void 查歷史(bool 尾筆);
    void 開啟主檔(bool 客戶);
    單據速查宣告 速查宣告();
    void 轉單(bool 銷貨, const QString& 建議單號);
    void 建立查詢();
};

// The same form in the layout of screens at least 1024 pixels wide.
class frm報價作業系統1 : public frm報價作業系統 {
  public:
    explicit frm報價作業系統1(QWidget* 父 = nullptr) : frm報價作業系統(父, true) {}
};
