#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/property.h"

namespace ferrowick {

/// One row of a leaderboard.
class PlayerData {
public:
    PROPERTY(std::string, Name);
    PROPERTY(int, Rank);
    PROPERTY(int, Wave);
    PROPERTY(bool, IsMe);
    PROPERTY(std::int64_t, Gold);
    /// The fame rank.
    PROPERTY(int, Fame);
    PROPERTY(std::int64_t, FamePoint);
    /// "Wave", "Gold" or "Fame".
    PROPERTY(std::string, LeaderboardType, "Wave");
};

/// The rows of the host's leaderboard text; nothing when it holds no leaderboard. A member that is missing or of the
/// wrong type reads as 0, false or empty.
std::optional<std::vector<PlayerData>> parseLeaderboard(std::string_view text);

} // namespace ferrowick
