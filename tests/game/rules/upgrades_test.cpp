/*
 * Checks the coin prices of robot and archer upgrades against one table, whose rows name the price
 * function to call, the level to start from and the number of levels bought.
 */
#include "game/rules/upgrades.h"

#include <gtest/gtest.h>

namespace ferrowick {
namespace {

TEST(GameUpgrades, PricesFollowTheirSegments) {
    struct Case {
        std::int64_t (*priceOf)(int, int);
        int level;
        int count;
        std::int64_t price;
    };
    // Between the robot rows for levels 45 and 2'000'045 each level adds 2000 coins: 35000 +
    // 2'000'000 * 2000 = 4'000'035'000, too much for a signed 32-bit integer.
    const Case cases[] = {
        {getRobotUpgradeCoin, 1, 1, 100},
        {getRobotUpgradeCoin, 2, 1, 200},
        {getRobotUpgradeCoin, 3, 1, 350},
        {getRobotUpgradeCoin, 1, 10, 8950},
        {getRobotUpgradeCoin, 45, 1, 35000},
        {getRobotUpgradeCoin, 50, 1, 45000},
        {getRobotUpgradeCoin, 5, 0, 0},
        {getRobotUpgradeCoin, 2'000'045, 1, 4'000'035'000},
        {getArcherUpgradeCoin, 30, 1, 1450},
        {getArcherUpgradeCoin, 31, 1, 1500},
        {getArcherUpgradeCoin, 80, 1, 24500},
        {getArcherUpgradeCoin, 1, 10, 2325},
        {getArcherUpgradeCoin, 1, 1000, 658'446'325},
    };
    for (const Case& row : cases)
        EXPECT_EQ(row.priceOf(row.level, row.count), row.price) << row.count << " from " << row.level;
}

} // namespace
} // namespace ferrowick
