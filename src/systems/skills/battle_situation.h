#pragma once

#include "core/ecs/fwd.h"
#include "core/ecs/walk_list.h"

namespace ferrowick {

class AutoPlayComp;

/// How much a moment of battle calls for each kind of skill. A score grows with the robot's energy and wounds, and with
/// the number of enemies and how far they have come.
struct BattleSituation {
    /// The robot may be empty.
    static BattleSituation survey(const AutoPlayComp& weights, const GameObjectPtr& robot,
                                  const WalkList<GameObject>& enemies);

    float general = 0;
    float robot = 0;
    float ground = 0;
    float air = 0;

    float highest() const;
};

/// The x around which most enemies stand. Unseen ones count for more, since only an area can reach them.
float findBestTarget(const WalkList<GameObject>& enemies, bool groundOnly = false);

} // namespace ferrowick
