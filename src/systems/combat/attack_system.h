#pragma once

#include "components/combat/attack.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Runs the attack cool-downs, and lands each attack at the moment its animation calls for.
class AttackSystem final : public ComponentSystem<AttackComp, Listed::FirstOfObject> {
public:
    void onStart() override { subscribe(&AttackSystem::onAttack); }
    void update(float dt) override;

private:
    void onAttack(const AnimateTriggerEvent& trigger);
};

} // namespace ferrowick
