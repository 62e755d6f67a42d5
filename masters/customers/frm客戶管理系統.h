#pragma once
// The customer screen (caption "客戶管理系統"), declared on the record-form
// kit after the vendor screen: the 32 columns of 客戶資料 on the card with
// the last delivery, open receivables and uncashed cheques; mode 修改 is
// browse with editable fields, the code box released only after
// "確定修改客戶代號?"; the invoice flags that exclude one another; the
// salesperson by code or name; the satellite toolbars (contacts, banks,
// notes, invoice notes, sales remark, history, sales slip, prices,
// deactivation, copy, import) with their red markers; the quick search; the
// query page with nine condition kinds, "停用不列" and the own-customers
// limit; the print page with five roster choices and the export.

#include <QVector>

#include "platform/forms/主檔表單.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolBar;
class QToolButton;
class 名冊列印;
class 速查框;
class 附屬工具列組;

class frm客戶管理系統 : public 主檔表單 {
  public:
    explicit frm客戶管理系統(QWidget* 父 = nullptr);
    ~frm客戶管理系統() override;

    // The card.
    QLineEdit *txt客戶代號, *txt客戶簡稱, *txt建檔日期, *txt客戶全銜;
    QComboBox* cbo收款方式;
    QLineEdit *txt負責人, *txt聯絡人, *txt發票稅率;
    QComboBox* cbo稅率別;
    QCheckBox *chk月結發票, *chk不開發票, *chk隨貨附發票;
    QLineEdit *txt電話1, *txt電話2, *txt結帳日, *txt行動電話, *txt傳真號碼, *txt統一編號,
        *txt業務代號;
    QLabel* lbl業務名稱;
    QToolButton* scmd業務代號;
    QComboBox* cbo等級;
    QLineEdit *txt郵遞區號, *txt通訊地址, *txt送貨地址1, *txt送貨地址2, *txt送貨地址3, *txtEMAIL,
        *txt備註, *txt銷貨備註, *txt客戶產品, *txt停用日期, *txt最後交貨, *txt未收金額,
        *txt未兌金額;
    QPlainTextEdit* txt經驗傳承;
    QLabel* lbl停用;
    // The satellite toolbars and their markers.
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr, *Toolbar4 = nullptr, *Toolbar5 = nullptr;
    QFrame *lne明細 = nullptr, *lne銀行 = nullptr, *lne經驗傳承 = nullptr, *lne發票明細 = nullptr,
           *lne銷貨備註 = nullptr, *lne產品 = nullptr, *lne停用 = nullptr;
    // The quick search.
    速查框* SSFrame1;
    QLineEdit *txt簡稱, *txt電話;
    QToolButton *scmd簡稱查詢, *scmd電話查詢;
    // The query page.
    QCheckBox* chk停用不列;
    QLabel* lbl電話;
    // The print page.
    QVector<QRadioButton*> sopt選擇報表;
    QWidget* pic客戶;
    QVector<QRadioButton*> sopt客戶;
    QCheckBox* chk停用不印;
    QComboBox* cbo等級列印;
    QToolButton *scmd客戶, *scmd業務;

    // The salesperson field's Enter: by exact code or name, else the staff
    // pick-list on the text.
    void 業務代號查詢();
    // The copy button: the copy dialog, then the copy stored.
    void 複製資料();

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    QStringList 讀取所有鍵() override;
    int 顯示記錄(const QString& 鍵) override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    void 記錄已顯示(const 記錄& r) override;
    記錄 組成記錄(const QString& 鍵) override;
    void 儲存前整理() override;
    bool 儲存前檢查() override;
    void 清除畫面() override;
    void 查詢額外條件(查詢條件& w) override;

  private:
    void 建立卡片();
    void 建立附屬工具列();
    void 建立速查();
    void 建立查詢頁();
    void 建立列印頁();
    void 附屬工具鈕(const QString& 鍵);
    void 挑選業務員(bool 帶鍵);
    bool 限本人() const;
    // The message of an empty code, short name or full name.
    static const QString 必填;

    名冊列印* 名冊_ = nullptr;
};
