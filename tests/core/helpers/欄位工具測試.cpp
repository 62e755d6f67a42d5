#include "platform/forms/欄位工具.h"
#include <gtest/gtest.h>
