// The next phrase code of a category, as a table.

#include <gtest/gtest.h>

#include "masters/staff/代號流水號.h"

TEST(代號流水號, 片語代號依類別編號) {
    struct 片語例 {
        QString 類別;
        QStringList 代號們;
        QString 下一;
    };
    const 片語例 例們[] = {
        {"E-扣款備註", {}, "E-001"},
        {"A-單位", {"A-001", "A-002"}, "A-003"},
        {"A-單位", {"A-099"}, "A-100"},
        {"A-單位", {"A-100"}, "A-101"},
        // Past 999 the serial grows a digit, and 1000 stays above 999.
        {"A-單位", {"A-999"}, "A-1000"},
        {"A-單位", {"A-999", "A-1000"}, "A-1001"},
        // A code typed by hand with another prefix still counts for its category.
        {"A-單位", {"A-003", "B-050"}, "A-051"},
        // A serial that does not start with a digit counts as 0.
        {"G-罐頭簡訊", {"G-ABC"}, "G-001"},
        {"B-收款方式", {"B-007X"}, "B-008"},
    };
    for (const 片語例& e : 例們)
        EXPECT_EQ(代號流水號::下一片語代號(e.類別, e.代號們), e.下一)
            << e.類別.toStdString() << ' ' << e.代號們.join(',').toStdString();
}
