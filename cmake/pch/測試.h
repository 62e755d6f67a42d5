// Precompiled for the test executables that drive widgets: the form headers
// and GoogleTest. QtTest stays out: its headers read the test's own build
// folder, which differs from one test executable to the next.
#include "表單.h"

#include <gtest/gtest.h>
