#pragma once
// The cashing screens' line, reads and rules under the name the screens
// use; they are kept with the cashing query logic (兌現查詢.h).

#include "cheques/兌現查詢.h"

namespace 兌現畫面 = 兌現查詢;
