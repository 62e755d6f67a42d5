#pragma once
// The three sales detail dialogs, declared on the print-button dialog:
// dates, slip numbers, the code range (customers, or salespeople by
// salesperson), the product panel (hidden for "總表"), the options behind
// "選", and the run: criteria built and written, the statement's existence
// checked, then the layout printed or previewed, or the Excel window shown
// modally with the criteria by value.

#include <QString>

#include "platform/forms/Excel匯出視窗.h"
#include "reports/common/列印按鈕對話框.h"
#include "reports/salesdetail/銷貨明細條件.h"
#include "reports/salesdetail/銷貨明細活頁簿.h"

class QCheckBox;
class QRadioButton;

class 銷貨明細對話框 : public 列印按鈕對話框 {
  public:
    銷貨明細對話框(銷貨明細依 依, QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    QLineEdit* txt單號_起 = nullptr;
    QLineEdit* txt單號_末 = nullptr;
    代號範圍 代號;  // txt客戶代號(0), (1) or txt業務代號(0), (1)
    QWidget* pic產品 = nullptr;
    QLineEdit* txt產品代號_起 = nullptr;
    QLineEdit* txt產品代號_末 = nullptr;
    QLineEdit* txt產品名稱 = nullptr;
    QVector<QRadioButton*> sopt報表, sopt單別, sopt請款;
    QCheckBox* chk選 = nullptr;
    QWidget* pic選 = nullptr;
    QCheckBox* chk金額 = nullptr;
    QCheckBox* chk客戶代號 = nullptr;  // by customer
    QCheckBox* chk成本 = nullptr;      // by customer

    // The criteria of the boxes as they stand, with the user's restrictions.
    銷貨明細條件 條件() const;
    // The print procedure: preview or print, or the Excel window.
    void 印表(bool 預覽, bool 轉Excel);

  private:
    void 選擇報表(int 索引);
    銷貨明細依 依_;
};

class frm銷貨明細表依日期 : public 銷貨明細對話框 {
  public:
    explicit frm銷貨明細表依日期(QWidget* 父 = nullptr) : 銷貨明細對話框(銷貨明細依::日期, 父) {}
};
class frm銷貨明細表依業務 : public 銷貨明細對話框 {
  public:
    explicit frm銷貨明細表依業務(QWidget* 父 = nullptr) : 銷貨明細對話框(銷貨明細依::業務, 父) {}
};
class frm銷貨明細表依客戶 : public 銷貨明細對話框 {
  public:
    explicit frm銷貨明細表依客戶(QWidget* 父 = nullptr) : 銷貨明細對話框(銷貨明細依::客戶, 父) {}
};

// The Excel window of a dialog: the workbook of the mode, the criteria and
// the cost choice given by value.
class 銷貨明細轉Excel : public Excel匯出視窗 {
  public:
    銷貨明細轉Excel(銷貨明細依 依, 銷貨明細條件 條件, QString 公司名稱, bool 不印成本,
                   QWidget* 父 = nullptr);
    // The workbook the window writes.
    銷貨活頁簿 活頁簿() const;

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    銷貨明細依 依_;
    銷貨明細條件 條件_;
    QString 公司名稱_;
    bool 不印成本_;
};
