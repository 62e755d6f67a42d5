// Where a pick-list window opens, by screen width, forms loaded and rule.
#include <gtest/gtest.h>

#include "picklists/挑選視窗位置.h"

namespace {

struct 位置案例 {
    位置規則 規則;
    int 寬度;
    int 表單數;
    int 門檻;
    std::optional<QPoint> 預期;
};

class 位置測試 : public ::testing::TestWithParam<位置案例> {};

TEST_P(位置測試, 固定位置) {
    const auto& c = GetParam();
    EXPECT_EQ(挑選視窗固定位置(c.規則, c.寬度, c.表單數, c.門檻, 4125), c.預期);
}

const auto 依寬 = 位置規則::依螢幕寬度;
const auto 窄 = 位置規則::固定窄版;

INSTANTIATE_TEST_SUITE_P(表, 位置測試,
                         ::testing::Values(
                             // Two forms (main menu and this one): centred.
                             位置案例{依寬, 1023, 2, 2, std::nullopt},
                             位置案例{依寬, 1280, 2, 2, std::nullopt},
                             // Three forms: the fixed place, the wide one from exactly 1024 pixels.
                             位置案例{依寬, 1023, 3, 2, QPoint(11858 - 4125, 1150)},
                             位置案例{依寬, 1024, 3, 2, QPoint(15258 - 4125, 1350)},
                             // The narrow rule ignores the screen width.
                             位置案例{窄, 1024, 3, 2, QPoint(11858 - 4125, 1150)},
                             位置案例{窄, 1920, 2, 2, std::nullopt},
                             // The customer's detail lists move once more than one form is loaded.
                             位置案例{依寬, 1280, 2, 1, QPoint(15258 - 4125, 1350)},
                             位置案例{依寬, 800, 1, 1, std::nullopt}));

}  // namespace
