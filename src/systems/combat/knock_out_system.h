#pragma once

#include "components/effects/special_moves.h"
#include "core/ecs/game_system.h"
#include "core/events/object_events.h"

namespace ferrowick {

/// Has a unit pin its target in the air, where nobody else can aim at it, leap after it and strike until it is gone.
/// The strikes are the unit's own attacks, played by its animator. However a knock-out ends, both are set free.
class KnockOutSystem final : public ComponentSystem<KnockOutComp> {
public:
    void onStart() override { subscribe(&KnockOutSystem::onAnimTrigger); }
    void update(float dt) override;

private:
    void onAdded(KnockOutComp& knockOut, const GameObjectPtr& unit) override;
    void onRemoved(KnockOutComp& knockOut, const GameObjectPtr& unit) override;
    void onAnimTrigger(const AnimateTriggerEvent& trigger);
};

} // namespace ferrowick
