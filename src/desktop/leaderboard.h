#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrowick {

/// The leaderboards of one machine: the best scores that each of its players has posted, kept in one file. The file is
/// read anew for every request, because another player's game may be running too.
class Leaderboard {
public:
    enum class Board { Wave, Gold, Fame };

    struct Score {
        std::int64_t wave = 0;
        std::int64_t gold = 0;
        std::int64_t fameLevel = 0;
        std::int64_t famePoints = 0;
    };

    /// Where a posted score has taken the player on the wave board.
    struct Standing {
        std::string name;
        int oldRank = 0;
        int newRank = 0;
    };

    /// `playerId` tells this player from the others.
    Leaderboard(std::filesystem::path file, std::string playerId);

    /// Nothing when the score could not be stored.
    std::optional<Standing> post(const Score& score) const;

    /// False when the name is blank or another player's, or could not be stored.
    bool rename(std::string_view name) const;

    /// The board's rows, best first, and the player's own name and ranks, as the ranking screen reads them.
    std::string boardJson(Board board) const;
    std::string infoJson() const;

private:
    struct Player {
        std::string id;
        std::string name;
        Score best;
    };
    using Players = std::vector<Player>;

    Players load() const;
    bool save(const Players& players) const;
    Player& me(Players& players) const;
    int myRank(const Players& players, Board board) const;
    static Players ranked(Players players, Board board);

    std::filesystem::path file_;
    std::string playerId_;
};

} // namespace ferrowick
