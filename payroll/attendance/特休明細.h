#pragma once
// The annual-leave list's rows: the active employees of a code range with
// their balance row of one ROC year (days granted not 0), all of them, those
// who took leave (已休 > 0) or those with days left (剩餘 > 0), by code.

#include <QString>
#include <optional>

#include "platform/records/記錄定義.h"

namespace 特休明細 {

// 年度 the 3-digit ROC year; 起..末 codes as text (an empty end: ten "z");
// 模式 "1" taken, "2" left, anything else all.
語法 查詢(const QString& 年度, const QString& 起, const QString& 末, const QString& 模式);

// The year box: a 2-digit year padded to 3; none when it is no year.
std::optional<QString> 年度(const QString& 文字);

}  // namespace 特休明細
