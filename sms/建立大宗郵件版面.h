#pragma once
// The layout of a print kind and label printer kind (大宗郵件資料::版面名稱):
// the registered-mail list, an envelope, or one of the six labels.

#include <memory>

#include "sms/大宗郵件資料.h"

class 報表版面;

std::unique_ptr<報表版面> 建立大宗郵件版面(const 大宗郵件資料::列印值& 值, const QString& 種類);
