#pragma once
// The printout step both cheque slip forms (collection, cashing) take once
// their print panel handed its criteria over: the statement is asked for a
// row first, and none says "資料庫中沒有符合條件的資料!"; else the company
// heading is read and the layout the form builds on the same statement is
// printed (方式 "列印", with the print dialog) or previewed. A database
// failure, on the way or while the layout reads its rows, is said under
// "錯誤印表".
//
//   列印票據單(q, 方式, this, [&](const QString& 公司名稱) {
//       return std::make_unique<票據代收明細版面>(g().g連線字串, q, 公司名稱);
//   });

#include <QString>
#include <functional>
#include <memory>

#include "platform/records/記錄定義.h"

class QWidget;
class 報表版面;

using 票據單版面建立 = std::function<std::unique_ptr<報表版面>(const QString& 公司名稱)>;

void 列印票據單(const 語法& q, const QString& 方式, QWidget* 父, const 票據單版面建立& 建立);
