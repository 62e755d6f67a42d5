#pragma once
// The turnover summary dialog, on the report-criteria dialog: the year
// range by billing month or sales date, one customer or all. A run
// rebuilds the session's rows of the work table, then prints or previews
// the summary layout or opens the registered Excel window.

#include <QVector>

#include "platform/forms/報表條件對話框.h"
#include "reports/turnover/營業額總表資料.h"

class QRadioButton;

class frm營業額總表 : public 報表條件對話框 {
  public:
    explicit frm營業額總表(QWidget* 父 = nullptr);

    QVector<QRadioButton*> sopt日期;
    QLabel* lbl年度 = nullptr;  // "請款年度:" or "銷貨年度:"
    QLineEdit* txt年度_起 = nullptr;
    QLineEdit* txt年度_末 = nullptr;
    QLineEdit* txt客戶代號 = nullptr;
    QPushButton* scmd客戶代號 = nullptr;
    QLabel* lbl客戶簡稱 = nullptr;
    QPushButton* ssc列印 = nullptr;
    QPushButton* ssc預覽列印 = nullptr;
    QPushButton* ssc轉Excel檔 = nullptr;
    QPushButton* ssc回前畫面_列印 = nullptr;

    營業額總表條件 條件() const;
    void 列印營業額總表(bool 預覽, bool 轉Excel);

  protected:
    void 條件已載入() override;

  private:
    void 客戶查找();
    void 選定客戶(const QStringList& 客戶);
};
