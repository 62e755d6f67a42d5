// Precompiled for the logic tests: the logic headers and GoogleTest.
#include "邏輯.h"

#include <gtest/gtest.h>
