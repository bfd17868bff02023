#pragma once

#include "core/data/component_data_handler.h"
#include "core/ecs/fwd.h"
#include "core/prefab/game_prefab.h"
#include "core/property.h"

#include <cstddef>
#include <string>
#include <vector>

namespace ferrowick {

class CraftedEquipmentAbilityData;
class SkillComp;

/// One list of a skill: the components that a use adds to an object, with their values for a skill level.
///
/// It adds them in file order, obeys the steering entries of skill_entries.h, and holds what it has added so that it
/// can take it back. Destroying the list leaves those components where they are. It has no clock: whoever applies it
/// counts a delay down through `waitOut` and then calls `addCompToObject` again.
class SkillComponentData {
public:
    /// The entries, with the level's upgrades applied.
    PROPERTY(std::vector<ComponentPrefabData>, SkillComponentPrefabDatas);
    /// The values that the upgrades have raised, the last entry's first.
    PROPERTY(std::vector<ComponentDataHandler>, ComponentDataHandlerUpgrade);
    /// Adding has stopped at a delay entry.
    PROPERTY(bool, IsPending);
    /// The list switches its skill to other files.
    PROPERTY(bool, IsHoldComponentForSwitch);
    PROPERTY(float, CurrentDelayTime);

    /// Rebuilds the entries. An unreadable file gives none.
    void loadComponentPrefabData(const std::string& path, int level);
    /// Overwrites the number that the ability names, wherever the file lists it, with its value for an item level.
    void setEquipmentAbilityData(const CraftedEquipmentAbilityData* ability, int level);

    /// Adds the entries from the last delay on, or from the first after a `reset`, up to the next delay or switch.
    /// Without a skill, the entries that would steer one are added like any other.
    void addCompToObject(const GameObjectPtr& object, SkillComp* skill);
    /// Goes back to the first entry and forgets a pending remainder; what is held stays.
    void reset();
    /// Counts one frame off a pending delay; true when the remainder is due.
    bool waitOut(float dt);

    void removeHoldingComponent();
    /// Lets go of the components that have left their objects, once enough have been added since the last time.
    void removeUnusedComponent();
    bool checkHoldingObject(const GameObjectPtr& object) const;
    bool isHoldingAny() const { return !held_.empty(); }

private:
    void applyUpgrade(std::size_t position, int level);

    std::vector<ComponentPtr> held_;
    /// What the last sweep of `held_` left.
    std::size_t keptAtSweep_ = 0;
    std::size_t nextPosition_ = 0;
};

} // namespace ferrowick
