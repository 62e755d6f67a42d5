#pragma once
// The employee rosters over 員工資料 for the report criteria of the session
// (g列印參數1/2: "-8" the one code, "-9" all, else a code range; g列印選項:
// 1 in service, 2 resigned), ordered by code, under g公司名稱:
//   rpt人事名冊資料表        "詳細報表": one card per employee (personal data,
//                            pay, deductions, the custom items that have a
//                            caption), portrait
//   rpt人事名冊資料表_簡表2  "簡易報表2": one line per employee with the pay
//                            on its basis ("32,000/月"), landscape, counted
// Amounts print with separators and the decimals they have (數字格式化).

#include <QVector>

#include "platform/reporting/名冊卡片.h"
#include "platform/reporting/名冊簡表.h"

class rpt人事名冊資料表 : public 名冊卡片 {
  public:
    rpt人事名冊資料表();

  protected:
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;

  private:
    // The amounts set while a card is formatted: field and column.
    QVector<std::pair<報表欄位*, QString>> 金額_;
    QVector<報表標籤*> lbl加項_, lbl減項_;
    QVector<報表欄位*> txt加項_, txt減項_;
};

class rpt人事名冊資料表_簡表2 : public 名冊簡表 {
  public:
    rpt人事名冊資料表_簡表2();

    報表欄位* txt薪資;

  protected:
    void Detail_Format() override;
};

// The pay of a roster line by its basis: "32,000/月", "1,000/日", "125/時";
// empty for any other basis.
QString 名冊薪資文字(const QString& 日月薪, const QString& 月薪, const QString& 日薪,
                     const QString& 時薪);
