#pragma once

#include <cstdint>
#include <optional>

/// Fame, and the quests that earn it. Claiming and skipping are one transaction each.
namespace ferrowick {

bool hasTopFame();

/// Adds points to the account, which the caller saves; the top rank gains none. True when they complete the rank: the
/// next one begins at 0, however many were left over.
bool addFamePoints(std::int64_t points);

/// What a claimed quest has brought.
struct QuestClaim {
    /// The points that the booster has added on top.
    int bonusFame = 0;
    bool completesRank = false;
};

/// Pays a complete quest and replaces it. Nothing when there is none in the slot, or the save fails.
std::optional<QuestClaim> claimQuest(int slot);

/// Gives an empty slot a new quest, for nothing. False when the slot holds one, or there is none to be had.
bool refillQuestSlot(int slot);

inline constexpr int kSkipQuestGems = 1;

enum class SkipOutcome { Skipped, NoGems, Failed };

/// Replaces an unfinished quest. The gem is taken only when there is another quest to be had; an empty slot fails.
SkipOutcome skipQuest(int slot);

} // namespace ferrowick
