#include "game/records/items.h"

#include <map>

#include "engine/base/random.h"

namespace ferrowick {
namespace {

using RewardGroup = std::vector<const RewardData*>;

constexpr int kSureGroup = 0;
constexpr int kChanceScale = 1000;

int totalWeight(const RewardGroup& group) {
    int total = 0;
    for (const RewardData* reward : group)
        total += reward->getWeight();
    return total;
}

const RewardData* draw(const RewardGroup& group, int total) {
    if (total < 1)
        return nullptr;
    int roll = engine::random::between(1, total);
    for (const RewardData* reward : group) {
        if (reward->getWeight() >= roll)
            return reward;
        roll -= reward->getWeight();
    }
    return nullptr;
}

} // namespace

std::vector<const RewardData*> TreasureData::getRewardData() const {
    std::map<int, RewardGroup> groups;
    for (const RewardData& reward : rewards) {
        if (reward.getRewardIndex() >= kSureGroup)
            groups[reward.getRewardIndex()].push_back(&reward);
    }

    std::vector<const RewardData*> drawn;
    for (const auto& [index, group] : groups) {
        if (const RewardData* reward = draw(group, index == kSureGroup ? totalWeight(group) : kChanceScale))
            drawn.push_back(reward);
    }
    return drawn;
}

} // namespace ferrowick
