/*
 * Turns leaderboard JSON into player rows in their given order, and tells a missing leaderboard
 * apart from one without rows.
 */
#include "game/records/player_data.h"

#include "core/data/json.h"

namespace ferrowick {
namespace {

PlayerData playerFrom(JsonValue row) {
    PlayerData player;
    player.setName(row["Name"].asString());
    player.setRank(row["Rank"].asInt());
    player.setIsMe(row["IsMe"].asBool());
    player.setWave(row["Wave"].asInt());
    player.setGold(row["Gold"].asInt64());
    // The row's `LevelFame` is the rank, while its `Fame` holds the points.
    player.setFame(row["LevelFame"].asInt());
    player.setFamePoint(row["Fame"].asInt64());
    // The last key present wins: a row with both `Wave` and `Gold` counts as `Gold`, and one with
    // none of them keeps the default, `Wave`.
    for (const char* board : {"Wave", "Gold", "Fame"}) {
        if (row[board].exists())
            player.setLeaderboardType(board);
    }
    return player;
}

} // namespace

std::optional<std::vector<PlayerData>> parseLeaderboard(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    const JsonDocument document = JsonDocument::parse(text, "the leaderboard");
    const JsonValue rows = document["Leaderboard"];
    if (!rows.exists())
        return std::nullopt;

    std::vector<PlayerData> players;
    for (const JsonValue row : rows)
        players.push_back(playerFrom(row));
    return players;
}

} // namespace ferrowick
