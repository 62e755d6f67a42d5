#pragma once
// The form registry lives in the form kit now; this name keeps working.
#include "platform/forms/功能表單登錄.h"
