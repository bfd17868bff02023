/*
 * Compares LevelFormulas with tables of worked results: the price of raising a level, and what a
 * monster pays and how strong it is.
 */
#include "game/progression.h"

#include <gtest/gtest.h>

#include <utility>

namespace ferrowick {
namespace {

TEST(GameFormulas, LevelPricesRiseAlongTheRampAndRoundToFifty) {
    // Three levels from 12 cost 3 x 250 = 750, and a count of zero costs nothing. The tie at 125
    // rounds up to 150, while 124.9 falls to 100.
    const struct {
        float initCoin, growth;
        int initLevel, level, count;
        std::int64_t price;
    } cases[] = {
        {100, 20, 10, 1, 1, 100},  {100, 20, 10, 12, 1, 250},  {100, 20, 10, 9, 3, 600},
        {100, 20, 10, 12, 3, 750}, {100, 20, 0, 1, 2, 200},    {100, 20, 10, 5, 0, 0},
        {125, 0, 10, 1, 1, 150},   {124.9f, 0, 10, 1, 1, 100}, {100, 50, 10, 20, 1000, 850'000},
    };
    for (const auto& [initCoin, growth, initLevel, level, count, price] : cases)
        EXPECT_EQ(LevelFormulas::getUplevelPrice(initCoin, growth, initLevel, level, count), price)
            << level << " x" << count;
}

TEST(GameFormulas, MonstersGrowWithTheirLevel) {
    const std::pair<int, float> money[] = {{1, 10}, {2, 11.05f}, {11, 25}, {12, 27}, {20, 43}};
    for (const auto& [level, coins] : money)
        EXPECT_FLOAT_EQ(LevelFormulas::getMonsterMoney(10, 2, level), coins);

    // Level 20 still gives 100 + 20 x 10 = 300. Beyond it a surplus is added, so level 40 gives
    // 502 and not 500.
    const std::pair<int, float> power[] = {{0, 100}, {1, 110}, {20, 300}, {21, 310.1f}, {40, 502}, {100, 1120}};
    for (const auto& [level, strength] : power)
        EXPECT_FLOAT_EQ(LevelFormulas::getMonsterPower(100, 10, level), strength);
}

} // namespace
} // namespace ferrowick
