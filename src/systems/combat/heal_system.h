#pragma once

#include "components/combat/health.h"
#include "core/ecs/game_system.h"
#include "core/events/combat_events.h"

namespace ferrowick {

/// The one place where a hit costs hit points and where having none becomes a death.
///
/// Death comes in this system's pass, never inside the hit, and only after ImmortalEvent and a ReviveComp have had
/// their say. DeadEvent is sent once per unit, while the unit still has all its components.
class HealSystem final : public ComponentSystem<HealComp> {
public:
    /// The tag of the action that fades a fallen unit, by which a revival stops it. Animations on the same node use
    /// small tags.
    static constexpr int kDeathFadeTag = 100;

    ~HealSystem() override;

    void onStart() override { subscribe(&HealSystem::onHit); }
    void update(float dt) override;

private:
    void onAdded(HealComp& health, const GameObjectPtr& object) override;
    void onRemoved(HealComp& health, const GameObjectPtr& object) override;
    void onHit(const HitEvent& hit);

    HealthDues dues_;
};

} // namespace ferrowick
