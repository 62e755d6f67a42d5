#pragma once
// The staff master (caption "員工管理系統"): the people of the trading side
// in 業務資料, declared on the record kit. A change of a code or a name is
// carried into the nine places that keep them; a code still in use cannot be
// deleted. The query panel filters by 在職/離職/全部; the print panel prints
// the short or the detailed roster (or hands the short one to Excel).

#include <QVector>

#include "masters/staff/基本資料表單.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QToolBar;

class frm業務管理系統 : public 基本資料表單 {
  public:
    explicit frm業務管理系統(QWidget* 父 = nullptr);

    QLineEdit* txt業務員代號;
    QLineEdit* txt業務員名稱;
    QLineEdit* txt到職日期;
    QLineEdit* txt身份證字號;
    QLineEdit* txt出生日期;
    QLineEdit* txt離職日期;
    QLineEdit* txt聯絡人;
    QLineEdit* txt電話1;
    QLineEdit* txt電話2;
    QLineEdit* txt行動電話;
    QLineEdit* txt加保日期;
    QLineEdit* txt退保日期;
    QLineEdit* txt通訊地址;
    QLineEdit* txt戶籍地址;
    QLineEdit* txtEMAIL;
    QLineEdit* txt備註;
    QCheckBox* chk司機;
    QToolBar* Toolbar2;
    QVector<QRadioButton*> opt在職;
    QVector<QRadioButton*> sopt在職;
    QVector<QRadioButton*> sopt選擇報表;

  protected:
    void 儲存前整理() override;
    bool 儲存前檢查() override;
    void 進入查詢() override;
    void 查詢額外條件(查詢條件& w) override;

  private:
    bool 首次查詢_ = true;
};
