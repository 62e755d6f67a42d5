#pragma once
// The invoice number usage statement on A4: one row per number of the walk,
// 25 rows a sheet; the 25th row's band is tall and carries the summary block
// (the sheet's own counts and sums, and the totals of the range of its
// 250-row block). The heading values and the range totals come with the rows.

#include <QDate>

#include "invoices/發票資料.h"
#include "platform/reporting/補頁明細版面.h"

struct 用量抬頭 {
    QString 公司名稱, 統一編號, 稅籍編號;
    QDate 印表日期;
};

class rpt統一發票明細 : public 補頁明細版面 {
  public:
    rpt統一發票明細(const 用量抬頭& 抬頭, const QVector<發票資料::本別計數>& 本別);
    int 每頁列數() const override { return 25; }

    報表欄位 *fld年, *fld月份, *fld統一編號, *fld營業人名稱, *fld稅籍編號, *fld印表日期;
    報表欄位 *fld發票號碼, *fld買受人, *fld銷售額, *fld應稅, *fld零稅率, *fld免稅, *fld稅額, *fld備註;
    // The summary: 0 應稅, 1 零稅率, 2 免稅, 3 作廢, 4 空白 counts; 5 發票總金額,
    // 6 銷售額, 7 稅額, 8 零稅率銷售額, 9 免稅銷售額.
    報表欄位* fld本表[10];
    報表欄位* fld本月[10];
    報表欄位* fld頁數;

    // The ROC long date: "113年5月1日".
    static QString 民國長日期(const QDate& d);

  protected:
    void ActiveReport_ReportStart() override;
    void 套用設定(bool 頁末) override;
    void 填入明細(int r) override;
    void 填入單據值(int r) override;
    void 填入續頁(int r) override { 填入單據值(r); }

  private:
    用量抬頭 抬頭_;
    QVector<發票資料::本別計數> 本別_;
    double 本表_[10] = {};
    QList<報表控制項*> 頁末控制項_;
};
