#pragma once
// Writes the purchase-sales analysis just computed into a workbook: a path
// (proposed in the user's documents, chosen with a save dialog), then the
// export, written beside the target and renamed over it only when complete.

#include <QDialog>

#include "stock/進銷分析活頁簿.h"

class QLineEdit;
class QPushButton;
class QStatusBar;

class frm產品進銷分析轉Excel : public QDialog {
  public:
    frm產品進銷分析轉Excel(QString 工作階段, 進銷分析抬頭 抬頭, QWidget* 父 = nullptr);

    QLineEdit* txt存放Excel檔路徑;
    QPushButton* cmd開啟舊資料庫檔案;
    QPushButton* scmd開始;
    QPushButton* scmd離開;
    QStatusBar* StatusBar1;

    void 開始();

  private:
    void 產生Excel報表(const QString& 路徑);
    QString 工作階段_;
    進銷分析抬頭 抬頭_;
};
