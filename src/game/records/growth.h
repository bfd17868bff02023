#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/property.h"
#include "game/database/columns.h"
#include "game/records/reward.h"

namespace ferrowick {

/// One node of the skill-point tree, with the level that the player has learned.
class SkillPointData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, Avatar);
    /// The component-data file that it grants from level 1 on.
    PROPERTY(std::string, SkillUrl);
    PROPERTY(int, Group);
    PROPERTY(int, MaxLevel);
    PROPERTY(int, Wave);
    PROPERTY(bool, IsLock);
    PROPERTY(int, CurrentLevel);

    DESIGN_TABLE("SkillPoint", COLUMN(Id), COLUMN(Name), COLUMN(Description), COLUMN(Avatar), COLUMN(SkillUrl),
                 COLUMN(Group), COLUMN(MaxLevel), COLUMN(Wave));
    SAVE_TABLE("SkillPoint", COLUMN(Id), COLUMN_AS(CurrentLevel, "Level"));
};

/// One benefit of a fame rank.
class EffectData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Description);
    PROPERTY(std::string, EffectUrl);
    /// It is described by its own text, not by the skill in its file.
    PROPERTY(bool, IsExternal);

    DESIGN_TABLE("Effect", COLUMN(Id), COLUMN(Description), COLUMN(EffectUrl), COLUMN(IsExternal));
};

/// One fame rank; its id is its number.
class FameData {
public:
    PROPERTY(int, Id);
    PROPERTY(std::string, Name);
    PROPERTY(std::string, Avatar);
    PROPERTY(std::int64_t, Point);

    std::vector<EffectData> effects;
    std::vector<RewardData> rewards;

    DESIGN_TABLE("Fame", COLUMN(Id), COLUMN(Name), COLUMN(Avatar), COLUMN(Point));
};

/// The slots that the robot has from a level on.
class RobotUpgradeData {
public:
    PROPERTY(int, RobotLevel);
    PROPERTY(int, GadgetSlot);
    PROPERTY(int, HeroSlot);
    PROPERTY(int, PetSlot);
    PROPERTY(int, KingSlot);

    DESIGN_TABLE("RobotUpgrade", COLUMN(RobotLevel), COLUMN(GadgetSlot), COLUMN(HeroSlot), COLUMN(PetSlot),
                 COLUMN(KingSlot));
};

} // namespace ferrowick
