#pragma once
// The purchase detail dialog and the outstanding purchases dialog, declared
// on the report-criteria dialog, with their Excel windows. A run checks the
// boxes (an unknown vendor refused, an empty one opening its end), hands
// the criteria to the session, checks that the statement finds a line, then
// prints or previews the layout of the chosen order, or shows the Excel
// window modally with the criteria by value.

#include <QVector>

#include "reports/common/活頁簿匯出視窗.h"
#include "reports/common/列印按鈕對話框.h"
#include "reports/purchase/進貨報表條件.h"

class QCheckBox;
class QRadioButton;

class frm進貨明細表 : public 列印按鈕對話框 {
  public:
    explicit frm進貨明細表(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起 = nullptr;
    QLineEdit* txt異動日期_末 = nullptr;
    QLineEdit* txt單號_起 = nullptr;
    QLineEdit* txt單號_末 = nullptr;
    代號範圍 廠商;  // txt廠商代號(0), (1)
    QLineEdit* txt產品代號_起 = nullptr;
    QLineEdit* txt產品代號_末 = nullptr;
    QLineEdit* txt產品名稱 = nullptr;
    QVector<QRadioButton*> sopt排序;
    QCheckBox* chk金額 = nullptr;

    // The criteria of the boxes as they stand.
    進貨報表條件 條件() const;
    void 列印進貨明細表(bool 預覽, bool 轉Excel);
};

class frm未到料明細表 : public 列印按鈕對話框 {
  public:
    explicit frm未到料明細表(QWidget* 父 = nullptr);

    QLineEdit* txt日期_起 = nullptr;
    QLineEdit* txt日期_末 = nullptr;
    QLineEdit* txt廠商代號 = nullptr;
    QCheckBox* chk數量 = nullptr;

    進貨報表條件 條件() const;
    void 列印未到料明細表(bool 預覽, bool 轉Excel);

  protected:
    // The dates from the first of the month 60 days ago to the month's end.
    void 條件已載入() override;
};

// The Excel windows: the workbook of the criteria given by value.
class frm進貨明細表轉Excel : public 活頁簿匯出視窗 {
  public:
    frm進貨明細表轉Excel(const 進貨報表條件& 條件, const QString& 公司名稱, QWidget* 父 = nullptr);
};

class frm未到料明細表轉Excel : public 活頁簿匯出視窗 {
  public:
    frm未到料明細表轉Excel(const 進貨報表條件& 條件, const QString& 公司名稱, QWidget* 父 = nullptr);
};
