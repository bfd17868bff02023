#pragma once

#include "components/combat/on_hit.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

namespace ferrowick {

/// Decides, at the first step of a hit, what becomes of the projectile and whether this contact counts.
class AfterImpactSystem final : public GameSystem {
public:
    void onStart() override { subscribe(&AfterImpactSystem::onAfterImpact); }

private:
    void onAfterImpact(const AfterImpactEvent& impact);
};

/// Makes a projectile pierce for as long as it carries a PenetrationComp.
class PenetrationSystem final : public ComponentSystem<PenetrationComp> {
private:
    void onAdded(PenetrationComp& penetration, const GameObjectPtr& projectile) override;
    void onRemoved(PenetrationComp& penetration, const GameObjectPtr& projectile) override;
};

} // namespace ferrowick
