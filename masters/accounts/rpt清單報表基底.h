#pragma once
// The frame the chart of accounts list and the summary-text list share: a
// heading band repeated on every page (company name, title, print date, page
// number, a rule and the underlined column headings), one detail line a row
// with a rule under it, and after the last row the count ("合　　計：" n
// "件"). A layout gives the positions of its page and its columns, adds its
// detail fields and sets its row source.

#include <QString>
#include <QVector>

#include "platform/reporting/報表版面.h"

class rpt清單報表基底 : public 報表版面 {
  public:
    struct 欄頭 {
        QString 名稱;
        QString 標題;
        int 左;
        int 寬;
    };
    struct 版面值 {
        QString 標題;
        int 左緣;  // the rules run from here
        int 右緣;  // to here
        int 公司左, 公司寬;
        int 標題左;
        int 頁次左;  // the label "頁　　次："; its number 1260 further
        int 左邊界;  // page margin left (top 400, right 200, bottom 1000)
        int 合計高;  // height of the count band
        QVector<欄頭> 欄;
    };
    explicit rpt清單報表基底(const 版面值& v);

    報表區段* GroupHeader1;
    報表區段* GroupFooter1;
    報表欄位* txt公司名稱;
    報表欄位* txt印表日期;
    報表欄位* txt頁次;
    報表欄位* txt筆數;

  protected:
    void ActiveReport_ReportStart() override;
    void GroupHeader1_Format() override;
    void Detail_Format() override;
    void GroupFooter1_Format() override;

  private:
    int 左邊界_;
    int 頁次計數_ = 0;
    double 筆數計數_ = 0;
};
