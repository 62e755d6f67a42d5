#pragma once
// The vendor payable statement workbook: a block per vendor and payment
// month from a new 41-row band at page 1 (heading rows 1-6, up to 34 lines,
// the totals row and the remark row), continued on the next band with the
// heading repeated. Values as the query gives them: no sign, no tax.

#include <QString>

class Excel活頁簿;
class 列印陣列;

namespace 廠商應付明細活頁簿 {

void 產生(Excel活頁簿& 簿, const 列印陣列& 列, const QString& 公司名稱, const QString& 備註,
          const QString& 印表日期);

}  // namespace 廠商應付明細活頁簿
