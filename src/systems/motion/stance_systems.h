#pragma once

#include "components/effects/markers.h"
#include "components/effects/special_moves.h"
#include "core/ecs/game_system.h"

namespace ferrowick {

/// Shows a unit underground, and keeps it from all harm, for as long as it carries a BurrowComp.
class BurrowSystem final : public ComponentSystem<BurrowComp> {
private:
    void onAdded(BurrowComp& burrow, const GameObjectPtr& unit) override;
    void onRemoved(BurrowComp& burrow, const GameObjectPtr& unit) override;
};

/// Ends the spin that a unit's animator starts with, once the unit has had time to rise and has come down again.
class SpinSystem final : public ComponentSystem<SpinComp> {
public:
    void update(float dt) override;
};

} // namespace ferrowick
