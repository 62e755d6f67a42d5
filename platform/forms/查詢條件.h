#pragma once
// The where clause of a query panel now lives with the record logic, which
// links no widgets; this header keeps the old include working.
#include "platform/records/查詢條件.h"
