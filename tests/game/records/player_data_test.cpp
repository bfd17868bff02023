/*
 * Parses leaderboard JSON and checks how large, missing and mistyped fields are read.
 */
#include "game/records/player_data.h"

#include <gtest/gtest.h>

namespace ferrowick {
namespace {

TEST(GameLeaderboard, RowsTakeTheirBoardFromTheirLastFigure) {
    // An IsMe of 1 reads as false and a Name of 7 as empty. LevelFame wins over the Fame of 30:
    // the value becomes 3, and the board is still called Fame.
    const auto players = parseLeaderboard(R"({"Leaderboard": [{"Name": "Tom", "Rank": 2, "Gold": 5000000000, "IsMe": 1},
        {"Name": 7, "Fame": 30, "Wave": 12, "LevelFame": 3, "IsMe": true}]})")
                             .value();

    ASSERT_EQ(players.size(), 2u);
    EXPECT_EQ(players[0].getLeaderboardType(), "Gold");
    EXPECT_EQ(players[0].getGold(), 5'000'000'000);
    EXPECT_FALSE(players[0].getIsMe());
    EXPECT_EQ(players[1].getLeaderboardType(), "Fame");
    EXPECT_EQ(players[1].getName(), "");
    EXPECT_EQ(players[1].getFame(), 3);
    EXPECT_TRUE(players[1].getIsMe());

    EXPECT_TRUE(parseLeaderboard(R"({"Leaderboard": []})").value().empty());
    EXPECT_FALSE(parseLeaderboard("{}"));
}

} // namespace
} // namespace ferrowick
