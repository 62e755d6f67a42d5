#pragma once
// The two gross-margin analysis dialogs, declared on the report-criteria
// dialog: sales dates, a customer (salesperson) fragment with its pick-list,
// the margin-rate bounds, and behind "選項" the order, the sign filter and
// the rank count. A run refuses a rank count of 0, checks that the margin
// statement finds a group, then prints or previews the layout, or opens the
// registered Excel window by name.

#include <QString>
#include <QVector>

#include "reports/common/列印按鈕對話框.h"
#include "reports/costmargin/成本毛利條件.h"

class QCheckBox;
class QRadioButton;

class 銷售毛利分析對話框 : public 列印按鈕對話框 {
  public:
    銷售毛利分析對話框(毛利分析依 依, QWidget* 父 = nullptr);

    QLineEdit* txt日期_起 = nullptr;
    QLineEdit* txt日期_末 = nullptr;
    QLineEdit* txt代號 = nullptr;  // txt客戶代號 or txt業務員代號
    QLineEdit* txt百分比_起 = nullptr;
    QLineEdit* txt百分比_末 = nullptr;
    QCheckBox* chk選項 = nullptr;
    QWidget* pic排序 = nullptr;
    QWidget* pic選項 = nullptr;
    QVector<QRadioButton*> opt排序, opt選項;
    QLineEdit* txt名次 = nullptr;

    // The criteria of the boxes as they stand, with the user's restriction.
    毛利分析條件 條件() const;
    // The print procedure: preview or print, or the Excel window.
    void 列印銷售毛利分析(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;

  private:
    毛利分析依 依_;
};

class frm客戶銷售毛利分析 : public 銷售毛利分析對話框 {
  public:
    explicit frm客戶銷售毛利分析(QWidget* 父 = nullptr) : 銷售毛利分析對話框(毛利分析依::客戶, 父) {}
};

class frm業務銷售毛利分析 : public 銷售毛利分析對話框 {
  public:
    explicit frm業務銷售毛利分析(QWidget* 父 = nullptr) : 銷售毛利分析對話框(毛利分析依::業務, 父) {}
};
