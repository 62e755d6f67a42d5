#pragma once
// The rank a ranking prints now lives with the report family's common parts.
#include "reports/common/排行名次.h"
