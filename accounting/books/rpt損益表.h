#pragma once
// The profit and loss statement (rpt損益表; rpt損益表1 its reduced-spacing
// twin, lower rows): portrait, a page heading with the company, title
// ("每月損益表" for one month, "期間損益表" for a range), period, print
// date and page; then the five class totals each followed by the list of its
// accounts (a subreport, rpt營業收入明細 and so on, or their compact copies
// ending in "1"), the gross profit, the operating profit and the profit of the
// period. It prints figures computed before it runs.

#include <QVector>

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt損益表 : public 報表版面 {
  public:
    rpt損益表(帳冊數字::損益表資料 資料, QString 起月, QString 迄月, bool 縮小);
    // The statement's rows: 種類 "類" a class total, "果" a derived result;
    // 代號, 名稱, 金額; 段 the class's section (0..4, -1 for a result).
    static 列印陣列 列(const 帳冊數字::損益表資料& 資料);
    // "11301" -> "113 年 1 月"; with a different last month " ～ " and it.
    static QString 年月文字(const QString& 起月, const QString& 迄月);

    報表欄位* txt公司名稱 = nullptr;
    報表標籤* Label1 = nullptr;
    報表欄位* txt年月 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* txt頁次 = nullptr;
    報表欄位 *txt類代號 = nullptr, *txt類名稱 = nullptr, *txt類金額 = nullptr;
    // The account lists under the class lines, in the sections' order.
    QVector<報表子報表*> srpt明細;
    報表欄位 *txt果名稱 = nullptr, *txt果金額 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;

  private:
    帳冊數字::損益表資料 資料_;
    QString 起月_, 迄月_;
    bool 縮小_;
};
