#pragma once
// The vendor screen (caption "廠商管理系統"), declared on the record-form kit:
// the 25 columns of 廠商資料 on the card with the last purchase date; mode
// 修改 is browse with editable fields, the code box released only after
// "確定修改廠商代號?"; the satellite toolbars (special notes, purchase
// history, price enquiries, the vendor's products, deactivation, import) with
// their red markers; the quick search; the query page with seven condition
// kinds and "停用不列"; the print page with four rosters and the export.
// It is the written-out model of the product and customer screens.

#include <QVector>
#include <memory>

#include "platform/forms/主檔表單.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class 名冊列印;
class 速查框;
class 附屬工具列組;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolBar;
class QToolButton;

class frm廠商管理系統 : public 主檔表單 {
  public:
    explicit frm廠商管理系統(QWidget* 父 = nullptr);
    ~frm廠商管理系統() override;

    // The card.
    QLineEdit *txt廠商代號, *txt廠商簡稱, *txt建檔日期, *txt廠商全銜;
    QComboBox* cbo付款方式;
    QLineEdit *txt負責人, *txt聯絡人, *txt發票稅率;
    QComboBox* cbo稅率別;
    QLineEdit *txt電話1, *txt電話2, *txt結帳日, *txt行動電話, *txt傳真號碼, *txt統一編號,
        *txt郵遞區號, *txt通訊地址, *txt送貨地址1, *txt送貨地址2, *txt送貨地址3, *txtEMAIL,
        *txt備註, *txt最後交易, *txt廠商產品, *txt停用日期;
    QPlainTextEdit* txt特別注意;
    QLabel* lbl停用;
    // The satellite toolbars and their markers.
    QToolBar *Toolbar2 = nullptr, *Toolbar3 = nullptr, *Toolbar4 = nullptr;
    QFrame *lne特別注意 = nullptr, *lne詢價記錄 = nullptr, *lne產品 = nullptr, *lne停用 = nullptr;
    // The quick search.
    速查框* SSFrame1;
    QLineEdit *txt簡稱, *txt電話;
    QToolButton *scmd簡稱查詢, *scmd電話查詢;
    // The query page.
    QCheckBox* chk停用不列;
    QLabel* lbl電話;
    // The print page.
    QVector<QRadioButton*> sopt選擇報表;
    QWidget* pic廠商;
    QVector<QRadioButton*> sopt廠商;
    QCheckBox* chk停用不印;
    QToolButton* scmd廠商;

  protected:
    void 首次載入() override;
    void 新增記錄() override;
    std::optional<記錄> 讀取記錄(const QString& 鍵) override;
    void 記錄已顯示(const 記錄& r) override;
    記錄 組成記錄(const QString& 鍵) override;
    void 儲存前整理() override;
    bool 儲存前檢查() override;
    void 查詢額外條件(查詢條件& w) override;

  private:
    void 建立卡片();
    void 建立附屬工具列();
    void 建立速查();
    void 建立查詢頁();
    void 建立列印頁();
    void 附屬工具鈕(const QString& 鍵);

    名冊列印* 名冊_ = nullptr;
};
