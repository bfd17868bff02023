/*
 * Loads skill points, fame ranks and robot tiers, and derives from the account which rank and
 * robot height apply. Both are worked out in restoreGrowth, so the profile has to be restored
 * first.
 */
#include "game/progress/growth.h"

#include <algorithm>

#include "game/database/tables.h"
#include "game/progress/profile.h"

namespace ferrowick {
namespace {

constexpr Link kFameRewards{"FameReward", "FameId", "RewardId"};
constexpr int kSlotsForTwoStoreys = 4;
constexpr int kSlotsForThreeStoreys = 7;

} // namespace

FameData* Growth::getFame(int rank) { return findById(fames, rank); }

const RobotUpgradeData* Growth::getCurrentRobotUpgrade() const {
    // Tiers run from the highest robot level down, so the first one within reach is the best.
    for (const RobotUpgradeData& tier : robotUpgrades) {
        if (tier.getRobotLevel() <= profile_.account.getRobotLevel())
            return &tier;
    }
    return nullptr;
}

// Takes the largest slot count among the reached tiers: 4 to 6 slots give 2 storeys, 7 or more
// give 3. Fewer than 4 leave the field as it was.
void Growth::updateRobotHeightLevel() {
    int slots = 0;
    for (const RobotUpgradeData& tier : robotUpgrades) {
        if (tier.getRobotLevel() <= profile_.account.getRobotLevel())
            slots = std::max(slots, tier.getGadgetSlot());
    }
    if (slots >= kSlotsForThreeStoreys)
        robotHeightLevel = 3;
    else if (slots >= kSlotsForTwoStoreys)
        robotHeightLevel = 2;
}

bool Growth::insertSkillPoint(const SkillPointData& skillPoint) { return storeRow(skillPoint); }

bool Growth::updateSKillPoint(const SkillPointData& skillPoint) { return storeRow(skillPoint); }

void Growth::loadGrowth() {
    skillPoints = loadDesign<SkillPointData>();
    robotUpgrades = loadDesign<RobotUpgradeData>("ORDER BY RobotLevel DESC");
    fames = loadDesign<FameData>();
    for (FameData& fame : fames) {
        fame.effects = loadDesign<EffectData>("WHERE FameId = ? ORDER BY Id", {fame.getId()});
        fame.rewards = loadLinked<RewardData>(
            kFameRewards, fame.getId(),
            [](RewardData& reward, const RecordData& row) { reward.setFixedValue(row.get<int>("Value")); });
    }
    restoreGrowth();
}

void Growth::restoreGrowth() {
    layOverProgress(skillPoints);
    currentFame = getFame(profile_.account.getFame());
    // The reset is needed because the update below never sets 1 itself.
    robotHeightLevel = 1;
    updateRobotHeightLevel();
}

} // namespace ferrowick
