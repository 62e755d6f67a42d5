#pragma once
// The purchase-sales analysis of one product: the received purchases, the
// sales and returns, the stock-ins and stock-outs of a period gathered into
// this session's rows of the analysis work table, listed with the totals in,
// out and their balance, printed or written to a workbook.

#include <QVector>
#include <QWidget>

#include "platform/grid/表格宣告.h"
#include "stock/進銷分析活頁簿.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QToolBar;

class frm產品進銷分析 : public QWidget {
  public:
    explicit frm產品進銷分析(QWidget* 父 = nullptr);

    QLineEdit* txt異動日期_起;
    QLineEdit* txt異動日期_末;
    QLineEdit* txt客戶代號;
    QPushButton* scmd客戶代號;
    QLineEdit* txt廠商代號;
    QPushButton* scmd廠商代號;
    QLineEdit* txt產品代號;
    QPushButton* scmd產品代號;
    QLineEdit* txt產品名稱;
    QPushButton* cmd確定;
    清單表格* MSHFlexGrid1;
    QLineEdit* txt進貨數量;
    QLineEdit* txt銷貨數量;
    QLineEdit* txt結餘;
    QToolBar* Toolbar1;
    QStatusBar* StatusBar1;
    // Panels 1 to 5: "查詢筆數", the rows found, blank, "系統日期", today.
    QVector<QLabel*> 狀態面板;

    // The analysis (cmd確定).
    void 分析();
    // Print (an empty key) or the workbook ("轉Excel"): the rows refilled first.
    void 列印產品進銷分析(const QString& 鍵);
    // The heading the layout and the workbook print.
    進銷分析抬頭 抬頭() const;

  private:
    void 首次啟動();
    bool 檢查條件(const QString& 無產品訊息);
    bool 填入(const QString& 錯誤標題);
    void 產品Enter();
    bool 挑選產品(const QString& 鍵);
};
