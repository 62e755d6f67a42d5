#pragma once
// The sales cost dialog, declared on the report-criteria dialog: sales
// dates, the product, customer and salesperson fragments (the pick-lists
// put a name in) and "依業務印表". The own-salesperson restriction starts
// the salesperson box with the user's name, offers only the user's own
// record in its pick-list and keeps every run to the user's own lines. A
// run checks that the statement finds a line, then prints or previews the
// layout of the chosen order, or shows the Excel window modally.

#include "platform/forms/Excel匯出視窗.h"
#include "platform/forms/報表條件對話框.h"
#include "reports/costmargin/成本毛利條件.h"

class QCheckBox;

class frm銷貨成本表 : public 報表條件對話框 {
  public:
    explicit frm銷貨成本表(QWidget* 父 = nullptr);

    QLineEdit* txt日期_起 = nullptr;
    QLineEdit* txt日期_末 = nullptr;
    QLineEdit* txt產品名稱 = nullptr;
    QLineEdit* txt客戶代號 = nullptr;
    QLineEdit* txt業務員代號 = nullptr;
    QCheckBox* chk業務 = nullptr;
    QPushButton* ssc列印 = nullptr;
    QPushButton* ssc預覽列印 = nullptr;
    QPushButton* ssc轉Excel檔 = nullptr;
    QPushButton* ssc回前畫面_列印 = nullptr;

    // The criteria of the boxes as they stand, with the user's restriction.
    銷貨成本條件 條件() const;
    void 列印銷貨成本表(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;
};

class frm銷貨成本表轉Excel : public Excel匯出視窗 {
  public:
    frm銷貨成本表轉Excel(銷貨成本條件 條件, QString 公司名稱, QWidget* 父 = nullptr);

  protected:
    void 產生Excel報表(const QString& 路徑) override;

  private:
    銷貨成本條件 條件_;
    QString 公司名稱_;
};
