#pragma once
// The export form: one of the four master tables written to a text file the
// user names (see 匯出資料.h for the file).

#include <QDialog>
#include <array>
#include <functional>

#include "transfer/maintenance/匯出資料.h"

class QPushButton;
class QRadioButton;

class frm資料匯出 : public QDialog {
  public:
    explicit frm資料匯出(QWidget* 父 = nullptr);

    std::array<QRadioButton*, 4> opt匯出資料{};
    QPushButton* scmd確定 = nullptr;
    QPushButton* scmd離開 = nullptr;

    // The file dialog for the chosen export: the full path, or empty text
    // when the user cancels. A test puts its own answer here.
    std::function<QString(const 維護::匯出項目&)> 取得匯出檔名;
    int 選擇() const;

  private:
    void 匯出();
};
