#pragma once

#include "components/combat/attack.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Runs the attack cool-downs, and lands each attack at the moment its animation calls for.
class AttackSystem final : public ComponentSystem<AttackComp, Listed::FirstOfObject> {
public:
    ~AttackSystem() override;

    void onStart() override { subscribe(&AttackSystem::onAttack); }
    void update(float dt) override { coolDowns_.run(dt); }

private:
    void onAdded(AttackComp& attacks, const GameObjectPtr& /*object*/) override { coolDowns_.join(attacks); }
    void onRemoved(AttackComp& attacks, const GameObjectPtr& /*object*/) override { coolDowns_.leave(attacks); }
    void onAttack(const AnimateTriggerEvent& trigger);

    CoolDowns coolDowns_;
};

} // namespace ferrowick
