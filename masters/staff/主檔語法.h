#pragma once
// What the staff, bank and phrase records share: the next code of a master
// ("0001" on an empty table), the roster selection from the report criteria,
// and the Null rule of the list queries.

#include <QString>
#include <QStringList>

#include "platform/records/查詢定義.h"
#include "platform/records/記錄定義.h"

class 查詢條件;

namespace 主檔語法 {

// The next code of a key column by its numeric tail; "0001" when the table
// has no code yet; never wider than the column or 寬度 (::下一代號).
QString 下一代號(const QString& 連線字串, const QString& 表, const QString& 欄, int 寬度 = 0);

// Adds the criteria of a roster: 參數1 "-8" the code 參數2, "-9" every code
// (with 非空代號 only codes that are not empty), otherwise the codes from
// 參數1 to 參數2, both included, in text order.
void 加入列印範圍(查詢條件& w, const QString& 代號欄, const QString& 參數1, const QString& 參數2,
                  bool 非空代號 = false);

// Every column of the table for the rows of a where clause, in code order.
語法 全欄依代號(const QString& 資料表, const QString& 代號欄, const 查詢條件& w);

// A list query's empty criterion still matches only rows whose column holds
// a value (as a pattern of "%" alone does): adds "column Is Not Null" for
// the columns of the option when 文字 is empty.
void 加入有值條件(const 查詢定義& 定義, int 選項, const QString& 文字, 查詢條件& w);

// The list statement: the kit's query of the option and criteria with the
// rule above and the caller's own conditions.
語法 列表語法(const 查詢定義& 定義, int 選項, const QString& 文字,
              const std::function<void(查詢條件&)>& 額外 = {});

}  // namespace 主檔語法
