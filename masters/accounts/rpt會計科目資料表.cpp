/*
 * Lays the accounts out on the shared list frame, with a query built from the criteria kept in
 * 條件_. For each row Detail_Format reads the side, then writes and places its mark before the base
 * class counts the row.
 */
#include "masters/accounts/rpt會計科目資料表.h"

#include <memory>

#include "core/工作階段.h"
#include "platform/reporting/報表查詢來源.h"

rpt會計科目資料表::rpt會計科目資料表(const 會計科目資料::列印條件& 條件)
    : rpt清單報表基底({QStringLiteral("會計科目資料表"),
                       630,
                       10710,
                       630,
                       10080,
                       4140,
                       8640,
                       300,
                       525,
                       {{"Label2", "會 計 科 目", 630, 1530},
                        {"Label3", "科　　目　　名　　稱", 2430, 3870},
                        {"Label4", "科　目　分　類", 6570, 2790},
                        {"Label5", "借／貸", 9630, 1080}}}),
      條件_(條件) {
    txt會計科目 = Detail->新增欄位(QStringLiteral("txt會計科目"), 630, 75, 1530, 315,
                                   QStringLiteral("會計科目"));
    txt科目名稱 = Detail->新增欄位(QStringLiteral("txt科目名稱"), 2430, 75, 3870, 315,
                                   QStringLiteral("科目名稱"));
    // Code and description share one heading: 6660 + 540 = 7200, where the description starts, and
    // 7200 + 2160 = 9360, where the heading ends.
    txt分類代號 = Detail->新增欄位(QStringLiteral("txt分類代號"), 6660, 75, 540, 315,
                                   QStringLiteral("分類代號"));
    txt科目分類 = Detail->新增欄位(QStringLiteral("txt科目分類"), 7200, 75, 2160, 315,
                                   QStringLiteral("科目分類"));
    // Bound to no column; Detail_Format sets its text. The bound txt借貸 at the same place is kept
    // invisible.
    fld借貸 = Detail->新增欄位(QStringLiteral("fld借貸"), 9630, 75, 540, 315);
    txt借貸 =
        Detail->新增欄位(QStringLiteral("txt借貸"), 9630, 75, 540, 315, QStringLiteral("借貸"));
    txt借貸->可見 = false;
}

void rpt會計科目資料表::ActiveReport_Initialize() {
    const auto s = 會計科目資料::列印語法(條件_);
    設定資料來源(std::make_unique<查詢資料來源>(g().g連線字串, s.sql, s.參數));
}

void rpt會計科目資料表::Detail_Format() {
    // The left half of the column for a debit account, the right half else.
    if (欄位文字(QStringLiteral("借貸")) == QStringLiteral("借方")) {
        fld借貸->設定文字(QStringLiteral("借"));
        fld借貸->左 = 9630;
    } else {
        fld借貸->設定文字(QStringLiteral("貸"));
        fld借貸->左 = 10170;
    }
    // The base class counts the row here; without this call the total at the end would fall short.
    rpt清單報表基底::Detail_Format();
}
