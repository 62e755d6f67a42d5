#pragma once
// The vendor payable statement dialog: payment months and vendors, then the
// statements printed, previewed or written to a workbook.

#include <functional>

#include "platform/forms/報表條件對話框.h"

class frm廠商應付明細 : public 報表條件對話框 {
  public:
    explicit frm廠商應付明細(QWidget* 父 = nullptr);

    QLineEdit* txt付款年月_起;
    QLineEdit* txt付款年月_末;
    代號範圍 txt廠商代號;  // 起, 末 and their labels lbl廠商簡稱(0), (1)
    QPushButton* ssc列印;
    QPushButton* ssc預覽列印;
    QPushButton* ssc轉Excel檔;
    QPushButton* ssc回前畫面_列印;

    // The run: 預覽, 模式 "轉Excel" or empty.
    void 列印廠商應付明細(bool 預覽, const QString& 模式);
};

// The workbook of a vendor run, shown modally over 父 with the run's
// criteria (each export selects its rows again); registered by the
// workbook's window.
struct 廠商應付明細交付 {
    QString 連線字串;
    QString 年月起, 年月末, 廠商起, 廠商末;
    QString 公司名稱, 備註預設值;
};
bool 註冊廠商應付明細活頁簿(std::function<void(const 廠商應付明細交付&, QWidget*)> 處理);
