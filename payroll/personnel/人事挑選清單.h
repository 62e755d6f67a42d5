#pragma once
// The two lists through which other forms choose a person of the personnel
// records. Both are read with the key matched anywhere in the code or the
// name and, when the key finds nobody, read again without it. Keys are bound
// as values ("%" and "_" match themselves). The column order is what the
// callers read back by position.

#include <QString>
#include <QStringList>

#include "picklists/挑選清單查詢.h"

namespace 人事挑選清單 {

// The 35 columns of the employee list: code, name, the pay basis and the pay
// defaults a pay slip starts from (custom additions 1-4, then the deductions,
// then the additions 5-8).
const QStringList& 員工欄位();

// Active employees (離職日期 empty or null) by code. With a pay date only
// those without a pay slip (發薪資料) of that date: the pay slips are looked
// up directly, so two workstations listing at once never share a work table.
挑選清單::清單查詢 員工清單查詢(const QString& 鍵, const QString& 發薪日期 = {});

// The 9 columns of the salesperson take-over list, headed as the employee
// fields they fill: 員工代號, 員工姓名, 到職日期, 身份證字號, 出生日期, 電話1,
// 行動電話, 通訊地址, 戶籍地址.
const QStringList& 業務欄位();

// Active salespeople (業務資料) whose code is no employee's code yet, by code.
挑選清單::清單查詢 業務清單查詢(const QString& 鍵);

}  // namespace 人事挑選清單
