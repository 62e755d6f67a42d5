#pragma once
// The output formats of report fields live with the other shared formats now;
// this name keeps working.
#include "platform/formats/輸出格式.h"
