#pragma once

#include "core/ecs/game_object.h"
#include "core/events/combat_events.h"

#include <vector>

namespace ferrowick {

/// The unit behind a hit: a projectile's shooter, or else the attacker itself.
inline const GameObjectPtr& hitterOf(const HitEvent& hit) { return hit.owner ? hit.owner : hit.attacker; }

/// The components of a class that a party to a hit carries; none when the party is missing.
template <class T>
std::vector<T*> componentsOf(const GameObjectPtr& party) {
    return party ? party->getComponents<T>() : std::vector<T*>{};
}

} // namespace ferrowick
