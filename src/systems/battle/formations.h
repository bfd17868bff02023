#pragma once

#include "components/effects/battle_state.h"
#include "systems/battle/wave_library.h"

#include <vector>

namespace ferrowick {

/// Where and when each monster of a group enters, with the group's number scaled by `multiplier` and rounded. The
/// monsters share the road's width evenly, from its near side to its far side.
std::vector<MonsterSpawnUnit> arrangeGroup(const CreepInfo& group, float multiplier);

} // namespace ferrowick
