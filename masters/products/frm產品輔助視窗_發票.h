#pragma once
// The one-product pick-list of the invoice lines and the BOM components
// (caption "產品輔助視窗(發票)"): the active products whose code or name
// contains gPickKey (every product when none does), with a filter box. The
// chosen row's five columns (code, name, suggested price, stock, cost) go
// into gPickRow; with g視窗模式 "BOM" the stock shows instead of the price.

#include "picklists/forms/挑選視窗.h"

class QLabel;
class QLineEdit;
class QPushButton;

class frm產品輔助視窗_發票 : public 挑選視窗 {
  public:
    explicit frm產品輔助視窗_發票(QWidget* 父視窗 = nullptr);

    QLabel* Label1;
    QLineEdit* txt篩選;
    QPushButton* scmd查詢;

    void 取得所有產品資料(const QString& 篩選);

  protected:
    void 首次啟動() override;
    bool eventFilter(QObject* 物件, QEvent* e) override;
};
