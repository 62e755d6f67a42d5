#pragma once
// The Big5 length rule moved to the form kit; this header keeps the old include working.
#include "platform/forms/Big5輸入限制.h"
