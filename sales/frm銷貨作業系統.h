#pragma once
// The sales slip form: a sales or return slip's header and lines declared on
// the slip-form kit; its save and delete go through the sales slip service
// (銷貨資料), which takes the slip's values. Registered for the main menu
// twice, as frm銷貨作業系統 and frm銷貨作業系統1 (the same form).
//
// Hooks left for the slip's periphery (query list, print panel, toolbars 2
// and 3, side buttons, dialogs): 進入查詢 / 進入列印 of the record form,
// 儲存銷貨資料("複製") for the copy buttons, 依銷貨單號顯示資料 for a list
// row or quick find, 更新顯示影像 after the invoice poll or the approval
// wrote the stored slip. Buttons the periphery lays out under these names
// are switched by the core: scmd客戶代號 (the header's own), scmd審單,
// scmd複製, scmdBOM and the toolbar actions 審單, 複製, 查單價 (by their
// objectName; see 客戶審單複製鈕啟用 and 明細選取變更).

#include <QString>

#include "platform/forms/單據表單.h"
#include "sales/銷貨查詢.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

class frm銷貨作業系統 : public 單據表單 {
  public:
    explicit frm銷貨作業系統(QWidget* 父 = nullptr);

    QComboBox *cbo單別, *cbo稅率別, *cbo送貨地址, *cbo請款;
    QLineEdit *txt銷貨單號, *txt異動日期, *txt下單號碼, *txt客戶代號, *txt聯絡電話, *txt傳真號碼,
        *txt聯絡人, *txt業務代號, *txt司機代號, *txt司機, *txt備註, *txt請款年月, *txt發票號碼,
        *txt報價單號, *txt審單, *txt回簽日期, *txt合計, *txt稅額, *txt總計, *txt客戶產品,
        *txt傳票單號;
    QCheckBox *chk回簽, *chk月結發票, *chk不開發票;
    QPlainTextEdit* txt經驗傳承;
    QLabel *lbl客戶簡稱, *lbl業務名稱, *lbl成本, *lbl毛利, *lbl毛利率, *lbl已請款, *lbl審單,
        *lbl回簽, *lbl庫存數, *lbl成本價, *lbl已收金額;
    QWidget *pic成本, *pic收款紀錄;
    QToolButton *scmd客戶代號, *scmd業務代號, *scmd司機代號;
    試算表格* fml明細 = nullptr;

    QString m原單別;  // the kind of the slip as displayed or last saved
    QString m已收金額;

    // The save: "" for 新增 and 修改, "複製" for a copy (g傳回單號, g傳回日期).
    void 儲存銷貨資料(const QString& 種類);
    void 刪除銷貨單(const QString& 單號);
    // 修改 and show a slip.
    bool 依銷貨單號顯示資料(const QString& 單號);
    // The stored image taken again (after this form's own writes).
    void 更新顯示影像();
    // Line totals and the slip's totals from the grid.
    void 計算合計金額();
    // The current cell moved: the line's stock and cost price, the buttons
    // that follow the line (the display calls it after filling the grid).
    void 明細選取變更();
    // The unit price of a product put on a line, and of a line's quantity,
    // into g查詢單價 (-1: none found).
    void 依客戶代號與產品代號取得成本價格(const QString& 客戶代號, const QString& 產品代號);
    void 依客戶產品與數量取得成本價格(const QString& 客戶代號, const QString& 產品代號,
                                      double 數量);
    // The customer pick button and the approval and copy buttons (by their
    // names, wherever the form has them: scmd客戶代號, scmd審單, scmd複製 and
    // Toolbar3's 審單 and 複製).
    void 客戶審單複製鈕啟用();
    void 審單複製鈕停用();
    void 客戶審單複製鈕停用();
    // The customer's fill of the header; false when none matched.
    bool 依客戶代號填入(const QString& 代號, bool 含停用);

    QWidget* picMEMO = nullptr;
    // The customer's memo into txt經驗傳承; 顯示 not empty shows the panel.
    void 取得經驗傳承(const QString& 客戶代號, const QString& 顯示);
    void 儲存經驗傳承(const QString& 客戶代號);

  protected:
    void 首次載入() override;
    void 新單據() override;
    void 修改記錄() override;
    QString 最新單號(bool* 錯誤) override;
    int 移動單號(移動方向 方向, QString* 單號) override;
    int 顯示單據(const QString& 單號) override;
    void 儲存記錄() override { 儲存銷貨資料({}); }
    void 刪除記錄() override { 刪除銷貨單(m目前單號); }
    void 其他工具鈕(const QString& 鍵) override;
    bool 可修改單號() const override;
    QString 開啟拒絕(const QString& 單號) override;
    QString 挑選片語(const QString& 類別) override;
    void 明細已變更(int 列, int 欄) override;
    void 明細游標已移動() override;

  private:
    void 填入客戶(const 銷貨客戶& c);
    QString 查詢客戶(const QString& 鍵);
    QString 查詢業務(const QString& 鍵);
    void 填入員工(const QString& 代號, bool 司機);
    void 明細編輯結束(int 列, int 欄, bool 已截取, const QString& 原文字);
    bool 可改成本價() const;
    void 產品挑選(const QString& 鍵);
    void 加入產品(int 列, const 銷貨產品& p);
    void 加入挑選產品(const QVector<QVector<QVariant>>& 挑選);
    void 設定按鈕(const QString& 名稱, bool 可);
    void 收款鎖定(double 已收金額);
    void 固定業務員();
    void 計算毛利();
    QString 限定業務員() const;
};

// The same form under the menu's second name.
class frm銷貨作業系統1 : public frm銷貨作業系統 {
  public:
    explicit frm銷貨作業系統1(QWidget* 父 = nullptr) : frm銷貨作業系統(父) {}
};
