#pragma once

#include <vector>

#include "game/records/growth.h"

namespace ferrowick {

class Profile;

/// The game root's records of how the player's side grows besides levels: skill points, fame ranks and the robot's
/// tiers.
class Growth {
public:
    std::vector<SkillPointData> skillPoints;
    /// From rank 1 up.
    std::vector<FameData> fames;
    /// The highest robot level first.
    std::vector<RobotUpgradeData> robotUpgrades;

    /// The account's rank; null when the design lacks it.
    FameData* currentFame = nullptr;
    /// How many storeys the robot has, from 1 to 3.
    int robotHeightLevel = 1;

    FameData* getFame(int rank);

    /// The tier that the robot has reached; null when there is none.
    const RobotUpgradeData* getCurrentRobotUpgrade() const;

    /// To be called after the robot's level has risen.
    void updateRobotHeightLevel();

    /// Both store the node's level, whether or not it has a row yet.
    bool insertSkillPoint(const SkillPointData& skillPoint);
    bool updateSKillPoint(const SkillPointData& skillPoint);

protected:
    explicit Growth(const Profile& profile) : profile_(profile) {}

    void loadGrowth();
    void restoreGrowth();

private:
    const Profile& profile_;
};

} // namespace ferrowick
