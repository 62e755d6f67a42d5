#pragma once
// The statement settings dialog (caption "設定"): the four switches of
// 系統設定 that change what every customer statement prints. OK stores them
// in one transaction and then applies the 統編下移 rule through the handle
// the statement dialog gave it; 離開 stores nothing.

#include <QDialog>
#include <functional>

#include "platform/forms/卡片欄位.h"

class QCheckBox;
class QFrame;
class QPushButton;

class frm請款單設定 : public QDialog {
  public:
    // 統編規則(列印前期未收, 列印本期已收): run after a stored OK.
    explicit frm請款單設定(std::function<void(bool, bool)> 統編規則 = {}, QWidget* 父 = nullptr);

    QFrame* Frame1;
    QCheckBox* schk稅額分開計算;
    QCheckBox* schk列印前期未收;
    QCheckBox* schk不印系統設定;
    QCheckBox* schk列印本期已收;
    QPushButton* scmd確定;
    QPushButton* cmd離開;

    void 顯示資料();
    // True when stored (the dialog then closes).
    bool 儲存();

  private:
    std::function<void(bool, bool)> 統編規則_;
    卡片 卡片_;
};
