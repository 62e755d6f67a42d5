#pragma once
// What the invoice list dialogs add to the report-criteria window: a row of
// two plain text boxes with "～" between them (creation dates yyy-MM-dd,
// invoice periods, invoice numbers), which the kit's date ranges do not
// cover.

#include <utility>

#include "platform/forms/報表條件對話框.h"

class 發票清單對話框 : public 報表條件對話框 {
  public:
    using 報表條件對話框::報表條件對話框;

  protected:
    // 按鍵: the key filter of the boxes (0: any key).
    std::pair<QLineEdit*, QLineEdit*> 加入兩欄(const QString& 標籤, const QString& 起名稱,
                                               const QString& 末名稱, int 長度, int 按鍵 = 0);
    // The customer range "客　　戶:" with its list and pick-list, handing
    // g列印參數1 and 2 over.
    代號範圍 加入客戶範圍();
};

// A ROC date yyyMMdd as a creation date yyy-MM-dd.
QString 建檔日期格式(const QString& 民國日期);
