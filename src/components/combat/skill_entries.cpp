/*
 * Works out what a level adds to an upgraded value, and lets a group gather its unit's created
 * objects and remove them along with its members.
 */
#include "components/combat/skill_entries.h"

#include "components/effects/creation.h"
#include "core/ecs/game_object.h"

#include <algorithm>
#include <utility>

namespace ferrowick {

float SkillUpgradeComp::amountAt(int level) const {
    // The cap counts steps above level 1: at level 6 with a cap of 3, a value of 5 gives 15.
    const int steps = getMaxUpgradeLevel() == kNoLevelCap ? level - 1 : std::min(level - 1, getMaxUpgradeLevel());
    return getUpgradeValue() * static_cast<float>(std::max(steps, 0));
}

bool GroupingComp::onAttach(const GameObjectPtr& owner) {
    // Counts creating components, not objects; each one counted hands over all it has created.
    int remaining = getNumCreateObjectComponent();
    owner->forEach<BuffCreateObjectComp>([&](const BuffCreateObjectComp& creation) {
        if (remaining-- > 0)
            objects_.insert(objects_.end(), creation.createdObjects.begin(), creation.createdObjects.end());
    });
    return true;
}

bool GroupingComp::onDetach(const GameObjectPtr&) {
    // Each list is emptied before its removals, so a repeated call finds nothing to remove twice.
    for (const GameObjectPtr& object : std::exchange(objects_, {}))
        object->selfRemove();
    for (const auto& member : std::exchange(ListComponents_, {}))
        if (member)
            member->removeFromObject();
    return true;
}

} // namespace ferrowick
