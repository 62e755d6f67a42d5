#pragma once
// The vendor purchase history (caption "廠商歷史交易" with "-歷史交易" or
// "-近期交易"): the vendor of g客戶廠商代號, every purchase line
// (g視窗模式 "全部") or each product's latest line (any other mode), read
// only, filtered by product code or name and sorted by date, name,
// quantity or price. Esc, 離開, Enter on a row or the right mouse button on
// the list close it.

#include <QDialog>
#include <QVector>

#include "platform/grid/表格宣告.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStatusBar;

class frm廠商歷史交易 : public QDialog {
  public:
    explicit frm廠商歷史交易(QWidget* 父視窗 = nullptr);

    QLabel* lbl廠商;
    QLineEdit* txt篩選;
    QVector<QRadioButton*> sopt排序;
    QPushButton* scmd查詢;
    QPushButton* scmd離開;
    清單表格* MSHFlexGrid1;
    QStatusBar* StatusBar1;

    // Loads the list (the first activation, 查詢, a sort option, Enter in the
    // filter box).
    void 取得所有進貨資料();
    bool 近期() const { return 近期_; }

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    bool 近期_;
    bool 首次_ = true;
};
