#pragma once
// The customer transaction history (caption "客戶歷史交易" with "-歷史交易",
// "-近期交易" or "-查報價"): for the customer of g客戶廠商代號, every sales
// line (g視窗模式 "全部"), every quotation line ("報價") or each product's
// latest sales line (any other mode), read only, filtered by product code or
// name and sorted by date, product, quantity or price (unit price until an
// order is chosen). Enter on a line or the right mouse button copies the
// line into gPickRow and closes; Esc and 離開 close.

#include <QDialog>
#include <QVector>

#include "masters/customers/客戶歷史.h"
#include "platform/grid/表格宣告.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

class frm客戶歷史交易 : public QDialog {
  public:
    explicit frm客戶歷史交易(QWidget* 父視窗 = nullptr);

    QLabel* lbl客戶;
    QLineEdit* txt篩選;
    QVector<QRadioButton*> sopt排序;
    QPushButton* scmd查詢;
    QPushButton* scmd離開;
    清單表格* MSHFlexGrid1;
    QStatusBar* StatusBar1;

    void 取得所有銷貨資料();
    客戶歷史::模式 模式() const { return 模式_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    客戶歷史::模式 模式_;
    bool 首次_ = true;
};
