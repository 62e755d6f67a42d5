#pragma once
// A report statement that sums its rows into groups: the conditions of the
// rows (a 報表陳述 over the saved query), the group columns, the conditions
// a group must meet and the order of the groups. The dialog's existence
// check, the layout and the workbook run the same statement.
//
//   彙總陳述 s(QStringLiteral("廠商應付明細"));
//   s.明細.範圍("異動日期", 起日, 末日);
//   s.欄位 = "廠商代號, sum(val(小計)) AS 金額";
//   s.群組 = "廠商代號";
//   s.保留("sum(val(小計)) <> 0");
//   s.排序 = "金額 DESC, 廠商代號";

#include <QString>
#include <QVariantList>

#include "reports/common/報表陳述.h"

class 彙總陳述 {
  public:
    explicit 彙總陳述(QString 來源 = {}) : 明細(std::move(來源)) {}

    報表陳述 明細;  // the rows summed: source and conditions
    QString 欄位;    // the group's columns and sums
    QString 群組;    // without "GROUP BY"
    QString 排序;    // without "ORDER BY"; empty: none

    // A condition on the group (AND-ed), with its "?" parameters.
    void 保留(const QString& 條件, const QVariantList& 參數 = {});

    // SELECT 欄位 FROM 來源 WHERE ... GROUP BY ... HAVING ... ORDER BY ...
    語法 查詢語法() const;
    // 1 when at least one group is kept.
    語法 存在語法() const;
    bool 有資料(資料庫連線& cn) const;

  private:
    QStringList 保留_;
    QVariantList 保留參數_;
    語法 分組語法(const QString& 欄) const;
};

// The sums a sales ranking groups the lines by: 數量, 金額 and the
// quantities 銷貨數量 and 退貨數量 by the slip kind; 保留有量或額 keeps a
// group with a quantity or an amount.
QString 排行數量和欄();
void 保留有量或額(彙總陳述& s);
