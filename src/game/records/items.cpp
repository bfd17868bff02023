/*
 * Draws a chest's rewards by grouping them by index and making one weighted pick per group.
 */
#include "game/records/items.h"

#include <map>

#include "core/math/pick.h"

namespace ferrowick {
namespace {

constexpr int kSureGroup = 0;
constexpr int kChanceScale = 1000;

} // namespace

// The pointers lead into `rewards` and dangle once that vector reallocates or is destroyed.
std::vector<const RewardData*> TreasureData::getRewardData() const {
    std::map<int, std::vector<const RewardData*>> groups;
    for (const RewardData& reward : rewards) {
        if (reward.getRewardIndex() >= kSureGroup)
            groups[reward.getRewardIndex()].push_back(&reward);
    }

    std::vector<const RewardData*> drawn;
    for (const auto& [index, group] : groups) {
        // Later groups weigh against 1000: weights of 200 and 300 leave 500 draws in 1000 with
        // nothing.
        const auto outOf = index == kSureGroup ? std::nullopt : std::optional(kChanceScale);
        if (const auto* reward = pickByWeight(group, &RewardData::getWeight, outOf))
            drawn.push_back(*reward);
    }
    return drawn;
}

} // namespace ferrowick
