#pragma once
// The balance sheet in its four layouts: rpt資產負債表_報告式 (portrait,
// assets, liabilities and equity one under the other, each with its total,
// then liabilities and equity together), rpt資產負債表_帳戶式 (landscape,
// assets on the left half, liabilities and equity on the right, the two
// totals at the foot in 14 point), and their reduced-spacing twins ending in
// "1". Each section lists its classes with their totals and accounts; the
// equity carries the profit on 3211 and 3213. It prints figures computed
// before it runs.

#include "accounting/books/帳冊數字.h"
#include "platform/reporting/報表版面.h"

class rpt資產負債表 : public 報表版面 {
  public:
    rpt資產負債表(帳冊數字::資產負債表資料 資料, QString 起月, QString 迄月, bool 帳戶式, bool 縮小);
    // The rows: per half 種類 ("段" a section heading, "類" a class with its
    // total, "科" an account, "計" a total, "" nothing), 代號, 名稱, 金額;
    // the report form fills the left half only.
    static 列印陣列 列(const 帳冊數字::資產負債表資料& 資料, bool 帳戶式);

    報表欄位* txt公司名稱 = nullptr;
    報表欄位* txt年月 = nullptr;
    報表欄位* txt印表日期 = nullptr;
    報表欄位* txt頁次 = nullptr;

  protected:
    void ActiveReport_ReportStart() override;
    void PageHeader_Format() override;
    void Detail_Format() override;

  private:
    struct 半邊 {
        報表欄位 *類代號, *類名稱, *類金額, *科代號, *科名稱, *科金額, *計名稱, *計金額;
    };
    半邊 建立半邊(const QString& 邊, int 左, int 寬);
    void 填入半邊(const 半邊& h, const QString& 邊);

    帳冊數字::資產負債表資料 資料_;
    QString 起月_, 迄月_;
    bool 帳戶式_, 縮小_;
    QVector<半邊> 半邊_;
};
