#pragma once
// The six salesperson ranking layouts on the report family's heading band,
// one per ranking, each binding the ranking's statement itself (the layout
// named as the ranking: rpt業務員排行榜, _客戶, _產品, _1, _客戶1, _產品1):
// - 1 and 4: one line per salesperson with its place number (dense) on
//   金額 / 合計; 4 adds cost, tax, total, profit and the margin, and its
//   totals line the sums and the margin of the sums;
// - 2 and 3: code and name on a salesperson's first line, his subtotal on
//   his last (read ahead in the layout's own rows), a rule after him;
// - 5 and 6: a block per salesperson from a new page, named in the heading
//   after "業務人員：", its pages counted from 1, ranks, "件" count and sums.

#include <QHash>
#include <QVector>
#include <memory>

#include "reports/common/報表頁首版面.h"
#include "reports/common/排行名次.h"
#include "reports/salesrank/業務排行條件.h"

class rpt業務員排行榜 : public 報表頁首版面 {
  public:
    rpt業務員排行榜(業務排行條件 條件, QString 公司名稱, QString 連線字串);

    // The layout's name for a ranking ("rpt業務員排行榜_客戶1").
    static QString 版面名稱(業務排行 排行);

    報表欄位* txt業務人員 = nullptr;  // 5, 6: the block's salesperson
    報表欄位* txt筆數 = nullptr;      // 5, 6: the block's count
    報表欄位* 業務小計 = nullptr;     // 2, 3

    // How a column prints: a text, an amount, the rank, the margin rate.
    enum class 種類 { 文字, 金額, 名次, 毛利率 };

  protected:
    void ActiveReport_Initialize() override;
    void ActiveReport_ReportStart() override;
    void Detail_Format() override;
    void GroupHeader1_Format() override;
    void GroupFooter1_Format() override;
    void GroupFooter2_Format() override;

  private:
    struct 欄 {
        QString 名稱, 標題;
        int 左, 寬;
        QString 資料欄;
        種類 型 = 種類::文字;
        報表欄位* 明細 = nullptr;
        報表欄位* 合計 = nullptr;
    };
    QString 排名欄() const;
    void 加總(報表區段* 區段);

    業務排行條件 條件_;
    QString 連線字串_;
    QVector<欄> 欄_;
    QHash<QString, double> 和_;  // the sums of the report (5, 6: of the block)
    排行名次 名次_;
    double 小計_ = 0;
    QString 已顯示業務_;
    int 筆數_ = 0;
    QString 區塊業務_;
    int 區塊頁次_ = 0;
};

std::unique_ptr<rpt業務員排行榜> 建立業務排行版面(const 業務排行條件& c, const QString& 公司名稱,
                                                   const QString& 連線字串);
