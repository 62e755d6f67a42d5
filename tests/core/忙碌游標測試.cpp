#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/forms/忙碌游標.h"

// Logic procedures show the busy pointer too; without a GUI application (a
// command-line run, this test binary) that must be harmless.
TEST(忙碌游標, 沒有視窗程式時不做事) {
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    {
        忙碌游標 外層;
        忙碌游標 內層;
    }
    SUCCEED();
}
